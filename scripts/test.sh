#!/usr/bin/env bash
# Sets everything up, builds, and runs the whole test suite: the unit and autopilot tests
# of the release build, then the fuzz targets' smoke runs under ASan and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

bash scripts/setup.sh

cmake --preset release
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"

cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz -j "$jobs"
