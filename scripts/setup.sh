#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that are missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config clang clang-format libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-qpa-plugins
  libopencv-dev libeigen3-dev libsodium-dev libhwy-dev
  libdime-dev libv4l-dev libhidapi-dev
  qt6-image-formats-plugins
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-liberation fonts-dejavu-core xvfb xauth
  locales
  poppler-utils fonts-nanum
  python3
  libreoffice-calc-nogui libreoffice-dev libxml2-dev libxslt1-dev python3-openpyxl python3-xlrd
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# A locale with a decimal comma, so the tests can check that files and registry texts keep ".".
if ! locale -a 2>/dev/null | grep -qx 'de_DE.utf8'; then
  $SUDO localedef -i de_DE -c -f UTF-8 de_DE.UTF-8
fi
