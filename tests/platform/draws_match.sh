#!/usr/bin/env bash
# The browser build's draws against the desktop's: draws_main.cpp built by em++ (libc++ and
# WebAssembly, as the browser game) and run under node must print what the native build prints.
set -euo pipefail
native=$1 root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
em++ -std=c++20 -O1 -sENVIRONMENT=node -sSINGLE_FILE=1 -I"$root/src" \
    "$root/src/platform/random.cpp" "$root/tests/platform/draws_main.cpp" -o "$work/draws.js"
"$native" >"$work/native.txt"
node "$work/draws.js" >"$work/web.txt"
if ! diff "$work/native.txt" "$work/web.txt"; then
    echo "the browser build draws differently from the desktop for the same seed" >&2
    exit 1
fi
echo "same draws: $(cat "$work/native.txt")"
