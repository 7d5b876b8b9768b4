#!/usr/bin/env bash
# The program stk_datagen as the build runs it: the real sources give all
# files, a faulty source ends it with 1 and a message naming the line, and
# nothing is written. (The faults themselves: tests/tools/datagen_test.cpp.)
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
  if [ $rc -ne 1 ] || ! grep -qF -- "$expect" <<<"$msg"; then
    echo "FAIL $name: rc=$rc, message: $msg"; failures=$((failures + 1))
  elif [ -n "$(ls "$work/out")" ]; then
    echo "FAIL $name: wrote $(ls "$work/out") anyway"; failures=$((failures + 1))
  fi
}

"$tool" elements "$src/data/elements" "$work" || { echo "the real sources fail"; exit 1; }
for f in PSEDATEN.PSE PSEINFOS.PSE PSE_MASK.BLD; do [ -s "$work/$f" ] || { echo "no $f"; exit 1; }; done
"$tool" formula "$src/data/elements/elements.txt" "$work/masses.inc" || { echo "no mass list"; exit 1; }
"$tool" settings "$src/data/settings/glob_var.txt" "$work/GLOB_VAR.PSE" || { echo "no settings"; exit 1; }
[ "$(stat -c %s "$work/GLOB_VAR.PSE")" -eq 25 ] || { echo "GLOB_VAR.PSE is not 23 codes and CR LF"; exit 1; }
"$tool" nothing a b 2>/dev/null; [ $? -eq 2 ] || { echo "an unknown file set not refused"; exit 1; }

case_ hash-in-field  elements 'elements.txt:54: "#" in a field'  's/| Eisen         |/| Ei#sen        |/' elements.txt
case_ comma-mass     formula  "is not a number"     's/| 55.845      |/| 55,845      |/' elements.txt
case_ code-13        settings "glob_var.txt:8: 13 and 26"  's/^   1   70h/   1   0Dh/' glob_var.txt

[ $failures -eq 0 ] && echo "all faulty sources refused"
exit $((failures > 0))
