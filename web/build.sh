#!/usr/bin/env bash
# Builds the browser edition into BUILD/web: the page, one module per program
# and the shipped data files of the native build (its list of shipped files).
# JOBS sets the build's parallel jobs, as in the Makefile.
#
#   web/build.sh BUILD
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
out=$build/web
# Debian's emscripten finds its JavaScript optimiser's parser there.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
command -v emcmake >/dev/null || { echo "web: emscripten fehlt (apt-get install emscripten node-acorn)" >&2; exit 1; }
[ -f "$build/STOFFKIT/PSEDATEN.PSE" ] || { echo "web: erst das Programmverzeichnis bauen (make build)" >&2; exit 1; }

bash "$src/web/fetch_sqlite.sh" "$build/web-deps/sqlite3"
emcmake cmake -S "$src" -B "$build/web-cmake" -DCMAKE_BUILD_TYPE=Release \
  -DSTK_WEB_DIR="$out" -DSTK_SQLITE_DIR="$build/web-deps/sqlite3" >/dev/null
cmake --build "$build/web-cmake" -j "${JOBS:-$(nproc 2>/dev/null || echo 2)}"

cp "$src"/web/index.html "$src"/web/stoffkit.css "$src"/web/*.js "$out"/
bash "$src/web/stage_data.sh" "$build/STOFFKIT" "$build/shipped_files.txt" "$out/data"
echo "web: $out ($(du -sh "$out" --exclude=data | cut -f1) ohne Daten)"
