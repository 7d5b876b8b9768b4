#!/usr/bin/env bash
# The unit converter in the real program: main menu, "Einheiten umrechnen",
# a factor, a conversion, the pressure page, a click, back with Esc.
set -u
build=$1 src=$2
. "$src/tests/support/tmux_lib.sh"
start_stoffkit "$build" 80 25 copy
keys F5
wait_for "Einheiten umrechnen" || fail "no main menu"
keys E
wait_for "1 J ↔ 1 J" || fail "no converter"

keys Right
wait_for "1 J ↔ 2.77778E-7 kWh" || fail "no factor line for J to kWh"
keys Enter
wait_for "Wert(geg.):_____________________________________________" || fail "no value field"
raw "5"
# The field keeps its underscores while the user types.
wait_for "Wert(geg.):5____________________________________________" || fail "the typed value lost the underscores"
keys Enter
wait_for "5 J ↔ 1.38889E-6 kWh" || fail "no converted value"
screen_text | grep -qF "Eine Taste drücken.." || fail "no prompt for a key"
keys Space
wait_for "1 J ↔ 1 J" || fail "cursor not back at the first cell"

# A text that is no number is refused, and the field is asked again.
keys Enter
wait_for "Wert(geg.):___" || fail "no value field for a text"
raw "abc"; keys Enter
wait_for "Kein Zahlenwert!" || fail "a text was not refused"
wait_for "Wert(geg.):_____________________________________________" || fail "no fresh field after the message"
keys Escape
wait_for "1 J ↔ 1 J" || fail "Esc in the fresh field did not go back to the grid"

keys +
wait_for "1 Pa ↔ 1 Pa" || fail "no pressure page after +"
keys Down Down Left Left Enter
wait_for "Wert(geg.):___" || fail "no value field for atm"
raw "2"; keys Enter
wait_for "2 atm ↔ 1520 Torr" || fail "no pressure conversion"
keys Space
wait_gone "Eine Taste drücken.." || fail "the converter still waits for a key"
# A click on the cell bar -> mbar (row 10, column 66).
click 10 66
wait_for "1 bar ↔ 1E+3 mbar" || fail "a click did not select bar to mbar"
keys Escape
wait_gone "Pa ↔" || fail "converter page still shown after Esc"
wait_for "/Hauptmenue/" || fail "main menu not shown again"
echo "PASS"
