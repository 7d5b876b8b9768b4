#!/bin/bash
# The substance list and card in the real program: main menu, "R", search for
# a substance, open its card, edit and save, back to the list and out.
set -u
build=$1 src=$2
. "$src/tests/support/tmux_lib.sh"
start_stoffkit "$build" 100 30
keys F5
wait_for "Hauptmenue" 5 || fail "main menu not reached"
keys r
wait_for "Stoffbezeichnung" 5 || fail "substance list not reached"
screen_row 5 | grep -qF "  1  Acetaldehyd" || fail "record 1 not on the first row"
screen_text | grep -qF "F2-Suchen" || fail "no status line"

# Search for a name: it comes to the top row.
keys F2
wait_for "Suchen:" 5 || fail "no search prompt"
raw "Natriumazid"
keys Enter
wait_gone "Suchen:" 5 || fail "search prompt stays"
first=$(screen_row 5)
echo "$first" | grep -qF "Natriumazid" || fail "found record not on the first row: $first"

# Its card, an edit of the synonym, saved.
keys Enter
wait_for "KURZINFORMATION" 5 || fail "no card after Return"
screen_text | grep -qF "R 28-32-50/53" || fail "R-phrases of sodium azide not on the card"
screen_row 3 | grep -qF "KURZINFORMATION" && screen_row 3 | grep -qF "CAS 26628-22-8 " || fail "CAS number not in the title row: $(screen_row 3)"
keys F3
wait_for "Kurzinfos ändern" 5 || fail "F3 did not start the editor"
keys Down Down X F6
wait_for "Änderungen sichern (J/N)?" 5 || fail "no save dialog"
keys Enter
wait_gone "Kurzinfos ändern" 5 || fail "editor title still shown"
f="$work/Security.dat"
wait_file "$f" || fail "Security.dat not written"
lines=$(tr -cd '\n' <"$f" | wc -c)
crlf=$(grep -c $'\r$' "$f")
[ "$lines" -eq 239 ] && [ "$crlf" -eq 239 ] || fail "expected 239 CR LF lines, got $lines/$crlf"
grep -a "Natriumazid" "$f" | cut -d'#' -f3 | grep -q "^X" || fail "edited synonym not saved"
grep -a "Natriumazid" "$f" | grep -q $'#26628-22-8#\r$' || fail "CAS number not kept in the save file"

# Esc: the list again from record 1; Esc: back to the menu.
keys Escape
wait_gone "KURZINFORMATION" 5 || fail "card stays after Esc"
wait_for "  1  Acetaldehyd" 5 || fail "list not shown again from record 1"
keys Escape
wait_gone "Stoffbezeichnung" 5 || fail "list stays after Esc"
echo "ok"
