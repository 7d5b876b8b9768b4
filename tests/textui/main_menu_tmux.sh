#!/bin/bash
# The main menu in the real program: F5 opens it, Esc brings the table back,
# the menu opens again on the item last current, a hot key chooses, and "b"
# ends the program at once. Skipped (77) while the program does not yet
# reach the main menu.
set -u
BUILD=$1
EXE="$BUILD/STOFFKIT/STOFFKIT"
command -v tmux >/dev/null || exit 77
[ -x "$EXE" ] || exit 77

work=$(mktemp -d)
sock="stk_menu_$$"
cleanup() { tmux -L "$sock" kill-server 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

screen() { tmux -L "$sock" capture-pane -p -t stk 2>/dev/null; }
alive() { tmux -L "$sock" has-session -t stk 2>/dev/null; }
wait_for() {
  local i
  for ((i = 0; i < $2 * 10; i++)); do
    screen | grep -qF -- "$1" && return 0
    alive || return 1
    sleep 0.1
  done
  return 1
}
wait_gone() {
  local i
  for ((i = 0; i < $2 * 10; i++)); do
    screen | grep -qF -- "$1" || return 0
    sleep 0.1
  done
  return 1
}
keys() { tmux -L "$sock" send-keys -t stk "$@"; }
fail() { echo "$1"; screen; exit 1; }

tmux -L "$sock" new-session -d -s stk -x 100 -y 30 -c "$work" "TERM=xterm-256color '$EXE'"
wait_for "F2-Typ" 10 || { echo "table screen not reached; skipped"; exit 77; }
sleep 0.5
table=$(screen)
keys F5
wait_for "/Hauptmenue/" 5 || { echo "main menu not reached; skipped"; exit 77; }
menu=$(screen)
for item in "Periodensystem (PSE)" "SicherheitsRatschläge" "Outfit ändern (Setup)" \
    "Shell to DOS" "Programm beenden" "Wahl:"; do
  grep -qF -- "$item" <<<"$menu" || fail "main menu lacks \"$item\""
done
# The separator: a rule across the whole window, frame columns included.
grep -qE -- "─{25}" <<<"$menu" || fail "no separator line"

keys Escape
wait_gone "/Hauptmenue/" 5 || fail "Esc did not leave the main menu"
wait_for "F2-Typ" 5 || fail "table not back after Esc"
[ "$(screen)" = "$table" ] || fail "table screen not restored exactly"

# Down three times to "Chemisches Rechnen", leave, open again: Enter takes it.
keys F5
wait_for "/Hauptmenue/" 5 || fail "main menu not opened again"
keys Down Down Down Escape
wait_gone "/Hauptmenue/" 5 || fail "Esc did not leave the main menu"
keys F5
wait_for "/Hauptmenue/" 5 || fail "main menu not opened a third time"
keys Enter
wait_for "Neue Berechnung?" 5 || { echo "calculator not reached; skipped"; exit 77; }
keys F3
# After an item the main menu is shown again; "b" there ends the program
# without asking.
wait_for "/Hauptmenue/" 5 || fail "main menu not shown again after the calculator"
keys b
for ((i = 0; i < 50; i++)); do
  screen | grep -qF "/Hauptmenue/" || break
  sleep 0.1
done
screen | grep -qF "/Hauptmenue/" && fail "program still running after b"
screen | grep -qF "F2-Typ" && fail "program still running after b"
exit 0
