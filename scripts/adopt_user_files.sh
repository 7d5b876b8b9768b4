#!/usr/bin/env bash
# Earlier builds ran STOFFKIT inside build/STOFFKIT, so a user's files (the
# register, card edits, the saved look, exports) may still lie there. The
# first `make run` with a user program directory copies those it lacks
# across; build/STOFFKIT keeps its copies (nothing is moved or deleted).
#
#   adopt_user_files.sh BUILD_DIR USER_PROGRAM_DIR
set -euo pipefail
build=$1 home=$2
program_dir=$build/STOFFKIT list=$build/shipped_files.txt sums=$build/shipped_sums
[ -d "$program_dir" ] && [ -f "$list" ] || exit 0
[ -e "$home/.stoffkit-shipped" ] && exit 0  # laid out before: nothing to adopt
copied=()
for f in "$program_dir"/* "$program_dir"/.[!.]*; do
  [ -f "$f" ] && [ ! -L "$f" ] || continue
  name=$(basename "$f")
  if grep -q " $name\$" "$list"; then
    # A shipped file is the user's only where a program changed it.
    [ "$name" = GLOB_VAR.PSE ] || continue
    [ "$(sha256sum < "$f" | cut -d' ' -f1)" != "$(cat "$sums/$name" 2>/dev/null)" ] || continue
  fi
  [ -e "$home/$name" ] && continue
  mkdir -p "$home"
  cp -p "$f" "$home/$name"
  copied+=("$name")
done
[ ${#copied[@]} -eq 0 ] ||
  echo "make run: aus $program_dir nach $home kopiert (die alten bleiben liegen): ${copied[*]}"
