#!/bin/sh
# "sumora-cli run" and "--save": a workspace file loaded, evaluated and
# reported as eval reports; files written after the evaluation.
# $1 is the sumora-cli binary.
cli="$1"
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
dashes="------------------------------"

# eval --save writes a workspace that run reads back with the same report.
printf 'a=2\n{1,2|3,4}*a\n"hi"\n' | "$cli" eval --root "$tmp" --save "$tmp/w.suw" > "$tmp/eval.txt" \
    || fail "eval --save"
[ -s "$tmp/w.suw" ] || fail "no file written"
[ "$(head -c 2 "$tmp/w.suw" | od -An -tx1 | tr -d ' ')" = "0500" ] || fail "not version 5"
"$cli" run --root "$tmp" "$tmp/w.suw" > "$tmp/run.txt" || fail "run exit status"
# The saved list ends with the empty block the last commit appended.
printf -- '--%sR\n\n\n' "$dashes" >> "$tmp/eval.txt"
cmp -s "$tmp/eval.txt" "$tmp/run.txt" || { diff "$tmp/eval.txt" "$tmp/run.txt" >&2; fail "run report"; }

# run --save writes the same bytes back (nothing of the file is lost).
"$cli" run --root "$tmp" --save "$tmp/again.suw" "$tmp/w.suw" > /dev/null || fail "run --save"
cmp -s "$tmp/w.suw" "$tmp/again.suw" || fail "run --save changed the workspace"

# The workspace's own format applies; --format overrides it for the report.
printf '1.5\n' | "$cli" eval --root "$tmp" --format 0x0502 --save "$tmp/f.suw" > /dev/null
out=$("$cli" run --root "$tmp" "$tmp/f.suw" | sed -n 3p)
[ "$out" = "$(printf '    \t 1.50')" ] || fail "workspace format: [$out]"
out=$("$cli" run --root "$tmp" --format 0x0501 "$tmp/f.suw" | sed -n 3p)
[ "$out" = "$(printf '    \t 1.5')" ] || fail "--format override: [$out]"

# JSON works for run too.
"$cli" run --root "$tmp" --json "$tmp/w.suw" | head -1 | grep -q '"text":"a=2"' || fail "run --json"

# A file that cannot be loaded: the error box on stderr, the report of the
# empty workspace, exit status 1.
"$cli" run --root "$tmp" "$tmp/missing.suw" > "$tmp/out" 2> "$tmp/err"
[ $? -eq 1 ] || fail "missing file: exit status"
grep -q "Error: Can't open the file" "$tmp/err" || fail "missing file: no error box [$(cat "$tmp/err")]"
[ "$(cat "$tmp/out")" = "$(printf -- '--%sR\n\n' "$dashes")" ] || fail "missing file: report [$(cat "$tmp/out")]"
{ printf '\007'; head -c 17 /dev/zero; } > "$tmp/v7.suw"
"$cli" run --root "$tmp" "$tmp/v7.suw" > /dev/null 2> "$tmp/err" && fail "version 7 accepted"
grep -q "Can't open the file" "$tmp/err" || fail "version 7: no error box"

# --save to a folder that does not exist fails after the report.
printf '1\n' | "$cli" eval --root "$tmp" --save "$tmp/no/such/x.suw" > "$tmp/out" 2> "$tmp/err"
[ $? -eq 1 ] || fail "unwritable --save: exit status"
grep -q "x.suw" "$tmp/err" || fail "unwritable --save: message"
[ -s "$tmp/out" ] || fail "unwritable --save: no report"

# Usage errors.
"$cli" run --root "$tmp" > /dev/null 2>&1; [ $? -eq 2 ] || fail "run without a file"
"$cli" run --degrees "$tmp/w.suw" > /dev/null 2>&1; [ $? -eq 2 ] || fail "run --degrees"
"$cli" eval --answers < /dev/null > /dev/null 2>&1; [ $? -eq 2 ] || fail "eval --answers"
"$cli" --help | grep -q "sumora-cli run" || fail "--help names run"

# Only what was asked for is written: no prefs, no default or startup workspace.
[ -z "$(find "$tmp" -name '*.prf' -o -name 'default.suw' -o -name 'startup.suw')" ] || fail "wrote program files"
echo ok
