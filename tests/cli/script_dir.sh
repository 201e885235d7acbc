#!/bin/sh
# --script-dir and the root's prefs.prf: where save() and load() of the
# blocks find their files; the preferences are read, never written.
# $1 is the sumora-cli binary.
cli="$1"
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Default: "\My Documents\".
printf 'a=3\nsave("v")\n' | "$cli" eval --root "$tmp" > /dev/null || fail "save"
[ -s "$tmp/My Documents/v.suw" ] || fail "default script directory"

# --script-dir names another device folder (the final "\" may be left off).
mkdir -p "$tmp/Storage/Work"
printf 'b=4\nsave("w")\n' | "$cli" eval --root "$tmp" --script-dir '\Storage\Work' > /dev/null
[ -s "$tmp/Storage/Work/w.suw" ] || fail "--script-dir"
out=$(printf 'load("w")\nb\n' | "$cli" eval --root "$tmp" --script-dir '\Storage\Work\' | sed -n 7p)
[ "$out" = "$(printf '    \t 4.0000')" ] || fail "load from --script-dir: [$out]"

# A name that would leave the directory is refused as a failed save or load.
out=$(printf 'save("..\\\\x")\n' | "$cli" eval --root "$tmp")
case "$out" in *"error 64:"*) ;; *) fail "refused name: [$out]" ;; esac
out=$(printf 'load("..\\\\x")\n' | "$cli" eval --root "$tmp")
case "$out" in *"error 59:"*) ;; *) fail "refused load name: [$out]" ;; esac

# The root's prefs.prf gives the directory when --script-dir is not given.
mkdir -p "$tmp/Program Files/Sumora"
{
    printf '\003'; head -c 15 /dev/zero   # header
    head -c 64 /dev/zero                  # options
    head -c 300 /dev/zero                 # five empty quick-select records
    printf '\\\000S\000t\000o\000r\000a\000g\000e\000\\\000W\000o\000r\000k\000\\\000'
    head -c 492 /dev/zero                 # the rest of the 520-byte field
} > "$tmp/Program Files/Sumora/prefs.prf"
cp "$tmp/Program Files/Sumora/prefs.prf" "$tmp/prefs.before"
out=$(printf 'load("w","b")\nb\n' | "$cli" eval --root "$tmp" | sed -n 7p)
[ "$out" = "$(printf '    \t 4.0000')" ] || fail "directory from prefs.prf: [$out]"
cmp -s "$tmp/prefs.before" "$tmp/Program Files/Sumora/prefs.prf" || fail "prefs.prf was written"

# run reports workspace calls and save/load through the same directory.
printf 'load("w")\nb*10\n' | "$cli" eval --root "$tmp" --save "$tmp/r.suw" > /dev/null
out=$("$cli" run --root "$tmp" --script-dir '\Storage\Work\' "$tmp/r.suw" | sed -n 7p)
[ "$out" = "$(printf '    \t 40.000')" ] || fail "run with --script-dir: [$out]"

"$cli" eval --script-dir relative < /dev/null > /dev/null 2>&1; [ $? -eq 2 ] || fail "relative --script-dir"
"$cli" eval --script-dir < /dev/null > /dev/null 2>&1; [ $? -eq 2 ] || fail "--script-dir without a folder"
echo ok
