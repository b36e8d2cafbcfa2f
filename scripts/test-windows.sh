#!/usr/bin/env bash
# Cross-builds the core, the platform layer's Qt-free part and their
# GoogleTest programs for 64-bit Windows (mingw-w64, build-windows/) and runs
# the tests under wine64 in a private Wine prefix, twice: with the ANSI code
# page 1252 (Western European, the game's own) and with 1251 (Cyrillic), so
# that no text goes through the system's code page unnoticed.
#
# Run by root, Wine runs as the user "nobody": the tests of write-protected
# files then meet real permissions, as a player without administrator rights
# would.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh >/dev/null

build=build-windows
wine64=$(command -v wine64 || echo /usr/lib/wine/wine64)
wine_prefix_root=$(mktemp -d "${TMPDIR:-/tmp}/sippora-wine.XXXXXX")
run_as=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody: "$wine_prefix_root"
  run_as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
export WINEPREFIX="$wine_prefix_root/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export HOME="$wine_prefix_root"

stop_wine() {
  "${run_as[@]}" "$(dirname "$wine64")/wineserver" -k 2>/dev/null || true
  rm -rf "$wine_prefix_root"
}
trap stop_wine EXIT

# The emulator as a CMake list: ctest starts each test program through it.
emulator=$(IFS=';'; echo "${run_as[*]:+${run_as[*]};}$wine64")

# Optimised as the Linux build (-O2; GCC 12's -O3 warns falsely about string
# copies), without debugging information, which only slows the build here.
started=$SECONDS
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DSIPPORA_WITH_QT=OFF \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "-DCMAKE_CROSSCOMPILING_EMULATOR=$emulator" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
echo "Cross-build for Windows: $((SECONDS - started)) s"

started=$SECONDS
# One wineserver for the prefix's set-up and all test programs, instead of a
# new one for every program (which would cost seconds each).
"${run_as[@]}" mkdir "$WINEPREFIX"
"${run_as[@]}" "$(dirname "$wine64")/wineserver" --persistent=60
"${run_as[@]}" "$wine64" wineboot --init >/dev/null 2>&1
for locale in de_DE.UTF-8 ru_RU.UTF-8; do
  echo "Tests under Wine with the code page of $locale"
  # A test program that Wine fails to start at all (no output, a few
  # milliseconds) is started again, up to three times in all; a test that
  # fails on its own merits fails every time.
  LC_ALL=$locale ctest --test-dir "$build" --output-on-failure --timeout 120 --parallel "$(nproc)" \
    --repeat until-pass:3
done
echo "Tests under Wine: $((SECONDS - started)) s"
