#!/usr/bin/env bash
# Runs every file reader's libFuzzer target (those of this folder, the particle and the skeleton
# readers') for MINUTES each, at most 6 at once and at low priority, each from a corpus of its seed
# files; prints the inputs tried and the outcome per reader.
#
# usage: tests/fuzz/readers/run_fuzzers.sh FUZZ_BUILD_DIR [MINUTES] [READER...]
set -euo pipefail
cd "$(dirname "$0")/../../.."

build_dir=$1
minutes=${2:-10}
shift $(($# < 2 ? $# : 2))
readers=("$@")
[ ${#readers[@]} -gt 0 ] ||
  readers=(tables layouts atlas_plists png settings input_scripts fonts armatures particles skeleton)
work=${BRAMBLO_FUZZ_WORK:-/tmp/bramblo-reader-fuzz}
mkdir -p "$work"

# The target of a reader; the particle and skeleton targets take their seeds from the corpus.
fuzzer_of() {
  case $1 in
    particles)
      cp -n tests/fixtures/particles/*.plist "$work/$1-corpus/"
      echo "$build_dir/tests/engine/particles/engine_particles_fuzzer" ;;
    skeleton)
      cp -n tests/fixtures/skeleton/*.json tests/fixtures/skeleton/*.skel tests/fixtures/skeleton/*.atlas "$work/$1-corpus/"
      echo "$build_dir/tests/engine/skeleton/engine_skeleton_fuzzer" ;;
    *) echo "$build_dir/tests/fuzz/readers/${1}_fuzzer" ;;
  esac
}

fuzz() {
  local reader=$1
  local status=0
  local fuzzer
  fuzzer=$(fuzzer_of "$reader")
  BRAMBLO_FUZZ_SEED_DIR="$work/$reader-corpus" ASAN_OPTIONS=detect_leaks=0 nice \
    "$fuzzer" -max_total_time=$((minutes * 60)) -max_len=16384 \
    -artifact_prefix="$work/$reader-" -print_final_stats=1 "$work/$reader-corpus" >"$work/$reader.log" 2>&1 ||
    status=$?
  local runs
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/$reader.log" | grep -o '[0-9]*$' || echo "?")
  echo "$reader: $runs inputs in $minutes minutes, exit $status (log $work/$reader.log)"
}

running=0
for reader in "${readers[@]}"; do
  mkdir -p "$work/$reader-corpus"
  fuzz "$reader" &
  running=$((running + 1))
  if [ "$running" -ge 6 ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait
