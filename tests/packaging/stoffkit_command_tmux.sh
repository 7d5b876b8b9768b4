#!/bin/bash
# `make run` as a user does it: the stoffkit command started from another
# folder lays out the user's program directory, STOFFKIT runs there, a card
# edit lands there, and the next start keeps it and shows it.
set -u
build=$(cd "$1" && pwd) src=$2
. "$src/tests/support/tmux_lib.sh"
work=$(mktemp -d /tmp/stk-command-XXXXXX)
trap 'tmux_stop; rm -rf "$work"' EXIT
home=$work/home
# whatever a user of an older build left there stays as it is
build_copy=$(sha256sum < "$build/STOFFKIT/Kurzinfo.dat" 2>/dev/null)
start() {
  tmux_run "$work" 100 30 "STOFFKIT_HOME='$home' TERM=xterm-256color '$build/stoffkit'; echo rc=\$?; sleep 60"
  wait_for "F2-Typ" 20 || fail "table screen not reached"
}
start
[ -x "$home/STOFFKIT" ] || fail "no program directory laid out in $home"
keys Enter
wait_for "KURZINFORMATION" 5 || fail "element card not reached"
keys F3
wait_for "Kurzinfos ändern" 5 || fail "no editor"
keys Down Down X F6
wait_for "Änderungen sichern (J/N)?" 5 || fail "no save question"
keys j
wait_gone "Kurzinfos ändern" 5 || fail "editor still shown"
for ((i = 0; i < 50; i++)); do [ -s "$home/Kurzinfo.dat" ] && break; sleep 0.1; done
[ -s "$home/Kurzinfo.dat" ] || fail "J did not save Kurzinfo.dat into $home"
[ ! -e "$work/Kurzinfo.dat" ] || fail "saved in the folder the command was started from"
[ "$(sha256sum < "$build/STOFFKIT/Kurzinfo.dat" 2>/dev/null)" = "$build_copy" ] || fail "saved into the build's program directory"
keys Escape
wait_for "F2-Typ" 5 || fail "card not closed"
keys Escape
wait_for "Programm beenden" 5 || fail "no exit question"
keys Escape
wait_for "rc=0" 10 || fail "STOFFKIT did not end normally"
saved=$(sha256sum < "$home/Kurzinfo.dat")
tmux_stop

# The next start keeps the save file and reads it back.
start
[ "$(sha256sum < "$home/Kurzinfo.dat")" = "$saved" ] || fail "Kurzinfo.dat changed by the next start"
keys Enter
wait_for "KURZINFORMATION" 5 || fail "element card not reached again"
wait_for "* = von Ihnen geändert" 5 || fail "the card does not show the saved edit"
screen_text | grep -q "Ordnungszahl:\*X" || fail "the saved value is not on the card, marked"
echo "ok"
