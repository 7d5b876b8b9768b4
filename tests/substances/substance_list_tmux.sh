#!/bin/bash
# The substance list's keys and clicks in the real program: page keys, End
# and Home, a letter that shares the code of a page key, clicks in the
# scroll bar, a search that finds nothing, and Esc.
set -u
build=$1 src=$2
. "$src/tests/support/tmux_lib.sh"
start_stoffkit "$build" 80 25
keys F5
wait_for "Hauptmenue" 5 || fail "main menu not reached"
keys r
wait_row 5 "║   1  Acetaldehyd" 5 || fail "substance list not reached"

keys NPage
wait_row 5 "║  20  " 5 || fail "PgDn did not show record 20 on top"
keys End
wait_row 5 "║ 221  " 5 || fail "End did not show the last page"
wait_row 23 "║ 239  " 5 || fail "the last page does not end with record 239"
keys Home
wait_row 5 "║   1  " 5 || fail "Home did not come back to record 1"
# "Q" has the code of PgDn.
raw "Q"
wait_row 5 "║  20  " 5 || fail "Q did not act as PgDn"

# The foot of the track shows record 239 alone; the up arrow scrolls back one.
click 22 78
wait_row 5 "║ 239  " 5 || fail "a click at the foot of the track did not show record 239"
click 5 78
wait_row 5 "║ 238  " 5 || fail "the up arrow did not scroll back"
wait_row 6 "║ 239  " 5 || fail "record 239 not under 238"

keys Home F2
wait_for "Suchen:" 5 || fail "no search prompt"
raw "zzzz"
keys Enter
wait_for "Suchbegriff nicht gefunden!" 5 || fail "no not-found message"
wait_gone "Suchbegriff nicht gefunden!" 5 || fail "the message stays"
wait_row 5 "║   1  Acetaldehyd" 5 || fail "the page moved after a search that found nothing"
keys Escape
wait_gone "Stoffbezeichnung" 5 || fail "list stays after Esc"
echo "ok"
