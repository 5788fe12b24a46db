#!/bin/sh
# Sets up what is missing, builds, and starts the program.
set -e
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build
exec build/program/pelgath
