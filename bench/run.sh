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
exit $status
