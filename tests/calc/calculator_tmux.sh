#!/usr/bin/env bash
# The chemical calculator in the real program: main menu, "Chemisches
# Rechnen", one calculation, a second one with the kept input, F3 to leave.
set -u
build=$1 src=$2
. "$src/tests/support/tmux_lib.sh"
start_stoffkit "$build" 80 25 copy
keys F5
wait_for "Chemisches Rechnen" || fail "no main menu"
keys C
wait_for "Neue Berechnung?" || fail "no calculator"
screen_row 25 | grep -qF "Weiter mit F2 Neue Berechnung │ F1 Hilfe │ F3 oder Esc Erledigt │" || fail "no status line"

keys F2
wait_cursor 5 13 || fail "formula field not ready"
screen_row 25 | grep -qF "Eingabe beenden mit Return oder Escape" || fail "no status line for the fields"
raw "[Cu(NH3)4]SO4"; keys Enter
wait_for "227.77" || fail "no molar mass"
raw "1,5"; keys Enter
wait_cursor 9 25 || fail "unit field not ready"
raw "g"; keys Enter
wait_for "6.58559E-3" || fail "no amount of substance"
screen_row 17 | grep -qF "Teilchenzahl [-]  : 3.96584E+21" || fail "no particle count"
screen_row 19 | grep -qF "Masse [g]         : 1.5" || fail "no mass"

# The kept input comes back with round brackets and a point.
keys F2
wait_for "(Cu(NH3)4)SO4" || fail "formula not kept with round brackets"
keys Enter
wait_row 7 "Eingabe Zahlenwert: 1.5 " || fail "value not kept with a point"
wait_cursor 7 25 || fail "value field not ready"
keys Enter
wait_cursor 9 25 || fail "unit field not ready (second time)"
raw "mol"; keys Enter  # typed over the kept "G"
wait_for "9.033E+23" || fail "no result in mol"
screen_row 19 | grep -qF " 341.655" || fail "no mass for 1.5 mol"

# A wrong formula: the message stands in the formula field, and what the
# user goes on typing for the value and the unit stays in the calculator.
keys F2
wait_cursor 5 13 || fail "formula field not ready (third time)"
raw "Xx"; keys Enter  # replaces the kept formula
wait_for "Fehleingabe! - Index zu groß? - Nicht erlaubte(s) Zeichen?" || fail "no formula error"
screen_row 13 | grep -qF "Molmasse [g/mol]  : 0 " || fail "molar mass not shown as 0"
raw "1"; keys Enter; raw "mol"; keys Enter
keys F2  # the calculator is still there to take it
wait_cursor 5 13 || fail "keys after the error left the calculator"

# A hydrate as books write it, typed over the kept formula; Esc ends the
# value and the unit field with the kept 1.5 mol.
raw "CuSO4*5H2O"; keys Enter
wait_for "249.71" || fail "no molar mass for the hydrate"
keys Escape Escape
wait_for "374.565" || fail "no mass for 1.5 mol of the hydrate"

keys F3
wait_gone "Neue Berechnung?" || fail "calculator still shown after F3"
wait_for "/Hauptmenue/" || fail "main menu not shown again"
echo "PASS"
