#!/usr/bin/env bash
# The real program in a real terminal: start, keys, a click, and the way out.
set -u
build=$1 src=$2
. "$src/tests/support/tmux_lib.sh"
own_dir "$build"
tmux_start "$work" ./STOFFKIT
wait_for "Ein ABC der Chemie" || fail "no title line"
wait_for "1 Wasserstoff" || fail "no info line for hydrogen"
screen_row 1 | grep -q "STOFFKIT - Ein ABC der Chemie    │  ♣" || fail "row 1"
screen_row 1 | grep -q "Heute ist" || fail "date line"
screen_row 25 | grep -q "F1-Hilfe │ F2-Typ │ F3-Phase │ F4-Reihen │ F5-Menue │ F10-Ende │" || fail "row 25"
keys Right
wait_for "2 Helium" || fail "Right did not reach helium"
keys Down
wait_for "10 Neon" || fail "Down did not reach neon"
# a click on iron's cell (period 4, group 8: row 11, columns 35-37) opens its card
click 11 36
wait_for "KURZINFORMATION" || fail "no card after a click on iron"
screen_text | grep -q "Eisen" || fail "the card is not iron's"
keys Escape
wait_for "1 Wasserstoff" || fail "back on the table"
# the rows of keys take clicks: the card's Esc field closes it, the table's
# F4 field hides the series rows
keys Enter
wait_row 25 "F2-Lexikon │ F3-Setup │" || fail "no card row of keys"
click 25 75
wait_gone "KURZINFORMATION" || fail "a click on the card's Esc field did not close it"
wait_row 25 "F4-Reihen" || fail "the table's row of keys is not back"
shade=$(printf '▒%.0s' $(seq 80))
click 25 37
wait_row 21 "$shade" || fail "a click on the F4 field did not hide the series rows"
keys F4
wait_row_changes 21 "$shade" || fail "F4 did not bring the series rows back"
keys Escape
wait_for "Programm beenden?" || fail "no exit question"
keys Escape
wait_for '$ ' 5 || fail "no shell prompt after the end"
keys 'echo ok-$((40+2))' Enter
wait_for "ok-42" || fail "the terminal does not work normally after the end"
echo "PASS"
