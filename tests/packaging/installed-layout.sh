#!/usr/bin/env bash
# `cmake --install` into a temporary prefix: every file in its place, the
# icons in their sizes, and the desktop entry and the AppStream metainfo
# accepted by their validators.
set -euo pipefail
build=$1
libdir=$2
here=$(dirname "$0")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

source "$here/expected-files.sh"
for file in "${expected_files[@]}"; do
  [ -f "$prefix/$file" ] || { echo "missing after install: $file"; exit 1; }
done
for edge in 16 48 256; do
  size=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${edge}x${edge}/apps/sippora.png")
  [ "$size" = "${edge}x${edge}" ] || { echo "icon ${edge}x${edge} is $size"; exit 1; }
done

desktop-file-validate "$prefix/share/applications/sippora.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/io.github.sippora.Sippora.metainfo.xml"
echo "installed layout complete and valid"
