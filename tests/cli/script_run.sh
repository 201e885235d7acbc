#!/bin/sh
# --script: the list run as a script from its first block after it was
# evaluated once, then the report of the blocks as the run left them.
# $1 is the sumora-cli binary.
cli="$1"
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
tab=$(printf '\t')

printf 'n=4\nr=0\nWHILE(n)\nn=n-1\nr=r+1\nEND\nr\n' > "$tmp/loop.txt"
answer() { grep -A1 '^r$' | tail -1; }

# Evaluated once, block by block, the loop body runs once; as a script, four times.
[ "$("$cli" eval --root "$tmp" "$tmp/loop.txt" | answer)" = "    ${tab} 1.0000" ] || fail "eval without --script"
[ "$("$cli" eval --root "$tmp" --script "$tmp/loop.txt" | answer)" = "    ${tab} 4.0000" ] || fail "eval --script"
# One report entry per line, not for the empty block the commits appended.
n=$("$cli" eval --root "$tmp" --script "$tmp/loop.txt" | grep -c -- '^--')
[ "$n" = 7 ] || fail "eval --script reported $n blocks"

"$cli" eval --root "$tmp" --save "$tmp/loop.suw" "$tmp/loop.txt" > /dev/null || fail "save"
[ "$("$cli" run --root "$tmp" "$tmp/loop.suw" | answer)" = "    ${tab} 1.0000" ] || fail "run without --script"
[ "$("$cli" run --root "$tmp" --script "$tmp/loop.suw" | answer)" = "    ${tab} 4.0000" ] || fail "run --script"

# --save after --script keeps what the run left in the variables.
mkdir -p "$tmp/My Documents"
"$cli" run --root "$tmp" --script --save "$tmp/My Documents/after.suw" "$tmp/loop.suw" > /dev/null \
    || fail "run --script --save"
out=$(printf 'load("after","r")\nr\n' | "$cli" eval --root "$tmp" | grep -A1 '^r$' | tail -1)
[ "$out" = "    ${tab} 4.0000" ] || fail "saved after the run: [$out]"
echo ok
