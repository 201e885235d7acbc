#!/bin/sh
# SIGINT (Ctrl-C) and SIGTERM stop an endless script as a screen tap does:
# the abort message, the report of the blocks as the run left them, nothing
# saved, exit status 130. $1 is the sumora-cli binary.
cli="$1"
tmp=$(mktemp -d) || exit 1
pid=
trap '[ -n "$pid" ] && kill -KILL $pid 2>/dev/null; rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
started="$tmp/My Documents/started.suw"

# The loop's second block saves a file when it is first evaluated, which
# happens once the signals are caught and before the run starts.
printf 'n=0\nsave("started")\nWHILE(1)\nn=n+1\nEND\n' > "$tmp/loop.txt"
"$cli" eval --root "$tmp" --save "$tmp/loop.suw" "$tmp/loop.txt" > /dev/null || fail "eval --save"

# interrupt SIGNAL BLOCKS ARGS...: runs ARGS in the background, sends SIGNAL
# once the loop is under way and checks what follows: a report of BLOCKS.
interrupt() {
    signal="$1"; blocks="$2"; shift 2
    rm -f "$started"
    "$@" > "$tmp/out" 2> "$tmp/err" &
    pid=$!
    i=0
    while [ ! -e "$started" ]; do
        i=$((i + 1))
        [ $i -le 600 ] || fail "$signal: the script never started"
        sleep 0.1
    done
    sleep 0.3
    kill -s "$signal" $pid
    wait $pid
    status=$?
    pid=
    [ $status -eq 130 ] || fail "$signal: exit status $status [$(cat "$tmp/err")]"
    grep -q "^Sumora: Script aborted on line " "$tmp/err" || fail "$signal: no abort message [$(cat "$tmp/err")]"
    grep -q "interrupted" "$tmp/err" || fail "$signal: not said [$(cat "$tmp/err")]"
    [ "$(grep -c -- '^--' "$tmp/out")" = "$blocks" ] || fail "$signal: report [$(cat "$tmp/out")]"
    # The loop ran many times before it was stopped.
    n=$(grep -A1 '^n=n+1$' "$tmp/out" | tail -1 | tr -d ' \t')
    case "$n" in 0.0000|1.0000|2.0000|"") fail "$signal: the loop did not run: [$n]" ;; esac
    [ ! -e "$tmp/after.suw" ] || fail "$signal: saved after an interrupted run"
}

# A shell starts a background job with SIGINT ignored, and an ignored signal
# stays ignored; env puts it back to default where env can.
if env --default-signal=INT true 2>/dev/null; then
    interrupt INT 5 env --default-signal=INT "$cli" eval --root "$tmp" --script --save "$tmp/after.suw" "$tmp/loop.txt"
fi
interrupt TERM 6 "$cli" run --root "$tmp" --script --save "$tmp/after.suw" "$tmp/loop.suw"
echo ok
