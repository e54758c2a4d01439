#!/usr/bin/env bash
# resave, gedcom and dump draw a progress bar on standard error only when it is a
# terminal and the file is large: redirected, they add nothing to it.
source "$2/tests/cli/fixtures/testlib.bash"

# About 6 MB: 40000 families of one Sim, each a friend of the next.
awk 'BEGIN {
  printf "[settings]\r\nCareerVers=1.0\r\n"
  for (i = 0; i < 40000; i++) {
    printf "[Family%d]\r\nNumMembers=1\r\nName0=Ann\r\nSign0=64\r\nStatus0=3\r\nGender0=0\r\nAge0=3\r\n", i
    printf "FriendCount0=1\r\nF00=Ann Family%d\r\n\r\r\n", (i + 1) % 40000
  }
}' >"$work/big.NBD"
size=$(stat -c %s "$work/big.NBD")
(( size >= 4 * 1024 * 1024 )) || fail "the fixture is only $size bytes"

for cmd in "resave $work/big.NBD $work/out.NBD" "gedcom $work/big.NBD" "gedcom $work/big.NBD -o $work/out.ged" "dump $work/big.NBD"; do
  # shellcheck disable=SC2086
  expect_rc 0 "$cli" "${inst[@]}" $cmd
  [[ ! -s $work/err ]] || fail "$cmd wrote to a redirected stderr: $(head -c 300 "$work/err" | od -c | head -3)"
  # The bar itself, as a terminal would get it.
  # shellcheck disable=SC2086
  NESTREL_PROGRESS=always "$cli" "${inst[@]}" $cmd >/dev/null 2>"$work/bar" || fail "$cmd with the bar exited $?"
  grep -q $'\rreading  \[' "$work/bar" || fail "$cmd: no reading bar: $(head -c 200 "$work/bar" | od -c | head -3)"
  grep -q 'reading  \[#*\] 100%' "$work/bar" || fail "$cmd: the reading bar never reached 100%"
  grep -q 'writing  \[#*\] 100%' "$work/bar" || fail "$cmd: the writing bar never reached 100%"
  [[ $(tail -c 1 "$work/bar" | od -An -c | tr -d ' ') == '\n' ]] || fail "$cmd: the bar's line is not ended"
done

# A small file gets no bar, even when asked for.
NESTREL_PROGRESS=always "$cli" "${inst[@]}" dump "$fixtures/small.NBD" >/dev/null 2>"$work/bar" || fail "small dump exited $?"
[[ ! -s $work/bar ]] || fail "a small file drew a bar"

# Through a real pseudo-terminal, when script(1) is there to make one.
if command -v script >/dev/null; then
  script -qec "'$cli' --inst '$fixtures/inst' dump '$work/big.NBD' >/dev/null" /dev/null >"$work/tty" </dev/null ||
    fail "dump on a terminal exited $?"
  grep -q 'reading  \[#*\] 100%' "$work/tty" || fail "no bar on a terminal: $(head -c 200 "$work/tty" | od -c | head -3)"
fi
echo "$name: ok"
