#!/usr/bin/env bash
# A monkey let loose in every step: play 1 of docs/demo/two-plays.txt takes the game to the step,
# then EVENTS random events follow from the step's first frame on. Runs RUNS at once at low
# priority and prints, per step, the monkey's last line, the exit status and the sanitizer reports.
#
# usage: bench/headless/monkey_steps.sh [BUILD_DIR] [EVENTS] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/../.."

build_dir=${1:-build-sanitize}
events=${2:-62500}
runs=${3:-4}
work=${BRAMBLO_MONKEY_WORK:-$(mktemp -d)}
mkdir -p "$work"

# The first frame of each step in play 1 (the title has no script before it), and of each
# mini-game's play: from the fridge gate, the menu's mini-game button, the game's entry in the
# list at x, the preview's start and the count-in.
steps=(title:1 fridge:559 ingredients:1074 stirring:2995 blending:3639 cups:4491 pouring:4601
  jam-flavour:5021 jam-ingredients:5231 cutting:6915 jam-stirring:7775 jam-pouring:8609
  decorating:9216 straw:10276 photo:10693 eating:10965 hit-the-mouse:1075:128 find-the-cat:1075:320
  fishing:1075:512)

tap() {
  printf '%d down %d %d\n%d up %d %d\n' "$1" "$2" "$3" $(($1 + 2)) "$2" "$3"
}

# The script that takes the game to a step: play 1's lines before its first frame, or the way into
# a mini-game.
prefix() {
  local from=$1
  local entry=$2
  if [ -n "$entry" ]; then
    tap 330 320 360
    tap 600 70 894
    tap 880 "$entry" 700
    tap 920 555 114
  else
    awk -v from="$from" '/^# Play 2/ { exit } $1 ~ /^[0-9]+$/ && $1 < from && $2 != "shot"' docs/demo/two-plays.txt
  fi
}

storm() {
  local step from entry
  IFS=: read -r step from entry <<<"$1"
  prefix "$from" "$entry" >"$work/$step.txt"
  local status=0
  ASAN_OPTIONS=detect_leaks=0 nice "$build_dir/host/bramblo" --headless --input "$work/$step.txt" \
    --monkey "$events" --monkey-from "$from" --seed "$from" --out "$work/$step-shots" \
    --data-dir "$work/$step-data" --pictures-dir "$work/$step-pictures" >"$work/$step.out" 2>"$work/$step.err" ||
    status=$?
  local reports
  reports=$(grep -c -E '^(==[0-9]+==ERROR|.*runtime error:)' "$work/$step.err" || true)
  echo "$step (from frame $from): exit $status, $reports sanitizer reports; $(tail -n 1 "$work/$step.out")"
}

running=0
for step in "${steps[@]}"; do
  storm "$step" &
  running=$((running + 1))
  if [ "$running" -ge "$runs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait
