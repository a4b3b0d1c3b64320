#!/usr/bin/env bash
# Headless frames per second and peak memory of the bramblo program, with every frame drawn and
# with only the pictured frames drawn: the title, Start, and the scene behind it.
#
# usage: bench/headless/frame_rate.sh [BUILD_DIR] [FRAMES]
set -euo pipefail
cd "$(dirname "$0")/../.."

build_dir=${1:-build}
frames=${2:-3000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '330 down 320 360\n332 up 320 360\n' >"$work/input.txt"

run() {
  local label=$1
  shift
  local start end
  start=$(date +%s.%N)
  /usr/bin/time -f '%M' -o "$work/rss" "$build_dir/host/bramblo" --headless --frames "$frames" \
    --input "$work/input.txt" --screenshot-every "$frames" --out "$work/shots" \
    --data-dir "$work/data" "$@" >/dev/null 2>&1
  end=$(date +%s.%N)
  awk -v label="$label" -v frames="$frames" -v start="$start" -v end="$end" -v kb="$(cat "$work/rss")" \
    'BEGIN { printf "%-22s %6d frames  %7.1f frames/s  peak RSS %5.0f MB\n", label, frames,
             frames / (end - start), kb / 1024 }'
}

run "every frame drawn" --draw-every-frame
run "pictured frames drawn"
