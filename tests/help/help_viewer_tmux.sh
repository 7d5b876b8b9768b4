#!/bin/bash
# The help viewer on a real terminal: helpview shows PSE_HELP.BCT at
# "Features"; a link is followed, Tab goes back, "Finde:" finds a topic by
# the beginning of its name, Esc leaves.
set -u
BUILD=$1
EXE="$BUILD/sub/tools/helpview/helpview"
HELP="$BUILD/STOFFKIT/PSE_HELP.BCT"
command -v tmux >/dev/null || exit 77
[ -x "$EXE" ] && [ -f "$HELP" ] || { echo "helpview or PSE_HELP.BCT not built"; exit 1; }

sock="stk_help_$$"
cleanup() { tmux -L "$sock" kill-server 2>/dev/null; }
trap cleanup EXIT
screen() { tmux -L "$sock" capture-pane -p -t stk 2>/dev/null; }
wait_for() {
  local i
  for ((i = 0; i < $2 * 10; i++)); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  return 1
}
keys() { tmux -L "$sock" send-keys -t stk "$@"; }
text() { tmux -L "$sock" send-keys -t stk -l "$1"; }
fail() { echo "$1"; screen; exit 1; }

tmux -L "$sock" new-session -d -s stk -x 90 -y 28 "TERM=xterm-256color '$EXE' '$HELP' Features; echo VIEWER-ENDED; sleep 60"
if ! wait_for "Das Periodensystem" 5; then
  screen | grep -qF "terminal backend not built yet" && { echo "no terminal backend yet; skipped"; exit 77; }
  fail "topic Features not shown"
fi
screen | grep -qF "F1-Index   ←→↑↓-Wählen   <┘-Weiter   TAB-Zurück   LEER-Suche   ESC-Beenden" || fail "no key legend"
screen | grep -qF "Index" || fail "no Index button"

keys Enter  # the first link of the page: the card help
wait_for "Die Kurzinformation zu einem Element" 5 || fail "link not followed"
keys Tab
wait_for "Das Periodensystem" 5 || fail "Tab did not go back"

text "Molm"
wait_for "Finde: Molm" 5 || fail "no Finde prompt"
keys Enter
wait_for "Chemisches Rechnen: Summenformeln" 5 || fail "Finde did not find Molmasse"

keys PPage  # nothing to go back to: stays
keys F1
wait_for "Inhaltsverzeichnis der STOFFKIT-Hilfe" 5 || fail "F1 did not show the index"

keys Escape
wait_for "VIEWER-ENDED" 5 || fail "Esc did not leave the viewer"
exit 0
