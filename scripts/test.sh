#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset debug -G Ninja >/dev/null
cmake --build --preset debug
ctest --preset debug -j "$(nproc)"
