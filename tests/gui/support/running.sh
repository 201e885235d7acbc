# Sourced by the window tests that keep a window running in the background:
# $pid is that window's process (killed at exit when still set), $tmp the
# test's folder (removed at exit), fail reports and ends the test.
tmp=$(mktemp -d) || exit 1
pid=
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# wait_for FILE WHAT: up to 20 s for FILE while the window runs; WHAT is the
# failure.
wait_for() {
    tries=0
    until [ -f "$1" ]; do
        tries=$((tries + 1))
        [ $tries -le 200 ] || fail "$2"
        kill -0 "$pid" 2>/dev/null || fail "the window ended by itself"
        sleep 0.1
    done
}

# kill_window: SIGKILL, as a crash ends it.
kill_window() {
    kill -9 "$pid"
    wait "$pid" 2> /dev/null
    pid=
}
