#!/bin/sh
# "sumora-cli export": the bytes "Export as Text" writes, CR LF line ends.
# $1 is the sumora-cli binary.
cli="$1"
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
dashes="------------------------------"

printf '1+1\n2*3\n' | "$cli" eval --root "$tmp" --save "$tmp/w.suw" > /dev/null || fail "eval --save"
"$cli" export --root "$tmp" "$tmp/w.suw" > "$tmp/plain.txt" || fail "export"
printf '1+1\r\n2*3\r\n\r\n' > "$tmp/expected.txt"
cmp -s "$tmp/plain.txt" "$tmp/expected.txt" || { od -c "$tmp/plain.txt" >&2; fail "expressions only"; }

"$cli" export --root "$tmp" --answers "$tmp/w.suw" > "$tmp/all.txt" || fail "export --answers"
printf -- '--%sR\r\n1+1\r\n    \t 2.0000\r\n\r\n--%sR\r\n2*3\r\n    \t 6.0000\r\n\r\n--%sR\r\n\r\n\r\n' \
    "$dashes" "$dashes" "$dashes" > "$tmp/expected.txt"
cmp -s "$tmp/all.txt" "$tmp/expected.txt" || { od -c "$tmp/all.txt" >&2; fail "with answers"; }

# Text beyond Latin-1 comes out as UTF-8, whole.
printf '"Fl\303\244che \351\235\242"\n' | "$cli" eval --root "$tmp" --save "$tmp/u.suw" > /dev/null
"$cli" export --root "$tmp" --answers "$tmp/u.suw" | grep -q "$(printf '\tFl\303\244che \351\235\242\r')" \
    || fail "UTF-8 string answer"

"$cli" export --root "$tmp" "$tmp/missing.suw" > "$tmp/out" 2> "$tmp/err"
[ $? -eq 1 ] || fail "missing file: exit status"
grep -q "Can't open the file" "$tmp/err" || fail "missing file: no error box"
"$cli" export --root "$tmp" --json "$tmp/w.suw" > /dev/null 2>&1; [ $? -eq 2 ] || fail "export --json"
echo ok
