#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the medium and the
# browser edition need, and the npm packages of the tests (the data test's
# element reference, playwright-core for the browser test).
# As root it installs what is missing; otherwise it prints the apt-get line.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
packages=(cmake make g++ pkg-config libncurses-dev libgtest-dev googletest
  libbenchmark-dev tmux bodr cups libcups2-dev lhasa jlha-utils binutils clang libclang-rt-dev
  libsqlite3-dev sqlite3 emscripten node-acorn chromium fonts-dejavu-core
  libcairo2-dev poppler-utils nettle-dev)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
command -v npm >/dev/null || missing+=(nodejs npm)
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Missing Debian packages. Please run as root:"
    echo "  apt-get install ${missing[*]}"
    exit 1
  fi
fi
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
