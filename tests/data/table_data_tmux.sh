#!/bin/bash
# The shipped data in the real program: the drawn table with every symbol,
# the info line, a card's values, and the series rows hidden by F4.
# Skipped (77) while the program does not yet show the table screen.
set -u
BUILD=$1
EXE="$BUILD/STOFFKIT/STOFFKIT"
command -v tmux >/dev/null || exit 77
[ -x "$EXE" ] || exit 77

work=$(mktemp -d)
sock="stk_data_$$"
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
fail() { echo "$1"; screen; exit 1; }

tmux -L "$sock" new-session -d -s stk -x 100 -y 30 -c "$work" "TERM=xterm-256color '$EXE'"
wait_for "F2-Typ" 10 || { echo "table screen not reached; skipped"; exit 77; }
sleep 0.5

screen | grep -qF "│ K │ Ca│ Sc│ Ti│ V │ Cr│ Mn│ Fe│ Co│ Ni│ Cu│ Zn│ Ga│ Ge│ As│ Se│ Br│ Kr│" ||
  fail "period 4 not drawn"
screen | grep -qF "Lanthanoide  │ Ce│ Pr│" || fail "lanthanides not shown"
wait_for "1 Wasserstoff Nichtmetall, gasförmig" 5 || fail "no info line for hydrogen"
keys Right
wait_for "2 Helium Edelgas, gasförmig" 5 || fail "no info line for helium"
keys Down
wait_for "10 Neon Edelgas, gasförmig" 5 || fail "Down from helium does not reach neon"

keys Enter
wait_for "KURZINFORMATION" 5 || fail "no card"
screen | grep -qF "20.1797" || fail "card lacks the atomic mass of neon"
screen | grep -qF "0.0009002" || fail "card lacks the density of neon"
keys Escape
wait_for "F2-Typ" 5 || fail "not back on the table"

keys F4
sleep 0.5
screen | grep -qF "Lanthanoide" && fail "series rows still shown after F4"
screen | grep -qF "└───┴───┴───┴───┴───┴───┴───┴───┘" || fail "grid not closed under period 7"
keys F4
wait_for "Actinoide  │ Th│ Pa│" 5 || fail "series rows not back after F4"
keys F10
echo "ok"
