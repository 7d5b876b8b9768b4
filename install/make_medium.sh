#!/usr/bin/env bash
# Packs the program directory into STKT_.LZH on the medium.
set -euo pipefail
program_dir=$1 dist_dir=$2 readme=$3
command -v jlha >/dev/null || { echo "jlha (Debian jlha-utils) is needed to build the medium" >&2; exit 1; }
rm -f "$dist_dir/STKT_.LZH"
files=()
for f in "$program_dir"/*; do [ -f "$f" ] && files+=("$(basename "$f")"); done
(cd "$program_dir" && jlha a2q "$dist_dir/STKT_.LZH" "${files[@]}" >/dev/null)
# CR LF: the medium's text file is read on any system.
sed 's/$/\r/' "$readme" > "$dist_dir/LIESMICH.TXT"
echo "Medium: $dist_dir (INSTALL, STKT_.LZH with ${#files[@]} files, LIESMICH.TXT)"
