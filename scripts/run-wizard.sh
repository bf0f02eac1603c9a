#!/usr/bin/env bash
# Sets up whatever is missing, builds, and starts the wizard.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/setup.sh"
bash "$top/scripts/build.sh"
exec "$top/build/src/app/kalmora-wizard" "$@"
