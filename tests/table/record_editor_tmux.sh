#!/bin/bash
# The record editor in the real program: open the card of hydrogen, change
# field 3, save, and read Kurzinfo.dat back.
set -u
build=$(cd "$1" && pwd) src=$2
. "$src/tests/support/tmux_lib.sh"
start_stoffkit "$build" 100 30
keys Enter
wait_for "KURZINFORMATION" 5 || fail "element card not reached"
keys F3
wait_for "Kurzinfos ändern" 5 || fail "F3 on the card did not start the editor"
keys Down Down X F6
wait_for "Änderungen sichern (J/N)?" 5 || fail "no save dialog after F6"
keys Enter
wait_gone "Kurzinfos ändern" 5 || fail "editor title still shown after the save"
screen_text | grep -qF "KURZINFORMATION" || fail "card title not restored after the save"
f="$work/Kurzinfo.dat"
wait_file "$f" || { ls -la "$work"; fail "Kurzinfo.dat not written"; }
lines=$(tr -cd '\n' <"$f" | wc -c)
crlf=$(grep -c $'\r$' "$f")
[ "$lines" -eq 118 ] && [ "$crlf" -eq 118 ] || fail "expected 118 CR LF lines, got $lines/$crlf"
field3=$(head -n 1 "$f" | cut -d'#' -f3)
[ "${field3:0:1}" = "X" ] || fail "field 3 of hydrogen is '$field3'"
keys Escape
echo "ok"
