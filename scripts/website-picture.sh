#!/usr/bin/env bash
# The picture of an exported website as a browser shows it, for the README and the
# help book: the example neighborhood's first family page in headless Chromium.
#   bash scripts/website-picture.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cli=$build/src/cli/nestrel-cli
[[ -x $cli ]] || { echo "missing $cli: build first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cli" website resources/Data/Example.NBD -o "$work/site"
mkdir -p "$work/home"
HOME="$work/home" timeout 120 chromium --headless --no-sandbox --disable-gpu --no-first-run \
  --user-data-dir="$work/profile" --hide-scrollbars --window-size=900,640 \
  --screenshot="$work/shot.png" "file://$work/site/family-1.html" >/dev/null 2>&1
# Few colours are drawn: a palette keeps the picture small.
convert "$work/shot.png" -strip -colors 64 PNG8:docs/website.png
cp docs/website.png resources/help/pictures/website.png
echo "Wrote docs/website.png and resources/help/pictures/website.png"
