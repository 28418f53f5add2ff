#!/bin/sh
# Runs the test suite of the sanitizer build (make test-asan).
# Usage: test-asan.sh <build folder> <jobs>
# An AddressSanitizer or UndefinedBehaviorSanitizer error fails the test that
# met it, and so does a leak that LeakSanitizer reports when a test program (or
# the program that a test starts) ends, unless scripts/lsan-suppressions.txt
# explains why it is not one of ours.
set -eu
build=$1
jobs=$2
source=$(cd "$(dirname "$0")/.." && pwd)

export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1"
export LSAN_OPTIONS="suppressions=$source/scripts/lsan-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs"
