#!/usr/bin/env bash
# The main menu's shell item and hand-over item with the real program.
set -u
build=$1 src=$2
. "$src/tests/support/tmux_lib.sh"
own_dir "$build"
cat > "$work/one-command-shell" <<SH
#!/bin/sh
echo "shell-ran-here" > "$work/shell-marker"
SH
cat > "$work/STKT_SET.OVL" <<'SH'
#!/bin/sh
echo "SETUP-PROGRAM-RUNS in $(pwd)"
sleep 30
SH
chmod +x "$work/one-command-shell" "$work/STKT_SET.OVL"

tmux_start "$work" "SHELL=$work/one-command-shell ./STOFFKIT"
wait_for "1 Wasserstoff" || fail "no table"
keys F5
wait_for "/Hauptmenue/" || fail "no main menu"
keys S
for _ in $(seq 50); do [ -f "$work/shell-marker" ] && break; sleep 0.1; done
[ -f "$work/shell-marker" ] || fail "the shell did not run"
wait_for "/Hauptmenue/" || fail "the main menu is not back after the shell"
# A shell that cannot run is said, and the menu goes on.
chmod -x "$work/one-command-shell"
keys S
wait_for "kann nicht gestartet werden." || fail "a shell that cannot run was not said"
keys q
wait_gone "kann nicht gestartet werden." || fail "the message did not go"
wait_for "/Hauptmenue/" || fail "the main menu is not back after the failed shell"
keys Escape
wait_for "1 Wasserstoff" || fail "the table is not back after the menu"
# A program others may change is named, not run.
chmod o+w "$work/STKT_SET.OVL"
keys F5
wait_for "/Hauptmenue/" || fail "no main menu for the refused hand-over"
keys O
wait_for "STKT_SET.OVL wird nicht gestartet:" || fail "a program others may change was not refused"
wait_for "Andere Benutzer dürfen die Datei ändern." || fail "the refusal gives no reason"
keys Enter
wait_for "/Hauptmenue/" || fail "the main menu is not back after the refusal"
keys Escape
wait_for "1 Wasserstoff" || fail "the table is not back after the refusal"
chmod 755 "$work/STKT_SET.OVL"
keys F5
wait_for "/Hauptmenue/" || fail "no main menu for the hand-over"
keys O
wait_for "SETUP-PROGRAM-RUNS in $work" || fail "the setup program did not take over"
screen_text | grep -q "Hauptmenue" && fail "STOFFKIT still on screen after the hand-over"
echo PASS
