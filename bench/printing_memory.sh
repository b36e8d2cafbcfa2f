#!/usr/bin/env bash
# Peak memory of printing the norn list and families into a PDF file, as the
# program prints them (laid out page by page while painting), for growing
# parts of the 65,535-norn register.
# Usage: bench/printing_memory.sh [BUILD_DIR] [NORNS...]   (default 4096 16384)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
shift || true
sizes=("$@")
[ ${#sizes[@]} -eq 0 ] && sizes=(4096 16384)
bench="$build/bench/printout_painting_bench"
peak() { # the peak resident set in MiB of the benchmark filtered by $1
  local kib
  kib=$( { /usr/bin/time -f "%M" "$bench" --benchmark_filter="$1" >/dev/null; } 2>&1 | tail -n 1)
  echo $((kib / 1024))
}
echo "baseline (the table only, no printout): $(peak '^$') MiB"
for n in "${sizes[@]}"; do
  echo "$n norns, page by page: $(peak "BM_PaintListAndFamiliesStreamed/$n/") MiB"
done
