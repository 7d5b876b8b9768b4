#!/usr/bin/env bash
# A user of an earlier build kept their files in build/STOFFKIT: the first
# make run with a program directory of their own copies them across and
# leaves the originals; a later run adopts nothing.
set -u
build=$1 src=$2
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d /tmp/stk-adopt-XXXXXX)
trap 'rm -rf "$work"' EXIT
old=$work/build home=$work/home
mkdir -p "$old/STOFFKIT"
cp "$build/shipped_files.txt" "$old/"
cp -r "$build/shipped_sums" "$old/"
while read -r kind name; do cp -p "$build/STOFFKIT/$name" "$old/STOFFKIT/"; done < "$build/shipped_files.txt"
for f in INVENTAR.DB INVENTAR.DB-wal Kurzinfo.dat INVENTAR.CSV; do echo "mine: $f" > "$old/STOFFKIT/$f"; done
printf 'my look\r\n' > "$old/STOFFKIT/GLOB_VAR.PSE"
out=$(bash "$src/scripts/adopt_user_files.sh" "$old" "$home") || fail "adopt failed"
for f in INVENTAR.DB INVENTAR.DB-wal Kurzinfo.dat INVENTAR.CSV GLOB_VAR.PSE; do
  cmp -s "$old/STOFFKIT/$f" "$home/$f" || fail "$f not copied"
  [ -f "$old/STOFFKIT/$f" ] || fail "$f moved away"
done
for f in SECURITY.PSE STOFFKIT; do [ ! -e "$home/$f" ] || fail "shipped $f adopted"; done
grep -q "INVENTAR.DB" <<<"$out" || fail "not told what was copied: $out"

# Laid out once, the user's directory is theirs: nothing more is copied.
STOFFKIT_HOME=$home "$build/stoffkit" --einrichten 2>/dev/null || fail "layout failed"
[ "$(cat "$home/GLOB_VAR.PSE")" = $'my look\r' ] || fail "the adopted look was overwritten"
echo "later" > "$old/STOFFKIT/Security.dat"
bash "$src/scripts/adopt_user_files.sh" "$old" "$home" > /dev/null || fail "second adopt failed"
[ ! -e "$home/Security.dat" ] || fail "adopted into a directory laid out before"
echo "PASS"
