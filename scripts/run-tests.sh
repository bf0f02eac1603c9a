#!/usr/bin/env bash
# Sets up whatever is missing, checks the formatting, builds and runs the whole test suite through
# CTest, then builds and runs it once more with AddressSanitizer and UndefinedBehaviorSanitizer
# (the `sanitize` preset of CMakePresets.json, in build-sanitize/), then builds the libFuzzer
# targets with clang (the `fuzz` preset, in build-fuzz/) and runs each one for ten seconds from
# its seed corpus. Stops at the first failure.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
bash "$top/scripts/setup.sh"
bash "$top/scripts/check-format.sh"
bash "$top/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
cd "$top/build"
ctest --output-on-failure --parallel "$jobs" --timeout 300

cd "$top"
echo "Once more with AddressSanitizer and UndefinedBehaviorSanitizer:"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize --parallel "$jobs"
ctest --preset sanitize --parallel "$jobs" --timeout 300

echo "The fuzz targets, briefly (scripts/fuzz.sh runs them for longer):"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --parallel "$jobs"
ctest --preset fuzz --parallel "$jobs" --timeout 300
