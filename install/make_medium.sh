#!/usr/bin/env bash
# Builds the medium: INSTALL, STKT_.LZH with the shipped files of the
# program directory (the build's list, never whatever lies there), STKT_.SHA
# with their checksums, LIESMICH.TXT. Programs go on the medium without their
# debug information (the build directory keeps its own copies debuggable).
#
#   make_medium.sh PROGRAM_DIR SHIPPED_LIST DIST_DIR README INSTALLER
set -euo pipefail
program_dir=$1 list=$2 dist_dir=$3 readme=$4 installer=$5
source "$(dirname "$0")/../scripts/shipped_files.sh"
shipped=$(shipped_names "$list")
shipped_check "$list" "$program_dir"
command -v jlha >/dev/null || { echo "jlha (Debian jlha-utils) is needed to build the medium" >&2; exit 1; }
command -v strip >/dev/null || { echo "strip (Debian binutils) is needed to build the medium" >&2; exit 1; }
stage=$(mktemp -d "${TMPDIR:-/tmp}/stk-medium-XXXXXX")
trap 'rm -rf "$stage"' EXIT

# write_checksums DIR LIST FILE...: the SHA-256 of every file as shipped, in
# sha256sum's format; the installer checks each unpacked file against it.
write_checksums() {
  local dir=$1 list=$2; shift 2
  (cd "$dir" && sha256sum -- "$@") > "$list"
}

is_program() { [ "$(head -c 4 "$1" | od -An -c | tr -d ' ')" = '177ELF' ]; }
# ship FILE DEST: a program stripped, anything else as it is
ship() {
  if is_program "$1"; then strip --strip-all -o "$2" "$1"; chmod 755 "$2"; else cp "$1" "$2"; fi
}

# STOFFKIT goes last: an archive cut anywhere, even between two files, lacks
# it, and the installer sees that in the listing.
files=()
grep -qx STOFFKIT <<<"$shipped" || { echo "make_medium: STOFFKIT is not on $list" >&2; exit 1; }
for f in $(grep -vx STOFFKIT <<<"$shipped") STOFFKIT; do
  f=$program_dir/$f
  name=$(basename "$f")
  # The installer gives every file its DOS name in capitals; a directory
  # would not be installed at all.
  [ -f "$f" ] && [ ! -L "$f" ] || { echo "make_medium: $name in $program_dir is not a plain file" >&2; exit 1; }
  [[ "$name" =~ [a-z] ]] && { echo "make_medium: $name is not a DOS name in capitals" >&2; exit 1; }
  ship "$f" "$stage/$name"
  files+=("$name")
done
[ ${#files[@]} -gt 0 ] || { echo "make_medium: $program_dir is empty" >&2; exit 1; }

mkdir -p "$dist_dir"
rm -f "$dist_dir/STKT_.LZH" "$dist_dir/STKT_.SHA" "$dist_dir/INSTALL" "$dist_dir/LIESMICH.TXT"
(cd "$stage" && jlha a2q "$dist_dir/STKT_.LZH" "${files[@]}" </dev/null >/dev/null)
write_checksums "$stage" "$dist_dir/STKT_.SHA" "${files[@]}"
ship "$installer" "$dist_dir/INSTALL"
# CR LF: the medium's text file is read on any system.
sed 's/$/\r/' "$readme" > "$dist_dir/LIESMICH.TXT"
size=$(cat "$dist_dir/INSTALL" "$dist_dir/STKT_.LZH" "$dist_dir/STKT_.SHA" "$dist_dir/LIESMICH.TXT" | wc -c)
echo "Medium: $dist_dir (INSTALL, STKT_.LZH with ${#files[@]} files, STKT_.SHA, LIESMICH.TXT)"
echo "Medium size: $size bytes (a 1.44 MB floppy holds 1457664)"
