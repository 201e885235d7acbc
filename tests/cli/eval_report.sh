#!/bin/sh
# The default report of "sumora-cli eval": the export layout with answers.
# $1 is the sumora-cli binary.
cli="$1"
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
dashes="------------------------------"
tab=$(printf '\t')

# Standard input, one block.
out=$(echo '2+3' | "$cli" eval --root "$tmp") || fail "exit status $?"
expected=$(printf -- '--%sR\n2+3\n    \t 5.0000\n' "$dashes")
[ "$out" = "$expected" ] || fail "stdin report: [$out]"

# A file of several lines: variables, ANS, a matrix, a string, an empty line.
printf 'a=2\nANS*a\n{1,2|3,4}\n"hi"\n\n' > "$tmp/in.txt"
"$cli" eval --root "$tmp" "$tmp/in.txt" > "$tmp/out.txt" || fail "file run"
printf -- '--%sR\na=2\n    \t 2.0000\n\n--%sR\nANS*a\n    \t 4.0000\n\n--%sR\n{1,2|3,4}\n    \t 1.0000\t 2.0000\n    \t 3.0000\t 4.0000\n\n--%sR\n"hi"\n\thi\n\n--%sR\n\n\n' \
    "$dashes" "$dashes" "$dashes" "$dashes" "$dashes" > "$tmp/expected.txt"
cmp -s "$tmp/out.txt" "$tmp/expected.txt" || { diff "$tmp/expected.txt" "$tmp/out.txt" >&2; fail "file report"; }

# Options: format, degrees, polar.
out=$(printf '1.5\n' | "$cli" eval --root "$tmp" --format 0x0502 --degrees)
expected=$(printf -- '--%sD\n1.5\n    \t 1.50\n' "$dashes")
[ "$out" = "$expected" ] || fail "format/degrees: [$out]"
out=$(printf '1.5\n' | "$cli" eval --root "$tmp" --format=1282)
[ "$out" = "$(printf -- '--%sR\n1.5\n    \t 1.50\n' "$dashes")" ] || fail "decimal format: [$out]"
out=$(printf '3+4*i\n' | "$cli" eval --root "$tmp" --polar --degrees)
case "$out" in *"${tab} 5.0000@53.13"*) ;; *) fail "polar: [$out]" ;; esac

# Error lines: a tab, "error ", the code, ": " and the message.
out=$(printf '{1,2}+{1,2,3}\n(2+3\n' | "$cli" eval --root "$tmp") || fail "errors must not fail the run"
expected=$(printf -- '--%sR\n{1,2}+{1,2,3}\n\terror 51: Incompatible matrices\n\n--%sR\n(2+3\n\terror 5: Missing parenthesis\n' "$dashes" "$dashes")
[ "$out" = "$expected" ] || fail "error lines: [$out]"

# More lines than the list holds: every line is reported.
i=1; : > "$tmp/long.txt"
while [ $i -le 130 ]; do echo "$i" >> "$tmp/long.txt"; i=$((i + 1)); done
n=$("$cli" eval --root "$tmp" "$tmp/long.txt" | grep -c "^    ${tab}")
[ "$n" = 130 ] || fail "long input reported $n answers"
"$cli" eval --root "$tmp" "$tmp/long.txt" | grep -q "^    ${tab} 130.00$" || fail "last line's answer"

# Nothing is written into the root.
[ -z "$(find "$tmp" -name '*.suw' -o -name '*.prf')" ] || fail "wrote workspace or preferences"
echo ok
