#!/usr/bin/env bash
# The real INSTALL from the medium in a real terminal, with drive letters
# mapped to temporary folders: full installations, shell characters in the
# name, and a missing archive.
set -u
build=$1 src=$2
. "$src/tests/support/tmux_lib.sh"
command -v lha >/dev/null || command -v lhasa >/dev/null || { echo "SKIP: no lha archiver"; exit 77; }
cmake --build "$build" --target dist >/dev/null || { echo "FAIL: make dist"; exit 1; }
work=$(mktemp -d /tmp/stk-install-XXXXXX)
trap 'tmux_stop; rm -rf "$work"' EXIT
medium=$work/medium target=$work/target
mkdir -p "$medium" "$target"
cp "$build/dist/INSTALL" "$build/dist/STKT_.LZH" "$build/dist/LIESMICH.TXT" "$medium/"
printf 'C=%s\r\n' "$target" > "$medium/LAUFWERK.TXT"

# install NAME: runs the installer to its last screen with the given directory name
install_as() {
  local name=$1
  tmux_start "$work" "$medium/INSTALL"
  wait_for "Installation starten" || fail "no start screen"
  keys x
  wait_for "VGA-Karte festgestellt" || fail "no colour confirmation"
  keys Enter
  wait_for "Von welchem Laufwerk" || fail "no source question"
  keys Enter
  wait_for "Auf welches Laufwerk" || fail "no target question"
  keys Enter
  wait_for "In welches Verzeichnis" || fail "no directory question"
  [ -n "$name" ] && raw "$name"
  keys Enter
  wait_for "Installationspfad:" || fail "no confirmation"
  keys j
}

install_as ""
wait_for "Alle Dateien entpackt und kopiert!" 30 || fail "default installation did not finish"
keys Escape
wait_for "Neues Verzeichnis" 5 || fail "no shell in the new directory"
[ -x "$target/STOFFKIT/STOFFKIT" ] || fail "STOFFKIT not installed"
[ -f "$target/STOFFKIT/PSEINFOS.PSE" ] || fail "data files not installed"
keys './STOFFKIT' Enter
wait_for "1 Wasserstoff" 10 || fail "the installed STOFFKIT does not show its table"
keys Escape Escape
tmux_stop

install_as "CHEMIE"
wait_for "Alle Dateien entpackt und kopiert!" 30 || fail "CHEMIE installation did not finish"
keys q
[ -x "$target/CHEMIE/STOFFKIT" ] || fail "C:\\CHEMIE not installed"
tmux_stop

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

rm "$medium/STKT_.LZH"
install_as "OHNE"
wait_for "Entpacken fehlgeschlagen!" 30 || fail "a missing archive was not reported"
tmux_stop
echo "PASS"
