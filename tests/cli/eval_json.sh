#!/bin/sh
# "sumora-cli eval --json": one JSON object per block per line.
# $1 is the sumora-cli binary.
cli="$1"
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

printf '2+3\n{1,2|3,4}\n"hi"\n1/0\n3+4*i\n' | "$cli" eval --json --root "$tmp" > "$tmp/out.json" \
    || fail "exit status $?"
[ "$(wc -l < "$tmp/out.json")" -eq 5 ] || fail "line count: $(cat "$tmp/out.json")"

line() { sed -n "$1p" "$tmp/out.json"; }
has() { case "$(line "$1")" in *"$2"*) ;; *) fail "line $1 lacks $2: $(line "$1")" ;; esac; }
lacks() { case "$(line "$1")" in *"$2"*) fail "line $1 has $2: $(line "$1")" ;; esac; }

has 1 '"text":"2+3"'
has 1 '"state":0'
has 1 '"type":1'
has 1 '"rows":1'
has 1 '"cols":1'
has 1 '"cells":[" 5.0000"]'
has 1 '"re":[5.0]'
has 1 '"im":[0.0]'
lacks 1 '"message"'
lacks 1 '"string"'

has 2 '"type":2'
has 2 '"rows":2'
has 2 '"cols":2'
has 2 '"cells":[" 1.0000"," 2.0000"," 3.0000"," 4.0000"]'
has 2 '"re":[1.0,2.0,3.0,4.0]'

has 3 '"type":3'
has 3 '"string":"hi"'
has 3 '"cells":[]'

has 4 '"state":52'
has 4 '"message":"Division by zero"'

has 5 '"cells":[" 3.0000+4.0000i"]'
has 5 '"im":[4.0]'

# Non-finite parts are null.
out=$(printf '1E308*10\n' | "$cli" eval --json --root "$tmp")
case "$out" in *'"re":[null]'*) ;; *) fail "infinity: $out" ;; esac

# Values go out whole unless --round asks for rounding.
out=$(printf '0.1+0.2\n' | "$cli" eval --json --root "$tmp")
case "$out" in *'"re":[0.30000000000000004]'*) ;; *) fail "unrounded value: $out" ;; esac
out=$(printf '0.1+0.2\n' | "$cli" eval --json --round --root "$tmp")
case "$out" in *'"re":[0.3]'*) ;; *) fail "--round: $out" ;; esac

# eval() takes a text of up to 200 characters: 90 + 90 + 20 sum to 109, one
# character more is too long.
half=$(printf '1+%.0s' $(seq 45))
printf 'a="%s"\neval(a+a+"1+1+1+1+1+1+1+1+1+10")\neval(a+a+"1+1+1+1+1+1+1+1+1+100")\n' "$half" \
    | "$cli" eval --json --root "$tmp" > "$tmp/long.json" || fail "eval(): exit status"
longHas() { case "$(sed -n "$1p" "$tmp/long.json")" in *"$2"*) ;; *) fail "eval() line $1 lacks $2: $(cat "$tmp/long.json")" ;; esac; }
longHas 2 '"re":[109.0]'
longHas 3 '"state":7'

# When python3 is about, every line must parse as JSON with all the keys.
if command -v python3 >/dev/null 2>&1; then
    python3 - "$tmp/out.json" <<'PY' || fail "not valid JSON"
import json, sys
for n, raw in enumerate(open(sys.argv[1], encoding="utf-8"), 1):
    o = json.loads(raw)
    for key in ("text", "state", "type", "rows", "cols", "cells", "re", "im"):
        assert key in o, (n, key)
    assert ("message" in o) == (o["state"] != 0), n
    assert ("string" in o) == (o["type"] == 3), n
PY
fi
echo ok
