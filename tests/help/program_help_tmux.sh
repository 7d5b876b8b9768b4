#!/bin/bash
# F1 on the table screen of the real program opens the help at "Features";
# Esc brings the table screen back with its status line.
set -u
build=$1 src=$2
. "$src/tests/support/tmux_lib.sh"
prog=$(mktemp -d /tmp/stk-prog-XXXXXX)
trap 'tmux_stop; rm -rf "$prog"' EXIT
shipped_copy "$build" "$prog"
start_on_table "$prog" 100 30 "$prog/STOFFKIT"
keys F1
wait_for "Das Periodensystem" 5 || fail "F1 did not open the help at Features"
screen_text | grep -qF "F1-Index" || fail "no key legend on row 25"
keys Escape
wait_gone "F1-Index" || fail "legend still there after Esc"
wait_for "F2-Typ" || fail "status line of the table not back"
exit 0
