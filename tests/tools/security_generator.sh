#!/bin/bash
# The program that writes SECURITY.PSE: the shipped source gives 239 sorted,
# numbered records; a faulty one is refused.
set -u
BUILD=$1
SRC=$2
GEN="$BUILD/sub/tools/substance_file/make_security_pse"
[ -x "$GEN" ] || { echo "generator not built"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The shipped source, with one line replaced by $1 (a substance line).
variant() {
  grep -v '^#' "$SRC/data/substances/substances.txt" | grep -v '^Zinn(IV)-chlorid' >"$work/src.txt"
  [ -n "$1" ] && printf '%s\n' "$1" >>"$work/src.txt"
}
refuse() {  # what, line
  variant "$2"
  if "$GEN" "$work/src.txt" "$work/out.pse" 2>"$work/err"; then
    echo "accepted: $1"; exit 1
  fi
  echo "refused ($1): $(cat "$work/err")"
}

good='Zinn(IV)-chlorid | SnCl4 | C | 34-52/53 | 1/2-7/8-26-45-61 | Schutzbrille | - | - | - | 7646-78-8'
variant "$good"
"$GEN" "$work/src.txt" "$work/out.pse" || { echo "valid source refused"; exit 1; }
lines=$(tr -cd '\n' <"$work/out.pse" | wc -c)
[ "$lines" -eq 239 ] || { echo "expected 239 lines, got $lines"; exit 1; }
[ "$(grep -c $'\r$' "$work/out.pse")" -eq 239 ] || { echo "lines not ended by CR LF"; exit 1; }
tail -n 1 "$work/out.pse" | grep -q '^239#Zinn(IV)-chlorid' || { echo "last record not Zinn(IV)-chlorid"; exit 1; }
tail -n 1 "$work/out.pse" | grep -q $'#-#7646-78-8#\r$' || { echo "CAS number not after the tenth #"; exit 1; }
# Ätzkali sorts as "Atzkali", before "Benzol"; in CP437 the Ä is byte 8E.
variant "$good"
sed -i 's/^Kaliumhydroxid /Ätzkali /' "$work/src.txt"
"$GEN" "$work/src.txt" "$work/out.pse" || { echo "umlaut name refused"; exit 1; }
grep -an $'\x8etzkali' "$work/out.pse" | grep -q '^2[0-9]:' || { echo "Ätzkali not sorted among the A"; exit 1; }

# The faults themselves are the library's tests (tests/tools/security_pse_test.cpp);
# here the program: a refused source ends with 1, its line named, no file written.
rm -f "$work/out.pse"
refuse "238 substances" ""
[ ! -e "$work/out.pse" ] || { echo "file written for a refused source"; exit 1; }
refuse "a bad check digit" 'Zinn(IV)-chlorid | SnCl4 | C | 34 | 26 | - | - | - | - | 7646-78-9'
grep -q 'src.txt:[0-9]*: "7646-78-9" is no CAS number' "$work/err" || { echo "line not named"; exit 1; }
[ ! -e "$work/out.pse" ] || { echo "file written for a refused source"; exit 1; }
echo "ok"
