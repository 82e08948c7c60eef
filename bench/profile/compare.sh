#!/usr/bin/env bash
# Times our profile writer and reader against BinaryFormatter on Mono, same profiles,
# same run, and prints how many times faster ours is.
#   bench/profile/compare.sh [BUILD_DIR]     (default build/release; build it first)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
build="${1:-build/release}"
bench="$build/bench/profile/profile_bench"
timing="$build/bench/profile/bf_timing.exe"
for f in "$bench" "$timing"; do
  [ -e "$f" ] || { echo "missing $f: cmake --preset release && cmake --build --preset release" >&2; exit 1; }
done

ours="$(mktemp)"
trap 'rm -f "$ours"' EXIT
# Both sides report the median of five rounds of half a second: a busy machine (other
# builds) skews a single round by up to a factor of two.
"$bench" --benchmark_format=csv --benchmark_min_time=0.5 --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true 2>/dev/null > "$ours"
mono "$timing" 0.5 5 | while read -r shape bytes bf_write bf_read; do
  # CSV: name,iterations,real_time,cpu_time,time_unit,...; times in microseconds here.
  our_write=$(awk -F, -v n="\"Serialize/${shape}_median\"" '$1 == n {print $3 * 1000}' "$ours")
  our_read=$(awk -F, -v n="\"Parse/${shape}_median\"" '$1 == n {print $3 * 1000}' "$ours")
  awk -v s="$shape" -v b="$bytes" -v bw="$bf_write" -v br="$bf_read" -v ow="$our_write" -v pr="$our_read" 'BEGIN {
    printf "%-6s %7d bytes  serialize: ours %10.0f ns, BinaryFormatter %11.0f ns, %5.1fx  " \
           "parse: ours %10.0f ns, BinaryFormatter %11.0f ns, %5.1fx\n", s, b, ow, bw, bw / ow, pr, br, br / pr }'
done
