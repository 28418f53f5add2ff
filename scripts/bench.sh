#!/bin/sh
# Runs the benchmarks of `make bench` under one Xvfb and prints their table.
# Usage: bench.sh <bwc_bench> <bwc_bench_table> <results.json>
# The benchmark's own report goes to results.log beside the JSON results.
set -eu
bench=$1
table=$2
results=$3
log="${results%.json}.log"

# The program is a single-instance application and the benchmark runs its
# shell too: a runtime folder of their own keeps them apart from a copy that a
# user is running. Temporary data folders go there as well.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"

echo "Running the benchmarks (a few minutes); their report goes to $log"
if ! XDG_RUNTIME_DIR="$runtime" TMPDIR="$runtime" \
    xvfb-run -a -s "-screen 0 1280x800x24" \
    "$bench" --benchmark_out="$results" --benchmark_out_format=json >"$log" 2>&1; then
    tail -n 30 "$log" >&2
    echo "The benchmarks failed; see $log" >&2
    exit 1
fi
"$table" "$results"
