#!/usr/bin/env bash
# Fails, naming the places, when a tracked C++ file differs from what clang-format makes of it
# with the project's .clang-format. `clang-format -i <file>` mends such a file.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
git ls-files -z -- '*.cpp' '*.h' | xargs -0 --no-run-if-empty clang-format --dry-run --Werror
echo "Formatting: every tracked .cpp and .h file is as clang-format makes it."
