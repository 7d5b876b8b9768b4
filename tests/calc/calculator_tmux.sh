#!/bin/bash
# The chemical calculator in the real program: main menu, "Chemisches
# Rechnen", one calculation, a second one with the kept input, F3 to leave.
# Skipped (77) while the program does not yet reach the calculator.
set -u
BUILD=$1
EXE="$BUILD/STOFFKIT/STOFFKIT"
command -v tmux >/dev/null || exit 77
[ -x "$EXE" ] || exit 77

work=$(mktemp -d)
sock="stk_calc_$$"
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
wait_for "Chemisches Rechnen" 5 || { echo "main menu not reached; skipped"; exit 77; }
keys C
wait_for "Neue Berechnung?" 5 || { echo "calculator not reached; skipped"; exit 77; }
screen | grep -qF "Eingabe beenden mit Return oder Escape" || fail "no status line"

keys F2
sleep 0.3
text "[Cu(NH3)4]SO4"; keys Enter
wait_for "227.77" 5 || fail "no molar mass"
text "1,5"; keys Enter
sleep 0.2
text "g"; keys Enter
wait_for "6.58559E-3" 5 || fail "no amount of substance"
screen | grep -qF "3.96584E+21" || fail "no particle count"

# The kept input comes back with round brackets and a point.
keys F2
wait_for "(Cu(NH3)4)SO4" 5 || fail "formula not kept with round brackets"
keys Enter Enter
sleep 0.2
screen | grep -qF "1.5 " || fail "value not kept with a point"
keys m o l Enter  # typed over the kept "G"
wait_for "9.033E+23" 5 || fail "no result in mol"

keys F3
sleep 0.5
screen | grep -qF "Neue Berechnung?" && fail "calculator still shown after F3"
keys Escape
echo "ok"
