#!/usr/bin/env bash
# Start-up cost of the real program: from the process's start until the
# family page of the first norn has been painted, on the sample installation
# with 65,535 norns side by side with a fresh installation (a 0-byte
# register). The goal: the large register costs at most 1.5 times the empty
# one.
#
# The program runs on the offscreen platform, ends by itself once the page is
# painted (--quit-when-shown) and writes its messages to the standard error
# output instead of showing them (--dialogs-to-stderr).
#
# usage: bench/startup.sh [build directory, default build] [runs, default 7]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-7}
program="$build/src/ui/sippora"
generator="$build/tools/make-sample-installation"
for tool in "$program" "$generator"; do
  [ -x "$tool" ] || { echo "missing $tool: build first" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$generator" --out "$work/huge" --preset huge >/dev/null
"$generator" --out "$work/empty" --preset demo >/dev/null
# A fresh installation: the game writes an empty register and an empty album.
game_of() { find "$1/prefix/drive_c" -name "The Register" -printf '%h\n' | head -n1; }
empty_game=$(game_of "$work/empty")
: >"$empty_game/The Register"
: >"$empty_game/Album"

# Milliseconds of one start until the first family page is painted.
start_ms() {
  local prefix=$1 runtime
  runtime=$(mktemp -d "$work/runtime.XXXX")
  local before after
  before=$(date +%s%N)
  WINEPREFIX="$prefix" XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen \
    "$program" --quit-when-shown --dialogs-to-stderr 2>"$work/stderr" >/dev/null
  after=$(date +%s%N)
  if grep -qE '^(message|error|information): ' "$work/stderr"; then
    echo "the program reported:" >&2
    cat "$work/stderr" >&2
    exit 1
  fi
  echo $(((after - before) / 1000000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# One start of each to warm the file cache, then the measured runs, taken in
# turns so that a busy machine weighs on both alike.
start_ms "$work/empty/prefix" >/dev/null
start_ms "$work/huge/prefix" >/dev/null
empty_times=()
huge_times=()
for ((i = 0; i < runs; i++)); do
  empty_times+=("$(start_ms "$work/empty/prefix")")
  huge_times+=("$(start_ms "$work/huge/prefix")")
done
empty=$(printf '%s\n' "${empty_times[@]}" | median)
huge=$(printf '%s\n' "${huge_times[@]}" | median)
ratio=$(awk -v h="$huge" -v e="$empty" 'BEGIN { printf "%.2f", h / e }')
echo "empty register:  ${empty} ms (runs: ${empty_times[*]})"
echo "65,535 norns:    ${huge} ms (runs: ${huge_times[*]})"
echo "ratio:           ${ratio} (goal: at most 1.50)"
awk -v r="$ratio" 'BEGIN { exit !(r <= 1.5) }'
