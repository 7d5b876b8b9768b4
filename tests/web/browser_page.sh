#!/usr/bin/env bash
# The browser edition in Debian's Chromium (playwright-core from npm).
set -u
build=$(cd "$1" && pwd) src=$2
command -v node >/dev/null || { echo "SKIP: node missing"; exit 77; }
[ -n "${STK_CHROMIUM:-}" ] || command -v chromium >/dev/null || { echo "SKIP: chromium missing"; exit 77; }
[ -d "$src/tests/web/node_modules/playwright-core" ] || { echo "SKIP: playwright-core missing (npm ci in tests/web)"; exit 77; }
command -v emcmake >/dev/null || [ -f "$build/web/stoffkit.js" ] || { echo "SKIP: emscripten missing, the page is not built"; exit 77; }
[ -f "$build/web/stoffkit.js" ] || { echo "FAIL: the page is not built (make web)"; exit 1; }
exec node "$src/tests/web/page_test.mjs" "$build/web"
