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

# Why a file did not load is said on stderr after the error box, naming the
# file: cant CASE FILE REASON
cant() {
    timeout 10 "$cli" run --root "$tmp" "$2" > /dev/null 2> "$tmp/err"
    [ $? -eq 1 ] || fail "$1: exit status"
    grep -q "Error: Can't open the file" "$tmp/err" || fail "$1: no error box"
    grep -q -F "'$2'" "$tmp/err" || fail "$1: file not named [$(cat "$tmp/err")]"
    grep -q -i -F "$3" "$tmp/err" || fail "$1: reason not '$3' [$(cat "$tmp/err")]"
}
mkdir "$tmp/folder.suw"
{ printf '\000'; head -c 17 /dev/zero; } > "$tmp/v0.suw"
{ printf '\006'; head -c 17 /dev/zero; } > "$tmp/v6.suw"
cant "missing" "$tmp/missing.suw" "no such file"
cant "folder" "$tmp/folder.suw" "folder"
cant "version 7" "$tmp/v7.suw" "version-7 workspace, newer"
cant "version 0" "$tmp/v0.suw" "no workspace file"
cant "version 6" "$tmp/v6.suw" "version-6"
# Only regular files are read: a device or a FIFO is refused at once, not
# read without end or waited on.
mkfifo "$tmp/fifo.suw"
cant "device" /dev/zero "not a regular file"
cant "FIFO" "$tmp/fifo.suw" "not a regular file"
timeout 10 "$cli" eval --root "$tmp" /dev/zero > /dev/null 2>&1; [ $? -eq 2 ] || fail "eval of a device"
if [ "$(id -u)" -ne 0 ]; then
    cp "$tmp/w.suw" "$tmp/locked.suw" && chmod 000 "$tmp/locked.suw"
    cant "not readable" "$tmp/locked.suw" "ermission denied"
fi

# A load that failed saves nothing: neither over another workspace nor over
# the file itself.
cp "$tmp/w.suw" "$tmp/keep.suw"
"$cli" run --root "$tmp" "$tmp/missing.suw" --save "$tmp/keep.suw" > /dev/null 2> "$tmp/err"
[ $? -eq 1 ] || fail "missing file --save: exit status"
cmp -s "$tmp/w.suw" "$tmp/keep.suw" || fail "a failed load replaced the --save file"
grep -q "keep.suw' not written" "$tmp/err" || fail "missing file --save: no message [$(cat "$tmp/err")]"
cp "$tmp/v7.suw" "$tmp/v7.before"
"$cli" run --root "$tmp" "$tmp/v7.suw" --save "$tmp/v7.suw" > /dev/null 2>&1
[ $? -eq 1 ] || fail "version 7 --save onto itself: exit status"
cmp -s "$tmp/v7.suw" "$tmp/v7.before" || fail "version 7 saved onto itself"

# A file that ends early loads what it holds and succeeds, and says so with
# the number of blocks read: w.suw less its last two bytes keeps 3 of its 4.
head -c $(($(wc -c < "$tmp/w.suw") - 2)) "$tmp/w.suw" > "$tmp/cut.suw"
"$cli" run --root "$tmp" "$tmp/cut.suw" > "$tmp/out" 2> "$tmp/err" || fail "cut file: exit status $?"
grep -q -F "'$tmp/cut.suw' ends early: 3 blocks read" "$tmp/err" || fail "cut file: [$(cat "$tmp/err")]"
[ "$(grep -c -- '^--' "$tmp/out")" = 3 ] || fail "cut file: report [$(cat "$tmp/out")]"
"$cli" run --root "$tmp" "$tmp/w.suw" > /dev/null 2> "$tmp/err" && [ ! -s "$tmp/err" ] \
    || fail "a whole file warned [$(cat "$tmp/err")]"
: > "$tmp/empty.suw"
"$cli" export --root "$tmp" "$tmp/empty.suw" > /dev/null 2> "$tmp/err" || fail "empty file: exit status"
grep -q "ends early: 0 blocks read" "$tmp/err" || fail "empty file: [$(cat "$tmp/err")]"

# --save follows save()'s rule: a read-only file is refused (the mode bits
# decide, also for root) and a symbolic link is written through.
cp "$tmp/w.suw" "$tmp/locked.suw" && chmod 444 "$tmp/locked.suw"
printf '7\n' | "$cli" eval --root "$tmp" --save "$tmp/locked.suw" > "$tmp/out" 2> "$tmp/err"
[ $? -eq 1 ] || fail "read-only --save: exit status"
cmp -s "$tmp/w.suw" "$tmp/locked.suw" || fail "read-only --save replaced the file"
grep -q "locked.suw.*read-only" "$tmp/err" || fail "read-only --save: message [$(cat "$tmp/err")]"
[ -s "$tmp/out" ] || fail "read-only --save: no report"
cp "$tmp/w.suw" "$tmp/real.suw" && ln -s real.suw "$tmp/link.suw"
printf '7\n' | "$cli" eval --root "$tmp" --save "$tmp/link.suw" > /dev/null || fail "--save through a link"
[ -L "$tmp/link.suw" ] || fail "--save replaced the link by a file"
cmp -s "$tmp/w.suw" "$tmp/real.suw" && fail "--save did not write through the link"
"$cli" run --root "$tmp" "$tmp/real.suw" | grep -q '^7$' || fail "--save through a link: not the new workspace"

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
