#!/bin/sh
# Sets up what is missing, builds, lays out a demo installation of the host
# program in demo-host/ (demo/make-demo-host.sh) and starts Pelgath in it.
# HOME points into the demo folder, so the user's own ~/.Pelora is never read
# or changed.  DEMO_LANG=de runs the program in German; DEMO_RESET=1 starts the
# demo afresh (empty data folder, configuration as first laid out).
set -e
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build
demo/make-demo-host.sh build/program demo-host
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ]; then
    # Not zero: the program did not run, and a script that calls this one
    # should not take that for a successful run.
    echo "pelgath: no display available (DISPLAY is not set); the demo installation is ready in demo-host/" >&2
    exit 1
fi
echo "Sample data to import: $(pwd)/demo-host/sources/ksolo, .../pcobs, .../valt_esz"
HOME=$(pwd)/demo-host/home exec demo-host/program/pelgath
