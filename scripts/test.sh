#!/usr/bin/env bash
# Sets everything up, builds, and runs the whole test suite, four times over:
#   1. the release build: every unit test and autopilot script;
#   2. the same whole suite built with AddressSanitizer (leaks included) and
#      UndefinedBehaviorSanitizer, stopping at the first report (preset sanitize);
#   3. the threaded tests (label "hilos") under ThreadSanitizer, each five times
#      (preset tsan; the art generator's threads run under it while it draws the store);
#   4. the fuzz targets' smoke runs under ASan and UBSan (preset fuzz).
# LIRABELLE_JOBS sets the parallel jobs of the builds and the test runs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${LIRABELLE_JOBS:-$(nproc)}

bash scripts/setup.sh

cmake --preset release
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"

cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"

# Only what the threaded tests need: their programs and the resource store they read.
cmake --preset tsan
cmake --build --preset tsan -j "$jobs" --target lirabelle_assets lirabelle_data lirabelle_figura_parte \
  test_platform test_pictures test_shell
ctest --preset tsan -j "$jobs" -L hilos --repeat until-fail:5

cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz -j "$jobs"
