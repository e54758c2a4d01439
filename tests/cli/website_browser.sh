#!/usr/bin/env bash
# The exported website as a browser shows it: headless Chromium opens the index and a
# family page from the disk (no server, scripts of the pages could not run anyway), and
# the rendered pages hold the families' names; each also makes a screenshot.
source "$2/tests/cli/fixtures/testlib.bash"
browser=$(command -v chromium || command -v chromium-browser || true)
[[ -n $browser ]] || fail "chromium is not installed (scripts/deps.sh)"
command -v identify >/dev/null || fail "imagemagick is not installed (scripts/deps.sh)"

expect_rc 0 "$cli" website "$src/resources/Data/Example.NBD" -o "$work/site"
# Chromium wants a home and a profile it may write.
mkdir -p "$work/home"
chrome() {
  HOME="$work/home" timeout 90 "$browser" --headless --no-sandbox --disable-gpu --no-first-run \
    --user-data-dir="$work/profile" --hide-scrollbars "$@" 2>>"$work/chromium.log"
}
page_of() { grep -o '<a href="family-[0-9]*\.html">[^<]*</a>' "$work/site/index.html" | sed -n "${1}p"; }
first=$(page_of 1)
family_page=$(sed -E 's/<a href="([^"]*)".*/\1/' <<<"$first")
family_name=$(sed -E 's/.*>([^<]*)<\/a>/\1/' <<<"$first")
[[ -n $family_page && -n $family_name ]] || fail "no family on the index"

for page in index.html "$family_page"; do
  chrome --dump-dom "file://$work/site/$page" >"$work/dom.html" || fail "chromium could not open $page: $(tail -c 800 "$work/chromium.log")"
  # The rendered document, not only the file, names the family.
  grep -q "$family_name" "$work/dom.html" || fail "the rendered $page does not show $family_name"
  chrome --window-size=1000,800 --screenshot="$work/shot.png" "file://$work/site/$page" >/dev/null ||
    fail "no screenshot of $page: $(tail -c 800 "$work/chromium.log")"
  [[ $(identify -format '%w x %h' "$work/shot.png") == "1000 x 800" ]] || fail "screenshot of $page has the wrong size"
  # A page that rendered is not one colour.
  colours=$(identify -format "%k" "$work/shot.png")
  ((colours > 20)) || fail "the screenshot of $page is blank ($colours colours)"
done
# Every family of the index appears in the rendered index.
chrome --dump-dom "file://$work/site/index.html" >"$work/dom.html"
while IFS= read -r name; do
  grep -qF "$name" "$work/dom.html" || fail "the rendered index misses $name"
done < <(grep -o '<a href="family-[0-9]*\.html">[^<]*</a>' "$work/site/index.html" | sed -E 's/.*>([^<]*)<\/a>/\1/')
exit 0
