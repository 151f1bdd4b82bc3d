#!/usr/bin/env bash
# Peak resident memory of a 600-frame --render run (menu, then level 0 at full throttle) against
# the same run headless; goal: the rendered run within 100 MB of the headless one.
set -euo pipefail
cd "$(dirname "$0")/.."
game=build/src/app/curbside
script=$(mktemp)
trap 'rm -f "$script"' EXIT
cat >"$script" <<'SCRIPT'
frames 150
tap WelcomeBonusDialog/Panel/ClaimButton
tap Canvas/MainPanel/PlayButton
frames 60
tap Canvas/LevelSelectionPanel/Levels/Level0
frames 300
tap Canvas/ObjectivePanel/OkButton
hold throttle 1
frames 90
SCRIPT
peak() { /usr/bin/time -f %M "$game" "$@" --script "$script" 2>&1 >/dev/null | tail -1; }
headless=$(peak --headless)
rendered=$(peak --render)
echo "resident peak, 600 frames: headless $((headless / 1024)) MB, --render $((rendered / 1024)) MB," \
     "difference $(((rendered - headless) / 1024)) MB (goal: at most 100 MB)"
