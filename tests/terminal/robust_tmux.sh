#!/usr/bin/env bash
# The real program in a real terminal against what ends or upsets it: every
# ending signal, the Linux console's entry, a FIFO for a data file, a file
# size limit during a save, keys typed into a too small window, and a kill
# while "Shell to DOS" runs. After each the terminal must work normally.
set -u
build=$1 src=$2
. "$src/tests/support/tmux_lib.sh"
work=$(mktemp -d /tmp/stk-robust-XXXXXX)
trap 'tmux_stop; rm -rf "$work"' EXIT
prog="$work/prog"
mkdir -p "$prog" "$work/cwd"
shipped_copy "$build" "$prog"
cat > "$work/inner-shell" <<'SH'
#!/bin/sh
PS1='inner$ ' exec bash --norc --noprofile -i
SH
chmod +x "$work/inner-shell"
tmux_start "$work/cwd"
wait_for '$' 5 || fail "no shell"
keys 'ulimit -c 0; sane() { stty -a | tr " " "\n" | grep -cxE -- "-icanon|-echo|-isig"; }' Enter

# start ENV [PRELUDE]: the program with its pid in $work/pid.
start() {
  rm -f "$work/pid"
  keys "clear; $1 sh -c '${2:-} echo \$\$ > $work/pid; exec $prog/STOFFKIT'" Enter
  for _ in $(seq 50); do [ -s "$work/pid" ] && break; sleep 0.1; done
}
# ended STATUS WHAT: once the program is gone, the shell reports the status
# and a terminal in its modes. (A separate line: bash drops the rest of a
# line whose command SIGINT ended.)
ended() {
  local pid i
  pid=$(cat "$work/pid")
  for ((i = 0; i < 100; i++)); do [ -e "/proc/$pid" ] || break; sleep 0.1; done
  [ -e "/proc/$pid" ] && fail "$2: the program still runs"
  keys 'echo "rc=$? raw=$(sane)"' Enter
  wait_for "rc=$1 raw=0" 10 || fail "$2: not ended with $1 on a sane terminal"
  screen_text | grep -q "F10-Ende" && fail "$2: the program's screen is still shown"
  return 0
}

signals="HUP INT QUIT TERM USR1 USR2 ALRM XCPU XFSZ PIPE ABRT"
# Under AddressSanitizer (make sanitize) its own report ends a SIGSEGV.
grep -qa __asan_init "$prog/STOFFKIT" || signals="$signals SEGV"
for sig in $signals; do
  start ""
  wait_for "1 Wasserstoff" || fail "SIG$sig: no table"
  kill -s "$sig" "$(cat "$work/pid")"
  ended $((128 + $(kill -l "$sig"))) "SIG$sig"
done

start "TERM=linux"
wait_for "1 Wasserstoff" || fail "TERM=linux: no table"
keys Escape
wait_for "Programm beenden?" || fail "TERM=linux: no exit question"
keys Escape
ended 0 "TERM=linux"

# A file size limit of 8 KiB during the save of the element card's 118 lines.
start "" "ulimit -f 8;"
wait_for "1 Wasserstoff" || fail "size limit: no table"
keys Enter
wait_for "KURZINFORMATION" 5 || fail "size limit: no card"
keys F3
wait_for "Kurzinfos ändern" 5 || fail "size limit: no editor"
keys F6
wait_for "Änderungen sichern (J/N)?" 5 || fail "size limit: no save question"
keys Enter
wait_for "Es ist Fehler Nr.  101 aufgetreten!" 5 || fail "size limit: no write error report"
ended 1 "size limit"
[ -z "$(ls -A "$work/cwd")" ] || fail "size limit: left behind: $(ls -A "$work/cwd")"

# A FIFO in place of a data file: the report at once, no hang.
rm "$prog/PSEDATEN.PSE"
mkfifo "$prog/PSEDATEN.PSE"
start ""
wait_for "Dateilesefehler!" 5 || fail "FIFO: no report"
ended 1 "FIFO"
rm "$prog/PSEDATEN.PSE"
cp "$build/STOFFKIT/PSEDATEN.PSE" "$prog/"

# Keys typed while the window is too small do not act once it is large.
tmx resize-window -t t -x 70 -y 20 >/dev/null
start ""
wait_for "zu klein" 5 || fail "small: no notice"
keys Escape Escape Escape Escape
# The user's pause before enlarging: the keys reach the program while small.
sleep 0.5
tmx resize-window -t t -x 80 -y 25 >/dev/null
wait_for "1 Wasserstoff" 5 || fail "small: no table once large enough"
# A key typed now must act on the table; it cannot while an exit question
# opened by the Escapes is in front.
keys F4
wait_gone "Lanthanoide" 5 || fail "small: the Escapes typed while small acted"
screen_text | grep -q "Programm beenden?" && fail "small: the Escapes typed while small acted"
alive && [ -e "/proc/$(cat "$work/pid")" ] || fail "small: the program ended"
kill -s TERM "$(cat "$work/pid")"
ended 143 "small"

# SIGTERM while the user's shell runs: the shell goes first, then the program;
# the next key typed belongs to the shell in the pane again.
start "SHELL=$work/inner-shell"
wait_for "1 Wasserstoff" || fail "shell: no table"
keys F5
wait_for "/Hauptmenue/" || fail "shell: no main menu"
keys S
wait_for 'inner$' 5 || fail "shell: the inner shell did not start"
kill -s TERM "$(cat "$work/pid")"
ended 143 "shell"
keys 'echo ok-$((40+2))' Enter
wait_for "ok-42" || fail "shell: the keys do not reach the shell of the pane"
echo PASS
