#!/usr/bin/env bash
# Runs every benchmark program and prints its figures.
set -u
build=${1:-build}
status=0
for exe in "$build"/bench/*; do
  [ -x "$exe" ] && [ -f "$exe" ] || continue
  echo "== $(basename "$exe")"
  "$exe" || status=1
  echo
done
# The browser edition, when it is built and a browser is there.
src=$(cd "$(dirname "$0")/.." && pwd)
if [ -f "$build/web/stoffkit.js" ] && [ -d "$src/tests/web/node_modules/playwright-core" ] && command -v chromium >/dev/null; then
  echo "== web_page"
  node "$src/bench/web_page.mjs" "$build/web" || status=1
  echo
else
  echo "== web_page: skipped (make web, chromium and tests/web/node_modules needed)"
fi
exit $status
