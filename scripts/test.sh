#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in the normal build, once in a build
# with AddressSanitizer and UndefinedBehaviorSanitizer, and the threaded tests under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs="$(nproc)"

# Layers first: an include that goes up a layer fails before anything is built.
python3 scripts/check_layers.py

# Formatting (.clang-format) of the C++ lines changed and not yet committed.
if git rev-parse --verify -q HEAD >/dev/null; then
  unformatted="$(git clang-format --diff HEAD -- '*.cpp' '*.h' 2>&1 || true)"
  if [[ "$unformatted" == diff* ]]; then
    echo "$unformatted"
    echo "Changed lines above differ from .clang-format: run 'git clang-format HEAD'." >&2
    exit 1
  fi
fi

scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
(cd build && ctest --output-on-failure --parallel "$jobs" --timeout 300)

scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DORVANE_SANITIZE=ON -DBUILD_TESTING=ON
(cd build-asan && ctest --output-on-failure --parallel "$jobs" --timeout 600)

scripts/build.sh build-tsan --target threads_tests -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANE_TSAN=ON -DORVANE_WINDOW=OFF \
  -DBUILD_TESTING=ON
build-tsan/threads_tests
