#!/bin/sh
# Runs each fuzz target of `make fuzz` for a bounded time, started from the
# shipped data files and the example site files, and lists the inputs that
# made a reader fail. Those belong in tests/hostile/fixtures/, where
# tst_hostilereaders replays them.
# Usage: fuzz.sh <folder of the fuzz executables> <seconds per target> <target>...
set -eu
bin=$1
seconds=$2
shift 2
source=$(cd "$(dirname "$0")/.." && pwd)
data="$source/resources/data"

# Leaks inside Qt and the system libraries are not the readers'. Qt is built
# without frame pointers: only the slow unwinder sees which Qt call allocated.
export ASAN_OPTIONS="fast_unwind_on_malloc=0"
export LSAN_OPTIONS="suppressions=$source/scripts/lsan-suppressions.txt:print_suppressions=0"

status=0
for target in "$@"; do
    run="$bin/runs/$target"
    mkdir -p "$run/corpus" "$run/failures"
    case $target in
    bitrate_csv) starts="$data/IPCBitrate/*.csv $data/DVRBitrate/*.csv"; dict=csv.dict ;;
    scene_table) starts="$data/Scene.csv"; dict=csv.dict ;;
    config_xml) starts="$data/*.xml"; dict=xml.dict ;;
    setup_xml) starts="$source/resources/setup/*.xml"; dict=xml.dict ;;
    site_file) starts="$source/docs/examples/*.kbsite"; dict=json.dict ;;
    camera_schedule) starts="$source/docs/examples/*.csv"; dict=csv.dict ;;
    *) echo "unknown fuzz target $target" >&2; exit 2 ;;
    esac
    for start in $starts; do
        cp "$start" "$run/corpus/shipped-$(basename "$start" | tr ' ' '_')"
    done

    echo "fuzz_$target: $seconds s, log in $run/log.txt"
    # Fork mode goes on after a failure, so one run finds every kind of it.
    "$bin/fuzz_$target" "$run/corpus" \
        -dict="$source/fuzz/$dict" -max_len=16384 -timeout=20 -rss_limit_mb=4096 \
        -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
        -max_total_time="$seconds" -artifact_prefix="$run/failures/" >"$run/log.txt" 2>&1 || true

    failures=$(find "$run/failures" -type f | wc -l)
    echo "fuzz_$target: $failures failing inputs; $(grep '^#[0-9]*: cov' "$run/log.txt" | tail -n 1 || true)"
    if [ "$failures" -gt 0 ]; then
        find "$run/failures" -type f
        status=1
    fi
done
exit $status
