#!/usr/bin/env bash
# Whole-process figures of the website export on a generated 100,000-Sim file: its
# time beside saving the same file (nestrel-cli resave, which reads and writes, so
# the read is taken off both by timing nestrel-cli info too), and its peak memory
# beside loading the file (nestrel-cli info). Targets: website <= 5 x save, peak
# memory <= 2 x load. CPU seconds (user + system); peak memory from /usr/bin/time.
# Usage: bash bench/process/website.sh [build folder] [rounds] [file]
set -euo pipefail
build=${1:-build}
rounds=${2:-3}
file=${3:-}
cli=$build/src/cli/nestrel-cli
gen=$build/tools/nestrel-gen
[[ -x $cli ]] || { echo "missing $cli: build first" >&2; exit 2; }
[[ -x /usr/bin/time ]] || { echo "missing /usr/bin/time (package time, scripts/deps.sh)" >&2; exit 2; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if [[ -z $file ]]; then
  [[ -x $gen ]] || { echo "missing $gen: build first" >&2; exit 2; }
  file=$out/hood.NBD
  "$gen" --sims 100000 --seed 1 --large-families --many-friends "$file"
fi
cat "$file" >/dev/null

# "cpu_seconds peak_kib" of one run.
measure() { /usr/bin/time -f '%U %S %M' "$@" 2>&1 >/dev/null | tail -n 1 | awk '{ printf "%.3f %d\n", $1 + $2, $3 }'; }
for ((r = 0; r < rounds; ++r)); do
  rm -rf "$out/site" "$out/saved.NBD"
  echo "$(measure "$cli" info "$file") $(measure "$cli" resave "$file" "$out/saved.NBD") $(measure "$cli" website "$file" -o "$out/site")"
done >"$out/rounds"
files=$(ls "$out/site" | wc -l)
bytes=$(du -sb "$out/site" | cut -f1)
sort -n -k1 "$out/rounds" | awk -v files="$files" -v bytes="$bytes" '
  { load[NR] = $1; loadMem[NR] = $2; resave[NR] = $3; site[NR] = $5; siteMem[NR] = $6 }
  END {
    m = int((NR + 1) / 2)
    save = resave[m] - load[m]; if (save <= 0) save = 0.001
    web = site[m] - load[m]
    printf "website of 100,000 Sims: %d files, %.1f MiB\n", files, bytes / 1048576
    printf "  load %.2f s, resave %.2f s (save alone %.2f s), website %.2f s (writing alone %.2f s)\n", load[m], resave[m], save, site[m], web
    printf "  website writing / save: %.2f (target <= 5) %s\n", web / save, (web / save <= 5 ? "met" : "MISSED")
    printf "  whole website process / whole resave process: %.2f\n", site[m] / resave[m]
    printf "  peak memory: load %.1f MiB, website %.1f MiB, ratio %.2f (target <= 2) %s\n", loadMem[m] / 1024, siteMem[m] / 1024,
      siteMem[m] / loadMem[m], (siteMem[m] / loadMem[m] <= 2 ? "met" : "MISSED")
  }'
