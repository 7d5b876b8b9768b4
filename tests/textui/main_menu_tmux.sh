#!/bin/bash
# The main menu in the real program: F5 opens it, Esc brings the table back,
# the menu opens again on the item last current, a hot key chooses, and "b"
# ends the program at once.
set -u
build=$1 src=$2
. "$src/tests/support/tmux_lib.sh"
start_stoffkit "$build" 100 30
table=$(screen_text)
keys F5
wait_for "/Hauptmenue/" 5 || fail "main menu not reached"
menu=$(screen_text)
for item in "Periodensystem (PSE)" "SicherheitsRatschläge" "Outfit ändern (Setup)" \
    "Shell to DOS" "Programm beenden" "Wahl:"; do
  grep -qF -- "$item" <<<"$menu" || fail "main menu lacks \"$item\""
done
# The separator: a rule across the whole window, frame columns included.
grep -qE -- "─{25}" <<<"$menu" || fail "no separator line"

keys Escape
wait_gone "/Hauptmenue/" 5 || fail "Esc did not leave the main menu"
wait_for "F2-Typ" 5 || fail "table not back after Esc"
[ "$(screen_text)" = "$table" ] || fail "table screen not restored exactly"

# Down three times to "Chemisches Rechnen", leave, open again: Enter takes it.
keys F5
wait_for "/Hauptmenue/" 5 || fail "main menu not opened again"
keys Down Down Down Escape
wait_gone "/Hauptmenue/" 5 || fail "Esc did not leave the main menu"
keys F5
wait_for "/Hauptmenue/" 5 || fail "main menu not opened a third time"
keys Enter
wait_for "Neue Berechnung?" 5 || fail "calculator not reached"
keys F3
# After an item the main menu is shown again; "b" there ends the program
# without asking.
wait_for "/Hauptmenue/" 5 || fail "main menu not shown again after the calculator"
keys b
wait_gone "/Hauptmenue/" 5
screen_text | grep -qF "/Hauptmenue/" && fail "program still running after b"
screen_text | grep -qF "F2-Typ" && fail "program still running after b"
exit 0
