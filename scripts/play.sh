#!/usr/bin/env bash
# Installs what is needed, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset release -G Ninja >/dev/null
cmake --build --preset release --target highway-hopper
exec ./build/release/app/highway-hopper "$@"
