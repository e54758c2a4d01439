#!/usr/bin/env bash
# Whole-process figure for kinship: nestrel-cli relatives of one Sim on a generated
# 100,000-Sim file beside nestrel-cli info on the same file (a plain load and its
# figures). The Sim is the one whose family reaches furthest back, the one with the
# most ancestors to walk. The two run in turn, round after round; the median of the
# per-round ratios of CPU time (user + system) is reported.
# Usage: bash bench/process/relatives.sh [build folder] [rounds] [file]
set -euo pipefail
build=${1:-build}
rounds=${2:-7}
file=${3:-}
cli=$build/src/cli/nestrel-cli
gen=$build/tools/nestrel-gen
[[ -x $cli ]] || { echo "missing $cli: build first" >&2; exit 2; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if [[ -z $file ]]; then
  [[ -x $gen ]] || { echo "missing $gen: build first" >&2; exit 2; }
  file=$out/hood.NBD
  "$gen" --sims 100000 --seed 1 --large-families --many-friends "$file"
fi
sim=$("$cli" tree "$file" --deepest 2>/dev/null | head -n1)
[[ -n $sim ]] || { echo "no Sim found in $file" >&2; exit 2; }

run_cpu() {
  local TIMEFORMAT='%3U %3S'
  { time "$@" >/dev/null 2>&1; } 2>&1 | awk '{ printf "%.3f\n", $1 + $2 }'
}
cat "$file" >/dev/null  # the file in the page cache for both alike
for ((r = 0; r < rounds; ++r)); do
  echo "$(run_cpu "$cli" info "$file") $(run_cpu "$cli" relatives "$file" "$sim")"
done >"$out/rounds"
count=$("$cli" relatives "$file" "$sim" | wc -l)

echo
echo "Whole process on 100,000 Sims, relatives of $sim ($count relatives), $rounds rounds:"
awk '
  function median(a, n,   i, j, t) {
    for (i = 2; i <= n; ++i) for (j = i; j > 1 && a[j - 1] > a[j]; --j) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
    return (n % 2) ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  { ++n; load[n] = $1; rel[n] = $2; r[n] = $1 > 0 ? $2 / $1 : 0 }
  END {
    printf "  cpu s (median): info %.3f, relatives %.3f\n", median(load, n), median(rel, n)
    x = median(r, n)
    printf "  %-58s %7.2f  (target <= 1.3) %s\n", "relatives / plain load, whole process (cpu, median)", x, (x <= 1.3 ? "met" : "MISSED")
  }' "$out/rounds"
