#!/usr/bin/env bash
# Takes the screenshots in docs/screenshots/ anew from the real program, headless: the main
# window in English with a bearing filled in, the same in Traditional Chinese, the Electric
# Motor panel, and the plan window with the example plan in both languages. Run it whenever the window changes, and commit the pictures.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
QT_QPA_PLATFORM=offscreen build/tools/screenshots/quenra_screenshots docs/screenshots \
    --catalogue build/run
