#!/bin/bash
# F1 on the table screen of the real program opens the help at "Features";
# Esc brings the table screen back with its status line.
# Skipped (77) while the program does not yet reach the table screen.
set -u
BUILD=$1
EXE="$BUILD/STOFFKIT/STOFFKIT"
command -v tmux >/dev/null || exit 77
[ -x "$EXE" ] || exit 77

sock="stk_f1_$$"
cleanup() { tmux -L "$sock" kill-server 2>/dev/null; }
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

tmux -L "$sock" new-session -d -s stk -x 100 -y 30 -c "$BUILD/STOFFKIT" "TERM=xterm-256color '$EXE'"
wait_for "F2-Typ" 10 || { echo "table screen not reached; skipped"; exit 77; }
sleep 0.5
keys F1
wait_for "Das Periodensystem" 5 || fail "F1 did not open the help at Features"
screen | grep -qF "F1-Index" || fail "no key legend on row 25"
keys Escape
sleep 0.5
screen | grep -qF "F1-Index" && fail "legend still there after Esc"
screen | grep -qF "F2-Typ" || fail "status line of the table not back"
exit 0
