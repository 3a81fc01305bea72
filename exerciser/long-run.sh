#!/usr/bin/env bash
# The exerciser's long run, for use before a release: every program built so far, ACTIONS actions
# per program, once per seed, the seeds in parallel, under the sanitizers.
#   exerciser/long-run.sh [ACTIONS] [SEED ...]
# Defaults: 100000 actions, seeds 1 to 5 and one taken from the clock. BUILD names the build folder
# (default build-test, the one test.sh makes). Division by zero and invalid floating-point
# operations are trapped; FP_TRAPS=0 leaves them untrapped. Each seed's log is kept in $BUILD/exerciser-long/;
# a failure's log holds the seed, the last actions and the command that replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
actions=${1:-100000}
shift || true
seeds=("$@")
if [ ${#seeds[@]} -eq 0 ]; then seeds=(1 2 3 4 5 $(( $(date +%s) % 1000000000 ))); fi
build=${BUILD:-build-test}
traps=--fp-traps
if [ "${FP_TRAPS:-1}" = 0 ]; then traps=; fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DOMBRELLE_SANITIZE=ON -DOMBRELLE_TESTS=ON >/dev/null
cmake --build "$build" --target exerciser >/dev/null

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
logs="$build/exerciser-long"
mkdir -p "$logs"
echo "long run: $actions actions per program, seeds ${seeds[*]} ${traps}; logs in $logs"
pids=()
for seed in "${seeds[@]}"; do
  "$build/exerciser/exerciser" --program all --seed "$seed" --actions "$actions" $traps >"$logs/seed-$seed.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!seeds[@]}"; do
  if wait "${pids[$i]}"; then
    echo "seed ${seeds[$i]}: passed"
  else
    failed=1
    echo "seed ${seeds[$i]}: FAILED (log: $logs/seed-${seeds[$i]}.log)"
    grep -A3 "=== exerciser FAILURE" "$logs/seed-${seeds[$i]}.log" || tail -20 "$logs/seed-${seeds[$i]}.log"
    grep "replay" "$logs/seed-${seeds[$i]}.log" || true
  fi
done
grep -h "actions in\|never clicked\|never reachable" "$logs"/seed-*.log || true
exit $failed
