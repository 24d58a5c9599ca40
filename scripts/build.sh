#!/usr/bin/env bash
# Configures and builds one build tree: scripts/build.sh DIR [--target TARGET] [cmake options...]
# Configuring again each time is quick and takes new options.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="$1"; shift
target=()
if [ "${1:-}" = "--target" ]; then
  target=(--target "$2"); shift 2
fi
if [ -f "$dir/CMakeCache.txt" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$dir/CMakeCache.txt"; then
  echo "$dir was configured with another generator; configure it afresh or pick another folder." >&2
  exit 1
fi
cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
cmake --build "$dir" --parallel "$(nproc)" "${target[@]}"
