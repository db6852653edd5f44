#!/usr/bin/env bash
# Installs the Debian 12 packages Telgboek needs to build, run, test and
# package, when missing; with the argument "fuzz" also clang and libFuzzer
# for scripts/fuzz.sh, with "web" headless Chromium, its driver, Selenium and
# axe-core for the browser test of the family web site.
set -euo pipefail
pkgs=(build-essential cmake pkg-config qt6-base-dev qt6-image-formats-plugins libjpeg62-turbo-dev libpng-dev libexif-dev libzip-dev libsimpleini-dev libicu-dev
      libgl-dev fonts-dejavu-core fonts-liberation2 xvfb xauth openbox x11-utils
      desktop-file-utils appstream dpkg-dev file qt6-svg-dev poppler-utils
      qt6-translations-l10n)
if [ "${1:-}" = fuzz ]; then
  pkgs+=(clang libclang-rt-dev)
fi
if [ "${1:-}" = web ]; then
  pkgs+=(chromium chromium-driver python3-selenium)
  command -v npm >/dev/null || pkgs+=(npm)
fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
if [ "${1:-}" = web ] && [ ! -f "$(npm root -g)/axe-core/axe.min.js" ]; then
  echo "Installing: axe-core (npm)"
  $SUDO npm install -g --silent axe-core@4 >/dev/null
fi
