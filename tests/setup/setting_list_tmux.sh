#!/bin/bash
# The setup program's list of settings in the real programs: End scrolls to
# the last setting, Home back to the first, PgDn acts as End; Esc without
# changes hands back to STOFFKIT.
set -u
build=$1 src=$2
. "$src/tests/support/tmux_lib.sh"
start_stoffkit "$build" 80 25 copy
keys F5
wait_for "Hauptmenue" 5 || fail "main menu not reached"
keys O
wait_for "Einstellungen" 10 || fail "the setup program did not start"
first=$(screen_row 3)
keys End
wait_row_changes 3 "$first" 5 || fail "End did not scroll the list"
last=$(screen_row 3)
keys Home
wait_row 3 "$first" 5 || fail "Home did not come back to the first setting"
keys NPage
wait_row 3 "$last" 5 || fail "PgDn did not go to the last setting"
keys Escape
wait_for "F2-Typ" 15 || fail "STOFFKIT did not come back"
echo "ok"
