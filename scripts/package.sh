#!/usr/bin/env bash
# Builds the Debian package build/telgboek_<version>_amd64.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build
cd build
cpack -G DEB >/dev/null
ls "$PWD"/telgboek_*_amd64.deb
