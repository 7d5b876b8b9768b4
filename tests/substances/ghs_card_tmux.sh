#!/bin/bash
# Today's classification in the real program: a program directory of its own
# whose GHS files the generator builds from a small source (formaldehyde and
# nickel, found in the built SECURITY.PSE by their CAS numbers), then the
# list's search by CAS number and by H statement, the card's GHS block, its
# whole wording and the way back.
set -u
build=$1 src=$2
. "$src/tests/support/tmux_lib.sh"
gen="$build/sub/tools/ghs_files/make_ghs_files"
[ -x "$gen" ] || { echo "FAIL: $gen not built"; exit 1; }
command -v iconv >/dev/null || { echo "SKIP: iconv is not installed"; exit 77; }
work=$(mktemp -d)
trap 'tmux_stop; rm -rf "$work"' EXIT
mkdir "$work/prog"
cp "$build"/STOFFKIT/* "$work/prog/"
cp "$build"/STOFFKIT/*.BCT "$work/"

# record CAS: "number|name" of the record with that CAS number
record() {
  local line
  line=$(grep -an "#$1#" "$work/prog/SECURITY.PSE" | head -1) || return 1
  printf '%s|%s\n' "${line%%:*}" "$(cut -d'#' -f2 <<<"${line#*:}" | iconv -f CP437 -t UTF-8 | sed 's/ *$//')"
}
IFS='|' read -r fnr fname < <(record 50-00-0) || { echo "FAIL: no record with CAS 50-00-0"; exit 1; }
IFS='|' read -r nnr nname < <(record 7440-02-0) || { echo "FAIL: no record with CAS 7440-02-0"; exit 1; }
cat >"$work/ghs.txt" <<TXT
$fnr | 50-00-0 | $fname | Acute Tox. 3 (oral); Skin Corr. 1B; Muta. 2; Carc. 1B | H301 H314 H341 H350 | GHS05 GHS06 GHS08 | Gefahr | P201 P280 | Skin Corr. 1B H314 >=25 | 6.1B | CLP Anhang VI (harmonisiert), 6. ATP | 2025-06 | seit 2016 Carc. 1B; früher K3
$nnr | 7440-02-0 | $nname | Carc. 2; STOT RE 1; Skin Sens. 1 | H351 H372 H317 | GHS07 GHS08 | Gefahr | P280 | - | 13 | CLP Anhang VI (harmonisiert) | 2025-06 | -
TXT
cat >"$work/statements.txt" <<'TXT'
H301 | Giftig bei Verschlucken.
H314 | Verursacht schwere Verätzungen der Haut und schwere Augenschäden.
H317 | Kann allergische Hautreaktionen verursachen.
H341 | Kann vermutlich genetische Defekte verursachen.
H350 | Kann Krebs erzeugen.
H351 | Kann vermutlich Krebs erzeugen.
H372 | Schädigt die Organe bei längerer oder wiederholter Exposition.
P201 | Vor Gebrauch besondere Anweisungen einholen.
P280 | Schutzhandschuhe/Schutzkleidung/Augenschutz/Gesichtsschutz/Gehörschutz tragen.
TXT
"$gen" "$work/ghs.txt" "$work/statements.txt" "$src/data/substances/risu.txt" "$work/prog/SECURITY.PSE" "$work/prog" ||
  { echo "FAIL: the generator refused the test's source"; exit 1; }

start_on_table "$work" 100 30 "$work/prog/STOFFKIT"
keys F5
wait_for "Hauptmenue" 5 || fail "main menu not reached"
keys r
wait_for "Gef.Bez. alt" 5 || fail "substance list with its former-label column not reached"

# The CAS number finds formaldehyde.
keys F2
wait_for "Suchen:" 5 || fail "no search prompt"
raw "50-00-0"
keys Enter
wait_row 5 "Formaldehyd" 5 || fail "CAS search did not bring formaldehyde up"

# Its card: the GHS block first, the former label under its title.
keys Enter
wait_for "KURZINFORMATION" 5 || fail "no card after Return"
wait_for "GHS08 Gesundheitsgefahr" 5 || fail "pictogram names not on the card"
row=$(screen_text | grep -n "Signalwort:" | cut -d: -f1)
ruler=$(screen_text | grep -n "frühere EU-Kennzeichnung" | cut -d: -f1)
old=$(screen_text | grep -n "R-Sätze:" | cut -d: -f1)
[ -n "$row" ] && [ -n "$ruler" ] && [ -n "$old" ] && [ "$row" -lt "$ruler" ] && [ "$ruler" -lt "$old" ] ||
  fail "GHS block not above the former label (rows $row, $ruler, $old)"
screen_text | grep -qF "H350 Kann Krebs erzeugen." || fail "H350 not on the card"
screen_text | grep -qF "RiSU: Schülerverbot (H350)" || fail "pupils' restriction missing"
screen_text | grep -qF "CMR: C 1B  M 2  R -" || fail "CMR marks missing"
screen_text | grep -qF "F4-GHS-Wortlaut" || fail "status line without F4"

# F4: the whole entry; Esc gives the card back.
keys F4
wait_for "GHS-Einstufung und Wortlaut" 5 || fail "F4 did not open the whole entry"
screen_text | grep -qF "Skin Corr. 1B H314: C ≥ 25 %" || fail "concentration limit not shown"
keys Escape
wait_gone "GHS-Einstufung und Wortlaut" 5 || fail "whole entry stays after Esc"
wait_for "frühere EU-Kennzeichnung" 5 || fail "card not back after the whole entry"

# F5: the lexicon's rules for pupils; Esc gives the card back.
keys F5
wait_for "RiSU: Regeln für Schülerinnen und Schüler" 5 || fail "F5 did not open the lexicon article RiSU"
keys Escape
wait_gone "RiSU: Regeln für Schülerinnen und Schüler" 5 || fail "lexicon stays after Esc"
wait_for "frühere EU-Kennzeichnung" 5 || fail "card not back after the lexicon"

# Back in the list, an H statement finds the record carrying it (one here,
# so it comes up at once; several are picked from a window, tested headless);
# H35 is no code and finds no name.
keys Escape
wait_for "Gef.Bez. alt" 5 || fail "list not shown again"
keys F2
wait_for "Suchen:" 5 || fail "no search prompt"
raw "H351"
keys Enter
wait_row 5 "$nname" 5 || fail "H351 did not bring nickel up"
keys F2
wait_for "Suchen:" 5 || fail "no search prompt"
raw "H35"
keys Enter
wait_for "Suchbegriff nicht gefunden!" 5 || fail "H35 found something"
wait_gone "Suchbegriff nicht gefunden!" 5 || fail "not-found message stays"
keys Escape
wait_gone "Gef.Bez. alt" 5 || fail "list stays after Esc"
echo "ok"
