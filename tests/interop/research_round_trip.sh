#!/usr/bin/env bash
# A research started, the game left, its save file read and written again by .NET, and the game
# started again on that file: the research runs on with the time away taken off, and once its
# duration has passed the rank is raised and its notification cancelled.
set -euo pipefail
sim=$1 data=$2 mono=$3 interop=$4 work=$5
rm -rf "$work" && mkdir -p "$work"
save="$work/data/Woodworking.ss"
run() { "$sim" --data "$data" --save-dir "$work" "$@"; }

run >"$work/first.jsonl" <<'SIM'
clock 2026-01-01T00:00:00Z
campaign Woodworking
tap OakLog
set Exp maxLevelAchieved 25
set OakLog createdObject 100
research OakLog
background 0
SIM
"$mono" "$interop" copy "$save" "$work/dotnet.ss"
mv "$work/dotnet.ss" "$save"

run >"$work/second.jsonl" <<'SIM'
clock 2026-01-01T00:01:40Z
campaign Woodworking
state
restart 600
log
state
SIM

python3 - "$work/second.jsonl" <<'PY'
import json, sys
replies = [json.loads(line) for line in open(sys.argv[1])]
def check(ok, what):
    if not ok:
        sys.exit("FAIL research round trip: " + what)
for reply in replies:
    check(reply["ok"], "line %d: %s" % (reply["line"], reply.get("error")))
back, log, later = replies[2]["state"], replies[4], replies[5]["state"]
manager = back["ResearchManager"]
check(manager["isActive"] and manager["running"]["name"] == "OakLog", "research runs on: %s" % manager)
check(199 <= manager["researchTimer"] <= 201, "100 s away taken off 300: %s" % manager["researchTimer"])
check(back["ResearchUpgrades"][0]["researchRank"] == 0, "no rank before the end")
check(later["ResearchUpgrades"][0]["researchRank"] == 1, "rank raised after the duration")
check(not later["ResearchManager"]["isActive"], "nothing runs after the end")
sent = log["notifications"]
check(any(n["action"] == "schedule" and n["id"] == 1 for n in sent), "scheduled on quit: %s" % sent)
check(sent[-1]["action"] == "cancel" and sent[-1]["id"] == 1, "cancelled on return: %s" % sent)
print("ok research round trip")
PY
