#!/usr/bin/env bash
# website writes the neighborhood as static pages: valid HTML5 (tidy), every link and
# picture inside the folder, hostile names shown as text, an existing folder only with
# --overwrite, and a failure that leaves nothing behind.
source "$2/tests/cli/fixtures/testlib.bash"
source "$2/tests/cli/fixtures/sitecheck.bash"
example=$src/resources/Data/Example.NBD

expect_rc 0 "$cli" website "$example" -o "$work/site"
check_site "$work/site"
# A page per family, linked from the index with its member count.
families=$(grep -c '^\[' "$example")
[[ $(ls "$work/site"/family-*.html | wc -l) == $((families - 1)) ]] || fail "family pages: $(ls "$work/site")"
grep -q '<html lang="en">' "$work/site/index.html" || fail "no language on the index"
grep -qE '<a href="family-[0-9]+\.html">[^<]+</a></td><td class="number">[0-9]+</td>' "$work/site/index.html" ||
  fail "families not listed with their member count"
[[ $(grep -c '<img src="chart-' "$work/site/index.html") == 11 ]] || fail "statistics charts missing on the index"
ls "$work/site"/family-*-ancestors.svg >/dev/null 2>&1 || fail "no ancestor chart"
ls "$work/site"/family-*-descendants.svg >/dev/null 2>&1 || fail "no descendant chart"
grep -q 'target="_top"' "$work/site"/family-*-ancestors.svg || fail "chart names are not links"
# Every Sim of the neighborhood has an entry in the Sim index.
sims=$(grep -c '^Name[0-9]*=' "$example")
[[ $(grep -c '^<tr><td><a href="family-' "$work/site/sims.html") == "$sims" ]] || fail "Sim index is not complete"
[[ -z $(ls -A "$work" | grep nestrel-tmp) ]] || fail "a staging folder was left"

# Hostile names: shown as typed, never markup.
expect_rc 0 "$cli" "${inst[@]}" website "$fixtures/hostile.NBD" -o "$work/hostile"
check_site "$work/hostile"
grep -qi '<script' "$work/hostile"/*.html "$work/hostile"/*.svg && fail "a name became a script"
grep -qi '<b>bold' "$work/hostile"/*.html && fail "a name became markup"
grep -qi '<img src=x' "$work/hostile"/*.html && fail "a typed parent became an image"
grep -q '&lt;script&gt;alert(1)&lt;/script&gt;' "$work/hostile/index.html" || fail "the family name is not shown as text"
grep -q '<h2>&quot;&amp; &lt;script&gt;alert(1)&lt;/script&gt;</h2>' "$work/hostile/family-1.html" ||
  fail "the Sim name is not shown as text: $(grep '<h2>' "$work/hostile/family-1.html")"
grep -q 'O&apos;Neil &amp; &quot;Sons&quot;' "$work/hostile/sims.html" || fail "quotes in a family name not escaped"

# An existing folder is written into only when asked.
before=$(sha256sum "$work/site/index.html")
expect_rc 2 "$cli" website "$example" -o "$work/site"
grep -q -- '--overwrite' "$work/err" || fail "no hint at --overwrite: $(cat "$work/err")"
[[ $(sha256sum "$work/site/index.html") == "$before" ]] || fail "the refused export changed the site"
echo keep >"$work/site/notes.txt"
expect_rc 0 "$cli" "${inst[@]}" website "$fixtures/hostile.NBD" -o "$work/site" --overwrite
grep -q 'alert' "$work/site/index.html" || fail "the site was not rewritten"
[[ -f $work/site/notes.txt ]] || fail "a file of the player's was removed"

# Failures are reported and leave nothing behind.
expect_rc 2 "$cli" website "$example" -o "$work/nowhere/site"
[[ -s $work/err ]] || fail "no message for a missing parent folder"
[[ ! -e $work/nowhere ]] || fail "a folder was made"
: >"$work/plain"
expect_rc 2 "$cli" website "$example" -o "$work/plain" --overwrite
grep -q "$work/plain" "$work/err" || fail "a file as the target was not refused: $(cat "$work/err")"

# Under a German desktop the pages are German.
locale_dir=$(dirname "$cli")/../../locale
if [[ -f $locale_dir/de/LC_MESSAGES/nestrel.mo ]]; then
  expect_rc 0 env LANG=de_DE.UTF-8 LC_ALL= LC_MESSAGES= LANGUAGE=de NESTREL_LOCALE_DIR="$locale_dir" \
    "$cli" website "$example" -o "$work/de"
  grep -q '<html lang="de">' "$work/de/index.html" || fail "German pages without lang=de"
  grep -q 'Alle Sims' "$work/de/index.html" || fail "German pages not translated"
  check_site "$work/de"
fi
exit 0
