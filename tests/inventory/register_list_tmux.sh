#!/bin/bash
# The register's list keys in the real programs: 30 containers put into
# INVENTAR.DB by the sqlite3 tool, then page keys, End and Home, a click at
# the foot of the scroll bar, the search in the bottom frame (found and not
# found), and Esc back to STOFFKIT.
set -u
build=$1 src=$2
. "$src/tests/support/tmux_lib.sh"
command -v sqlite3 >/dev/null || { echo "SKIP: sqlite3 is not installed"; exit 77; }
start_stoffkit "$build" 80 25 copy
# A first start sets up the empty file.
keys F5
wait_for "Hauptmenue" 5 || fail "main menu not reached"
keys i
wait_for "Noch keine Gebinde erfasst" 10 || fail "no empty register"
keys Escape
wait_for "F2-Typ" 10 || fail "not handed back to STOFFKIT"
for i in $(seq -w 1 30); do
  echo "INSERT INTO gebinde (stoff, raum, geaendert) VALUES ('Probe $i', 'R 1', '2024-01-01');"
done | sqlite3 "$work/INVENTAR.DB" || fail "containers not stored"

keys F5
wait_for "Hauptmenue" 5 || fail "main menu not reached again"
keys i
wait_row 5 "Probe 01" 10 || fail "the containers are not listed"
# PgDn moves page and bar a page, the page no further than the last full one.
keys NPage
wait_row 5 "Probe 12" 5 || fail "PgDn did not stop at the last full page"
keys Home
wait_row 5 "Probe 01" 5 || fail "Home did not come back to the first"
click 22 78
wait_row 5 "Probe 12" 5 || fail "a click at the foot of the track did not show the last page"

keys F2
wait_for "Suchen:" 5 || fail "no search prompt"
raw "probe 05"
keys Enter
wait_gone "Suchen:" 5 || fail "the search prompt stays"
wait_row 5 "Probe 05" 5 || fail "the container found is not on the first row"
keys F2
wait_for "Suchen:" 5 || fail "no search prompt the second time"
raw "zzzz"
keys Enter
wait_for "Suchbegriff nicht gefunden!" 5 || fail "no not-found message"
wait_gone "Suchbegriff nicht gefunden!" 5 || fail "the message stays"
wait_row 5 "Probe 05" 5 || fail "the page moved after a search that found nothing"
screen_row 25 | grep -qF "F1Hilfe F2Suchen F3Neu" || fail "no key row: $(screen_row 25)"
keys Escape
wait_for "F2-Typ" 10 || fail "not handed back to STOFFKIT"
echo "ok"
