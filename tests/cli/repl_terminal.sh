#!/bin/sh
# The interactive session on a terminal, typed through a pseudo-terminal.
# $1 is the sumora-cli binary.
exec python3 "$(dirname "$0")/repl_pty.py" "$1"
