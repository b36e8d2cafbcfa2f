#!/usr/bin/env bash
# Peak memory (resident set) of the real program on three installations: a
# fresh one (a 0-byte register), the demo world and the sample world with
# 65,535 norns; once when the family page has first been painted
# (--quit-when-shown) and once after every page and every statistic has been
# opened (--visit-pages). The goal: the 65,535 norns cost at most 200 bytes
# per norn over the fresh installation.
#
# Measured with the ordinary allocator: no malloc tunables (MALLOC_* variables
# are cleared for the runs). The programs run on the offscreen platform and
# write their messages to the standard error output (--dialogs-to-stderr).
#
# usage: bench/memory.sh [build directory, default build] [runs, default 3]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-3}
program="$build/src/ui/sippora"
generator="$build/tools/make-sample-installation"
for tool in "$program" "$generator"; do
  [ -x "$tool" ] || { echo "missing $tool: build first" >&2; exit 2; }
done
[ -x /usr/bin/time ] || { echo "missing /usr/bin/time (Debian package time)" >&2; exit 2; }
for variable in $(env | grep -o '^MALLOC_[A-Z_]*' || true); do unset "$variable"; done
unset GLIBC_TUNABLES

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
norns_of() { grep -o '^[0-9]* norns' | cut -d' ' -f1; }
declare -A norns
norns[huge]=$("$generator" --out "$work/huge" --preset huge | norns_of)
norns[demo]=$("$generator" --out "$work/demo" --preset demo | norns_of)
"$generator" --out "$work/empty" --preset demo >/dev/null
norns[empty]=0
game_of() { find "$1/prefix/drive_c" -name "The Register" -printf '%h\n' | head -n1; }
empty_game=$(game_of "$work/empty")
: >"$empty_game/The Register"
: >"$empty_game/Album"

# The peak resident set in KiB of one run with the option given.
peak_kib() {
  local prefix=$1 option=$2 runtime
  runtime=$(mktemp -d "$work/runtime.XXXX")
  WINEPREFIX="$prefix" XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen \
    /usr/bin/time -f '%M' -o "$work/peak" \
    "$program" "$option" --dialogs-to-stderr 2>"$work/stderr" >/dev/null
  if grep -qE '^(message|error|information): ' "$work/stderr"; then
    echo "the program reported:" >&2
    cat "$work/stderr" >&2
    exit 1
  fi
  cat "$work/peak"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

declare -A peak
for option in --quit-when-shown --visit-pages; do
  for what in empty demo huge; do
    values=()
    for ((i = 0; i < runs; i++)); do
      values+=("$(peak_kib "$work/$what/prefix" "$option")")
    done
    peak[$what$option]=$(printf '%s\n' "${values[@]}" | median)
  done
done

mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
per_norn() { # bytes per norn of $1 over the empty installation
  awk -v k="$2" -v e="$3" -v n="$1" 'BEGIN { if (n == 0) print "-"; else printf "%.0f", (k - e) * 1024 / n }'
}
echo "load: $(cut -d' ' -f1-3 /proc/loadavg), median of $runs runs, peak resident set"
printf '%-22s %14s %14s %22s\n' "" "after start" "every page" "bytes/norn over empty"
worst=0
for what in empty demo huge; do
  start=${peak[$what--quit-when-shown]}
  pages=${peak[$what--visit-pages]}
  start_per=$(per_norn "${norns[$what]}" "$start" "${peak[empty--quit-when-shown]}")
  pages_per=$(per_norn "${norns[$what]}" "$pages" "${peak[empty--visit-pages]}")
  printf '%-22s %10s MiB %10s MiB %10s / %s\n' "$what (${norns[$what]} norns)" "$(mib "$start")" \
    "$(mib "$pages")" "$start_per" "$pages_per"
  if [ "$what" = huge ]; then
    worst=$(( start_per > pages_per ? start_per : pages_per ))
  fi
done
echo "goal: at most 200 bytes per norn over the empty start"
[ "$worst" -le 200 ]
