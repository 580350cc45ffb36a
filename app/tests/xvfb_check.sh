#!/usr/bin/env bash
# The program on a virtual X screen: it saves its window after the first paint and closes as Alt+F4
# would. Passes with exit code 0 and a screenshot that shows the sample plate with a hole in its client
# area. Usage: xvfb_check.sh <Quendal> <checker>
set -euo pipefail
program=$1
checker=$2
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
shot=$home/Quendal.png
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_CACHE_HOME=$home/.cache XDG_DATA_HOME=$home/.local/share
export XDG_RUNTIME_DIR=$home/run LQ_REGISTRY_FILE=$home/registry QT_QPA_PLATFORM=xcb LQ_SCREENSHOT=$shot
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
timeout 120 xvfb-run -a "$program"
"$checker" "$shot"
# Kept where the test output names it, for a look.
keep=${LQ_SCREENSHOT_KEEP:-$(dirname "$program")/Quendal_xvfb.png}
cp "$shot" "$keep"
echo "Screenshot: $keep"
