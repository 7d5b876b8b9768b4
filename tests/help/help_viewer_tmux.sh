#!/bin/bash
# The help viewer on a real terminal: helpview shows PSE_HELP.BCT at
# "Features"; a link is followed, Tab goes back, "Finde:" finds a topic by
# the beginning of its name, Esc leaves.
set -u
build=$1 src=$2
. "$src/tests/support/tmux_lib.sh"
EXE="$build/sub/tools/helpview/helpview"
HELP="$build/STOFFKIT/PSE_HELP.BCT"
[ -x "$EXE" ] && [ -f "$HELP" ] || { echo "helpview or PSE_HELP.BCT not built"; exit 1; }
trap tmux_stop EXIT

tmux_run "$build" 90 28 "TERM=xterm-256color '$EXE' '$HELP' Features; echo VIEWER-ENDED; sleep 60"
if ! wait_for "Das Periodensystem" 5; then
  fail "topic Features not shown"
fi
screen_text | grep -qF "F1-Index   ←→↑↓-Wählen   <┘-Weiter   TAB-Zurück   LEER-Suche   ESC-Beenden" || fail "no key legend"
screen_text | grep -qF "Index" || fail "no Index button"

keys Enter  # the first link of the page: the card help
wait_for "Die Kurzinformation zu einem Element" 5 || fail "link not followed"
keys Tab
wait_for "Das Periodensystem" 5 || fail "Tab did not go back"

raw "Molm"
wait_for "Finde: Molm" 5 || fail "no Finde prompt"
keys Enter
wait_for "Chemisches Rechnen: Summenformeln" 5 || fail "Finde did not find Molmasse"

keys PPage  # nothing to go back to: stays
keys F1
wait_for "Inhaltsverzeichnis der STOFFKIT-Hilfe" 5 || fail "F1 did not show the index"

keys Escape
wait_for "VIEWER-ENDED" 5 || fail "Esc did not leave the viewer"
exit 0
