#!/usr/bin/env bash
# Files nobody should trust: control characters in names are shown escaped,
# check names parent cycles and what the reader cannot keep without false
# alarms, pipes and devices are refused at once, errors say things once, and
# a chain of thousands of generations prints as it goes and is refused as a
# PNG before it is laid out.
source "$2/tests/cli/fixtures/testlib.bash"

# member INDEX FIRST [extra lines...]: one member's lines in the family being written.
nbd() { printf '%s\r\n' "$@"; }
member() {
  local i=$1 first=$2; shift 2
  nbd "Name$i=$first" "Sign$i=64" "Status$i=3" "Gender$i=0" "Age$i=1" "Career$i=-2" "Level$i=0" "$@"
}

# Names holding ESC sequences, CR and DEL; Edna and Walter are each other's parents;
# Ida is her own mother; a huge friend count comes before an ordinary member; the
# family count is one lower than its members.
esc=$'\e'
del=$'\x7f'
{
  nbd '[settings]' 'CareerVers=1.0'
  nbd '[Smith]' 'NumMembers=3'
  member 0 Edna 'MomLiv0=1' 'Mom0=Walter Smith'
  member 1 Walter 'DadLiv1=1' 'Dad1=Edna Smith'
  member 2 "Eve${esc}]0;owned${esc}\\" 'FriendCount2=2000000000'
  member 3 Ida 'MomLiv3=1' 'Mom3=Ida Smith' 'FriendCount3=1' 'F30=Edna Smith'
  nbd "[Bad${del}Name]" 'NumMembers=1'
  member 0 "Zed${esc}[2J"
} >"$work/odd.NBD"

expect_rc 1 "$cli" "${inst[@]}" check "$work/odd.NBD"
expected=(
  'parent cycle: "Edna Smith" -> "Walter Smith" -> "Edna Smith"'
  '"Ida Smith" is their own parent'
  'member 2 "Eve\x1b]0;owned\x1b\\": the name holds control characters'
  'FriendCount2=2000000000 is more than the lines of the family'
  'family "Bad\x7fName": the name holds control characters'
  'member 0 "Zed\x1b[2J": the name holds control characters'
  'NumMembers=3 but 4 members have a name; all of them are read'
)
for line in "${expected[@]}"; do
  grep -qF -- "$line" "$work/out" || fail "check misses: $line; got: $(cat "$work/out")"
done
[[ $(wc -l <"$work/out") == "${#expected[@]}" ]] || fail "check reports more than the faults: $(cat "$work/out")"
grep -q "$esc" "$work/out" && fail "check printed a raw escape byte"

# Text output shows control characters instead of sending them to the terminal.
for command in "tree Ida\ Smith" "family-data" "sim Eve*" "homeless"; do
  case $command in
    tree*) args=(tree "$work/odd.NBD" "Edna Smith") ;;
    family-data) args=(family-data "$work/odd.NBD") ;;
    sim*) args=(sim "$work/odd.NBD" "Ida Smith") ;;
    homeless) continue ;;
  esac
  "$cli" "${inst[@]}" "${args[@]}" >"$work/out" 2>"$work/err"
  LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f\x7f]' "$work/out" && fail "${args[0]} printed control bytes: $(cat -v "$work/out")"
done
"$cli" "${inst[@]}" family-data "$work/odd.NBD" >"$work/out" 2>&1
grep -qF 'Eve\x1b]0;owned\x1b\\' "$work/out" || fail "family-data does not show the escaped name: $(cat -v "$work/out")"

# A pipe nobody writes to and an endless device end at once with the reason.
mkfifo "$work/pipe.NBD"
for input in "$work/pipe.NBD" /dev/zero; do
  expect_rc 2 timeout 60 "$cli" "${inst[@]}" info "$input"
  grep -qF "$input is not a regular file" "$work/err" || fail "$input: $(cat "$work/err")"
  expect_rc 2 timeout 60 "$cli" "${inst[@]}" check "$input"
  grep -qF "$input is not a regular file" "$work/err" || fail "check $input: $(cat "$work/err")"
done

# A failed write names the file and the reason once.
expect_rc 2 "$cli" "${inst[@]}" resave "$fixtures/small.NBD" "$work/nowhere/x.NBD"
[[ $(grep -o "$work/nowhere/x.NBD" "$work/err" | wc -l) == 1 ]] || fail "resave error: $(cat "$work/err")"

# A chain of 1500 generations: each Sim the mother of the next.
{
  nbd '[settings]' 'CareerVers=1.0' '[Line]' 'NumMembers=1500'
  for ((i = 0; i < 1500; i++)); do
    if ((i > 0)); then member $i "G$i" "MomLiv$i=1" "Mom$i=G$((i - 1)) Line"; else member 0 G0; fi
  done
} >"$work/chain.NBD"
expect_rc 0 "$cli" "${inst[@]}" tree "$work/chain.NBD" "G1499 Line"
[[ $(wc -l <"$work/out") == 1500 ]] || fail "ancestor chart of the chain: $(wc -l <"$work/out") lines"
[[ $(tail -1 "$work/out") == "$(printf '%*s' 2998 '')Mother: G0 Line" ]] || fail "deepest line: $(tail -1 "$work/out" | head -c 100)"
expect_rc 2 "$cli" "${inst[@]}" tree --descendants "$work/chain.NBD" "G0 Line" --png "$work/chain.png"
grep -qF "its 1500 generations, with up to 1 names on one, need at least" "$work/err" || fail "png: $(cat "$work/err")"
[[ -e $work/chain.png ]] && fail "a PNG was written"
echo "$name: ok"
