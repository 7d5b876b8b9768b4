#!/bin/bash
# The real programs in a real terminal: STOFFKIT's menu item "Inventarisieren"
# starts STKT_INV.OVL, a container is entered with a name typed in small
# letters (it links the record of Aceton), saved, found in INVENTAR.DB by the sqlite3
# tool, the summary's quantity warning for its room seen, its history shown, taken out of stock with a reason (kept as past), and Esc
# hands back to STOFFKIT; before that, two containers in one room whose storage classes
# the table of storing together keeps apart are named on the summary.
set -u
build=$1 src=$2
. "$src/tests/support/tmux_lib.sh"
command -v sqlite3 >/dev/null || { echo "SKIP: sqlite3 is not installed"; exit 77; }
# The user's installation: programs and data in the directory they start in.
start_stoffkit "$build" 80 25 copy
keys F5
wait_for "Hauptmenue" 5 || fail "main menu not reached"
keys i
wait_for "Gefahrstoffverzeichnis" 10 || fail "the inventory did not start"
wait_for "Noch keine Gebinde erfasst" 5 || fail "no empty register"
screen_row 25 | grep -qF "F1Hilfe F2Suchen F3Neu" || fail "no key row: $(screen_row 25)"

keys F3
wait_for "Neues Gebinde" 5 || fail "no form"
raw "aceton"
keys Enter Enter
raw "2,5"
keys Enter
raw "l"
keys Enter
raw "12"
keys Enter
raw "B 1.12"
keys F6
wait_for "(J/N)?" 5 || fail "no save question"
keys j
wait_gone "Neues Gebinde" 5 || fail "the form stays"
wait_for "aceton" 5 || fail "the container is not in the list"
screen_row 5 | grep -qF "2,5 l B 1.12" || fail "amount and room not on its line: $(screen_row 5)"
[ -f "$work/INVENTAR.DB" ] || fail "no INVENTAR.DB"
row=$(sqlite3 "$work/INVENTAR.DB" "SELECT stoff, stoff_nr IS NOT NULL, gefahr, menge, einheit, raum FROM gebinde")
[ "$row" = "aceton|1|F,Xi|2.5|l|B 1.12" ] || fail "INVENTAR.DB holds: $row"

# Twelve bottles of 2,5 l in a classroom: the summary warns for the room.
keys F9
wait_for "Mengengrenzen" 5 || fail "no quantity limits in the summary"
keys End
wait_for "Raum B 1.12: entzündbare Flüssigkeiten (H224/H225) 30 kg" 5 || fail "no room warning"
keys Escape
wait_gone "Mengengrenzen" 5 || fail "the summary stays"

# Bad input: named at the field, nothing more stored.
keys F3
wait_for "Neues Gebinde" 5 || fail "no second form"
raw "Wasser"
keys Enter Enter
raw "zwei"
keys F6
wait_for "(J/N)?" 5 || fail "no save question"
keys Enter
wait_for "Menge: eine Zahl" 5 || fail "bad amount not named"
keys Escape
wait_for "(J/N)?" 5 || fail "no save question after Esc"
keys n
wait_gone "Neues Gebinde" 5 || fail "the form stays after N"
[ "$(sqlite3 "$work/INVENTAR.DB" "SELECT count(*) FROM gebinde")" = 1 ] || fail "the bad container was stored"

# The history from the change log, then out of stock with a reason.
raw "v"
wait_for "Verlauf: aceton" 5 || fail "no history"
wait_for "angelegt" 5 || fail "no entry for the new container"
keys Escape
wait_gone "Verlauf:" 5 || fail "the history stays"
keys DC
wait_for "warum?" 5 || fail "no question for the reason"
raw "e"
wait_for "Noch keine Gebinde erfasst" 5 || fail "the container stays in the list"
row=$(sqlite3 "$work/INVENTAR.DB" "SELECT count(*), verbleib FROM gebinde")
[ "$row" = "1|entsorgt" ] || fail "INVENTAR.DB holds: $row"

# Two containers in one room and cabinet: acetone (LGK 3) and sodium (LGK 4.3).
for stoff in aceton Natrium; do
  keys F3
  wait_for "Neues Gebinde" 5 || fail "no form for $stoff"
  raw "$stoff"
  keys Enter Enter
  raw "1"
  keys Enter
  raw "l"
  keys Enter Enter
  raw "Lager"
  keys F6
  wait_for "(J/N)?" 5 || fail "no save question for $stoff"
  keys j
  wait_gone "Neues Gebinde" 5 || fail "the form for $stoff stays"
done
keys F9
wait_for "Getrennt oder eingeschr" 5 || fail "no storage section on the summary"
keys NPage
wait_for "Separatlagerung erforderlich" 5 || fail "no pair of the table on the summary"
screen_text | grep -qF "aceton / Natrium" || fail "the pair is not named: $(screen_text)"
screen_text | grep -qF "LGK 3 / LGK 4.3: Separatlagerung erforderlich (TRGS 510 Nr. 13.3)" || fail "no rule: $(screen_text)"
keys Escape
wait_gone "bersicht nach R" 5 || fail "the summary stays"

keys Escape
wait_for "F2-Typ" 10 || fail "not handed back to STOFFKIT"
echo "PASS"
