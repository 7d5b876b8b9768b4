#!/bin/bash
# F1 on the table screen of the real program opens the help at "Features";
# Esc brings the table screen back with its status line.
set -u
build=$1 src=$2
. "$src/tests/support/tmux_lib.sh"
start_stoffkit "$build" 100 30 copy
keys F1
wait_for "Das Periodensystem" 5 || fail "F1 did not open the help at Features"
screen_text | grep -qF "F1-Index" || fail "no key legend on row 25"
keys Escape
wait_gone "F1-Index" || fail "legend still there after Esc"
wait_for "F2-Typ" || fail "status line of the table not back"
exit 0
