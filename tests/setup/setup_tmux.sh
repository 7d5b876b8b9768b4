#!/usr/bin/env bash
# The real programs: F5 O in STOFFKIT starts the setup program; an outfit
# chosen, saved and left with Esc brings STOFFKIT back in its new colours.
set -u
build=$1 src=$2
. "$src/tests/support/tmux_lib.sh"
[ -x "$build/STOFFKIT/STKT_SET.OVL" ] || fail "STKT_SET.OVL not built"
own_dir "$build"
before=$(od -An -tx1 "$work/GLOB_VAR.PSE")
# A save killed earlier left its temporary file: the start removes it.
echo "half a save" > "$work/.GLOB_VAR.PSE.k1LLed0save0"
# Row 25 with its colours, as the terminal shows it.
coloured_row() { tmx capture-pane -e -p -t t | sed -n "${1}p"; }

tmux_start "$work" "./STOFFKIT"
wait_for "1 Wasserstoff" || fail "no table"
standard_row=$(coloured_row 25)
[ ! -e "$work/.GLOB_VAR.PSE.k1LLed0save0" ] || fail "the stale temporary file is still there"
keys F5
wait_for "/Hauptmenue/" || fail "no main menu"
keys O
wait_for "Outfit ändern" || fail "the setup program did not start"
wait_for "Einstellungen" || fail "no settings list"
# F4, the strong-contrast outfit, F2 saves.
keys F4
wait_for "Starker Kontrast" || fail "no outfit menu"
keys K
wait_for "ist eingestellt" || fail "the outfit was not taken"
keys F2
wait_for "gesichert" || fail "not saved"
[ "$(od -An -tx1 "$work/GLOB_VAR.PSE")" != "$before" ] || fail "GLOB_VAR.PSE unchanged"
keys Escape
wait_for "1 Wasserstoff" 15 || fail "STOFFKIT did not come back"
after_row=$(coloured_row 25)
[ "$after_row" != "$standard_row" ] || fail "STOFFKIT came back in the old colours"

# The same file read by a fresh STOFFKIT gives the same look.
keys Escape
wait_for "Programm beenden?" || fail "no exit question"
keys Escape
wait_gone "1 Wasserstoff" 5 || true
tmux_stop
TMUX_SOCK=$(mktemp -u /tmp/stk-tmux-XXXXXX)
tmux_start "$work" "./STOFFKIT"
wait_for "1 Wasserstoff" || fail "no table on the fresh start"
[ "$(coloured_row 25)" = "$after_row" ] || fail "the look after the hand-back differs from a fresh start"

# Unsaved change, Esc, N: the file stays, STOFFKIT comes back.
saved=$(od -An -tx1 "$work/GLOB_VAR.PSE")
keys F5
wait_for "/Hauptmenue/" || fail "no main menu (second time)"
keys O
wait_for "Einstellungen" || fail "the setup program did not start again"
first=$(screen_row 4)
keys Right
wait_row_changes 4 "$first" || fail "Right did not step the first setting"
keys Escape
wait_for "Änderungen sichern (J/N)?" || fail "no save question"
keys n
wait_for "1 Wasserstoff" 15 || fail "STOFFKIT did not come back after N"
[ "$(od -An -tx1 "$work/GLOB_VAR.PSE")" = "$saved" ] || fail "N saved the change"
echo PASS
