#!/bin/bash
# Builds the Debian package of the last commit twice, in two fresh clones at
# two different paths, and fails unless the two packages are the same byte
# for byte. Uncommitted changes are not part of either build.
# Usage: scripts/package-reproducible.sh [jobs]
set -euo pipefail

jobs=${1:-2}
source=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$source" rev-parse HEAD)
scratch=$(mktemp -d /tmp/bwc-reproducible.XXXXXX)
trap 'rm -rf "$scratch"' EXIT

build_in() {
    local clone=$scratch/$1
    echo "== package of $commit in $clone" >&2
    git clone --quiet --no-hardlinks "$source" "$clone"
    git -C "$clone" checkout --quiet --detach "$commit"
    # The tests are not part of the package; leaving them out halves the build.
    (cd "$clone" && make package JOBS="$jobs" CMAKE_FLAGS=-DBWC_TESTS=OFF) >"$scratch/$1.log" 2>&1 || {
        tail -n 40 "$scratch/$1.log" >&2
        echo "package-reproducible: FAILED: the package of the clone $1 did not build" >&2
        exit 1
    }
    ls "$clone"/build/kestrow-bandwidth-calculator_*.deb
}

first=$(build_in first)
second=$(build_in second-clone-at-a-longer-path)
if cmp "$first" "$second"; then
    echo "package-reproducible: the two packages are the same ($(sha256sum <"$first" | cut -c1-16))"
    exit 0
fi

# Which files differ, to start looking from.
for deb in "$first" "$second"; do
    dpkg-deb --raw-extract "$deb" "$deb.tree"
    (cd "$deb.tree" && find . -type f -exec sha256sum {} + | LC_ALL=C sort -k2) >"$deb.sums"
done
diff "$first.sums" "$second.sums" >&2 || true
diff <(dpkg-deb --info "$first") <(dpkg-deb --info "$second") >&2 || true
echo "package-reproducible: FAILED: two builds of $commit gave different packages" >&2
exit 1
