#!/usr/bin/env bash
# stats prints the statistics as tables and as one CSV table, and writes each chart as
# an SVG picture that is well-formed XML with no two texts on top of each other.
source "$2/tests/cli/fixtures/testlib.bash"

expect_rc 0 "$cli" "${inst[@]}" stats "$fixtures/small.NBD"
# Blank lines part the tables; the overview comes first with families apart.
[[ $(head -n 5 "$work/out") == $'Count\tNumber\nFamilies\t1\nHomeless families\t1\nSims in families\t3\nSims in homeless families\t2' ]] ||
  fail "overview: $(head -n 5 "$work/out")"
table() { awk -v RS= -v want="$1" 'index($0, want "\t") == 1' "$work/out"; }
[[ $(table "Life Stage") == $'Life Stage\tNumber\tShare\nChild\t1\t20.0%\nTeen\t1\t20.0%\nAdult\t2\t40.0%\nElder\t1\t20.0%' ]] ||
  fail "life stages: $(table "Life Stage")"
[[ $(table "Career") == $'Career\tNumber\tShare\nSchool\t2\t40.0%\nAthletic\t1\t20.0%\nBusiness\t1\t20.0%\nCulinary\t1\t20.0%' ]] ||
  fail "careers: $(table "Career")"
[[ $(table "Generations of Parents") == $'Generations of Parents\tNumber\tShare\n0\t2\t40.0%\n1\t2\t40.0%\n2\t1\t20.0%' ]] ||
  fail "generations: $(table "Generations of Parents")"
[[ $(awk -v RS= 'END { print NR }' "$work/out") == 12 ]] || fail "not twelve tables"

# One CSV table: a header, every bar a row of four cells, lines ended by CR LF.
expect_rc 0 "$cli" "${inst[@]}" stats "$fixtures/small.NBD" --csv
[[ $(head -n 1 "$work/out") == $'Chart,Bar,Number,Share\r' ]] || fail "CSV header: $(head -n 1 "$work/out")"
grep -qx $'gender,Female,3,60.0%\r' "$work/out" || fail "no Female row in the CSV"
grep -qx $'overview,Homeless families,1,\r' "$work/out" || fail "no homeless row in the CSV"
bad=$(tr -d '\r' <"$work/out" | awk -F, 'NF != 4')
[[ -z $bad ]] || fail "rows without four cells: $bad"

# The pictures: one per chart, well-formed, texts apart (x, width and y of each text;
# every text is one line high).
expect_rc 0 "$cli" "${inst[@]}" stats "$fixtures/small.NBD" --svg "$work/charts"
[[ $(ls "$work/charts" | wc -l) == 11 ]] || fail "charts written: $(ls "$work/charts")"
for svg in "$work/charts"/*.svg; do
  xmllint --noout "$svg" || fail "$svg is not well-formed"
  overlaps=$(sed -n 's/^<text x="\([0-9]*\)" y="\([0-9]*\)" textLength="\([0-9]*\)".*/\1 \2 \3/p' "$svg" |
    awk '{ x[NR] = $1; y[NR] = $2; w[NR] = $3 }
         END { for (i = 1; i <= NR; i++) for (j = i + 1; j <= NR; j++)
                 if (x[i] < x[j] + w[j] && x[j] < x[i] + w[i] && y[i] < y[j] + 19 && y[j] < y[i] + 19) print i, j
               if (NR < 3) print "too few texts:", NR }')
  [[ -z $overlaps ]] || fail "$(basename "$svg"): $overlaps"
done
grep -q '>Culinary</text>' "$work/charts/career.svg" || fail "career chart without Culinary"

# Failures are reported and leave nothing behind.
expect_rc 2 "$cli" "${inst[@]}" stats "$work/missing.NBD"
[[ -s $work/err ]] || fail "no message for a missing file"
expect_rc 2 "$cli" "${inst[@]}" stats "$fixtures/small.NBD" --svg "$work/nowhere/charts"
grep -q "$work/nowhere/charts" "$work/err" || fail "unwritable folder not named: $(cat "$work/err")"
[[ ! -e $work/nowhere ]] || fail "a folder was made"
exit 0
