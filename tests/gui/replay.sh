#!/bin/sh
# The replay as a bug report or a demo runs it: the built program, off
# screen, writing a 176 x 180 PNG and the state, and exiting through the
# normal shutdown (default.suw saved). $1 is the sumora binary.
gui="$1"
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$gui" --root "$tmp" --replay '2+3<EXE>' \
    --screenshot "$tmp/shot.png" --state "$tmp/state.json" --quit > "$tmp/out" 2> "$tmp/err" ||
    fail "exit status $?: $(cat "$tmp/err")"

# The PNG's header: signature, then the IHDR chunk's width and height.
[ "$(od -An -tx1 -j1 -N3 "$tmp/shot.png" | tr -d ' ')" = "504e47" ] || fail "the screenshot is not a PNG"
size=$(od -An -tu1 -j16 -N8 "$tmp/shot.png" | tr -s ' ' | sed 's/^ //')
[ "$size" = "0 0 0 176 0 0 0 180" ] || fail "the screenshot is not 176 x 180: $size"

grep -q '"text": "2+3"' "$tmp/state.json" || fail "state lacks the block: $(cat "$tmp/state.json")"
grep -q '" 5.0000"' "$tmp/state.json" || fail "state lacks the answer: $(cat "$tmp/state.json")"
[ -s "$tmp/Program Files/Sumora/default.suw" ] || fail "the exit did not save default.suw"

# The next start brings the work back.
"$gui" --root "$tmp" --replay '' --state "$tmp/again.json" --quit 2> "$tmp/err" ||
    fail "second start: exit status $?: $(cat "$tmp/err")"
grep -q '"text": "2+3"' "$tmp/again.json" || fail "the work did not come back: $(cat "$tmp/again.json")"

# Exit (40027) among the keys ends the program, the outputs written as it closed.
rm -f "$tmp/state.json"
"$gui" --root "$tmp" --replay '4<EXE><CMD:40027>5' --state "$tmp/state.json" 2> "$tmp/err" ||
    fail "Exit in the keys: exit status $?: $(cat "$tmp/err")"
grep -q '"text": "4"' "$tmp/state.json" || fail "Exit in the keys: no state: $(cat "$tmp/state.json")"

# An exit save that fails ends the quitting replay all the same, the error
# box answered and told on stderr (nobody is there to answer it).
bad="$tmp/bad"
mkdir -p "$bad/Program Files/Sumora/default.suw"
timeout 20 "$gui" --root "$bad" --replay '1<EXE>' --quit 2> "$tmp/err" ||
    fail "failed exit save: exit status $?: $(cat "$tmp/err")"
grep -q "Can't save workspace" "$tmp/err" || fail "failed exit save not told: $(cat "$tmp/err")"

# An output that cannot be written is an error.
"$gui" --root "$tmp" --replay '1' --state "$tmp/no/such/dir/s.json" --quit 2> "$tmp/err"
[ $? -eq 1 ] || fail "unwritable state: exit status not 1"
grep -q 'cannot write the state' "$tmp/err" || fail "unwritable state not named: $(cat "$tmp/err")"
exit 0
