#!/usr/bin/env bash
# Installs what is missing, builds everything and starts the main program (the deliverables are listed
# when it was not built). Without a usable capture device the program starts on the simulated camera,
# which shows the sample plate. Sourced (as the tests do), it only defines its functions.

# True when a video device node exists that this user may open for reading and writing.
lq_capture_device_present() {
  local dev
  for dev in "${1:-/dev}"/video*; do
    [ -c "$dev" ] && [ -r "$dev" ] && [ -w "$dev" ] && return 0
  done
  return 1
}

# The documents folder as the program finds it: the XDG user folder, else ~/Documents.
lq_documents_folder() {
  local dirs=${XDG_CONFIG_HOME:-$HOME/.config}/user-dirs.dirs line value
  if [ -f "$dirs" ] && line=$(grep -m1 '^XDG_DOCUMENTS_DIR=' "$dirs"); then
    value=${line#XDG_DOCUMENTS_DIR=}
    value=${value#\"}
    value=${value%\"}
    value=${value/#\$HOME/$HOME}
    if [ -n "$value" ]; then
      echo "$value"
      return
    fi
  fi
  echo "$HOME/Documents"
}

# Points the simulated camera at the sample plate and makes the video-capture plug-in the camera the
# program activates at start: listed in the program's server list, remembered as the active one in the
# user's acquisition settings. A list or a remembered camera already there is kept.
# Usage: lq_use_simulated_camera <program folder> <user's acquisition settings folder>
lq_use_simulated_camera() {
  local bin=$1 settings=$2 list=$1/Acquisition/AcquisitionDevice.cfg
  export LQ_SIMULATED_CAMERA=1
  export LQ_SIMULATED_CAMERA_IMAGE=${LQ_SIMULATED_CAMERA_IMAGE:-$bin/Samples/Plate.png}
  mkdir -p "$bin/Acquisition" "$settings"
  if ! grep -qs '^File Name=Acq_VideoCapture.so' "$list"; then
    printf '[Video Capture]\nFile Name=Acq_VideoCapture.so\n' >>"$list"
  fi
  if [ ! -s "$settings/ActiveServer" ]; then
    printf 'Video Capture' >"$settings/ActiveServer"
  fi
}

lq_run_main() {
  set -euo pipefail
  cd "$(dirname "$0")/.."
  ./scripts/setup.sh
  cmake -S . -B build -G Ninja
  cmake --build build --parallel
  if [ -x build/bin/Quendal ]; then
    if ! lq_capture_device_present /dev; then
      lq_use_simulated_camera "$PWD/build/bin" "$(lq_documents_folder)/Quendal/Acquisition"
    fi
    exec build/bin/Quendal "$@"
  fi
  echo "Built deliverables:"
  for f in build/lib/*.so build/bin/*; do
    case "$f" in *_test | *_bench | *_fuzz) continue ;; esac
    [ -e "$f" ] && echo "  $(basename "$f")"
  done
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  lq_run_main "$@"
fi
