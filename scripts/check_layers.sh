#!/usr/bin/env bash
# Every include of a project header points down the chain of layers or stays
# in its own folder; one that runs up or sideways is named with its file and
# line, and the check fails.
#
#   check_layers.sh [SOURCE_DIR]
#
# A test file counts as part of the folder it tests: tests/<folder>/ and the
# rig in tests/support/ (the screen layer; the screen rig, which holds the
# program-wide state, the app layer); the whole-program tests
# (*_program_test.cpp, tests/frame/) and the program harness count as the
# frame. Any test may include the rig and the generators of tools/ it tests.
# The user's backends (textui/terminal, textui/web) are a layer above the
# screen layer, beside each other;
# only the programs' start-up has a use for them.
set -euo pipefail
cd "${1:-.}"

# Layer number and folders; a folder may include its own headers and those
# of lower layers. A new folder needs a line here.
layers='
0 core
1 dos
2 textui
3 textui/terminal textui/web
4 help
5 app
6 cards companion
7 substances
8 table calc units setup inventory
9 frame install tools data web
'

# The files of every folder but the build trees, bench/ and fuzz/ (programs
# that may take anything) and data/ (no sources).
mapfile -t files < <(find . -mindepth 1 \
  \( -name .git -o -name 'build*' -o -name bench -o -name fuzz -o -name data -o -name node_modules \
     -o -exec test -e '{}/CMakeCache.txt' \; \) -prune -o \
  -type f \( -name '*.cpp' -o -name '*.h' \) -print | sed 's#^\./##' | sort)
# Top-level folders that exist here: an include into one of them is checked.
folders=$(find . -mindepth 1 -maxdepth 1 -type d ! -name '.*' -printf '%f\n' | sort | tr '\n' ' ')

[ ${#files[@]} -gt 0 ] || { echo "check_layers: no sources under $(pwd)" >&2; exit 1; }

grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "${files[@]}" /dev/null |
awk -v layers="$layers" -v folders="$folders" '
BEGIN {
  n = split(layers, lines, "\n")
  for (i = 1; i <= n; ++i) {
    m = split(lines[i], w, " ")
    for (j = 2; j <= m; ++j) level[w[j]] = w[1]
  }
  split(folders, f, " ")
  for (i in f) present[f[i]] = 1
  bad = 0
}
# The folder a path belongs to, for the layer table.
function unit(path,    p) {
  split(path, p, "/")
  if (p[1] == "textui" && (p[2] == "terminal" || p[2] == "web") && p[3] != "") return "textui/" p[2]
  if (p[1] != "tests") return p[1]
  if (p[2] == "support") return path ~ /\/program_/ ? "frame" : path ~ /\/screen_rig/ ? "app" : "textui"
  if (path ~ /_program_test\.cpp$/ || p[2] == "frame") return "frame"
  if (p[2] == "terminal") return "textui/terminal"
  if (p[2] == "web") return "web"
  return p[2]
}
{
  # file:line:#include "target"
  file = $0; sub(/:.*/, "", file)
  rest = substr($0, length(file) + 2)
  line = rest; sub(/:.*/, "", line)
  target = rest; sub(/^[^"]*"/, "", target); sub(/".*/, "", target)
  if (target !~ /\//) next  # a header beside the file
  split(target, t, "/")
  if (!(t[1] in present)) next  # not one of ours
  if (file ~ /^tests\// && (t[1] == "tools" || (target ~ /^tests\/support\// && target !~ /\/(program_|screen_rig)/))) next
  from = unit(file); to = unit(target)
  if (!(from in level)) {
    if (!(file in told)) printf "%s: folder %s has no layer in scripts/check_layers.sh\n", file, from
    told[file] = 1; bad = 1; next
  }
  if (!(to in level)) { printf "%s:%s: %s is in folder %s, which has no layer in scripts/check_layers.sh\n", file, line, target, to; bad = 1; next }
  if (from == to) next
  if (level[to] > level[from]) {
    printf "%s:%s: includes %s: up from %s to %s\n", file, line, target, from, to; bad = 1
  } else if (level[to] == level[from]) {
    printf "%s:%s: includes %s: sideways from %s to %s\n", file, line, target, from, to; bad = 1
  }
}
END { exit bad }
' || { echo "Includes must point down: core <- dos <- textui <- help <- app <- cards, companion <- features <- frame." >&2; exit 1; }
