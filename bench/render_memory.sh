#!/usr/bin/env bash
# Peak resident memory of a 600-frame --render run (menu, then level 0 at full throttle) against
# the same run headless; goal: the rendered run within 90 MB of the headless one. Measured at
# both graphics qualities (high: 4x multisampling and shadows; low: neither), with the peak split
# into anonymous memory and file-backed pages (shared library code: Mesa and the LLVM compiler
# its shaders are built with, shared with every other GL program and reclaimable). For scale, it
# also reports what a bare context of the same size costs (bench/gl_context_floor: one program,
# one texture) and the rendered run's excess over headless beyond that floor: the game's own share.
set -euo pipefail
cd "$(dirname "$0")/.."
game=build/src/app/curbside
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/run" <<'SCRIPT'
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
# A store at the low quality; the welcome gift is claimed by then, so its tap is left out.
echo "set GraphicsQuality 0" | "$game" --headless --store "$work/low.sqlite" --script - >/dev/null 2>&1
grep -v ClaimButton "$work/run" >"$work/run-low"

# Runs the game with "$@" and prints "peak anon file" in MB: the kernel's high-water mark of the
# resident size, and its split at the highest size sampled every 20 ms.
measure() {
  /usr/bin/time -o "$work/time" -f %M "$game" "$@" >/dev/null 2>"$work/log" &
  local timer=$! peak=0 anon=0 file=0
  sleep 0.01
  local pid
  pid=$(pgrep -P "$timer" | head -1 || true)
  while [ -n "$pid" ] && [ -r "/proc/$pid/status" ]; do
    read -r rss a f < <(awk '/^VmRSS/{r=$2} /^RssAnon/{a=$2} /^RssFile/{f=$2} END{print r+0, a+0, f+0}' \
                          "/proc/$pid/status" 2>/dev/null || echo "0 0 0")
    if [ "$rss" -gt "$peak" ]; then peak=$rss anon=$a file=$f; fi
    sleep 0.02
  done
  wait "$timer" || { echo "curbside $* failed:" >&2; tail -3 "$work/log" >&2; exit 1; }
  echo "$(($(tail -1 "$work/time") / 1024)) $((anon / 1024)) $((file / 1024))"
}

# The peak resident size in MB of "$@" run once, from the kernel's high-water mark.
peakOf() {
  /usr/bin/time -o "$work/time" -f %M "$@" >/dev/null 2>"$work/log" || { echo "$* failed:" >&2; tail -3 "$work/log" >&2; exit 1; }
  echo $(($(tail -1 "$work/time") / 1024))
}
floor=$(($(peakOf build/bench/gl_context_floor) - $(peakOf build/bench/gl_context_floor --no-context)))
echo "figure | memory: a bare GL context (1280 x 720, one program and texture) over none | $floor MB | — | —"

for quality in high low; do
  args=(--script "$work/run")
  [ "$quality" = low ] && args=(--store "$work/low.sqlite" --script "$work/run-low")
  read -r hp ha hf < <(measure --headless "${args[@]}")
  read -r rp ra rf < <(measure --render "${args[@]}")
  diff=$((rp - hp))
  verdict=met
  [ "$diff" -le 90 ] || verdict=missed
  echo "figure | memory: --render peak over headless, quality $quality | $diff MB (headless $hp MB," \
       "--render $rp MB: anonymous $ra MB, file-backed $rf MB; headless $ha + $hf) | goal <= 90 | $verdict"
  echo "figure | memory: --render over headless beyond the bare context, quality $quality | $((diff - floor)) MB | — | —"
done
