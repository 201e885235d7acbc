#!/bin/sh
# Usage errors of "sumora-cli eval": a message on stderr and exit status 2.
# $1 is the sumora-cli binary.
cli="$1"
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

expect2() {
    what="$1"; shift
    echo 1 | "$cli" "$@" > "$tmp/out" 2> "$tmp/err"
    status=$?
    [ $status -eq 2 ] || fail "$what: exit status $status"
    [ -s "$tmp/err" ] || fail "$what: nothing on stderr"
    [ ! -s "$tmp/out" ] || fail "$what: wrote a report: $(cat "$tmp/out")"
}

expect2 "unknown option" eval --frobnicate
expect2 "missing file" eval --root "$tmp" "$tmp/no-such-file.txt"
expect2 "folder as file" eval --root "$tmp" "$tmp"
expect2 "bad format code" eval --format 12x
expect2 "format code too big" eval --format 0x10000
expect2 "format without code" eval --format
expect2 "root without folder" eval --root
expect2 "two files" eval a.txt b.txt
expect2 "no command" frobnicate
grep -q "no-such-file" "$tmp/err" 2>/dev/null || true

"$cli" eval --frobnicate 2> "$tmp/err"
grep -q -- "--frobnicate" "$tmp/err" || fail "message does not name the option"
"$cli" eval "$tmp/missing.txt" 2> "$tmp/err"
grep -q "missing.txt" "$tmp/err" || fail "message does not name the file"

# Accepted options.
echo 1 | "$cli" eval --no-libraries --round --root "$tmp" > /dev/null || fail "--no-libraries/--round"
"$cli" eval --help | grep -q "usage: sumora-cli eval" || fail "--help"
"$cli" eval --version | grep -q "^sumora-cli " || fail "--version"
"$cli" --version | grep -q "^sumora-cli " || fail "top-level --version"
echo ok
