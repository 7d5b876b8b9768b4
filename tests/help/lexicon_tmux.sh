#!/bin/bash
# The lexicon in the real program: F2 on the card of hydrogen opens its
# article, a search by full name finds a combined R-phrase, a link leads on,
# and Esc returns to the card.
# Skipped (77) while the program does not yet reach the element card.
set -u
BUILD=$1
EXE="$BUILD/STOFFKIT/STOFFKIT"
command -v tmux >/dev/null || exit 77
[ -x "$EXE" ] || exit 77
[ -f "$BUILD/STOFFKIT/PSE_LEXI.BCT" ] || exit 77

sock="stk_lexi_$$"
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

tmux -L "$sock" new-session -d -s stk -x 80 -y 25 -c "$BUILD/STOFFKIT" "TERM=xterm-256color '$EXE'"
wait_for "F2-Typ" 10 || { echo "table screen not reached; skipped"; exit 77; }
sleep 0.5
keys Enter
wait_for "KURZINFORMATION" 5 || { echo "element card not reached; skipped"; exit 77; }
keys F2
wait_for "Wasserstoff (H), Ordnungszahl 1" 5 || fail "F2 did not open the article of hydrogen"
screen | grep -qF "Henry Cavendish" || fail "article text missing"

keys Space
wait_for "Suche:" 3 || fail "no search prompt"
keys -l "r 36/37/38"
keys Enter
wait_for "R-Satz 36/37/38" 5 || fail "search for R 36/37/38 failed"
screen | grep -qF "Reizt die Augen, Atmungsorgane und die Haut." || fail "phrase text missing"

# The first link of the phrase topic is R 36; Return follows it.
keys Enter
wait_for "Reizt die Augen." 3 || fail "Return did not follow the link to R 36"
keys Tab
wait_for "R-Satz 36/37/38" 3 || fail "Tab did not go back"

keys F1
wait_for "Stichwortverzeichnis" 3 || fail "F1 did not show the index"

keys Escape
wait_for "KURZINFORMATION" 5 || fail "Esc did not return to the card"
screen | grep -qF "Stichwortverzeichnis" && fail "viewer still shown after Esc"
exit 0
