#!/bin/bash
# The long run of the monkey player: EVENTS random events on the game at phone size for
# each SEED, the seeds side by side (four at a time), each in a fresh folder under
# build/<preset>/monkey/SEED, and the store checked after each. The short run is part of
# the test suite (ctest -L monkey).
#   scripts/monkey.sh [EVENTS] [SEED...]      (default 100000 events, seeds 101 to 105)
#   PRESET=sanitize scripts/monkey.sh ...     (the same under AddressSanitizer and UBSan)
set -u
cd "$(dirname "$0")/.."
events=${1:-100000}
shift || true
seeds=("$@")
[ ${#seeds[@]} -eq 0 ] && seeds=(101 102 103 104 105)
build=build/${PRESET:-release}
for f in "$build/src/app/lirabelle" "$build/tests/monkey/lirabelle-comprobar"; do
  [ -x "$f" ] || { echo "monkey.sh: $f is missing; build the ${PRESET:-release} preset first" >&2; exit 2; }
done
one() {
  local seed=$1
  local started=$SECONDS
  cmake -DLIRABELLE="$PWD/$build/src/app/lirabelle" -DCHECKER="$PWD/$build/tests/monkey/lirabelle-comprobar" \
        -DASSETS="$PWD/$build/assets" -DRULES="$PWD/tests/monkey/reglas.txt" -DWORK="$PWD/$build/monkey/$seed" \
        -DSEED="$seed" -DEVENTS="$events" -P tests/monkey/run_monkey.cmake > "$build/monkey-$seed.txt" 2>&1
  local status=$?
  echo "seed $seed: $events events, $([ $status -eq 0 ] && echo passed || echo FAILED) in $((SECONDS - started)) s"
  [ $status -eq 0 ] || tail -60 "$build/monkey-$seed.txt"
  return $status
}
export -f one
export build events
mkdir -p "$build/monkey"
printf '%s\n' "${seeds[@]}" | xargs -P 4 -I{} bash -c 'one {}'
