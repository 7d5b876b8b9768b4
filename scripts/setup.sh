#!/usr/bin/env bash
# Installs the Debian packages (and the tests' npm packages) one purpose
# needs, no more:
#   scripts/setup.sh run        building and running STOFFKIT (make run, make build)
#   scripts/setup.sh web        that and emscripten (make web)
#   scripts/setup.sh sanitize   that and the test tools (make sanitize)
#   scripts/setup.sh deb        that and the packaging tools (make deb)
#   scripts/setup.sh test       everything the tests use (make test); without
#                               emscripten or Chromium the browser tests are
#                               skipped, the others run
#   scripts/setup.sh all        everything, none optional (CI)
# As root it installs what is missing; otherwise it prints the apt-get line.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
purpose=${1:-run}
# The register's PDF is drawn by cairo in DejaVu Sans; the installer checks
# its files with nettle.
build=(cmake make g++ pkg-config libncurses-dev libsqlite3-dev sqlite3 libcups2-dev
  libcairo2-dev fonts-dejavu-core nettle-dev)
tests=(libgtest-dev googletest libbenchmark-dev tmux bodr python3-periodictable cups lhasa jlha-utils binutils
  clang libclang-rt-dev dpkg-dev lintian poppler-utils)
packaging=(dpkg-dev lintian)
web=(emscripten node-acorn)
browser=(chromium)
needed=() optional=() npm=no
case "$purpose" in
  run) needed=("${build[@]}") ;;
  web) needed=("${build[@]}" "${web[@]}") ;;
  sanitize) needed=("${build[@]}" "${tests[@]}") npm=yes ;;
  deb) needed=("${build[@]}" "${packaging[@]}") ;;
  test) needed=("${build[@]}" "${tests[@]}") optional=("${web[@]}" "${browser[@]}") npm=yes ;;
  all) needed=("${build[@]}" "${tests[@]}" "${web[@]}" "${browser[@]}") npm=yes ;;
  *) echo "usage: $0 run|web|sanitize|deb|test|all" >&2; exit 2 ;;
esac

missing_of() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}
mapfile -t missing < <(missing_of "${needed[@]}")
[ "$npm" = yes ] && ! command -v npm >/dev/null && missing+=(nodejs npm)
mapfile -t missing_optional < <(missing_of "${optional[@]}")
updated=no
install() {
  export DEBIAN_FRONTEND=noninteractive
  [ $updated = yes ] || { apt-get update -qq; updated=yes; }
  apt-get install -y -qq --no-install-recommends "$@"
}
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    install "${missing[@]}"
  else
    echo "Missing Debian packages. Please run as root:"
    echo "  apt-get install ${missing[*]}"
    exit 1
  fi
fi
if [ ${#missing_optional[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing_optional[*]}"
    install "${missing_optional[@]}" || echo "setup: ${missing_optional[*]} not installed; the browser tests will be skipped"
  else
    echo "setup: ${missing_optional[*]} missing (apt-get install ${missing_optional[*]} as root);"
    echo "       the browser edition is not built and its tests are skipped"
  fi
fi
[ "$npm" = yes ] || exit 0
# The second element reference, pinned by its lock file, beside the test.
reference="$repo/tests/data/reference"
if [ ! -f "$reference/node_modules/periodic-table/data.json" ]; then
  echo "Installing the npm package periodic-table for the data test"
  npm ci --prefix "$reference" --no-audit --no-fund --loglevel=error
fi
# The browser test drives Debian's Chromium with playwright-core.
browser_test="$repo/tests/web"
if [ ! -f "$browser_test/node_modules/playwright-core/package.json" ]; then
  echo "Installing the npm package playwright-core for the browser test"
  npm ci --prefix "$browser_test" --no-audit --no-fund --loglevel=error
fi
