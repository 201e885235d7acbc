#!/bin/sh
# Installs the build into a fresh prefix and runs the installed programs
# there, with no way back to the build tree: they must find the matrix
# library and the bundled Libraries under the prefix. $1 is the build folder,
# $2 the cmake to install with.
build="$1"
cmake="${2:-cmake}"
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
prefix="$tmp/prefix"

"$cmake" --install "$build" --prefix "$prefix" > "$tmp/install.log" 2>&1 ||
    fail "cmake --install: $(cat "$tmp/install.log")"

for f in bin/sumora-cli lib/sumora/libsumora_matrix.so lib/sumora/Scientific.dll lib/sumora/Programmer.dll \
         lib/sumora/Linear.dll lib/sumora/Data.dll; do
    [ -f "$prefix/$f" ] || fail "$f not installed"
done
# The manual page and the bash completion come from the option table that
# --help prints: every option is in both.
man="$prefix/share/man/man1/sumora-cli.1"
completion="$prefix/share/bash-completion/completions/sumora-cli"
[ -f "$man" ] || fail "the manual page is not installed"
[ -f "$completion" ] || fail "the bash completion is not installed"
for option in $("$build/sumora-cli" --help | grep -o -E '^  (-[a-z], )?--[a-z-]+' | sed 's/.*--/--/'); do
    grep -q -F -- "$(echo "$option" | sed 's/-/\\-/g')" "$man" || fail "the manual page lacks $option"
    grep -q -F -- "$option" "$completion" || fail "the bash completion lacks $option"
done
if command -v bash > /dev/null; then
    words=$(bash -c '. "$1"; COMP_WORDS=(sumora-cli eval --pl); COMP_CWORD=2; _sumora_cli; echo "${COMPREPLY[*]}"' sh "$completion")
    [ "$words" = "--plain" ] || fail "bash completes 'eval --pl' as [$words]"
fi

# Nothing of the build tree is left in a run path.
for f in bin/sumora-cli bin/sumora lib/sumora/Scientific.dll; do
    [ -f "$prefix/$f" ] || continue
    if readelf -d "$prefix/$f" 2>/dev/null | grep -E 'R(UN)?PATH' | grep -q -F "$build"; then
        fail "$f keeps the build folder in its run path"
    fi
done

# Every user folder lies in the temporary folder, not the tester's home.
unset LD_LIBRARY_PATH SUMORA_ROOT
export HOME="$tmp/home" XDG_DATA_HOME="$tmp/data" XDG_DOCUMENTS_DIR="$tmp/documents"
mkdir -p "$HOME"

# sin comes from the installed Scientific Library.
out=$(echo 'sin(pi/2)+2^10' | "$prefix/bin/sumora-cli" eval) || fail "installed sumora-cli eval: exit status $?"
echo "$out" | grep -q ' 1025\.0' || fail "installed sumora-cli eval gave: $out"

# The window program, where it is built, with its desktop entry and icons.
if [ -f "$build/sumora" ]; then
    [ -f "$prefix/bin/sumora" ] || fail "bin/sumora not installed"
    [ -f "$prefix/share/applications/sumora.desktop" ] || fail "sumora.desktop not installed"
    grep -q '^Exec=sumora' "$prefix/share/applications/sumora.desktop" || fail "sumora.desktop does not start sumora"
    grep -q 'application/x-sumora-workspace' "$prefix/share/mime/packages/sumora-workspace.xml" ||
        fail "the workspace file type is not installed"
    for n in 16 32 48 64 128 256; do
        icon="$prefix/share/icons/hicolor/${n}x${n}/apps/sumora.png"
        [ -f "$icon" ] || fail "no ${n}x${n} icon"
        # A PNG's width and height are the big-endian words at bytes 16 and 20.
        size=$(od -A n -t u1 -j 16 -N 8 "$icon" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')
        [ "$size" = "${n}x${n}" ] || fail "the ${n}x${n} icon is $size"
    done
    # It starts, finds the installed Libraries, and exits cleanly.
    mkdir "$tmp/root"
    QT_QPA_PLATFORM=offscreen "$prefix/bin/sumora" --root "$tmp/root" --replay '' --state "$tmp/state.json" --quit \
        > "$tmp/gui.log" 2>&1 < /dev/null ||
        fail "installed sumora --replay '' --quit: exit status $?: $(cat "$tmp/gui.log")"
    grep -q -E '"library": *"(Data|Linear|Programmer|Scientific)"' "$tmp/state.json" ||
        fail "the installed sumora has no bundled Library: $(cat "$tmp/state.json")"
fi
exit 0
