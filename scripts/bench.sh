#!/usr/bin/env bash
# Builds the release preset's benchmarks where needed, runs every benchmark program of
# bench/ one at a time with JSON output, and prints one table of the figures of
# bench/objetivos.txt against their baselines and aims (scripts/bench_tabla.py).
#
#   scripts/bench.sh [--readme] [--repetitions N] [--only bench_a,bench_b] [--skip bench_c]
#
# --readme rewrites the table in README.md between its markers, with the machine above it.
# A program that opens a window runs under xvfb-run with software OpenGL. The reports and
# each program's own printed tables stay in build/release/bench/results.
set -euo pipefail
cd "$(dirname "$0")/.."

readme=0
repetitions=3
only=""
skip=""
while [ $# -gt 0 ]; do
  case "$1" in
    --readme) readme=1 ;;
    --repetitions) repetitions="$2"; shift ;;
    --only) only=",$2,"; shift ;;
    --skip) skip=",$2,"; shift ;;
    -h|--help) sed -n '2,11p' "$0"; exit 0 ;;
    *) echo "bench.sh: unknown option '$1' (see --help)" >&2; exit 2 ;;
  esac
  shift
done

# The programs that need a display (they open the game's window).
display_programs=",bench_ventana,"

build=build/release
results="$build/bench/results"
cmake --preset release >/dev/null

programs=()
left_out=()
for src in bench/bench_*.cpp; do
  name=$(basename "$src" .cpp)
  if [ -n "$only" ] && [[ "$only" != *",$name,"* ]]; then left_out+=("$name"); continue; fi
  if [[ "$skip" == *",$name,"* ]]; then left_out+=("$name"); continue; fi
  programs+=("$name")
done
if [ ${#programs[@]} -eq 0 ]; then
  echo "bench.sh: no benchmark program chosen" >&2
  exit 2
fi

# Only the programs the build makes by default (bench_art needs the art generator).
default_targets=$(ninja -C "$build" -t query bench/all | sed -n '/input:/,/outputs:/s/^ *bench\/\(bench_[A-Za-z0-9_]*\)$/\1/p')
targets=()
for p in "${programs[@]}"; do
  if grep -qx "$p" <<<"$default_targets"; then targets+=("$p"); fi
done
if [ ${#targets[@]} -gt 0 ]; then
  cmake --build --preset release -j 4 --target "${targets[@]}" | tail -3
fi

rm -rf "$results"
mkdir -p "$results"
for p in "${programs[@]}"; do
  exe="$build/bench/$p"
  if [ ! -x "$exe" ]; then
    echo "bench.sh: $p is not built here; its figures show as not run" >&2
    left_out+=("$p")
    continue
  fi
  run=("$exe")
  if [[ "$display_programs" == *",$p,"* ]]; then
    run=(xvfb-run -a env LIBGL_ALWAYS_SOFTWARE=1 "$exe")
  fi
  echo "bench.sh: running $p" >&2
  if ! "${run[@]}" --benchmark_repetitions="$repetitions" --benchmark_out="$results/$p.json" \
      --benchmark_out_format=json >"$results/$p.txt" 2>&1; then
    echo "bench.sh: $p failed (see $results/$p.txt)" >&2
  fi
done

table=(python3 scripts/bench_tabla.py --aims bench/objetivos.txt --json "$results" --build "$build"
  --left-out "${left_out[*]:-}")
if [ "$readme" -eq 1 ]; then table+=(--readme README.md); fi
"${table[@]}"
