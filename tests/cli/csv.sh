#!/usr/bin/env bash
# --csv prints a report's table as CSV with a header line; read back by Python's csv
# reader it gives the same cells as the tab-separated rows, names with commas and
# quotes included; without --csv the output stays as scripts know it.
source "$2/tests/cli/fixtures/testlib.bash"
example=$2/resources/Data/Example.NBD

# Cells of a CSV file, one row a line, cells joined by tabs (no cell holds a tab).
read_csv() {
  python3 -c 'import csv, sys
for row in csv.reader(open(sys.argv[1], newline="", encoding="utf-8")):
    print("\t".join(row))' "$1"
}

check_same() {  # header, then the command's arguments
  local header=$1; shift
  expect_rc 0 "$cli" "${inst[@]}" "$@"
  cp "$work/out" "$work/tabs"
  expect_rc 0 "$cli" "${inst[@]}" --csv "$@"
  [[ $(head -c 300 "$work/out" | grep -c $'\r$') -gt 0 ]] || fail "$1: CSV lines end in CR LF"
  read_csv "$work/out" > "$work/parsed" || fail "$1: not CSV"
  [[ $(head -n1 "$work/parsed") == "$header" ]] || fail "$1 header: $(head -n1 "$work/parsed")"
  diff <(tail -n +2 "$work/parsed") "$work/tabs" > /dev/null || fail "$1: CSV cells differ from the rows: $(diff <(tail -n +2 "$work/parsed") "$work/tabs" | head)"
  [[ -s $work/tabs ]] || fail "$1: no rows to compare"
}

check_same $'Name\tAge' groups "$example" --type townie
check_same $'Female\tMale\tChemistry' matches "$example" --age adult
check_same $'Name\tHours' available "$example" --hour 13
check_same $'Aspiration\tSims' aspirations "$example"
check_same $'Career\tSkills' careers
check_same $'Name\tFamily\tLife stage' find "$example" ar

# A name a spreadsheet would split without quoting.
sed 's/^Name0=Ann\r$/Name0=Ann "Nan", Jr.\r/' "$fixtures/small.NBD" > "$work/awkward.NBD"
grep -q 'Ann "Nan", Jr.' "$work/awkward.NBD" || fail "fixture: Ann not renamed"
expect_rc 0 "$cli" "${inst[@]}" --csv members "$work/awkward.NBD" Lee
read_csv "$work/out" > "$work/parsed"
grep -qx $'Ann "Nan", Jr. Lee\tAdult\tBob Lee' "$work/parsed" || fail "awkward name: $(cat "$work/parsed")"
grep -q '"Ann ""Nan"", Jr. Lee"' "$work/out" || fail "quoting: $(cat "$work/out")"

# The pairs as the matchmaker's pair list saves them; without --csv, all three lists.
expect_rc 0 "$cli" "${inst[@]}" --csv pairs "$example"
read_csv "$work/out" > "$work/parsed"
[[ $(head -n1 "$work/parsed") == $'Female\tMale\tStatus' ]] || fail "pairs header: $(head -n1 "$work/parsed")"
grep -q $'\tMatched up$' "$work/parsed" || fail "pairs rows: $(cat "$work/parsed")"
expect_rc 0 "$cli" "${inst[@]}" pairs "$example"
grep -qx 'Females:' "$work/out" || fail "pairs without --csv: $(head -n3 "$work/out")"


# A name holding a terminal's escape sequence is shown, never sent to the terminal.
sed $'s/^Name0=Ann\r$/Name0=Ann\x1b[2J\r/' "$fixtures/small.NBD" > "$work/escape.NBD"
grep -q $'\x1b' "$work/escape.NBD" || fail "fixture: no escape character"
for command in "members $work/escape.NBD Lee" "find $work/escape.NBD ann" "groups $work/escape.NBD --type townie"; do
  # shellcheck disable=SC2086
  "$cli" "${inst[@]}" $command > "$work/out" 2>/dev/null
  ! grep -q $'\x1b' "$work/out" || fail "$command sent an escape character to the terminal"
done
