#!/usr/bin/env bash
# Keeps the checksum of each shipped file as the build made it, so that the
# packaging steps notice a file changed after the build (a settings file a
# program wrote, say) and refuse to ship it.
#
#   record_sums.sh SUMS_DIR FILE...
set -euo pipefail
sums=$1
shift
mkdir -p "$sums"
# A temporary name of its own: make may run the same rule twice at once when
# two targets of a folder depend on its output.
for f in "$@"; do
  tmp=$(mktemp "$sums/.$(basename "$f").XXXXXX")
  sha256sum "$f" | cut -d' ' -f1 > "$tmp"
  mv -f "$tmp" "$sums/$(basename "$f")"
done
