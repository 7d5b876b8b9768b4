#!/usr/bin/env bash
# The generator refuses faulty sources instead of shipping a broken file:
# each case changes one thing in a copy of the real sources.
set -uo pipefail
build=$1 src=$2
tool="$build/sub/tools/datagen/stk_datagen"
[ -x "$tool" ] || { echo "no $tool"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# case NAME SET EXPECTED-MESSAGE SED-SCRIPT FILE
case_() {
  local name=$1 set=$2 expect=$3 script=$4 file=$5
  rm -rf "$work/in" "$work/out"; mkdir -p "$work/in" "$work/out"
  cp "$src"/data/elements/*.txt "$src"/data/settings/glob_var.txt "$work/in/"
  sed -i "$script" "$work/in/$file"
  local msg
  if [ "$set" = elements ]; then
    msg=$("$tool" elements "$work/in" "$work/out" 2>&1)
  elif [ "$set" = formula ]; then
    msg=$("$tool" formula "$work/in/elements.txt" "$work/out/formula_masses.inc" 2>&1)
  else
    msg=$("$tool" settings "$work/in/glob_var.txt" "$work/out/GLOB_VAR.PSE" 2>&1)
  fi
  local rc=$?
  if [ $rc -eq 0 ] || ! grep -qF -- "$expect" <<<"$msg"; then
    echo "FAIL $name: rc=$rc, message: $msg"; failures=$((failures + 1))
  elif [ -n "$(ls "$work/out")" ]; then
    echo "FAIL $name: wrote $(ls "$work/out") anyway"; failures=$((failures + 1))
  fi
}

# The untouched sources build.
"$tool" elements "$src/data/elements" "$work" || { echo "the real sources fail"; exit 1; }
# The calculator's masses: two decimals, rounded half up on the digits as
# written (55.845 has no exact binary form), mass numbers as whole masses.
"$tool" formula "$src/data/elements/elements.txt" "$work/masses.inc" || { echo "no mass list"; exit 1; }
for item in '"H, 1.01, ' ' Fe, 55.85, ' ' Cd, 112.41, ' ' Pt, 195.08, ' ' Rf, 267.00, ' ' Og, 294.00, ##, 0"'; do
  grep -qF -- "$item" "$work/masses.inc" || { echo "FAIL mass list lacks [$item]"; failures=$((failures + 1)); }
done
rm -f "$work"/*.PSE "$work"/*.BLD "$work/masses.inc"

case_ wide-field     elements "wider than the card" 's/| 1.008       |/| 1.0079400000000000 |/' elements.txt
case_ hash-in-field  elements '"#" in a field'      's/| Eisen         |/| Ei#sen        |/' elements.txt
case_ missing-row    elements "numbers must run"    '/^  2   |/d' elements.txt
case_ bad-class      elements "class must be"       's/^\(  26  | Fe  | Eisen         | 4   | 8  | \)M/\1X/' elements.txt
case_ series-group   elements "series rows"         's/^\(  57  | La  | Lanthan       | 6   | \)3 /\1f /' elements.txt
case_ no-cp437       elements "no code page 437"    's/Wasserstoff  /Wasserstoff€ /' elements.txt
case_ drawn-cell     elements "is not blank"        '0,/^  1  │   │/s//  1  │ X │/' page_table.txt
case_ unknown-key    elements 'colour key "q"'      '0,/^\(bbbbb\)w/s//\1q/' page_energy.txt
case_ long-line      elements "longer than 80"      "s/umrechnen: Druck\$/&$(printf 'x%.0s' {1..60})/" page_pressure.txt
case_ comma-mass     formula  "is not a number"     's/| 55.845      |/| 55,845      |/' elements.txt
case_ code-13        settings "13 and 26"           's/^   1   70h/   1   0Dh/' glob_var.txt
case_ help-scheme    settings "position 8 (Farbschema) must be 1..5"  's/^   8   2 /   8   6 /' glob_var.txt
case_ frame-style    settings "position 6 (Menürahmen) must be 0..9"  's/^   6   2 /   6   10/' glob_var.txt
case_ shadow         settings "position 7 (Menüschatten) must be 0..2" 's/^   7   2 /   7   3 /' glob_var.txt
case_ too-many       settings "more than 23"        '$a\  24   1' glob_var.txt
case_ gap            settings "in order"            '/^   5   /d' glob_var.txt

[ $failures -eq 0 ] && echo "all faulty sources refused"
exit $((failures > 0))
