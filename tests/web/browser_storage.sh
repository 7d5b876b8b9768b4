#!/usr/bin/env bash
# What the browser edition stores, in Debian's Chromium.
set -u
. "$2/tests/support/browser_lib.sh"
run_browser_test "$1" "$2" storage_test.mjs
