#!/usr/bin/env bash
# Puts the shipped data files (the build's list, never what else lies in
# the program directory) into the page's data folder and lists them in
# manifest.json. The programs are the page's modules and stay out.
#
#   web/stage_data.sh PROGRAM_DIR SHIPPED_LIST DATA_DIR
set -euo pipefail
program_dir=$1 list=$2 data=$3
source "$(dirname "$0")/../scripts/shipped_files.sh"
names_of_data=$(shipped_names "$list" data settings)
shipped_check "$list" "$program_dir"
rm -rf "$data"
mkdir -p "$data"
# The manifest versions what the page fetches: each file's size and a hash
# of its content, so that an update is fetched and an unchanged file comes
# from the browser's cache; the modules beside the data folder likewise.
hash() { sha256sum "$1" | cut -c1-16; }
files=()
while read -r name; do
  [ -f "$program_dir/$name" ] && [ ! -L "$program_dir/$name" ] ||
    { echo "web: $name fehlt in $program_dir (make build)" >&2; exit 1; }
  cp "$program_dir/$name" "$data/"
  files+=("\"$name\": {\"size\": $(stat -c %s "$data/$name"), \"hash\": \"$(hash "$data/$name")\"}")
done <<<"$names_of_data"
out=$(dirname "$data")
modules=()
for w in "$out"/*.wasm; do
  [ -f "$w" ] || continue
  m=$(basename "$w" .wasm)
  modules+=("\"$m\": {\"wasm\": $(stat -c %s "$w"), \"hash\": \"$(cat "$w" "$out/$m.js" | sha256sum | cut -c1-16)\"}")
done
{
  echo "{\"files\": {"; (IFS=,; echo "${files[*]}"); echo "},"
  echo "\"modules\": {"; (IFS=,; echo "${modules[*]}"); echo "}}"
} > "$data/manifest.json"
