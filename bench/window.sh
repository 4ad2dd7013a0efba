#!/bin/bash
# The real game in a window without a GPU, on a late save with the whole staff serving: how much it keeps resident
# while every tab is opened, and how much CPU it takes shown and then minimised.
# Usage: xvfb-run -a -s '-screen 0 1280x1280x24' bench/window.sh BUILD_FOLDER [SECONDS]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
build=$1
seconds=${2:-20}
home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$home"' EXIT

# Past every story scene, with every feature open, at a late day with all the staff hired.
column() { awk -F, -v n="$2" 'NR > 1 { print $n }' "data/tables/$1.csv"; }
features=$(awk -F, 'NR > 1 && $1 ~ /^U_A/ && $1 != "U_A0110" && $4 !~ /^all/ { print $1 }' data/tables/UpgradeData.csv)
jq -n --arg scenes "$(column DialogList 2)" --arg features "$features" --arg builds "$(column BuildData 1)" \
    --arg staff "$(column GuardianData 1)" '
    def each($names; $value): $names | split("\n") | map({(.): $value}) | add;
    {stageNum: 1201, ach_bestStageNum: 1500, _nowGold_digits: "8888", _nowGold_exponent: 60, nowCash: 9000,
     dialogList: ($scenes | split("\n")), upgradeOpen: each($features; true),
     buildLv: each($builds; 400), guardianLv: (each($staff; 300) | del(.Life))}' >"$home/late.json"

drive() {
    "$build/tavern-drive" --home "$home" --import "$home/late.json" | tail -n 1
}
# Saves the late game, and learns where the tabs and the side buttons are. The daily gift is left shut, since it
# takes no back key.
tabs=$(printf 'wait 6\nback\nwait 2\nback\nwait 1\nui\n' | drive | jq -r '.nodes[] | select(.tappable)
    | select(.path | test("/Tabs/[A-Za-z]+$|/SideButtons/(Menu|Left/.*|Right/.*)Btn$"))
    | select(.path | endswith("DailyBtn") | not)
    | "\(.rect[0] + .rect[2] / 2 | floor) \(.rect[1] + .rect[3] / 2 | floor)"')

"$build/tavern" --home "$home" --size 640x1136 &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name Velka)

cpu() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
field() { awk -v f="$1:" '$1 == f { print int($2 / 1024) }' "/proc/$game/status"; }
# CPU seconds per second over a spell, as a share of one core.
share() {
    local before
    before=$(cpu)
    sleep "$1"
    awk -v ticks=$(($(cpu) - before)) -v hz="$(getconf CLK_TCK)" -v s="$1" 'BEGIN { printf "%.3f", ticks / hz / s }'
}

sleep 8
while read -r x y; do
    xdotool mousemove --window "$window" "$x" "$y" click 1
    sleep 2
    xdotool key --window "$window" Escape
    sleep 1
done <<<"$tabs"
echo "resident after opening $(wc -l <<<"$tabs") pages: $(field VmRSS) MB, at most $(field VmHWM) MB"
echo "CPU shown, as a share of one core: $(share "$seconds")"
# A window manager minimises by unmapping the window.
xdotool windowunmap --sync "$window"
sleep 1
echo "CPU minimised: $(share "$seconds")"
xdotool windowmap --sync "$window"
sleep 1
echo "CPU restored: $(share 5)"
echo "resident at the end: $(field VmRSS) MB, at most $(field VmHWM) MB"
kill -TERM $game
wait $game
