#!/bin/sh
# eval -e and --plain, and sumora-cli without a command from a pipe.
# $1 is the sumora-cli binary.
cli="$1"
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# --plain: the answer alone, as displayed.
out=$("$cli" eval --root "$tmp" -e 'det({1,2|3,4})' --plain) || fail "det: exit status $?"
[ "$out" = "-2.0000" ] || fail "det: [$out]"

# Each -e is one block, in order, sharing the workspace; a matrix's rows are
# joined by " | "; an empty expression is an empty line; an error is said on
# its line and fails the run, after every block was printed.
"$cli" eval --root "$tmp" --plain -e 'a={1,2|3,4}' -e 'inv(a)' -e '"hi"' -e '(2+3' -e '' -e 'a+1' \
    > "$tmp/out" 2> "$tmp/err"
[ $? -eq 1 ] || fail "an error line must fail --plain"
printf '%s\n' '1.0000, 2.0000 | 3.0000, 4.0000' '-2.0000, 1.0000 | 1.5000, -0.50000' hi \
    'error 5: Missing parenthesis' '' '2.0000, 3.0000 | 4.0000, 5.0000' > "$tmp/expected"
cmp -s "$tmp/out" "$tmp/expected" || { diff "$tmp/expected" "$tmp/out" >&2; fail "-e --plain"; }
[ ! -s "$tmp/err" ] || fail "--plain wrote to stderr: $(cat "$tmp/err")"

# -e with the ordinary report, --format, and --plain of run.
out=$("$cli" eval --root "$tmp" -e 1.5 --format 0x0502 | sed -n 3p)
[ "$out" = "$(printf '    \t 1.50')" ] || fail "-e report: [$out]"
"$cli" eval --root "$tmp" -e 'x=2' -e 'x*3' --save "$tmp/w.suw" > /dev/null || fail "eval --save"
out=$("$cli" run --root "$tmp" --plain "$tmp/w.suw") || fail "run --plain: exit status $?"
[ "$out" = "$(printf '2.0000\n6.0000\n')" ] || fail "run --plain: [$out]"

# Usage errors name the culprit.
for args in "eval -e" "eval -e 1 $tmp/w.suw" "eval --plain --json -e 1" "export --plain $tmp/w.suw" "repl x"; do
    # shellcheck disable=SC2086
    "$cli" $args > "$tmp/out" 2> "$tmp/err" < /dev/null
    [ $? -eq 2 ] || fail "'$args': exit status not 2"
    [ ! -s "$tmp/out" ] || fail "'$args' wrote: $(cat "$tmp/out")"
done

# No command from a pipe: eval of standard input, options too.
out=$(echo '2+3' | "$cli" --root "$tmp" --plain) || fail "pipe: exit status $?"
[ "$out" = "5.0000" ] || fail "pipe without a command: [$out]"
# repl from a pipe reads its lines as typed, without editing.
out=$(printf ':format 0x0502\n1/3\n:deg\nsin(90)\n' | "$cli" repl --root "$tmp" 2>&1) || fail "repl from a pipe"
case "$out" in *"0.33"*"1.00"*) ;; *) fail "repl from a pipe: [$out]" ;; esac
# Its commands: the polar form, the list, a save and a load of host files,
# and an unknown command said on standard error.
printf 'v=3+4*i\n:polar\nv\n:save %s\n:bogus\n' "$tmp/s.suw" | "$cli" repl --root "$tmp" > "$tmp/out" 2> "$tmp/err" ||
    fail "repl commands: exit status $?"
grep -q '^5.0000@0.9273$' "$tmp/out" || fail ":polar: $(cat "$tmp/out")"
grep -q -F ":bogus" "$tmp/err" || fail ":bogus: $(cat "$tmp/err")"
out=$(printf ':load %s\nv*2\n:blocks\n' "$tmp/s.suw" | "$cli" repl --root "$tmp" 2>&1) || fail ":load: exit status $?"
# The file brings its polar format along.
case "$out" in *"10.000@0.9273"*"v=3+4*i"*"v*2"*) ;; *) fail ":load and :blocks: [$out]" ;; esac
echo ok
