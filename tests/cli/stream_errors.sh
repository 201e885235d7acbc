#!/bin/sh
# Standard output and input that cannot be used are errors, never a short
# report or empty input. $1 is the sumora-cli binary.
cli="$1"
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

echo '1+1' | "$cli" eval --root "$tmp" --save "$tmp/w.suw" > /dev/null || fail "eval --save"

# A report to a full disk: the reason on stderr and exit status 1, for every
# command and for text printed before any work; --save still writes.
full() {
    what="$1"; shift
    "$@" > /dev/full 2> "$tmp/err" < /dev/null
    status=$?
    [ $status -eq 1 ] || fail "$what: exit status $status"
    grep -q "standard output: No space left on device" "$tmp/err" || fail "$what: [$(cat "$tmp/err")]"
}
i=0; : > "$tmp/many.txt"
while [ $i -lt 3000 ]; do echo "$i" >> "$tmp/many.txt"; i=$((i + 1)); done
full "eval" "$cli" eval --root "$tmp" --save "$tmp/after.suw" "$tmp/many.txt"
[ -s "$tmp/after.suw" ] || fail "eval: a full standard output stopped --save"
full "eval --json" "$cli" eval --root "$tmp" --json "$tmp/many.txt"
full "run" "$cli" run --root "$tmp" "$tmp/w.suw"
full "export" "$cli" export --root "$tmp" "$tmp/w.suw"
full "--help" "$cli" --help
full "--version" "$cli" eval --version

# Standard input that cannot be read: a folder, a closed descriptor.
"$cli" eval --root "$tmp" < / > "$tmp/out" 2> "$tmp/err"
[ $? -eq 2 ] || fail "folder as standard input: exit status"
grep -q "standard input" "$tmp/err" || fail "folder as standard input: [$(cat "$tmp/err")]"
[ ! -s "$tmp/out" ] || fail "folder as standard input: a report"
"$cli" eval --root "$tmp" - <&- > "$tmp/out" 2> "$tmp/err"
[ $? -eq 2 ] || fail "closed standard input: exit status"
grep -q "standard input" "$tmp/err" || fail "closed standard input: [$(cat "$tmp/err")]"
[ ! -s "$tmp/out" ] || fail "closed standard input: a report"
echo ok
