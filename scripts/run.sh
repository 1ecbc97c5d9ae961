#!/usr/bin/env bash
# Sets up, builds and starts quenra Calculation in its run folder (build/run), which holds the
# sample catalogues and the picture folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cd build/run
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: starting under xvfb-run (the window is not visible)."
    exec xvfb-run -a ../src/app/quenra
fi
exec ../src/app/quenra
