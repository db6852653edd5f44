#!/usr/bin/env bash
# Installs the Debian 12 packages Telgboek needs to build, run, test and
# package, when missing; with the argument "fuzz" also clang and libFuzzer
# for scripts/fuzz.sh.
set -euo pipefail
pkgs=(build-essential cmake pkg-config qt6-base-dev libjpeg62-turbo-dev libpng-dev libexif-dev libsimpleini-dev libicu-dev
      libgl-dev fonts-dejavu-core fonts-liberation2 xvfb xauth openbox x11-utils
      desktop-file-utils appstream dpkg-dev file qt6-svg-dev poppler-utils)
if [ "${1:-}" = fuzz ]; then
  pkgs+=(clang libclang-rt-dev)
fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
