#!/usr/bin/env bash
# relation names what the second Sim is to the first, with every further relation and
# the nearest common ancestors; relatives lists a Sim's relatives closest first.
source "$2/tests/cli/fixtures/testlib.bash"
hood=$fixtures/kinship.NBD

relation_is() {  # relation_is A B EXPECTED-OUTPUT
  expect_rc 0 "$cli" "${inst[@]}" relation "$hood" "$1" "$2"
  [[ $(cat "$work/out") == "$3" ]] || fail "relation $1 / $2: $(cat "$work/out")"
}
relation_is "Ida Vale" "Lena Vale" $'Lena Vale is Ida Vale\'s first cousin.\nNearest common ancestors (first cousin): Eve Vale, Adam Vale'
relation_is "Zed Vale" "Lena Vale" $'Lena Vale is Zed Vale\'s mother.\nLena Vale is also Zed Vale\'s first cousin once removed.\nNearest common ancestors (mother): Lena Vale\nNearest common ancestors (first cousin once removed): Eve Vale, Adam Vale'
relation_is "Bea Vale" "Dora Vale" $'Dora Vale is Bea Vale\'s half-sister.\nNearest common ancestors (half-sister): Adam Vale'
# Typed-in mothers are one person per name.
relation_is "Uma Vale" "Val Vale" $'Val Vale is Uma Vale\'s brother.\nNearest common ancestors (brother): Ruth Calloway'
relation_is "Kim Vale" "Adam Vale" $'Adam Vale is Kim Vale\'s father-in-law.\nRelated through (father-in-law): Carl Vale'
relation_is "Lena Vale" "Kim Vale" $'Kim Vale is Lena Vale\'s mother.\nNearest common ancestors (mother): Kim Vale'
relation_is "Ida Vale" "Kim Vale" 'Kim Vale and Ida Vale are not related.'

# The example neighborhood's family.
expect_rc 0 "$cli" "${inst[@]}" relation "$src/resources/Data/Example.NBD" "Daniel Hartwell" "Lily Hartwell"
[[ $(head -n1 "$work/out") == "Lily Hartwell is Daniel Hartwell's daughter." ]] || fail "example: $(cat "$work/out")"

expect_rc 2 "$cli" "${inst[@]}" relation "$hood" "Ida Vale" "Nobody Here"
grep -q 'No Sim named "Nobody Here"' "$work/err" || fail "unknown Sim message: $(cat "$work/err")"
[[ ! -s $work/out ]] || fail "output for an unknown Sim: $(cat "$work/out")"

expect_rc 0 "$cli" "${inst[@]}" relatives "$hood" "Ida Vale" --within 0
expected=$'Bea Vale\tmother\nJack Vale\tbrother\nAdam Vale\tgrandfather\nEve Vale\tgrandmother\nZed Vale\tnephew\nCarl Vale\tuncle\nDora Vale\taunt'
[[ $(cat "$work/out") == "$expected" ]] || fail "relatives within 0: $(cat "$work/out")"
expect_rc 0 "$cli" "${inst[@]}" relatives "$hood" "Ida Vale"
grep -qx $'Lena Vale\tfirst cousin' "$work/out" || fail "relatives: no first cousin: $(cat "$work/out")"
grep -qx $'Zed Vale\tnephew; first cousin once removed' "$work/out" || fail "relatives: Zed: $(cat "$work/out")"
expect_rc 2 "$cli" "${inst[@]}" relatives "$hood" "Ida Vale" --within -1
expect_rc 2 "$cli" "${inst[@]}" relatives "$hood" "Nobody Here"
