#!/bin/sh
# Starts the staged program from its own folder. Without a display it runs the
# program under Xvfb, saves a screenshot of the screen and ends it.
set -eu
stage_dir=$1
screenshot=$2
program=./BandwidthCalculator

cd "$stage_dir"
if [ -n "${DISPLAY:-}" ]; then
    exec "$program"
fi

export SCREENSHOT="$screenshot" PROGRAM="$program"
exec xvfb-run -a -s "-screen 0 1280x800x24" sh -c '
    "$PROGRAM" &
    pid=$!
    sleep "${SCREENSHOT_DELAY:-4}"
    import -window root "$SCREENSHOT"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "Screenshot saved to $SCREENSHOT"
'
