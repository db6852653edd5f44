#!/usr/bin/env bash
# Installs what is missing, builds the viewer alone, and starts it on the
# sample family.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build --target Telgboek
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting Telgboek under Xvfb (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1280x800x24" build/Telgboek examples/family
fi
exec build/Telgboek examples/family
