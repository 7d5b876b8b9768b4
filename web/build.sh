#!/usr/bin/env bash
# Builds the browser edition into BUILD/web: the page, one module per program
# and the data files of the native program directory (BUILD/STOFFKIT).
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
cmake --build "$build/web-cmake" -j "$(nproc 2>/dev/null || echo 2)"

cp "$src"/web/index.html "$src"/web/stoffkit.css "$src"/web/*.js "$out"/
rm -rf "$out/data"
mkdir -p "$out/data"
# The manifest versions what the page fetches: each file's size and a hash
# of its content, so that an update is fetched and an unchanged file comes
# from the browser's cache.
hash() { sha256sum "$1" | cut -c1-16; }
files=()
for f in "$build"/STOFFKIT/*; do
  [ -f "$f" ] && [ ! -x "$f" ] || continue   # the programs are the modules
  cp "$f" "$out/data/"
  files+=("\"$(basename "$f")\": {\"size\": $(stat -c %s "$f"), \"hash\": \"$(hash "$f")\"}")
done
modules=()
for w in "$out"/*.wasm; do
  m=$(basename "$w" .wasm)
  modules+=("\"$m\": {\"wasm\": $(stat -c %s "$w"), \"hash\": \"$(cat "$w" "$out/$m.js" | sha256sum | cut -c1-16)\"}")
done
{
  echo "{\"files\": {"; (IFS=,; echo "${files[*]}"); echo "},"
  echo "\"modules\": {"; (IFS=,; echo "${modules[*]}"); echo "}}"
} > "$out/data/manifest.json"
echo "web: $out ($(du -sh "$out" --exclude=data | cut -f1) ohne Daten)"
