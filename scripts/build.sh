#!/usr/bin/env bash
# Configures (once) and builds the program, its tests and its benchmarks in build/, with the
# `default` preset of CMakePresets.json.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ ! -f build/build.ninja ]]; then
    cmake --preset default >/dev/null
fi
cmake --build --preset default --parallel "$(nproc)"
