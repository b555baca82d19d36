#!/usr/bin/env bash
# A second copy of the game on a save folder in use is refused with the reason and touches
# nothing: the played game, --import and the driver's --save-dir alike. The folder is free again
# once the first copy has quit, or has been killed.
#   second_copy.sh SAWDUST SAWDUST_SIM DATA_DIR
set -euo pipefail
game=$1
sim=$2
data=$3
work=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
folder="$work/player"

expect_refused() {  # what ... -- command...
    local what=$1
    shift
    local status=0
    "$@" >"$work/out" 2>&1 || status=$?
    if [ "$status" -eq 0 ] || ! grep -q "already running on the save folder" "$work/out"; then
        echo "$what: not refused (exit $status): $(cat "$work/out")" >&2
        exit 1
    fi
}

"$game" --data "$data" --user-data "$folder" &
first=$!
for _ in $(seq 100); do [ -s "$folder/Woodworking.ss" ] || [ -e "$folder/preferences.db" ] && break; sleep 0.1; done
sleep 0.5
before=$(ls -l --time-style=full-iso "$folder" | md5sum)
expect_refused "a second game" "$game" --data "$data" --user-data "$folder"
expect_refused "an import" "$game" --data "$data" --user-data "$folder" --import "$work/none.ss"
after=$(ls -l --time-style=full-iso "$folder" | md5sum)
[ "$before" = "$after" ] || { echo "a refused copy changed the folder" >&2; exit 1; }
kill -KILL "$first"
wait "$first" 2>/dev/null || true
# Killed, the first copy holds nothing: the folder opens again.
"$game" --data "$data" --user-data "$folder" --export "$work/out.ss" >"$work/out" 2>&1 || true
if grep -q "already running" "$work/out"; then echo "still held after the kill" >&2; exit 1; fi

# The driver: one copy per --save-dir, and a second script waits for none.
mkfifo "$work/script"
"$sim" --data "$data" --save-dir "$work/sim" <"$work/script" >/dev/null &
holder=$!
exec 3>"$work/script"
echo "campaign Woodworking" >&3
for _ in $(seq 100); do [ -e "$work/sim/data/preferences.db" ] && break; sleep 0.1; done
expect_refused "a second driver" bash -c \
    "echo 'campaign Woodworking' | '$sim' --data '$data' --save-dir '$work/sim'"
echo "quit" >&3
exec 3>&-
wait "$holder"
echo "campaign Woodworking" | "$sim" --data "$data" --save-dir "$work/sim" >/dev/null
echo "second copies refused, and the folder free again after the first"
