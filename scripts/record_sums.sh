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
for f in "$@"; do
  sha256sum "$f" | cut -d' ' -f1 > "$sums/$(basename "$f").tmp"
  mv -f "$sums/$(basename "$f").tmp" "$sums/$(basename "$f")"
done
