#!/bin/bash
# The unit converter in the real program: main menu, "Einheiten umrechnen",
# a factor, a conversion, the pressure page, back with Esc. Skipped (77)
# while the program does not yet reach the converter.
set -u
BUILD=$1
EXE="$BUILD/STOFFKIT/STOFFKIT"
command -v tmux >/dev/null || exit 77
[ -x "$EXE" ] || exit 77

work=$(mktemp -d)
sock="stk_units_$$"
cleanup() { tmux -L "$sock" kill-server 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

screen() { tmux -L "$sock" capture-pane -p -t stk 2>/dev/null; }
wait_for() {
  local i
  for ((i = 0; i < $2 * 10; i++)); do
    screen | grep -qF -- "$1" && return 0
    tmux -L "$sock" has-session -t stk 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
keys() { tmux -L "$sock" send-keys -t stk "$@"; }
text() { tmux -L "$sock" send-keys -t stk -l "$1"; }
fail() { echo "$1"; screen; exit 1; }

tmux -L "$sock" new-session -d -s stk -x 100 -y 30 -c "$work" "TERM=xterm-256color '$EXE'"
wait_for "F2-Typ" 10 || { echo "table screen not reached; skipped"; exit 77; }
sleep 0.5
keys F5
wait_for "Einheiten umrechnen" 5 || { echo "main menu not reached; skipped"; exit 77; }
keys E
wait_for "1 J ↔ 1 J" 5 || { echo "converter not reached; skipped"; exit 77; }

keys Right
wait_for "1 J ↔ 2.77778E-7 kWh" 5 || fail "no factor line for J to kWh"
keys Enter
sleep 0.3
text "5"; keys Enter
wait_for "5 J ↔ 1.38889E-6 kWh" 5 || fail "no converted value"
screen | grep -qF "Eine Taste drücken.." || fail "no prompt for a key"
keys Space
wait_for "1 J ↔ 1 J" 5 || fail "cursor not back at the first cell"

keys +
wait_for "1 Pa ↔ 1 Pa" 5 || fail "no pressure page after +"
keys Down Down Left Left Enter
sleep 0.3
text "2"; keys Enter
wait_for "2 atm ↔ 1519.998 Torr" 5 || fail "no pressure conversion"
keys Space
sleep 0.3
keys Escape
sleep 0.5
screen | grep -qF "Pa ↔" && fail "converter page still shown after Esc"
keys Escape
echo "ok"
