#!/usr/bin/env bash
# The stoffkit command's layout of the user's program directory: the shipped
# files arrive and are brought up to date; the user's files (save files,
# register, exports, a changed GLOB_VAR.PSE) are never overwritten or
# deleted.
set -u
build=$1
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d /tmp/stk-userdir-XXXXXX)
trap 'rm -rf "$work"' EXIT
# A shipped directory of the test's own, so that a new release can be made.
lib=$work/lib home=$work/home
mkdir -p "$lib"
while read -r kind name; do cp -p "$build/STOFFKIT/$name" "$lib/"; done < "$build/shipped_files.txt"
cp "$build/shipped_files.txt" "$lib/"
sed -e "s|^shipped_dir=.*|shipped_dir='$lib'|" -e "s|^shipped_list=.*|shipped_list='$lib/shipped_files.txt'|" \
  "$build/stoffkit" > "$work/stoffkit"
chmod +x "$work/stoffkit"
layout() { STOFFKIT_HOME=$home "$work/stoffkit" --einrichten 2> "$work/err" || fail "layout failed: $(cat "$work/err")"; }
same() { cmp -s "$1" "$2" || fail "$3"; }

# A first start: every shipped file, programs executable, nothing else.
layout
for name in $(awk '{print $2}' "$lib/shipped_files.txt"); do same "$lib/$name" "$home/$name" "$name not laid out"; done
[ -x "$home/STOFFKIT" ] && [ -x "$home/STKT_INV.OVL" ] || fail "programs not executable"
[ "$(ls "$home" | wc -l)" = "$(wc -l < "$lib/shipped_files.txt")" ] || fail "more than the shipped files: $(ls "$home")"

# The user works: save files, register with its WAL files, exports.
user_files=(Kurzinfo.dat Security.dat INVENTAR.DB INVENTAR.DB-wal INVENTAR.DB-shm INVENTAR.CSV
  GEFSTOFF.PDF Gefahrstoffe.pdf)
for f in "${user_files[@]}"; do echo "mine: $f" > "$home/$f"; done
cp -r "$home" "$work/before"

# A new release changes data, a program and the default look; an unchanged
# GLOB_VAR.PSE follows it, everything of the user's stays.
printf 'new' >> "$lib/SECURITY.PSE"
printf 'new' >> "$lib/STOFFKIT"
printf 'new' >> "$lib/GLOB_VAR.PSE"
layout
for name in SECURITY.PSE STOFFKIT GLOB_VAR.PSE; do same "$lib/$name" "$home/$name" "$name not updated"; done
for f in "${user_files[@]}"; do same "$work/before/$f" "$home/$f" "$f was touched"; done

# A GLOB_VAR.PSE the setup program wrote stays through the next releases.
printf 'saved look\r\n' > "$home/GLOB_VAR.PSE"
printf 'newer' >> "$lib/GLOB_VAR.PSE"
layout
[ "$(cat "$home/GLOB_VAR.PSE")" = $'saved look\r' ] || fail "changed GLOB_VAR.PSE overwritten"
grep -q "GLOB_VAR.PSE" "$work/err" || fail "keeping GLOB_VAR.PSE not reported"
printf 'newest' >> "$lib/GLOB_VAR.PSE"
layout
[ "$(cat "$home/GLOB_VAR.PSE")" = $'saved look\r' ] || fail "changed GLOB_VAR.PSE overwritten by a later release"

# A directory laid out by the installer, without the command's record: a
# GLOB_VAR.PSE that differs is the user's; the other files follow.
rm "$home/.stoffkit-shipped"
printf 'old' >> "$home/PSEDATEN.PSE"
layout
[ "$(cat "$home/GLOB_VAR.PSE")" = $'saved look\r' ] || fail "GLOB_VAR.PSE of an older installation overwritten"
same "$lib/PSEDATEN.PSE" "$home/PSEDATEN.PSE" "old data file not updated"

# A link in a shipped file's place is replaced, its target left alone.
echo "elsewhere" > "$work/target"
rm "$home/SECURITY.PSE"
ln -s "$work/target" "$home/SECURITY.PSE"
layout
[ ! -L "$home/SECURITY.PSE" ] || fail "link kept"
[ "$(cat "$work/target")" = elsewhere ] || fail "link's target written"
for f in "${user_files[@]}"; do same "$work/before/$f" "$home/$f" "$f was touched"; done

# The arguments.
"$work/stoffkit" --version | grep -qx "stoffkit [0-9.]*" || fail "--version"
"$work/stoffkit" --help | grep -q -- "--einrichten" || fail "--help"
"$work/stoffkit" --bogus > /dev/null 2>&1; [ $? = 2 ] || fail "unknown argument not refused"
echo "PASS"
