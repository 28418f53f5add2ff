#!/bin/bash
# Checks the Debian package that `make package` left in a build folder: the
# validators of its desktop entry, its AppStream metadata and of the package
# itself, the desktop's view of a site file, then the program unpacked from the
# package (dpkg -x; nothing is installed) and run as an unprivileged user in a
# fresh home, as after an installation.
# Usage: scripts/package-check.sh <build folder>
set -euo pipefail

build=$(cd "${1:?usage: package-check.sh <build folder>}" && pwd)
source=$(cd "$(dirname "$0")/.." && pwd)
deb=$(ls -t "$build"/kestrow-bandwidth-calculator_*.deb 2>/dev/null | head -n 1 || true)
if [ -z "$deb" ]; then
    echo "package-check: no kestrow-bandwidth-calculator_*.deb in $build; run make package" >&2
    exit 1
fi
echo "package-check: $deb"

scratch=$(mktemp -d /tmp/bwc-package-check.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
cp "$deb" "$scratch/"
deb=$scratch/$(basename "$deb")
chmod 644 "$deb"
root=$scratch/root
dpkg -x "$deb" "$root"
program_folder=$root/usr/lib/kestrow-bandwidth-calculator
launcher=$root/usr/bin/kestrow-bandwidth-calculator

# Who runs the program (and lintian): nobody when we are root, else we
# ourselves; then the unpacked files are ours, and only the listing of the
# program folder catches a write.
as_user=()
owner=$(id -un)
run_program=yes
if [ "$(id -u)" -eq 0 ]; then
    if getent passwd nobody >/dev/null; then
        as_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
        owner=nobody
    else
        run_program=no
    fi
fi

echo "== desktop-file-validate"
desktop-file-validate "$root"/usr/share/applications/*.desktop
echo "== appstreamcli validate"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
echo "== lintian"
mkdir "$scratch/lintian-home"
chown "$owner" "$scratch/lintian-home"
"${as_user[@]}" env HOME="$scratch/lintian-home" lintian --display-info --fail-on error,warning "$deb"

# A double-click on a site file: the desktop finds its type by name and by
# content, and the program as the application for that type, in a data folder
# that holds only the package's files beside the standard types.
echo "== site file type"
data=$scratch/xdg
mkdir -p "$data/mime/packages" "$data/applications"
cp /usr/share/mime/packages/freedesktop.org.xml "$root"/usr/share/mime/packages/*.xml "$data/mime/packages/"
cp "$root"/usr/share/applications/*.desktop "$data/applications/"
desktop() {
    env PATH="$root/usr/bin:/usr/bin:/bin" XDG_DATA_DIRS="$data" XDG_DATA_HOME="$scratch/none" \
        XDG_CONFIG_HOME="$scratch/none" XDG_CONFIG_DIRS="$scratch/none" "$@"
}
desktop update-mime-database "$data/mime"
desktop update-desktop-database "$data/applications"
printf '{\n    "format": "kestrow-bandwidth-site"\n}\n' >"$scratch/site.kbsite"
cp "$scratch/site.kbsite" "$scratch/site-without-suffix"
for file in site.kbsite site-without-suffix; do
    type=$(desktop gio info -a standard::content-type "$scratch/$file" | sed -n 's/.*standard::content-type: //p')
    echo "$file: $type"
    if [ "$type" != application/x-kestrow-bandwidth-site ]; then
        echo "package-check: FAILED: $file is not taken for a site file" >&2
        exit 1
    fi
done
desktop gio mime application/x-kestrow-bandwidth-site | tee "$scratch/handler"
if ! grep -q "^Default application.*org.kestrow.BandwidthCalculator.desktop" "$scratch/handler"; then
    echo "package-check: FAILED: the program does not open site files" >&2
    exit 1
fi

if [ "$run_program" = no ]; then
    echo "package-check: SKIPPED running the program: there is no user 'nobody' to run it as"
    echo "package-check: all other checks passed"
    exit 0
fi

program_listing() {
    find "$program_folder" -printf '%P  %M %s %T@ %l\n' | LC_ALL=C sort
}
program_listing >"$scratch/listing-before"

step=0
# run_step <what> [NAME=value...] [-- program arguments...]
# Starts the unpacked launcher under Xvfb as the unprivileged user, in a fresh
# HOME, XDG_RUNTIME_DIR and working folder with only the given variables set
# besides; fails unless the program exits 0 and leaves its folder as it was.
# The program's output is in $step_log afterwards.
run_step() {
    local what=$1 variables=()
    shift
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do
        variables+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    step=$((step + 1))
    local place=$scratch/step$step
    mkdir -p "$place/home" "$place/runtime" "$place/work"
    chmod 700 "$place/runtime"
    chown -R "$owner" "$place"
    step_log=$place/output.log
    echo "== run: $what"
    local rc=0
    (cd "$place/work" && timeout 300 "${as_user[@]}" env -i \
        PATH=/usr/bin:/bin HOME="$place/home" XDG_RUNTIME_DIR="$place/runtime" LANG=C.UTF-8 \
        "${variables[@]}" \
        xvfb-run -a -s "-screen 0 1280x800x24" "$launcher" "$@") >"$step_log" 2>&1 || rc=$?
    cat "$step_log"
    if [ "$rc" -ne 0 ]; then
        echo "package-check: FAILED: $what: the program exited with $rc" >&2
        exit 1
    fi
    program_listing >"$scratch/listing-after"
    if ! diff -u "$scratch/listing-before" "$scratch/listing-after"; then
        echo "package-check: FAILED: $what: the program changed its folder (above)" >&2
        exit 1
    fi
}

# require_output <text>: the last step's output holds the text.
require_output() {
    if ! grep -qF -- "$1" "$step_log"; then
        echo "package-check: FAILED: the program did not write \"$1\"" >&2
        exit 1
    fi
}

run_step "start, show the window and end once idle" BWC_EXIT_WHEN_IDLE=1
require_output "window shown"

# A report of the example site from the command line, written to the working folder.
mkdir -p "$scratch/site"
cp "$source/docs/examples/Harbour depot.kbsite" "$scratch/site/"
chown -R "$owner" "$scratch/site"
run_step "export a PDF report of a site file" -- --export-pdf report.pdf "$scratch/site/Harbour depot.kbsite"
if [ "$(head -c 4 "$scratch/step$step/work/report.pdf" 2>/dev/null)" != "%PDF" ]; then
    echo "package-check: FAILED: the report was not written" >&2
    exit 1
fi

echo "package-check: all passed"
