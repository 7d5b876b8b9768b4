#!/usr/bin/env bash
# The layer check on a copy of the sources with includes planted that the
# links of the build do not allow: each is named with its file and line, and
# the untouched copy passes. The rules come from this build's layer map.
set -euo pipefail
build=$1 src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$work/src"
(cd "$src" && find . \( -name .git -o -name 'build*' -o -name node_modules -o -name data \) -prune -o \
  -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | tar --null -cf - -T -) | tar -xf - -C "$work/src"
check() { bash "$src/scripts/check_layers.sh" "$work/src" "$build/layer_map.txt"; }
check >/dev/null || fail "the untouched copy does not pass"

# file | include: each against a link the folder does not have
planted='
help/help_viewer.cpp|textui/terminal/terminal_backend.h
install/installer.cpp|inventory/register.h
table/table_screen_planted.h|calc/calculator.h
core/fields.cpp|dos/files.h
companion/companion_frame.cpp|textui/terminal/terminal_backend.h
substances/substance_list.cpp|inventory/register.h
tests/calc/calculator_test.cpp|units/unit_converter.h
'
while IFS='|' read -r file target; do
  [ -n "$file" ] || continue
  mkdir -p "$work/src/$(dirname "$file")"
  printf '#include "%s"\n' "$target" >> "$work/src/$file"
done <<< "$planted"

out=$(check 2>&1) && fail "the planted includes pass the check"
while IFS='|' read -r file target; do
  [ -n "$file" ] || continue
  line=$(grep -c '' "$work/src/$file")
  grep -qF "$file:$line: includes $target" <<< "$out" || { echo "$out"; fail "$file: planted $target not named"; }
done <<< "$planted"
# A file no target compiles may include nothing of ours.
mkdir -p "$work/src/orphan"
echo '#include "core/fields.h"' > "$work/src/orphan/stray.cpp"
out=$(check 2>&1) || true
grep -qF "orphan/stray.cpp:1: includes core/fields.h, but no target" <<< "$out" || { echo "$out"; fail "orphan folder not named"; }
echo "layer check: every planted include named"
