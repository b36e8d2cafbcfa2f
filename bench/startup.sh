#!/usr/bin/env bash
# Start-up cost of the real program: from the process's start until the
# family page of the first norn has been painted. Three starts are taken in
# turns, so that a busy machine weighs on all alike:
#   minimal  a Qt Widgets program that shows one window and quits
#            (bench/minimal_window.cpp): what any such program costs
#   empty    the program on a fresh installation (a 0-byte register)
#   huge     the program on the sample installation with 65,535 norns
# and two ratios are printed, of wall time and of CPU time (user + system):
#   huge / empty      goal: at most 1.5
#   empty / minimal   goal: at most 1.3
# The exit status is 0 when both wall-time ratios meet their goals.
#
# The programs run on the offscreen platform. Sippora ends by itself once the
# page is painted (--quit-when-shown) and writes its messages to the standard
# error output instead of showing them (--dialogs-to-stderr).
#
# usage: bench/startup.sh [build directory, default build] [runs, default 7]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-7}
minimal="$build/bench/minimal_window"
source bench/whole_program.sh
whole_program_setup "$build" "$minimal"
TIME_FORMAT='%U %S'

# One start of the command given; prints "wall-ms cpu-ms".
timed() {
  local before after
  before=$(date +%s%N)
  "$@"
  after=$(date +%s%N)
  echo "$(((after - before) / 1000000)) $(awk '{ printf "%d", ($1 + $2) * 1000 }' "$work/time")"
}

run_minimal() {
  XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=offscreen \
    /usr/bin/time -f "$TIME_FORMAT" -o "$work/time" "$minimal" >/dev/null 2>&1
}
start_minimal() { timed run_minimal; }
start_sippora() { timed run_sippora "$1" --quit-when-shown; }

# One start of each to warm the file cache, then the measured runs in turns.
start_minimal >/dev/null
start_sippora "$work/empty/prefix" >/dev/null
start_sippora "$work/huge/prefix" >/dev/null
declare -A wall cpu
for ((i = 0; i < runs; i++)); do
  for what in minimal empty huge; do
    case $what in
    minimal) result=$(start_minimal) ;;
    *) result=$(start_sippora "$work/$what/prefix") ;;
    esac
    read -r w c <<<"$result"
    wall[$what]+="$w "
    cpu[$what]+="$c "
  done
done

declare -A wall_median cpu_median
for what in minimal empty huge; do
  wall_median[$what]=$(printf '%s\n' ${wall[$what]} | median)
  cpu_median[$what]=$(printf '%s\n' ${cpu[$what]} | median)
done
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
huge_wall=$(ratio "${wall_median[huge]}" "${wall_median[empty]}")
huge_cpu=$(ratio "${cpu_median[huge]}" "${cpu_median[empty]}")
empty_wall=$(ratio "${wall_median[empty]}" "${wall_median[minimal]}")
empty_cpu=$(ratio "${cpu_median[empty]}" "${cpu_median[minimal]}")

echo "load: $(cut -d' ' -f1-3 /proc/loadavg), $runs runs each, medians in ms"
printf '%-28s %8s %8s   %s\n' "" wall CPU "wall runs"
printf '%-28s %8s %8s   %s\n' "minimal Qt window" "${wall_median[minimal]}" \
  "${cpu_median[minimal]}" "${wall[minimal]}"
printf '%-28s %8s %8s   %s\n' "empty register" "${wall_median[empty]}" \
  "${cpu_median[empty]}" "${wall[empty]}"
printf '%-28s %8s %8s   %s\n' "65,535 norns" "${wall_median[huge]}" \
  "${cpu_median[huge]}" "${wall[huge]}"
printf '%-28s %8s %8s   %s\n' "65,535 norns / empty" "$huge_wall" "$huge_cpu" "goal: at most 1.50"
printf '%-28s %8s %8s   %s\n' "empty / minimal Qt window" "$empty_wall" "$empty_cpu" \
  "goal: at most 1.30"
awk -v h="$huge_wall" -v e="$empty_wall" 'BEGIN { exit !(h <= 1.5 && e <= 1.3) }'
