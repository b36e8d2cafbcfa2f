#!/usr/bin/env bash
# Gramps, a real genealogy program, reads the GEDCOM files Sippora writes:
# the demo world and the 99-generation lineage exported by
# `sippora --export-gedcom`, and the small file the core tests keep. Each
# import must report no errors and hold as many people and families as the
# file. Gramps works in a temporary home, so nothing of the user's is touched.
#
# usage: gramps-import.sh SIPPORA MAKE_SAMPLE_INSTALLATION KEPT_GED
set -euo pipefail
sippora=$1
make_sample=$2
kept=$3

if ! command -v gramps >/dev/null; then
    echo "gramps is not installed (scripts/install-deps.sh installs it)"
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" GRAMPSHOME="$work/home" XDG_CONFIG_HOME="$work/home/config" \
    XDG_DATA_HOME="$work/home/data" XDG_CACHE_HOME="$work/home/cache" LANG=C.UTF-8
mkdir -p "$HOME"
unset DISPLAY WAYLAND_DISPLAY

failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

# import NAME FILE.ged: into a new family tree, exported again as Gramps XML
# to count what arrived.
import() {
    local name=$1 ged=$2
    local report
    report=$(gramps -C "$name" -i "$ged" -e "$work/$name.gramps" 2>&1) || {
        fail "$name: gramps ended with an error"
        echo "$report"
        return
    }
    if ! grep -q "GEDCOM import report: No errors detected" <<<"$report"; then
        fail "$name: gramps reports problems"
        echo "$report"
    fi
    local people families imported_people imported_families
    people=$(grep -c '^0 @I[0-9]*@ INDI' "$ged" || true)
    families=$(grep -c '^0 @F[0-9]*@ FAM' "$ged" || true)
    imported_people=$(zcat "$work/$name.gramps" | grep -c '<person ' || true)
    imported_families=$(zcat "$work/$name.gramps" | grep -c '<family ' || true)
    echo "$name: $people people, $families families in the file; Gramps has $imported_people and $imported_families"
    [ "$people" = "$imported_people" ] || fail "$name: people differ"
    [ "$families" = "$imported_families" ] || fail "$name: families differ"
}

for preset in demo lineage99; do
    sample=$(mktemp -d -p "$work")
    norns=$("$make_sample" --out "$sample" --preset "$preset" | sed -n 's/^\([0-9]*\) norns.*/\1/p')
    message=$(WINEPREFIX="$sample/prefix" "$sippora" --export-gedcom "$work/$preset.ged") || {
        fail "$preset: the export ended with an error"
        continue
    }
    echo "$message"
    written=$(grep -c '^1 REFN' "$work/$preset.ged" || true)
    people=$(grep -c '^0 @I[0-9]*@ INDI' "$work/$preset.ged" || true)
    # Every norn is a person, and so is every parent moniker without a norn.
    [ "$people" -gt "$norns" ] || fail "$preset: $people people for $norns norns"
    [ "$written" = "$people" ] || fail "$preset: $written monikers for $people people"
    grep -q "$people Personen" <<<"$message" || fail "$preset: the message does not say $people"
    import "$preset" "$work/$preset.ged"
done
import kept "$kept"

exit $failed
