#!/usr/bin/env bash
# Configures and builds Telgboek in build/ (or the folder given): all of it,
# or with --target NAME only that program and what it needs.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
doel=()
if [ "${1:-}" = --target ]; then
  doel=(--target "$2")
  shift 2
fi
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$dir" -j"$(nproc)" "${doel[@]}"
