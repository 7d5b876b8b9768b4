# The browser tests' start: Debian's Chromium driven by playwright-core from
# npm, on the page that make web built.
#   run_browser_test BUILD SOURCE SCRIPT.mjs
run_browser_test() {
  local build src=$2 script=$3
  build=$(cd "$1" && pwd)
  command -v node >/dev/null || { echo "SKIP: node missing"; exit 77; }
  [ -n "${STK_CHROMIUM:-}" ] || command -v chromium >/dev/null || { echo "SKIP: chromium missing"; exit 77; }
  [ -d "$src/tests/web/node_modules/playwright-core" ] || { echo "SKIP: playwright-core missing (npm ci in tests/web)"; exit 77; }
  command -v emcmake >/dev/null || [ -f "$build/web/stoffkit.js" ] || { echo "SKIP: emscripten missing, the page is not built"; exit 77; }
  [ -f "$build/web/stoffkit.js" ] || { echo "FAIL: the page is not built (make web)"; exit 1; }
  exec node "$src/tests/web/$script" "$build/web"
}
