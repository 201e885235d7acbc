#!/bin/sh
# Usage errors of "sumora-cli eval": a message on stderr and exit status 2.
# $1 is the sumora-cli binary.
cli="$1"
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Each usage error names its culprit: expect2 WHAT CULPRIT ARGS...
expect2() {
    what="$1"; culprit="$2"; shift 2
    echo 1 | "$cli" "$@" > "$tmp/out" 2> "$tmp/err"
    status=$?
    [ $status -eq 2 ] || fail "$what: exit status $status"
    grep -q -F -- "$culprit" "$tmp/err" || fail "$what: stderr does not name '$culprit': $(cat "$tmp/err")"
    [ ! -s "$tmp/out" ] || fail "$what: wrote a report: $(cat "$tmp/out")"
}

expect2 "unknown option" --frobnicate eval --frobnicate
expect2 "missing file" no-such-file.txt eval --root "$tmp" "$tmp/no-such-file.txt"
expect2 "folder as file" "'$tmp'" eval --root "$tmp" "$tmp"
expect2 "bad format code" 12x eval --format 12x
expect2 "format code too big" 0x10000 eval --format 0x10000
expect2 "format without code" --format eval --format
expect2 "root without folder" --root eval --root
expect2 "two files" b.txt eval a.txt b.txt
expect2 "no command" frobnicate frobnicate

# A root folder that does not exist is a mistake, not a fresh device: it is
# named and nothing is created there, for every command and for SUMORA_ROOT.
expect2 "mistyped root" "$tmp/typo/deeper" eval --root "$tmp/typo/deeper"
expect2 "mistyped root of run" "$tmp/typo" run --root "$tmp/typo" x.suw
expect2 "root that is a file" "$tmp/err" export --root="$tmp/err" x.suw
(SUMORA_ROOT="$tmp/typo"; export SUMORA_ROOT; expect2 "mistyped SUMORA_ROOT" "SUMORA_ROOT '$tmp/typo'" eval) || exit 1
[ ! -e "$tmp/typo" ] || fail "a mistyped root was created"

# Accepted options.
echo 1 | "$cli" eval --no-libraries --round --root "$tmp" > /dev/null || fail "--no-libraries/--round"
"$cli" eval --help | grep -q "usage: sumora-cli eval" || fail "--help"
"$cli" eval --version | grep -q "^sumora-cli " || fail "--version"
"$cli" --version | grep -q "^sumora-cli " || fail "top-level --version"
echo ok
