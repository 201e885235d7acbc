#!/bin/sh
# The matrix library runs on one thread unless OPENBLAS_NUM_THREADS asks for
# more: a sumora-cli waiting on its standard input has exactly one thread by
# default, and N when OPENBLAS_NUM_THREADS=N (for an OpenBLAS that starts its
# own pool; the serial and OpenMP builds start none while idle).
# $1 is the sumora-cli binary.
cli="$1"
tmp=$(mktemp -d) || exit 1
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
unset OPENBLAS_NUM_THREADS OMP_NUM_THREADS GOTO_NUM_THREADS

# Threads of sumora-cli once it is blocked reading stdin (libraries loaded,
# main running), with the given environment assignments.
threads_while_waiting() {
    mkfifo "$tmp/stdin" || fail "mkfifo"
    env "$@" "$cli" eval < "$tmp/stdin" > /dev/null &
    pid=$!
    exec 9> "$tmp/stdin"
    # Blocked in a read of the empty pipe: the process sleeps and nothing more starts.
    tries=0
    until [ "$(cut -d' ' -f3 "/proc/$pid/stat" 2>/dev/null)" = S ] &&
          grep -q pipe "/proc/$pid/wchan" 2>/dev/null; do
        tries=$((tries + 1))
        [ $tries -le 200 ] || fail "sumora-cli never waited on its input"
        sleep 0.05
    done
    ls "/proc/$pid/task" | wc -l
    exec 9>&-
    wait "$pid"
    pid=
    rm -f "$tmp/stdin"
}

[ -d /proc/self/task ] || { echo "skipped: no /proc"; exit 0; }

n=$(threads_while_waiting) || exit 1
[ "$n" -eq 1 ] || fail "$n threads by default, expected 1"

# Which OpenBLAS build the program resolves (Debian: openblas-pthread/-openmp/-serial).
blas=$(ldd "$cli" 2>/dev/null | sed -n 's/.*libopenblas[^ ]* => \([^ ]*\).*/\1/p')
blas=$(readlink -f "$blas" 2>/dev/null)
case "$blas" in
    *openmp* | *serial*) echo "ok (no idle pool in $blas)"; exit 0 ;;
esac
if [ "$(nproc)" -ge 3 ]; then
    n=$(threads_while_waiting OPENBLAS_NUM_THREADS=3) || exit 1
    [ "$n" -eq 3 ] || fail "$n threads with OPENBLAS_NUM_THREADS=3"
fi
echo ok
