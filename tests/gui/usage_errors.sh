#!/bin/sh
# Usage errors of the window program: a message naming the culprit on stderr,
# exit status 2, and no window started. $1 is the sumora binary.
gui="$1"
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# expect2 WHAT CULPRIT ARGS...
expect2() {
    what="$1"; culprit="$2"; shift 2
    QT_QPA_PLATFORM=offscreen "$gui" "$@" > "$tmp/out" 2> "$tmp/err" < /dev/null
    status=$?
    [ $status -eq 2 ] || fail "$what: exit status $status"
    grep -q -F -- "$culprit" "$tmp/err" || fail "$what: stderr does not name '$culprit': $(cat "$tmp/err")"
}

expect2 "bad replay token" "<ENTER>" --root "$tmp" --replay '2+3<ENTER>' --quit
expect2 "unfinished replay token" '"<EXE"' --root "$tmp" --replay '2<EXE' --quit
expect2 "scale out of range" "--scale" --root "$tmp" --scale 0
expect2 "scale not a number" "'x'" --root "$tmp" --scale x
expect2 "unknown option" "--frobnicate" --frobnicate
expect2 "value missing" "--replay" --root "$tmp" --replay
expect2 "missing root" "$tmp/none" --root "$tmp/none" --quit
expect2 "two files" "b.suw" --root "$tmp" a.suw b.suw

# --help names every option and replay token without starting Qt.
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=none "$gui" --help > "$tmp/help" 2>&1 ||
    fail "--help: exit status $?"
for word in --root --scale --replay --screenshot --state --quit "<EXE>" "<CMD:n>" "<WAIT:ms>" "<TAP>" "<CANCEL>"; do
    grep -q -F -- "$word" "$tmp/help" || fail "--help does not mention $word"
done
exit 0
