#!/bin/bash
# Starts the real game in a real window, clicks the stand, closes it and looks for the clicks in the save;
# and shows the engine's showcase.
# Usage: xvfb-run -a -s '-screen 0 1280x1280x24' tests/window.sh BUILD_FOLDER
set -euo pipefail
build=$1
home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$home"' EXIT

# Passes the title and the opening scene, then prints the answer to one command.
ask() {
    printf 'wait 6\nback\nwait 1\n%s\n' "$1" | "$build/tavern-drive" --home "$home" | tail -n 1
}

read -r x y < <(ask ui | jq -r '.nodes[] | select(.path | endswith("E000/Touch")).rect
    | "\(.[0] + .[2] / 2 | floor) \(.[1] + .[3] / 2 | floor)"')

"$build/tavern" --home "$home" --size 640x1136 &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name Velka)
# For long enough that a slow machine is past the title too.
xdotool mousemove --window "$window" "$x" "$y" click --repeat 100 --delay 150 1
kill -TERM $game
wait $game

# The engine's showcase, which fails if anything it draws is missing, such as a glyph; SIGINT ends it well.
"$build/tavern-showcase" &
showcase=$!
timeout 60 xdotool search --sync --onlyvisible --name Showcase >/dev/null
sleep 2
kill -INT $showcase
wait $showcase
echo "The showcase played in a window without a problem."

taps=$(ask state | jq .save.ach_touchCount)
echo "The save holds $taps taps on the stand."
((taps > 0))
