#!/bin/sh
# Nothing lost on a crash: a run killed with SIGKILL after its recovery write
# comes back at the next start, and "Load Default" still gives the default
# the last clean exit saved. $1 is the sumora binary.
gui="$1"
. "$(dirname "$0")/support/running.sh"
root="$tmp/root"
mkdir "$root"
dir="$root/Program Files/Sumora"

# A clean run saves 7 as the default and leaves no recovery file.
"$gui" --root "$root" --replay '7<EXE>' --quit > /dev/null 2>&1 || fail "first run: exit status $?"
[ -f "$dir/default.suw" ] || fail "no default.suw after a clean exit"
[ ! -e "$dir/recovery.suw" ] || fail "a clean exit left recovery.suw"
cp "$dir/default.suw" "$tmp/saved.suw"

# A run that types 8 and is killed once its recovery file is there.
"$gui" --root "$root" --replay '8<EXE>' > /dev/null 2>&1 &
pid=$!
wait_for "$dir/recovery.suw" "no recovery.suw 20 s after the change"
kill_window
cmp -s "$dir/default.suw" "$tmp/saved.suw" || fail "the recovery write changed default.suw"

# The next start has the work back and says so (on a copy: a clean exit
# would save it as the default).
cp -Rp "$root" "$tmp/copy"  # -p: "newer" is the files' times
"$gui" --root "$tmp/copy" --replay '' --state "$tmp/back.json" --quit > /dev/null 2>&1 ||
    fail "restart: exit status $?"
grep -q -F '"text": "8"' "$tmp/back.json" || fail "the killed run's work is not back: $(cat "$tmp/back.json")"
grep -q -F 'did not end cleanly' "$tmp/back.json" || fail "the restart does not say it restored the work"
[ ! -e "$tmp/copy/Program Files/Sumora/recovery.suw" ] || fail "the clean exit after it left recovery.suw"

# "Load Default" (40076, its options dialog answered OK) still gives 7 alone;
# the first OK answers the start's box that says the work was restored.
"$gui" --root "$root" --replay '<OK><CMD:40076><OK>' --state "$tmp/default.json" --quit > /dev/null 2>&1 ||
    fail "Load Default run: exit status $?"
grep -q -F '"text": "7"' "$tmp/default.json" || fail "Load Default lost the saved default"
! grep -q -F '"text": "8"' "$tmp/default.json" || fail "Load Default gave the recovered work"
exit 0
