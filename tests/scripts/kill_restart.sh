#!/usr/bin/env bash
# Kills sawdust-sim with SIGKILL at random moments of play and starts it again on the same save
# folder: every restart must load, and must have lost at most the last 30 seconds of play.
#   kill_restart.sh SAWDUST_SIM DATA_DIR [ROUNDS]
set -euo pipefail
sim=$1
data=$2
rounds=${3:-100}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play="$work/play.sim"
{
    echo "campaign Woodworking"
    echo "tap OakLog"
    echo "set OakLog workersHired 3"
    for _ in $(seq 4000); do echo "advance 2"; done
} >"$play"

for round in $(seq "$rounds"); do
    save="$work/save-$round"
    out="$work/out-$round"
    "$sim" --data "$data" --save-dir "$save" "$play" >"$out" 2>/dev/null &
    pid=$!
    sleep "0.$(printf '%03d' $((RANDOM % 400 + 20)))"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true

    # The last whole line the killed run answered tells how far play had come.
    # (none when the kill came before the first answer: nothing to check then)
    reached=$(grep -a '^{"command":"advance".*}$' "$out" | tail -n 2 | head -n 1 |
              sed -E 's/.*"utc":"([^"]+)".*/\1/' || true)
    [[ "$reached" =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}T ]] || continue
    answer=$(printf 'clock %s\ncampaign Woodworking\nstate\n' "$reached" |
             "$sim" --data "$data" --save-dir "$save" | tail -n 1)
    if ! grep -q '"ok":true' <<<"$answer"; then
        echo "round $round: the restart failed: $answer" >&2
        ls -la "$save/data" >&2 || true
        tail -n 3 "$out" >&2 || true
        exit 1
    fi
    saved=$(sed -E 's/.*"SaveManager":\{[^}]*"lastSaveTime":"([^"]+)".*/\1/' <<<"$answer")
    source=$(sed -E 's/.*"SaveManager":\{[^}]*"source":"([^"]+)".*/\1/' <<<"$answer")
    lost=$(( $(date -ud "$reached" +%s) - $(date -ud "${saved:-$reached}" +%s) ))
    if [ "$source" = "preferences" ]; then
        # Nothing saved yet: only allowed within the first 30 seconds of play.
        lost=$(( $(date -ud "$reached" +%s) - $(date -ud "2026-01-01T00:00:00Z" +%s) ))
    fi
    if [ "$lost" -gt 32 ]; then
        echo "round $round: $lost s of play lost (reached $reached, saved $saved, $source)" >&2
        ls -la "$save/data" >&2 || true
        tail -n 3 "$out" | cut -c1-300 >&2 || true
        exit 1
    fi
done
echo "kill_restart: $rounds rounds, every restart loaded"
