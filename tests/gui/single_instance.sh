#!/bin/sh
# One window per device root: a second start hands its FILE to the running
# one and exits 0, and the running one opens it. $1 is the sumora binary.
gui="$1"
. "$(dirname "$0")/support/running.sh"
mkdir "$tmp/root" "$tmp/other"
dir="$tmp/root/Program Files/Sumora"

# The file to hand over, made by a run on a root of its own.
"$gui" --root "$tmp/other" --replay '40+2<EXE>' --quit > /dev/null 2>&1 || fail "making the file"
cp "$tmp/other/Program Files/Sumora/default.suw" "$tmp/sent.suw"

# The first window; its state file says it has started (and listens).
"$gui" --root "$tmp/root" --replay '' --state "$tmp/first.json" > /dev/null 2>&1 &
pid=$!
wait_for "$tmp/first.json" "the first window did not start within 20 s"

# The second start ends at once, with 0.
(cd "$tmp" && timeout 20 "$gui" --root "$tmp/root" sent.suw > /dev/null 2>&1) || fail "second start: exit status $?"

# The first opened the file: its work changed, so its recovery file holds it.
wait_for "$dir/recovery.suw" "the first window did not open the handed file"
kill_window
"$gui" --root "$tmp/root" --replay '' --state "$tmp/after.json" --quit > /dev/null 2>&1 || fail "restart: exit status $?"
grep -q -F '"text": "40+2"' "$tmp/after.json" || fail "the handed file was not opened: $(cat "$tmp/after.json")"
exit 0
