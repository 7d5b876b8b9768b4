# Sourced by the scripts that package the program directory (medium, page,
# Debian package): they take the build's list of shipped files, never what
# a directory happens to hold, so a user's file lying there is not shipped.
#
#   shipped_names LIST [KIND...]   the names of LIST, of those kinds only
shipped_names() {
  local list=$1 kind name
  shift
  [ -f "$list" ] || { echo "list of shipped files missing: $list (make build)" >&2; return 1; }
  while read -r kind name; do
    [ -n "$kind" ] || continue
    case "$kind" in program | data | settings) ;; *)
      echo "$list: unknown kind '$kind' of $name" >&2; return 1 ;;
    esac
    # A name the user's programs write must never be on the list.
    case "${name^^}" in
      INVENTAR.* | *.DAT | *.CSV | *.PDF | */* | .* | "")
        echo "$list: $name is not a shipped file" >&2; return 1 ;;
    esac
    if [ $# -eq 0 ] || [[ " $* " == *" $kind "* ]]; then echo "$name"; fi
  done < "$list"
}

# shipped_check LIST PROGRAM_DIR: every listed file is there, a plain file,
# and still as the build made it.
shipped_check() {
  local list=$1 dir=$2 sums name want have
  sums="$(dirname "$list")/shipped_sums"
  for name in $(shipped_names "$list"); do
    [ -f "$dir/$name" ] && [ ! -L "$dir/$name" ] ||
      { echo "$name in $dir is missing or not a plain file (make build)" >&2; return 1; }
    want=$(cat "$sums/$name" 2>/dev/null || true)
    have=$(sha256sum "$dir/$name" | cut -d' ' -f1)
    [ "$want" = "$have" ] || {
      echo "$name in $dir is not the file the build made (changed by a program run there?)." >&2
      echo "It is not shipped. Build it again: touch its source and run make build." >&2
      return 1
    }
  done
}
