#!/usr/bin/env bash
# CI: each fuzz harness for a short fixed time (30 s); fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/../.."
FUZZ_SECONDS="${FUZZ_SECONDS:-30}" exec ./scripts/fuzz.sh
