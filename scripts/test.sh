#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in the normal build,
# once in a build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs="$(nproc)"

scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
(cd build && ctest --output-on-failure --parallel "$jobs" --timeout 300)

scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DORVANE_SANITIZE=ON
(cd build-asan && ctest --output-on-failure --parallel "$jobs" --timeout 600)
