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
source bench/whole_program.sh
for variable in $(env | grep -o '^MALLOC_[A-Z_]*' || true); do unset "$variable"; done
unset GLIBC_TUNABLES
whole_program_setup "$build"
TIME_FORMAT='%M'

# The peak resident set in KiB of one run with the option given.
peak_kib() {
  run_sippora "$1" "$2"
  cat "$work/time"
}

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
