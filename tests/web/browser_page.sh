#!/usr/bin/env bash
# The browser edition in Debian's Chromium.
set -u
. "$2/tests/support/browser_lib.sh"
run_browser_test "$1" "$2" page_test.mjs
