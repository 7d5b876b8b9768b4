#!/bin/bash
# The terminal backend on a real terminal (tmux, 80x25, xterm-256color):
# termdemo's frames, glyphs and colours as tmux shows them; keys and a mouse
# click as termdemo receives them; the notice on a small window; and the
# terminal given back (main screen, mouse reports off, cursor on) when the
# program ends and when it is killed.
set -u
build=$1 src=$2
. "$src/tests/support/tmux_lib.sh"
EXE="$build/tools/termdemo"
[ -x "$EXE" ] || { echo "termdemo not built"; exit 1; }

work=$(mktemp -d)
log="$work/keys.log"
trap 'tmux_stop; rm -rf "$work"' EXIT

# Waits until the log holds n keystroke words.
wait_keys() {
  local i
  for ((i = 0; i < 100; i++)); do
    [ "$(grep -cv PID "$log" 2>/dev/null)" -ge "$1" ] && return 0
    sleep 0.05
  done
  return 1
}
flags() { tmx display -p -t t '#{alternate_on} #{mouse_any_flag} #{cursor_flag}'; }

# One line per cell of the coloured capture: row col fg bg blink glyph, with
# the colours as ANSI numbers (8-15 bright) or d for the terminal's own.
cells() {
  tmx capture-pane -e -p -t t | LC_ALL=C awk '
    function sgr(p,   n, a, k, v) {
      n = split(p, a, ";")
      if (p == "") { n = 1; a[1] = 0 }
      for (k = 1; k <= n; k++) {
        v = a[k] + 0
        if (v == 0) { fg = "d"; bg = "d"; blink = 0 }
        else if (v == 5) blink = 1
        else if (v == 25) blink = 0
        else if (v >= 30 && v <= 37) fg = v - 30
        else if (v >= 90 && v <= 97) fg = v - 82
        else if (v == 39) fg = "d"
        else if (v >= 40 && v <= 47) bg = v - 40
        else if (v >= 100 && v <= 107) bg = v - 92
        else if (v == 49) bg = "d"
        else if ((v == 38 || v == 48) && a[k + 1] == 5) { if (v == 38) fg = a[k + 2]; else bg = a[k + 2]; k += 2 }
      }
    }
    BEGIN { fg = "d"; bg = "d"; blink = 0 }
    {
      line = $0; len = length(line); col = 0; i = 1
      while (i <= len) {
        ch = substr(line, i, 1)
        if (ch == "\033" && substr(line, i + 1, 1) == "[") {
          j = i + 2
          while (j <= len && substr(line, j, 1) !~ /[@-~]/) j++
          if (substr(line, j, 1) == "m") sgr(substr(line, i + 2, j - i - 2))
          i = j + 1
          continue
        }
        j = i + 1
        while (j <= len && substr(line, j, 1) >= "\200" && substr(line, j, 1) <= "\277") j++
        col++
        print NR, col, fg, bg, blink, substr(line, i, j - i)
        i = j
      }
    }'
}
expect_cell() {  # row col fg bg blink glyph what
  local got
  got=$(grep -E "^$1 $2 " <<<"$all" | head -1)
  [ "$got" = "$1 $2 $3 $4 $5 $6" ] || fail "$7: cell $1,$2 is '$got', wanted '$1 $2 $3 $4 $5 $6'"
}

tmux_run "$build" 80 25 "TERM=xterm-256color '$EXE' '$log'; echo DEMO-ENDED; sleep 60"
wait_for "Umlaute" 5 || fail "termdemo did not draw"

# --- what is on the screen ---
for glyph in "╔═" "═╗" "║" "╚═" "┌──" "└──" "╖" "╘═" "♣" "≡" "∙" "ä" "ß" "↔" "■" "▒▒▒"; do
  wait_for "$glyph" 2 || fail "no $glyph on the screen"
done
for _ in $(seq 20); do [ "$(flags)" = "1 1 0" ] && break; sleep 0.1; done
[ "$(flags)" = "1 1 0" ] || fail "alternate screen, mouse reports, hidden cursor expected; got $(flags)"

all=$(cells)
expect_cell 3 3 15 4 0 "╔" "frame in bright white on blue"
expect_cell 5 12 11 4 0 "♣" "club in yellow on blue (VGA 1 is ANSI 4)"
expect_cell 6 14 15 1 0 "≡" "VGA 4 red is ANSI 1"
expect_cell 7 13 11 2 0 "∙" "yellow on green"
expect_cell 8 15 0 6 0 "ä" "VGA 3 cyan is ANSI 6"
expect_cell 8 17 0 3 0 "ß" "VGA 6 brown is ANSI 3"
expect_cell 9 34 9 4 1 "!" "blinking bright red"
ansi=(0 4 2 6 1 5 3 7 8 12 10 14 9 13 11 15)
for c in $(seq 0 15); do
  expect_cell 15 $((52 + c)) "${ansi[$c]}" 0 0 "█" "VGA colour $c"
done

# --- keys and a click ---
keys F1;     wait_keys 1 || fail "F1 not received"
keys Escape; wait_keys 2 || fail "Esc not received"
keys Up;     wait_keys 3 || fail "Up not received"
keys H;      wait_keys 4 || fail "Shift+H not received"
raw "ü";     wait_keys 5 || fail "ü not received"
# A click on the OK button (row 20, columns 61-64).
raw $'\e[<0;62;20M'
raw $'\e[<0;62;20m'
wait_keys 6 || fail "click not received"
got=$(grep -v PID "$log" | tr '\n' ' ')
[ "$got" = "3B00 011B 4800 2348 1A81 186F " ] || fail "keystroke words: $got"
wait_for "Empfangen: 3B00 011B 4800 2348 1A81 186F" 3 || fail "words not shown on the screen"

# --- too small, then large enough again ---
tmx resize-window -t t -x 60 -y 20
wait_for "zu klein" 3 || fail "no notice on a 60x20 window"
screen_text | grep -qF "Bitte vergrößern." || fail "notice incomplete"
tmx resize-window -t t -x 100 -y 30
wait_for "Umlaute" 3 || fail "not repainted when enlarged"
screen_text | grep -qF "zu klein" && fail "notice left on the screen"
tmx resize-window -t t -x 80 -y 25

# --- the terminal given back ---
keys F10
wait_for "DEMO-ENDED" 5 || fail "F10 did not end termdemo"
[ "$(flags)" = "0 0 1" ] || fail "terminal not restored after a normal end: $(flags)"

# And when killed: SIGTERM while it waits for a key.
tmx respawn-pane -k -t t "TERM=xterm-256color '$EXE' '$log.2'; echo KILLED-ENDED; sleep 60"
wait_for "Umlaute" 5 || fail "termdemo did not start again"
pid=$(sed -n 's/^PID //p' "$log.2")
[ -n "$pid" ] || fail "no pid"
kill -TERM "$pid"
wait_for "KILLED-ENDED" 5 || fail "SIGTERM did not end termdemo"
[ "$(flags)" = "0 0 1" ] || fail "terminal not restored after SIGTERM: $(flags)"
echo "terminal backend in tmux: all checks passed"
exit 0
