#!/usr/bin/env bash
# What the user must read stays readable, on every kind of terminal: the
# installer on TERM=dumb shows its screens as plain lines before any key,
# the reasons of an end stand on the normal screen after the program has
# gone, and no terminal type shows terminfo's padding as text.
set -u
build=$1 src=$2
. "$src/tests/support/tmux_lib.sh"
[ -x "$build/INSTALL" ] || { echo "FAIL: INSTALL not built"; exit 1; }
[ -x "$build/STOFFKIT/STOFFKIT" ] || { echo "FAIL: STOFFKIT not built"; exit 1; }
work=$(mktemp -d /tmp/stk-ends-XXXXXX)
trap 'tmux_stop; rm -rf "$work"' EXIT
cp "$build/INSTALL" "$work/"

# run_in_shell TERM COMMAND: COMMAND typed into a fresh shell with TERM set,
# its exit status printed afterwards as rc=N
run_in_shell() {
  tmux_start "$work"
  keys "clear; TERM=$1 $2; echo rc=\$?" Enter
}
# count TEXT: how often TEXT stands on the screen
count() { screen_text | grep -cF -- "$1"; }

# The installer on a terminal without cursor addressing: its start screen as
# lines before any key, then the reason while it waits for the last key.
run_in_shell dumb ./INSTALL
wait_for "Installation starten - Eine Taste drücken.." 5 || fail "dumb: no start screen before a key"
screen_text | grep -q '[╔═║]' && fail "dumb: frame characters written as text"
keys x
wait_for "Keine VGA-Karte gefunden! - Installation abgebrochen -" 5 || fail "dumb: no reason while waiting"
screen_text | grep -q "rc=[0-9]" && fail "dumb: ended without waiting for a key"
keys x
wait_for "rc=1" 5 || fail "dumb: no end with status 1"
[ "$(count "Keine VGA-Karte gefunden!")" -eq 1 ] || fail "dumb: the reason not exactly once"
screen_text | grep -q $'\e\|\$<' && fail "dumb: escapes on the screen"
tmux_stop

# Esc at the installer's first prompt: the abort stands on the normal screen.
run_in_shell xterm-256color ./INSTALL
wait_for "Installation starten" 5 || fail "no start screen"
keys Escape
wait_for "rc=1" 5 || fail "Esc did not end the installer with status 1"
[ "$(tmx display -p -t t '#{alternate_on}')" = 0 ] || fail "still on the installer's own screen"
screen_text | grep -qF "Installation abgebrochen!" || fail "the abort is not readable after the end"
tmux_stop

# A colour-less terminal that curses can drive: the installer's message is on
# its screen while it waits, and on the normal screen after the end.
run_in_shell xterm-mono ./INSTALL
wait_for "Installation starten" 5 || fail "xterm-mono: no start screen"
keys x
wait_for "Keine VGA-Karte gefunden!" 5 || fail "xterm-mono: no message while waiting"
keys x
wait_for "rc=1" 5 || fail "xterm-mono: no end"
screen_text | grep -qF "Keine VGA-Karte gefunden! - Installation abgebrochen -" || fail "xterm-mono: message lost"
tmux_stop

# The fatal report of STOFFKIT stays after the end.
shipped_copy "$build" "$work/P"
rm "$work/P/SECURITY.PSE"
tmux_start "$work/P" "./STOFFKIT; echo rc=\$?"
wait_for "rc=1" 10 || fail "no end without SECURITY.PSE"
screen_text | grep -qF "Die Datei SECURITY.PSE konnte nicht gefunden werden." || fail "fatal report lost"
screen_text | grep -qF -- "- Programmende -" || fail "fatal report's last line lost"
tmux_stop

# Every terminal type: a clean screen, either the table or the no-colour
# message, never padding such as vt100's $<5>.
shipped_copy "$build" "$work/Q"
for t in vt100 vt220 linux screen tmux-256color xterm xterm-mono dumb; do
  tmux_start "$work/Q"
  keys "clear; TERM=$t ./STOFFKIT; echo rc=\$?" Enter
  for ((i = 0; i < 50; i++)); do
    screen_text | grep -q -e "F2-Typ" -e "rc=[0-9]" && break
    sleep 0.1
  done
  screen_text | grep -qF '$<' && fail "$t: padding written as text"
  if screen_text | grep -qF "F2-Typ"; then
    keys Escape
    wait_for "Programm beenden?" 5 || fail "$t: no exit question"
    keys Escape
    wait_for "rc=0" 5 || fail "$t: no normal end"
  else
    screen_text | grep -qF "rc=1" || fail "$t: neither the table nor an end"
    [ "$(count "Es wurde keine VGA-Karte gefunden! - Programmende -")" -eq 1 ] ||
      fail "$t: the no-colour message not exactly once"
  fi
  screen_text | grep -qF '$<' && fail "$t: padding written as text"
  tmux_stop
done
echo "PASS"
