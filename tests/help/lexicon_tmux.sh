#!/bin/bash
# The lexicon in the real program: F2 on the card of hydrogen opens its
# article, a search by full name finds a combined R-phrase, a link leads on,
# a search without result says so, the school rules are found as RiSU,
# Esc returns to the card, and the card of oganesson leads to its article.
set -u
build=$1 src=$2
. "$src/tests/support/tmux_lib.sh"
[ -f "$build/STOFFKIT/PSE_LEXI.BCT" ] || { echo "FAIL: PSE_LEXI.BCT not built"; exit 1; }
start_stoffkit "$build" 80 25 copy
keys Enter
wait_for "KURZINFORMATION" 5 || fail "element card not reached"
keys F2
wait_for "Wasserstoff (H), Ordnungszahl 1" 5 || fail "F2 did not open the article of hydrogen"
screen_text | grep -qF "Henry Cavendish" || fail "article text missing"

keys Space
wait_for "Suche:" 3 || fail "no search prompt"
raw "r 36/37/38"
keys Enter
wait_for "R-Satz 36/37/38 (frühere EU-Kennzeichnung)" 5 || fail "search for R 36/37/38 failed"
screen_text | grep -qF "Reizt die Augen, Atmungsorgane und die Haut." || fail "phrase text missing"

# The first link of the phrase topic is R 36; Return follows it.
keys Enter
wait_for "Reizt die Augen." 3 || fail "Return did not follow the link to R 36"
keys Tab
wait_for "R-Satz 36/37/38 (frühere EU-Kennzeichnung)" 3 || fail "Tab did not go back"

keys F1
wait_for "Stichwortverzeichnis" 3 || fail "F1 did not show the index"

# A search for a name no topic has says so, and the page stays.
keys Space
wait_for "Suche:" 3 || fail "no search prompt"
raw "Phlogiston"
keys Enter
wait_for "Kein Stichwort gefunden!" 3 || fail "a search without result said nothing"
wait_gone "Kein Stichwort gefunden!" 5 || fail "the message did not go"
screen_text | grep -qF "Stichwortverzeichnis" || fail "the page did not stay"

# The pupils' rules of the school are found by their short name.
keys Space
wait_for "Suche:" 3 || fail "no search prompt"
raw "RiSU"
keys Enter
wait_for "RiSU: Regeln für Schülerinnen und Schüler" 5 || fail "search for RiSU failed"
keys F1
wait_for "Stichwortverzeichnis" 3 || fail "F1 did not show the index"

keys Escape
wait_for "KURZINFORMATION" 5 || fail "Esc did not return to the card"
screen_text | grep -qF "Stichwortverzeichnis" && fail "viewer still shown after Esc"

# The last element of the table has its article too.
keys Escape
wait_for "F2-Typ" 5 || fail "not back on the table"
keys End Enter
wait_for "KURZINFORMATION" 5 || fail "no card for oganesson"
keys F2
wait_for "Oganesson (Og), Ordnungszahl 118" 5 || fail "F2 did not open the article of oganesson"
screen_text | grep -qF "Juri Oganessian" || fail "article text of oganesson missing"
exit 0
