#!/usr/bin/env bash
# Every include of a project header stays in its own folder or reaches a
# folder whose library the including target links (directly, or through a
# PUBLIC link of what it links). The rules are the build graph's: the layer
# map that scripts/layer_map.cmake writes into the build from every folder's
# CMakeLists.txt. An include outside them is named with its file and line,
# and the check fails.
#
#   check_layers.sh SOURCE_DIR LAYER_MAP
set -euo pipefail
src=${1:?source directory}
map=${2:?layer map (build/layer_map.txt)}
[ -f "$map" ] || { echo "check_layers: no layer map $map (configure the build first)" >&2; exit 1; }
map=$(cd "$(dirname "$map")" && pwd)/$(basename "$map")
cd "$src"

# Every source but the build trees, data/ (no sources), node_modules and the
# fuzz targets (built only in the fuzz tree, linking the whole program).
mapfile -t files < <(find . -mindepth 1 \
  \( -name .git -o -name 'build*' -o -name fuzz -o -name data -o -name node_modules \
     -o -exec test -e '{}/CMakeCache.txt' \; \) -prune -o \
  -type f \( -name '*.cpp' -o -name '*.h' \) -print | sed 's#^\./##' | sort)
[ ${#files[@]} -gt 0 ] || { echo "check_layers: no sources under $(pwd)" >&2; exit 1; }
folders=$(find . -mindepth 1 -maxdepth 1 -type d ! -name '.*' -printf '%f\n' | sort | tr '\n' ' ')

{ cat "$map"; echo "@includes"
  grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "${files[@]}" /dev/null || true
} | awk -v folders="$folders" '
BEGIN { split(folders, f, " "); for (i in f) present[f[i]] = 1; bad = 0; mode = "map" }
function dirname(p) { if (p !~ /\//) return ""; sub(/\/[^\/]*$/, "", p); return p }
function allow(kind, key, target, line,    w, n, i) {
  n = split(line, w, " ")
  names[kind, key] = (names[kind, key] == "" ? "" : names[kind, key] ", ") target
  for (i = 1; i <= n; ++i) ok[kind, key, w[i]] = 1
  has[kind, key] = 1
}
mode == "map" && /^@includes$/ { mode = "inc"; next }
mode == "map" && /^(file|folder) / {
  rest = $0; sub(/^[^:]*: ?/, "", rest)
  allow($1, $2, $3, rest); next
}
mode == "map" { next }
{
  # file:line:#include "target"
  file = $0; sub(/:.*/, "", file)
  rest = substr($0, length(file) + 2)
  line = rest; sub(/:.*/, "", line)
  target = rest; sub(/^[^"]*"/, "", target); sub(/".*/, "", target)
  if (target !~ /\//) next                  # a header beside the file
  split(target, t, "/")
  if (!(t[1] in present)) next              # not one of ours
  from = dirname(file); to = dirname(target)
  if (from == to) next
  kind = has["file", file] ? "file" : "folder"
  key = kind == "file" ? file : from
  if (!has[kind, key]) {
    printf "%s:%s: includes %s, but no target of the build compiles folder %s: give it a library in its CMakeLists.txt\n", file, line, target, from
    bad = 1; next
  }
  if (!ok[kind, key, to])
    printf "%s:%s: includes %s, but %s links nothing from %s (add the link in the CMakeLists.txt, if the layers allow it)\n", file, line, target, names[kind, key], to
  if (!ok[kind, key, to]) bad = 1
}
END { exit bad }
' || { echo "Includes must follow the links of the build: core <- dos <- textui <- help <- app <- cards, companion, substances <- features <- frame." >&2; exit 1; }
