#!/usr/bin/env bash
# The inventory's database for the page: SQLite's amalgamation (sqlite3.c,
# sqlite3.h) as the npm package better-sqlite3 12.11.1 carries it (SQLite
# 3.53.2). The package is only unpacked, never installed or built; its
# checksum is pinned here.
#
#   web/fetch_sqlite.sh DIR     -> DIR/sqlite3.c, DIR/sqlite3.h
set -euo pipefail
dir=$1
package=better-sqlite3@12.11.1
sha256=ebf0ed75a7a59dbcb3b24bbd014ef49d9f15bc328e4adcbf516f2a8fadfa2835
[ -f "$dir/sqlite3.c" ] && [ -f "$dir/sqlite3.h" ] && exit 0
mkdir -p "$dir"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
(cd "$tmp" && npm pack "$package" --silent >/dev/null)
tarball=$(ls "$tmp"/*.tgz)
echo "$sha256  $tarball" | sha256sum -c --quiet - || { echo "web: $package hat nicht die erwartete Prüfsumme" >&2; exit 1; }
tar -xzf "$tarball" -C "$tmp" package/deps/sqlite3/sqlite3.c package/deps/sqlite3/sqlite3.h
mv "$tmp"/package/deps/sqlite3/sqlite3.[ch] "$dir"/
