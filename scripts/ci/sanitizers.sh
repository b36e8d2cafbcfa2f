#!/usr/bin/env bash
# Builds everything into build-asan/ with AddressSanitizer and
# UndefinedBehaviorSanitizer (no recovery: the first finding ends the test)
# and runs the whole test suite there.
set -euo pipefail
cd "$(dirname "$0")/../.."
./scripts/install-deps.sh
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="$flags -O1" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" -DSIPPORA_BENCH=OFF >/dev/null
cmake --build build-asan --parallel "$(nproc)"
# Leaks inside the system's libraries (fontconfig, poppler, the Qt plugins)
# are theirs, not ours: suppressions/lsan.supp lists them.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/ci/lsan.supp:print_suppressions=0"
ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)" --timeout 600
