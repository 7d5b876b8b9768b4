#!/usr/bin/env bash
# The browser edition on phones, by touch and with a screen reader, in Debian's Chromium.
set -u
. "$2/tests/support/browser_lib.sh"
run_browser_test "$1" "$2" access_test.mjs
