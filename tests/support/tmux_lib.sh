# Shared helpers of the tmux tests: a private tmux server with one session "t",
# 80x25 unless a test asks for another size, xterm-256color.
command -v tmux >/dev/null || { echo "SKIP: tmux is not installed"; exit 77; }
TMUX_SOCK=$(mktemp -u /tmp/stk-tmux-XXXXXX)
tmx() { tmux -S "$TMUX_SOCK" "$@"; }
# tmux_run DIR COLS ROWS COMMAND: COMMAND itself as the pane's program, started
# in DIR; when it ends the session is gone (see alive)
tmux_run() {
  tmx -f /dev/null new-session -d -s t -x "$2" -y "$3" -c "$1" "$4"
  tmx set-option -t t status off >/dev/null
}
# tmux_start DIR [COMMAND]: a plain shell in DIR, 80x25, with COMMAND typed in
tmux_start() {
  tmux_run "$1" 80 25 "env -i HOME=$HOME PATH=$PATH TERM=xterm-256color LANG=de_DE.UTF-8 PS1='$ ' bash --norc --noprofile"
  tmx resize-window -t t -x 80 -y 25 >/dev/null 2>&1 || true
  [ $# -lt 2 ] || keys "$2" Enter
}
# start_on_table DIR COLS ROWS EXE: the program EXE directly in the pane, and
# waited for until it shows the table screen (a failure when it does not)
start_on_table() {
  [ -x "$4" ] || { echo "FAIL: $4 not built"; exit 1; }
  tmux_run "$1" "$2" "$3" "TERM=xterm-256color '$4'"
  wait_for "F2-Typ" 10 || fail "table screen not reached"
  # The info line comes last, when the cursor takes the keys.
  wait_for "1 Wasserstoff" 10 || fail "table cursor not reached"
}
# own_dir [BUILD]: $work, a directory of the test's own, gone with the tmux
# server when the script ends; given BUILD, it holds a copy of the build's
# shipped files, a program directory of the test's own
own_dir() {
  work=$(mktemp -d /tmp/stk-work-XXXXXX)
  trap 'tmux_stop; rm -rf "$work"' EXIT
  [ $# -eq 0 ] || shipped_copy "$1" "$work"
}
# start_stoffkit BUILD COLS ROWS [copy]: own_dir, and STOFFKIT started in it
# on its table screen (start_on_table): the build's program, or with "copy"
# the copy in $work
start_stoffkit() {
  local exe=$1/STOFFKIT/STOFFKIT
  if [ "${4:-}" = copy ]; then
    own_dir "$1"
    exe=$work/STOFFKIT
  else
    own_dir
  fi
  start_on_table "$work" "$2" "$3" "$exe"
}
tmux_stop() { tmx kill-server >/dev/null 2>&1; rm -f "$TMUX_SOCK"; }
alive() { tmx has-session -t t 2>/dev/null; }
screen_text() { tmx capture-pane -p -t t 2>/dev/null; }
screen_row() { screen_text | sed -n "${1}p"; }
# wait_for TEXT [SECONDS]: until the screen shows TEXT; fails at once when the
# pane's program has ended
wait_for() {
  local text=$1 limit=${2:-10} i
  for ((i = 0; i < limit * 10; i++)); do
    screen_text | grep -qF -- "$text" && return 0
    alive || break
    sleep 0.1
  done
  echo "--- screen while waiting for: $text"; screen_text; echo "---"
  return 1
}
# wait_gone TEXT [SECONDS]: until TEXT is no longer on the screen
wait_gone() {
  local text=$1 limit=${2:-10} i
  for ((i = 0; i < limit * 10; i++)); do
    screen_text | grep -qF -- "$text" || return 0
    sleep 0.1
  done
  return 1
}
# wait_row ROW TEXT [SECONDS]: until row ROW shows TEXT
wait_row() {
  local row=$1 text=$2 limit=${3:-10} i
  for ((i = 0; i < limit * 10; i++)); do
    screen_row "$row" | grep -qF -- "$text" && return 0
    alive || break
    sleep 0.1
  done
  echo "--- row $row while waiting for: $text"; screen_row "$row"; echo "---"
  return 1
}
# wait_row_changes ROW TEXT [SECONDS]: until row ROW shows something else
# than TEXT (what it showed before a key)
wait_row_changes() {
  local row=$1 text=$2 limit=${3:-10} i
  for ((i = 0; i < limit * 10; i++)); do
    [ "$(screen_row "$row")" != "$text" ] && return 0
    alive || break
    sleep 0.1
  done
  echo "--- row $row unchanged: $text"
  return 1
}
# wait_file PATH [SECONDS]: until the program has written PATH
wait_file() {
  local limit=${2:-10} i
  for ((i = 0; i < limit * 10; i++)); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  return 1
}
# cursor: the terminal's cursor as "ROW COL", 1-based
cursor() {
  local yx
  yx=$(tmx display -p -t t '#{cursor_y} #{cursor_x}' 2>/dev/null) || return 1
  set -- $yx
  echo "$(($1 + 1)) $(($2 + 1))"
}
# wait_cursor ROW COL [SECONDS]: until the cursor stands there, so a field
# is ready for what is typed next
wait_cursor() {
  local limit=${3:-10} i
  for ((i = 0; i < limit * 10; i++)); do
    [ "$(cursor)" = "$1 $2" ] && return 0
    alive || break
    sleep 0.1
  done
  echo "--- cursor at $(cursor) while waiting for $1 $2"
  return 1
}
keys() { tmx send-keys -t t "$@"; }
raw() { tmx send-keys -t t -l "$1"; }
# click ROW COL: an SGR mouse press and release at a 1-based cell
click() { raw $'\e'"[<0;$2;$1M"; sleep 0.05; raw $'\e'"[<0;$2;$1m"; }
fail() { echo "FAIL: $*"; screen_text; exit 1; }
# shipped_copy BUILD DEST: the build's shipped files (its list, not whatever
# else lies in BUILD/STOFFKIT) copied into DEST, a program directory of the
# test's own
shipped_copy() {
  local kind name
  mkdir -p "$2"
  while read -r kind name; do cp -p "$1/STOFFKIT/$name" "$2/"; done < "$1/shipped_files.txt"
}
