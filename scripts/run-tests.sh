#!/usr/bin/env bash
# Sets up whatever is missing, builds, and runs the whole test suite through CTest.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/setup.sh"
bash "$top/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
cd "$top/build"
exec ctest --output-on-failure --parallel "$(nproc)" --timeout 300
