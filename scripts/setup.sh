#!/usr/bin/env bash
# Installs every Debian package the build and the tests need. Safe to run again.
set -euo pipefail
pkgs=(cmake ninja-build g++ pkg-config git
      nlohmann-json3-dev libbullet-dev libcurl4-openssl-dev libcpp-httplib-dev
      libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-dejavu-core libmsgpack-cxx-dev liblz4-dev
      libsqlite3-dev  # the cloud stand-ins' embedded store
      libssl-dev  # SHA-256 and secure random bytes for the sign-in stand-ins
      libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev
      clang-format-14 clang-format  # the style check of scripts/test.sh
      xvfb libx11-dev  # the window tests start their own X server and close the window
      clang-16 libclang-rt-16-dev  # the fuzz build (scripts/fuzz.sh): libFuzzer and sanitizers
      python3-pil fonts-noto-color-emoji)  # the picture generators and their tests
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y --no-install-recommends "${missing[@]}"
fi
