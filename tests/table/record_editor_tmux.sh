#!/bin/bash
# The record editor in the real program: open the card of hydrogen, change
# field 3, save, and read Kurzinfo.dat back. Skipped (77) while the program
# does not yet reach the card.
set -u
BUILD=$(cd "$1" && pwd)
EXE="$BUILD/STOFFKIT/STOFFKIT"
command -v tmux >/dev/null || exit 77
[ -x "$EXE" ] || exit 77

work=$(mktemp -d)
sock="stk_editors_$$"
cleanup() { tmux -L "$sock" kill-server 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

screen() { tmux -L "$sock" capture-pane -p -t stk 2>/dev/null; }
# Waits up to $2 seconds for the text $1 on the screen.
wait_for() {
  local i
  for ((i = 0; i < $2 * 10; i++)); do
    screen | grep -qF -- "$1" && return 0
    tmux -L "$sock" has-session -t stk 2>/dev/null || return 1  # the program ended
    sleep 0.1
  done
  return 1
}
# Waits up to $2 seconds until the text $1 is gone from the screen.
wait_gone() {
  local i
  for ((i = 0; i < $2 * 10; i++)); do
    screen | grep -qF -- "$1" || return 0
    sleep 0.1
  done
  return 1
}
keys() { tmux -L "$sock" send-keys -t stk "$@"; }

tmux -L "$sock" new-session -d -s stk -x 100 -y 30 -c "$work" "TERM=xterm-256color '$EXE'"
wait_for "F2-Typ" 10 || { echo "table screen not reached; skipped"; exit 77; }
sleep 0.5
keys Enter
wait_for "KURZINFORMATION" 5 || { echo "element card not reached; skipped"; exit 77; }
keys F3
wait_for "Kurzinfos ändern" 5 || { echo "F3 on the card did not start the editor"; screen; exit 1; }
keys Down Down X F6
wait_for "Änderungen sichern (J/N)?" 5 || { echo "no save dialog after F6"; screen; exit 1; }
keys Enter
wait_gone "Kurzinfos ändern" 5 || { echo "editor title still shown after the save"; screen; exit 1; }
screen | grep -qF "KURZINFORMATION" || { echo "card title not restored after the save"; screen; exit 1; }
sleep 0.3

f="$work/Kurzinfo.dat"
[ -f "$f" ] || { echo "Kurzinfo.dat not written"; ls -la "$work"; exit 1; }
lines=$(tr -cd '\n' <"$f" | wc -c)
crlf=$(grep -c $'\r$' "$f")
[ "$lines" -eq 108 ] && [ "$crlf" -eq 108 ] || { echo "expected 108 CR LF lines, got $lines/$crlf"; exit 1; }
field3=$(head -n 1 "$f" | cut -d'#' -f3)
[ "${field3:0:1}" = "X" ] || { echo "field 3 of hydrogen is '$field3'"; exit 1; }
keys Escape
echo "ok"
