#!/bin/sh
# sumora-cli finds the bundled Libraries beside itself on a fresh root, and
# --no-libraries leaves them out. $1 is the sumora-cli binary.
cli="$1"
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

out=$(echo 'sin(pi/2)+2^10' | "$cli" eval --root "$tmp") || fail "eval failed"
echo "$out" | grep -q "1025" || fail "no 1025 in: $out"
out=$(echo 'sin(pi/2)+2^10' | "$cli" eval --root "$tmp" --no-libraries)
echo "$out" | grep -q "error 1: " || fail "--no-libraries still knows sin: $out"
out=$(echo 'ln(0)' | "$cli" eval --root "$tmp" --json)
echo "$out" | grep -q '"message":"Unknown' && fail "a Library error without its message: $out"
echo ok
