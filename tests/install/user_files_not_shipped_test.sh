#!/usr/bin/env bash
# A user's files lying in every folder the packaging reads (the program
# directory, the build folder, the page's data folder) never reach the
# medium or the page: both take the build's list of shipped files. A
# shipped file changed after the build (GLOB_VAR.PSE written by the setup
# program run there) is refused, not shipped.
set -u
build=$1 src=$2
fail() { echo "FAIL: $*"; exit 1; }
command -v jlha >/dev/null || { echo "SKIP: jlha (jlha-utils) is not installed"; exit 77; }
[ -f "$build/shipped_files.txt" ] || fail "no list of shipped files in $build"
work=$(mktemp -d /tmp/stk-notshipped-XXXXXX)
trap 'rm -rf "$work"' EXIT
copy=$work/build
mkdir -p "$copy/STOFFKIT" "$copy/web/data"
cp "$build/shipped_files.txt" "$copy/"
cp -r "$build/shipped_sums" "$copy/"
while read -r kind name; do cp -p "$build/STOFFKIT/$name" "$copy/STOFFKIT/"; done < "$build/shipped_files.txt"
user_files=(INVENTAR.DB INVENTAR.DB-shm INVENTAR.DB-wal Kurzinfo.dat Security.dat INVENTAR.CSV
  GEFSTOFF.PDF Gefahrstoffe.pdf NOTIZEN.TXT)
for dir in "$copy/STOFFKIT" "$copy" "$copy/web/data" "$work"; do
  for f in "${user_files[@]}"; do echo "user data" > "$dir/$f"; done
done

# The medium and the page's data from the list.
bash "$src/install/make_medium.sh" "$copy/STOFFKIT" "$copy/shipped_files.txt" "$copy/dist" \
  "$src/install/LIESMICH.TXT" "$build/INSTALL" > "$work/medium.log" 2>&1 || { cat "$work/medium.log"; fail "make_medium"; }
bash "$src/web/stage_data.sh" "$copy/STOFFKIT" "$copy/shipped_files.txt" "$copy/web/data" ||
  fail "stage_data"
listing=$(cd "$work" && jlha l "$copy/dist/STKT_.LZH" 2>&1)
names_in_archive=$(awk '/^-----/{n++; next} n==1{print toupper($NF)}' <<<"$listing" | sort)
expected=$(awk '{print toupper($2)}' "$build/shipped_files.txt" | sort)
[ "$names_in_archive" = "$expected" ] || fail "the medium holds $(echo $names_in_archive), not the list $(echo $expected)"
expected_data=$(awk '$1 != "program" {print $2}' "$build/shipped_files.txt" | sort)
[ "$(ls "$copy/web/data" | grep -vx manifest.json | sort)" = "$expected_data" ] ||
  fail "the page's data folder holds $(ls "$copy/web/data")"
for f in "${user_files[@]}"; do
  grep -qF "\"$f\"" "$copy/web/data/manifest.json" && fail "manifest.json lists $f"
done
for f in $expected_data; do grep -qF "\"$f\"" "$copy/web/data/manifest.json" || fail "manifest.json lacks $f"; done

# A GLOB_VAR.PSE changed after the build: both refuse and say which file.
printf 'changed by the setup program\r\n' > "$copy/STOFFKIT/GLOB_VAR.PSE"
before=$(sha256sum "$copy/dist/STKT_.LZH")
for step in medium page; do
  if [ $step = medium ]; then
    bash "$src/install/make_medium.sh" "$copy/STOFFKIT" "$copy/shipped_files.txt" "$copy/dist" \
      "$src/install/LIESMICH.TXT" "$build/INSTALL" > "$work/out" 2>&1 && fail "medium made with a changed GLOB_VAR.PSE"
  else
    bash "$src/web/stage_data.sh" "$copy/STOFFKIT" "$copy/shipped_files.txt" "$copy/web/data" \
      > "$work/out" 2>&1 && fail "page data made with a changed GLOB_VAR.PSE"
  fi
  grep -q "GLOB_VAR.PSE .*not the file the build made" "$work/out" || fail "$step: no message naming GLOB_VAR.PSE: $(cat "$work/out")"
done
[ "$before" = "$(sha256sum "$copy/dist/STKT_.LZH")" ] || fail "the medium changed"
cmp -s "$copy/web/data/GLOB_VAR.PSE" "$build/STOFFKIT/GLOB_VAR.PSE" || fail "the page's GLOB_VAR.PSE changed"

# A user's file name on the list is refused outright.
echo "data INVENTAR.DB" >> "$copy/shipped_files.txt"
bash "$src/web/stage_data.sh" "$copy/STOFFKIT" "$copy/shipped_files.txt" "$work/d" > "$work/out" 2>&1 &&
  fail "a list naming INVENTAR.DB was taken"

# The real page, where make web built it, holds only listed files.
if [ -f "$build/web/data/manifest.json" ]; then
  for f in $(ls "$build/web/data" | grep -vx manifest.json); do
    grep -qx "$f" <<<"$expected_data" || fail "build/web/data holds $f, which is not shipped"
  done
fi
echo "PASS"
