#!/usr/bin/env bash
# Under a German desktop the tool's help and messages are German, while the rows it
# prints for other programs (names, life stages, statuses) stay as they are.
source "$2/tests/cli/fixtures/testlib.bash"
locale_dir=$(dirname "$cli")/../../locale
[[ -f $locale_dir/de/LC_MESSAGES/nestrel.mo ]] || { echo "no German catalogue built"; exit 77; }
de=(env LANG=de_DE.UTF-8 LC_ALL= LC_MESSAGES= LANGUAGE=de NESTREL_LOCALE_DIR="$locale_dir")
small=$fixtures/small.NBD

expect_rc 0 "${de[@]}" "$cli" --help
grep -q 'Installationsordner' "$work/out" || fail "help not German: $(head -c 400 "$work/out")"
expect_rc 2 "${de[@]}" "$cli" "${inst[@]}" search "$small" ""
grep -q 'Geben Sie den gesuchten Vornamen an' "$work/err" || fail "message not German: $(cat "$work/err")"
expect_rc 0 "${de[@]}" "$cli" "${inst[@]}" find "$small" "ann lee"
[[ $(cat "$work/out") == $'Ann Lee\tLee\tAdult' ]] || fail "report rows translated: $(cat "$work/out")"
expect_rc 0 "${de[@]}" "$cli" "${inst[@]}" pairs "$small" --age adult
[[ $(tail -n1 "$work/out") == $'Ann Lee\tBob Lee\tMarried' ]] || fail "statuses translated: $(cat "$work/out")"
# English and C stay English.
expect_rc 2 env LANG=C LC_ALL= LANGUAGE=de NESTREL_LOCALE_DIR="$locale_dir" "$cli" "${inst[@]}" search "$small" ""
grep -q 'Give the first name' "$work/err" || fail "C locale translated: $(cat "$work/err")"
