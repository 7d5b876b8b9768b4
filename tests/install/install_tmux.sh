#!/usr/bin/env bash
# The real INSTALL from the medium in a real terminal, with drive letters
# mapped to temporary folders: a full installation compared file by file,
# shell characters in the name, a missing and a damaged archive (with lhasa
# and with jlha), and targets with too little room.
set -u
build=$1 src=$2
. "$src/tests/support/tmux_lib.sh"
command -v lhasa >/dev/null || command -v lha >/dev/null || { echo "SKIP: no lha archiver"; exit 77; }
command -v strip >/dev/null || { echo "SKIP: no strip (binutils)"; exit 77; }
cmake --build "$build" --target dist >/dev/null || { echo "FAIL: make dist"; exit 1; }
work=$(mktemp -d /tmp/stk-install-XXXXXX)
small=$work/small
trap 'tmux_stop; umount "$small" 2>/dev/null; rm -rf "$work"' EXIT
medium=$work/medium target=$work/target
mkdir -p "$medium" "$target" "$small"
cp "$build/dist/INSTALL" "$build/dist/STKT_.LZH" "$build/dist/STKT_.SHA" "$build/dist/LIESMICH.TXT" "$medium/"
# The program is the archive's last file (a cut archive always lacks it).
last=$( (lhasa l "$medium/STKT_.LZH" 2>/dev/null || lha l "$medium/STKT_.LZH") | grep -B1 -m2 '^-----' | tail -2 | head -1)
[ "$(echo "$last" | awk '{print toupper($NF)}')" = STOFFKIT ] || fail "STOFFKIT is not the archive's last file: $last"
printf 'C=%s\r\nD=%s\r\n' "$target" "$small" > "$medium/LAUFWERK.TXT"

# start_install [DRIVE]: INSTALL typed into a shell (its exit status printed
# afterwards as rc=N), up to and past the target drive question
start_install() {
  tmux_start "$work" "$medium/INSTALL; echo rc=\$?"
  wait_for "Installation starten" || fail "no start screen"
  keys x
  wait_for "VGA-Karte festgestellt" || fail "no colour confirmation"
  keys Enter
  wait_for "Von welchem Laufwerk" || fail "no source question"
  keys Enter
  wait_for "Auf welches Laufwerk" || fail "no target question"
  [ -n "${1:-}" ] && raw "$1"
  keys Enter
}
# install_as NAME [DRIVE]: on to the confirmation, confirmed
install_as() {
  start_install "${2:-}"
  wait_for "In welches Verzeichnis" || fail "no directory question"
  [ -n "$1" ] && raw "$1"
  keys Enter
  wait_for "Installationspfad:" || fail "no confirmation"
  keys j
}
# ended_with STATUS TEXT...: the installer ended with STATUS and every TEXT
# can be read in the terminal afterwards
ended_with() {
  local status=$1 t
  shift
  local i
  # the line the shell prints, not the typed command that holds "rc=$?"
  for ((i = 0; i < 600; i++)); do screen_text | grep -q "^rc=[0-9]" && break; sleep 0.1; done
  screen_text | grep -q "^rc=[0-9]" || fail "the installer did not end"
  screen_text | grep -qx "rc=$status" || fail "exit status not $status"
  for t in "$@"; do screen_text | grep -qF -- "$t" || fail "not readable after the end: $t"; done
  tmux_stop
}
# complete DIR: every shipped file, data byte for byte,
# programs as the stripped ones of the medium, executable
complete() {
  local dir=$1 f name
  [ "$(awk '{print $2}' "$build/shipped_files.txt" | sort)" = "$(cd "$dir" && ls -1 | sort)" ] ||
    fail "not the shipped files in $dir: $(ls "$dir")"
  for name in $(awk '{print $2}' "$build/shipped_files.txt"); do
    f=$build/STOFFKIT/$name
    if [ "$(head -c 4 "$f" | od -An -c | tr -d ' ')" = '177ELF' ]; then
      strip --strip-all -o "$work/stripped" "$f"
      cmp -s "$work/stripped" "$dir/$name" || fail "$name is not the stripped program"
      [ -x "$dir/$name" ] || fail "$name is not executable"
    else
      cmp -s "$f" "$dir/$name" || fail "$name differs from the program directory"
    fi
  done
}

install_as ""
wait_for "Alle Dateien entpackt und kopiert!" 30 || fail "default installation did not finish"
keys Escape
wait_for "Neues Verzeichnis" 5 || fail "no shell in the new directory"
complete "$target/STOFFKIT"
keys './STOFFKIT' Enter
wait_for "1 Wasserstoff" 10 || fail "the installed STOFFKIT does not show its table"
keys Escape Escape
tmux_stop
# Every other program of the package starts too and shows a screen.
for f in "$target/STOFFKIT"/*; do
  name=$(basename "$f")
  [ "$name" = STOFFKIT ] || [ "$(head -c 4 "$f" | od -An -c | tr -d ' ')" != '177ELF' ] && continue
  tmux_run "$target/STOFFKIT" 80 25 "TERM=xterm-256color ./$name; sleep 5"
  for ((i = 0; i < 100; i++)); do screen_text | grep -q '[^[:space:]]' && break; sleep 0.1; done
  screen_text | grep -q '[^[:space:]]' || fail "$name shows nothing"
  tmux_stop
done

install_as "CHEMIE"
wait_for "Alle Dateien entpackt und kopiert!" 30 || fail "CHEMIE installation did not finish"
keys q
ended_with 0 "Alle Dateien entpackt und kopiert! - Installation beendet! -"
[ -x "$target/CHEMIE/STOFFKIT" ] || fail "C:\\CHEMIE not installed"

for name in 'A$(id)' 'X&&Y'; do
  install_as "$name"
  wait_for "Alle Dateien entpackt und kopiert!" 30 || fail "installation as $name did not finish"
  keys q
  tmux_stop
done
[ -d "$target/A\$(ID)" ] || fail "A\$(ID) was not created"
[ -d "$target/X&&Y" ] || fail "X&&Y was not created"
count=$(ls -1 "$target" | wc -l)
[ "$count" -eq 4 ] || { ls -la "$target"; fail "something else was created: $count entries"; }

# An archive cut short: with lhasa (its own status) and with jlha (status 0,
# the installer's own check), nothing is left behind.
cp "$medium/STKT_.LZH" "$work/STKT_.LZH"
# cut inside STOFFKIT, which the medium packs last
head -c $(( $(stat -c %s "$work/STKT_.LZH") - 20000 )) "$work/STKT_.LZH" > "$medium/STKT_.LZH"
for archiver in lhasa jlha; do
  command -v $archiver >/dev/null || continue
  ln -sf "$(command -v $archiver)" "$medium/lha"
  install_as "CUT"
  ended_with 1 "Entpacken fehlgeschlagen! - Installation nicht vollständig -" "STOFFKIT ist unvollständig" \
    "C:\\CUT wurde wieder entfernt." "Installation abgebrochen!"
  [ -e "$target/CUT" ] && fail "the incomplete C:\\CUT was left behind ($archiver)"
done
# Bytes changed inside the archive: jlha unpacks every file to its full
# size and ends with status 0; the checksums find the damage.
cp "$work/STKT_.LZH" "$medium/STKT_.LZH"
for off in 3000 3001 3002; do printf '\x5a' | dd of="$medium/STKT_.LZH" bs=1 seek=$off conv=notrunc 2>/dev/null; done
for archiver in lhasa jlha; do
  command -v $archiver >/dev/null || continue
  ln -sf "$(command -v $archiver)" "$medium/lha"
  install_as "FLIP"
  ended_with 1 "Entpacken fehlgeschlagen! - Installation nicht vollständig -" "C:\FLIP wurde wieder entfernt." \
    "Installation abgebrochen!"
  [ -e "$target/FLIP" ] && fail "the damaged C:\FLIP was left behind ($archiver)"
done
cp "$work/STKT_.LZH" "$medium/STKT_.LZH"
# Without its checksum list nothing is installed.
mv "$medium/STKT_.SHA" "$work/STKT_.SHA"
start_install
ended_with 1 "Die Prüfsummenliste STKT_.SHA fehlt auf dem Quell-Laufwerk!" "Installation abgebrochen!"
mv "$work/STKT_.SHA" "$medium/STKT_.SHA"
rm -f "$medium/lha"
rm "$medium/STKT_.LZH"
start_install
ended_with 1 "Das Archiv STKT_.LZH fehlt auf dem Quell-Laufwerk!" "Installation abgebrochen!"
cp "$work/STKT_.LZH" "$medium/STKT_.LZH"
[ "$(ls -1 "$target" | wc -l)" -eq 4 ] || fail "a failed installation left something behind"

# Targets with too little room: a small file system as drive D:.
if mount -t tmpfs -o size=512k tmpfs "$small" 2>/dev/null; then
  start_install D
  ended_with 1 "Zuwenig Speicherplatz auf der Diskette!" "benötigt" "Installation abgebrochen!"
  [ -z "$(ls -A "$small")" ] || fail "something was made on the full drive"
  # Room enough by bytes but for five files only: the archiver fails halfway.
  # (Twice the unpacked package: a sanitizer build's programs are large.)
  room=$(( $(du -sk "$build/STOFFKIT" | cut -f1) * 2 + 4096 ))
  mount -o remount,size=${room}k,nr_inodes=6 "$small" || fail "remount"
  install_as "" D
  ended_with 1 "Entpacken fehlgeschlagen! - Installation nicht vollständig -" "fehlt." \
    "D:\\STOFFKIT wurde wieder entfernt." "Installation abgebrochen!"
  [ -z "$(ls -A "$small")" ] || fail "the incomplete D:\\STOFFKIT was left behind"
  mount -o remount,nr_inodes=1000 "$small" || fail "remount"
  install_as "" D
  wait_for "Alle Dateien entpackt und kopiert!" 30 || fail "the second try on D: did not finish"
  keys q
  ended_with 0
  complete "$small/STOFFKIT"
else
  echo "no small file system can be mounted here: the headless tests' injected figures cover it"
fi
echo "PASS"
