#!/usr/bin/env bash
# Runs every fuzz harness of tests/fuzz for MINUTES minutes each (default 1),
# built with clang's libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
# into build-fuzz/. The corpus grows in build-fuzz/corpus/, seeded from
# tests/fuzz/corpus/ (files made by the sample generator); a finding stops
# the run with its input saved in build-fuzz/findings/.
# Usage: scripts/fuzz.sh [MINUTES]; FUZZ_SECONDS=N sets seconds instead (CI).
set -euo pipefail
cd "$(dirname "$0")/.."
minutes="${1:-1}"
seconds="${FUZZ_SECONDS:-$((minutes * 60))}"
if ! command -v clang++ >/dev/null; then
  echo "clang++ is missing: no fuzzing (scripts/install-deps.sh installs it)." >&2
  exit 1
fi
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -g -O1"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DSIPPORA_FUZZ=ON -DCMAKE_CXX_FLAGS="$flags" >/dev/null
harnesses=()
for source in tests/fuzz/*_fuzz.cpp; do
  harnesses+=("$(basename "$source" .cpp)")
done
cmake --build build-fuzz --parallel "$(nproc)" --target "${harnesses[@]}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
for harness in "${harnesses[@]}"; do
  corpus="build-fuzz/corpus/$harness"
  findings="build-fuzz/findings/$harness"
  log="build-fuzz/$harness.log"
  mkdir -p "$corpus" "$findings"
  echo "== $harness: ${seconds} s"
  seeds=()
  [ -d "tests/fuzz/corpus/$harness" ] && seeds=("tests/fuzz/corpus/$harness")
  status=0
  "build-fuzz/tests/fuzz/$harness" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=131072 -print_final_stats=1 -artifact_prefix="$findings/" \
    "$corpus" "${seeds[@]}" >"$log" 2>&1 || status=$?
  grep -E "^stat::number_of_executed_units" "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$log" >&2
    echo "$harness found a fault: see $findings/" >&2
    exit 1
  fi
done
