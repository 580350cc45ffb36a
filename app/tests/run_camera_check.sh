#!/usr/bin/env bash
# The run command's camera step: which device nodes count as a camera, and the files and environment it
# leaves for the simulated camera. Usage: run_camera_check.sh <scripts/run.sh>
set -uo pipefail
# shellcheck source=/dev/null
source "$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
check() { # <what> <command...>
  local what=$1
  shift
  if ! "$@"; then
    echo "FAILED: $what"
    failures=$((failures + 1))
  fi
}
not() { ! "$@"; }

# Device nodes: only a character device counts.
mkdir -p "$work/dev/empty" "$work/dev/file" "$work/dev/folder/video1" "$work/dev/node"
touch "$work/dev/file/video0"
ln -s /dev/null "$work/dev/node/video2"
check "no node is no camera" not lq_capture_device_present "$work/dev/empty"
check "a plain file is no camera" not lq_capture_device_present "$work/dev/file"
check "a folder is no camera" not lq_capture_device_present "$work/dev/folder"
check "a character device is a camera" lq_capture_device_present "$work/dev/node"

# The documents folder as Qt finds it.
check "documents without user folders" test "$(HOME=$work/h XDG_CONFIG_HOME=$work/none lq_documents_folder)" = "$work/h/Documents"
mkdir -p "$work/cfg"
printf 'XDG_DESKTOP_DIR="$HOME/Desk"\nXDG_DOCUMENTS_DIR="$HOME/Papers"\n' >"$work/cfg/user-dirs.dirs"
check "documents from the user folders" test "$(HOME=$work/h XDG_CONFIG_HOME=$work/cfg lq_documents_folder)" = "$work/h/Papers"

# A first start: the list, the remembered camera and the environment.
bin=$work/bin settings=$work/docs/Quendal/Acquisition
(
  unset LQ_SIMULATED_CAMERA LQ_SIMULATED_CAMERA_IMAGE
  lq_use_simulated_camera "$bin" "$settings"
  check "camera switched on" test "$LQ_SIMULATED_CAMERA" = 1
  check "sample plate shown" test "$LQ_SIMULATED_CAMERA_IMAGE" = "$bin/Samples/Plate.png"
  lq_use_simulated_camera "$bin" "$settings"
  exit $failures
) || failures=$((failures + $?))
check "server list" test "$(cat "$bin/Acquisition/AcquisitionDevice.cfg")" = $'[Video Capture]\nFile Name=Acq_VideoCapture.so'
check "active camera" test "$(cat "$settings/ActiveServer")" = "Video Capture"

# What is there already stays: another server, another remembered camera, an image of the user's.
printf 'Other' >"$settings/ActiveServer"
printf '[Other]\r\nFile Name=Acq_Other.so\r\n' >"$bin/Acquisition/AcquisitionDevice.cfg"
(
  export LQ_SIMULATED_CAMERA_IMAGE=$work/mine.png
  lq_use_simulated_camera "$bin" "$settings"
  check "the user's image kept" test "$LQ_SIMULATED_CAMERA_IMAGE" = "$work/mine.png"
  exit $failures
) || failures=$((failures + $?))
check "other server kept, ours added" test "$(tr -d '\r' <"$bin/Acquisition/AcquisitionDevice.cfg")" = $'[Other]\nFile Name=Acq_Other.so\n[Video Capture]\nFile Name=Acq_VideoCapture.so'
check "remembered camera kept" test "$(cat "$settings/ActiveServer")" = "Other"

[ "$failures" -eq 0 ] && echo "all passed"
exit "$failures"
