#!/usr/bin/env bash
# Builds everything, writes the sample installation into build/sample and
# starts Sippora on it, as a player under Wine would run it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
sample=build/sample
./build/tools/make-sample-installation --out "$sample"
export WINEPREFIX="$PWD/$sample/prefix"
exec ./build/src/ui/sippora "$@"
