#!/usr/bin/env bash
# `cpack -G DEB`: the package holds the installed layout under /usr and
# depends on the Qt libraries the program links.
set -euo pipefail
build=$1
libdir=$2
here=$(dirname "$0")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >/dev/null
packages=("$out"/sippora_*.deb)
[ -f "${packages[0]}" ] || { echo "no sippora_*.deb was built"; exit 1; }
package=${packages[0]}
echo "$(basename "$package"):"
dpkg-deb --contents "$package" | awk '{print $6}' | tee "$out/contents"

source "$here/expected-files.sh"
for file in "${expected_files[@]}"; do
  grep -qx "./usr/$file" "$out/contents" || { echo "missing in the package: $file"; exit 1; }
done
depends=$(dpkg-deb --field "$package" Depends)
echo "Depends: $depends"
for library in libqt6core6 libqt6gui6 libqt6widgets6 libqt6charts6 libqt6multimedia6 libqt6printsupport6; do
  [[ "$depends" == *"$library"* ]] || { echo "the package does not depend on $library"; exit 1; }
done
