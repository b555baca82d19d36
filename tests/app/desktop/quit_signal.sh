#!/usr/bin/env bash
# SIGTERM and SIGINT end the played game promptly, and it saves on the way out as a quit does:
# nothing is written to the save file before its first 30-second save otherwise.
#   quit_signal.sh SAWDUST DATA_DIR
set -euo pipefail
game=$1
data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for signal in TERM INT; do
    folder="$work/$signal"
    "$game" --data "$data" --user-data "$folder" &
    pid=$!
    sleep 1.5
    kill -"$signal" "$pid"
    # Promptly: a frame or two, not the rest of a long session.
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then
        kill -KILL "$pid"
        echo "SIG$signal: still running after 5 s" >&2
        exit 1
    fi
    status=0
    wait "$pid" || status=$?
    expected=$((128 + $(kill -l "$signal")))
    [ "$status" -eq "$expected" ] || { echo "SIG$signal: exit status $status, not $expected" >&2; exit 1; }
    [ -s "$folder/Woodworking.ss" ] || { echo "SIG$signal: nothing saved" >&2; exit 1; }
done
echo "both signals quit and saved"
