#!/usr/bin/env bash
# Runs the every-control dialog test of the window layer on a virtual X server (Xvfb), so that the
# controls are drawn through the xcb platform as on a desktop; the picture is left in
# ${TMPDIR:-/tmp}/lq_every_control_xcb.png.
#   scripts/xvfb-render.sh [<MfcWndLayer_test binary>]    default: build/bin/MfcWndLayer_test
# Exits 77 (a skip under CTest) where xvfb-run or Xvfb is missing (scripts/setup.sh installs them).
set -euo pipefail
test_binary="${1:-$(dirname "$0")/../build/bin/MfcWndLayer_test}"
if ! command -v xvfb-run >/dev/null || ! command -v Xvfb >/dev/null; then
  echo "xvfb-run or Xvfb is not installed: skipped" >&2
  exit 77
fi
exec env QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$test_binary" --gtest_filter='StandardControls.EveryClass*'
