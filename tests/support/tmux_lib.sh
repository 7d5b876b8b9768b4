# Shared helpers of the tmux tests: a private tmux server, 80x25, xterm-256color.
command -v tmux >/dev/null || { echo "SKIP: tmux is not installed"; exit 77; }
TMUX_SOCK=$(mktemp -u /tmp/stk-tmux-XXXXXX)
tmx() { tmux -S "$TMUX_SOCK" "$@"; }
tmux_start() {  # tmux_start DIR : a plain shell in DIR
  tmx -f /dev/null new-session -d -s t -x 80 -y 25 -c "$1" "env -i HOME=$HOME PATH=$PATH TERM=xterm-256color LANG=de_DE.UTF-8 PS1='$ ' bash --norc --noprofile"
  tmx set-option -t t status off >/dev/null
  tmx resize-window -t t -x 80 -y 25 >/dev/null 2>&1 || true
}
tmux_stop() { tmx kill-server >/dev/null 2>&1; rm -f "$TMUX_SOCK"; }
screen_text() { tmx capture-pane -p -t t; }
screen_row() { screen_text | sed -n "${1}p"; }
# wait_for TEXT [SECONDS]: until the screen shows TEXT
wait_for() {
  local text=$1 limit=${2:-10} i
  for ((i = 0; i < limit * 10; i++)); do
    screen_text | grep -qF -- "$text" && return 0
    sleep 0.1
  done
  echo "--- screen while waiting for: $text"; screen_text; echo "---"
  return 1
}
keys() { tmx send-keys -t t "$@"; }
raw() { tmx send-keys -t t -l "$1"; }
# click ROW COL: an SGR mouse press and release at a 1-based cell
click() { raw $'\e'"[<0;$2;$1M"; sleep 0.05; raw $'\e'"[<0;$2;$1m"; }
fail() { echo "FAIL: $*"; screen_text; exit 1; }
