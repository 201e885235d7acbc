#!/bin/sh
# A damaged default.suw never stops the start: the error is shown, the work
# starts empty, and the file is kept as default.suw.damaged, which the exit's
# save does not replace. $1 is the sumora binary.
gui="$1"
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
dir="$tmp/Program Files/Sumora"
mkdir -p "$dir"
printf '\005\000cut short' > "$dir/default.suw"
cp "$dir/default.suw" "$tmp/damaged"

"$gui" --root "$tmp" --replay '1<EXE>' --state "$tmp/s.json" --quit > /dev/null 2>&1 || fail "exit status $?"
grep -q -F 'It is kept as default.suw.damaged' "$tmp/s.json" || fail "no error shown: $(cat "$tmp/s.json")"
cmp -s "$dir/default.suw.damaged" "$tmp/damaged" || fail "the damaged file was not kept as it was"
[ -s "$dir/default.suw" ] || fail "the exit did not save a new default.suw"
cmp -s "$dir/default.suw" "$tmp/damaged" && fail "default.suw is still the damaged file"
exit 0
