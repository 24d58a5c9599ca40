#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Extra arguments go to the game.
# On a machine without a display it plays the first-ride demo on a virtual display instead and
# leaves screenshots in out/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/orvane-moto "$@"
fi

echo "No display found: playing the first-ride demo on a virtual display (Xvfb)."
mkdir -p out
demo_data="$(mktemp -d)"
trap 'rm -rf "$demo_data"' EXIT
shots=()
for t in 2 5 10 16 24 34 49 64 80 100 122; do
  shots+=(--screenshot-at "$t:out/demo-$t.png")
done
xvfb-run -a -s "-screen 0 1280x720x24" \
  build/orvane-moto --data-dir "$demo_data" --seconds 125 --script assets/demo/first-ride.txt --stats \
  "${shots[@]}" "$@"
echo "Screenshots of the demo are in $(pwd)/out/ (demo-2.png ... demo-122.png)."
