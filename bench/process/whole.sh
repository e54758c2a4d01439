#!/usr/bin/env bash
# Whole-process load figures: nestrel-cli info on a generated 100,000-Sim file
# beside two small programs reading the same file, the peer (inih, keeping
# every key and value) and the floor (read the file, find every line end).
# The three run in turn, round after round, and each round gives a ratio of
# the load to each reference; the median of those ratios is reported, so a
# busy spell of the machine weighs on one round, not on one program. Times are
# CPU seconds (user + system) of each process, since on a shared machine the
# wall clock also counts waiting for a core; the wall-clock ratios are shown
# beside them. Peak memory comes from /usr/bin/time -v.
# Usage: bash bench/process/whole.sh [build folder] [rounds] [file]
# (the file is generated when not given).
set -euo pipefail
build=${1:-build}
rounds=${2:-7}
file=${3:-}
cli=$build/src/cli/nestrel-cli
peer=$build/bench/inih_keep
floor=$build/bench/read_lines
gen=$build/tools/nestrel-gen
for p in "$cli" "$peer" "$floor"; do
  [[ -x $p ]] || { echo "missing $p: build first" >&2; exit 2; }
done
[[ -x /usr/bin/time ]] || { echo "missing /usr/bin/time (package time, scripts/deps.sh)" >&2; exit 2; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if [[ -z $file ]]; then
  [[ -x $gen ]] || { echo "missing $gen: build first" >&2; exit 2; }
  file=$out/hood.NBD
  "$gen" --sims 100000 --seed 1 --large-families --many-friends "$file"
fi

# "real cpu" of one run, in seconds.
run_times() {
  local TIMEFORMAT='%3R %3U %3S'
  { time "$@" >/dev/null 2>&1; } 2>&1 | awk '{ printf "%s %.3f\n", $1, $2 + $3 }'
}
cat "$file" >/dev/null  # the file in the page cache for every program alike
for ((r = 0; r < rounds; ++r)); do
  echo "$(run_times "$cli" info "$file") $(run_times "$peer" "$file") $(run_times "$floor" "$file")"
done >"$out/rounds"
/usr/bin/time -v "$cli" info "$file" >/dev/null 2>"$out/time.txt"
rss=$(awk -F: '/Maximum resident/ { print $2 + 0 }' "$out/time.txt")

echo
echo "Whole process, nestrel-cli info on 100,000 Sims ($(stat -c %s "$file") bytes), $rounds rounds:"
awk -v kb="$rss" '
  function median(a, n,   i, j, t) {
    for (i = 2; i <= n; ++i) for (j = i; j > 1 && a[j - 1] > a[j]; --j) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
    return (n % 2) ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  function line(what, r, limit) { printf "  %-58s %7.2f  (target <= %s) %s\n", what, r, limit, (r <= limit ? "met" : "MISSED") }
  { ++n; lr[n] = $1; lc[n] = $2; pr[n] = $3; pc[n] = $4; fr[n] = $5; fc[n] = $6
    rp[n] = $4 > 0 ? $2 / $4 : 0; rf[n] = $6 > 0 ? $2 / $6 : 0
    wp[n] = $3 > 0 ? $1 / $3 : 0; wf[n] = $5 > 0 ? $1 / $5 : 0 }
  END {
    printf "  cpu s (median): load %.3f, inih %.3f, floor %.3f; wall s (median): load %.3f, inih %.3f, floor %.3f\n",
           median(lc, n), median(pc, n), median(fc, n), median(lr, n), median(pr, n), median(fr, n)
    line("load / inih, whole process (cpu, median of rounds)", median(rp, n), 0.5)
    line("load / floor, whole process (cpu, median of rounds)", median(rf, n), 3)
    printf "  %-58s %7.2f\n", "load / inih, whole process (wall, median of rounds)", median(wp, n)
    printf "  %-58s %7.2f\n", "load / floor, whole process (wall, median of rounds)", median(wf, n)
    m = kb / 1024; printf "  %-58s %7.1f  (target <= 150) %s\n", "peak memory of nestrel-cli info, MiB", m, (m <= 150 ? "met" : "MISSED")
  }' "$out/rounds"
