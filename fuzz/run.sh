#!/usr/bin/env bash
# fuzz/run.sh BUILD_DIR [short|long]
# Builds every fuzz target of fuzz/ with clang (in BUILD_DIR/fuzz-clang) and
# runs each one:
#   short (default): a few seconds per target, starting from its saved corpus
#                    (FUZZ_SECONDS, default 5); new inputs go to a scratch
#                    directory, the saved corpus stays as it is.
#   long:            minutes per target (FUZZ_SECONDS, default 300); new
#                    inputs that add coverage are merged into fuzz/corpus/.
# FUZZ_TARGETS="a b" runs only those targets; JOBS sets the build's parallel
# jobs, as in the Makefile.
# A crash leaves its input in BUILD_DIR/fuzz-clang/artifacts/ and fails.
# Exit 77 (skipped) when clang is not installed.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 BUILD_DIR [short|long]" >&2; exit 2; }
mkdir -p "$1"
BUILD=$(cd "$1" && pwd)
MODE=${2:-short}
SRC=$(cd "$(dirname "$0")/.." && pwd)
case "$MODE" in
  short) SECONDS_EACH=${FUZZ_SECONDS:-5} ;;
  long) SECONDS_EACH=${FUZZ_SECONDS:-300} ;;
  *) echo "mode must be short or long" >&2; exit 2 ;;
esac
if ! command -v clang++ >/dev/null; then
  echo "clang++ not installed: fuzzing skipped"
  exit 77
fi

FB="$BUILD/fuzz-clang"
# The fuzz tree belongs to this checkout: one configured from another source
# directory (a copied or reused build folder) would build that one's targets.
if [ -f "$FB/CMakeCache.txt" ]; then
  home=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$FB/CMakeCache.txt")
  [ "$home" = "$SRC" ] || { echo "fuzz tree $FB was configured from $home: made anew"; rm -rf "$FB"; }
fi
cmake -S "$SRC" -B "$FB" -DSTK_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" >"$FB.configure.log" 2>&1 ||
  { cat "$FB.configure.log"; exit 1; }
cmake --build "$FB" --target fuzz_targets -j "${JOBS:-$(nproc 2>/dev/null || echo 2)}" >"$FB.build.log" 2>&1 ||
  { tail -50 "$FB.build.log"; exit 1; }

mkdir -p "$FB/artifacts"
# Targets that run the whole program start from the data files as shipped.
export STK_FUZZ_PROGRAM_DIR="$BUILD/STOFFKIT/"
failed=0
passed=0
for src in "$SRC"/fuzz/*.cpp; do
  [ -e "$src" ] || continue
  name=$(basename "$src" .cpp)
  name=${name%_fuzz}
  if [ -n "${FUZZ_TARGETS:-}" ] && ! grep -qw -- "$name" <<<"$FUZZ_TARGETS"; then continue; fi
  exe="$FB/fuzz/fuzz_$name"
  corpus="$SRC/fuzz/corpus/$name"
  mkdir -p "$corpus"
  scratch="$FB/scratch/$name"
  rm -rf "$scratch"
  mkdir -p "$scratch"
  args=(-max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
        -artifact_prefix="$FB/artifacts/$name-")
  [ -f "$SRC/fuzz/$name.dict" ] && args+=(-dict="$SRC/fuzz/$name.dict")
  echo "== $name: $MODE run of ${SECONDS_EACH}s on $(ls "$corpus" | wc -l) saved inputs"
  if ! "$exe" "${args[@]}" "$scratch" "$corpus" >"$FB/$name.log" 2>&1; then
    echo "FAILED: $name"
    grep -E "ERROR|SUMMARY|Test unit written|artifact" "$FB/$name.log" | head -20
    failed=$((failed + 1))
    continue
  fi
  grep -E "stat::number_of_executed_units|stat::new_units_added" "$FB/$name.log" | tr '\n' ' '
  echo
  if [ "$MODE" = long ] && [ -n "$(ls -A "$scratch")" ]; then
    "$exe" -merge=1 "$corpus" "$scratch" >"$FB/$name.merge.log" 2>&1 || true
    echo "   corpus now $(ls "$corpus" | wc -l) inputs"
  fi
  passed=$((passed + 1))
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
