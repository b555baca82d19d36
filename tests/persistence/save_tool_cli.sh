#!/usr/bin/env bash
# sawdust-save from the outside: exit codes, one-line errors, and no crash on junk.
set -uo pipefail
tool=$1 work=$2
rm -rf "$work" && mkdir -p "$work" && cd "$work"
failed=0
expect() {  # expect STATUS PATTERN -- COMMAND...
    local want=$1 pattern=$2
    shift 3
    local out status
    out=$("$@" 2>&1)
    status=$?
    if [ "$status" -ne "$want" ] || ! grep -qE "$pattern" <<<"$out"; then
        echo "FAIL: $* -> status $status, output: $out" >&2
        failed=1
    elif [ "$want" -ne 0 ] && [ "$(wc -l <<<"$out")" -ne 1 ]; then
        echo "FAIL: $* -> error is not one line: $out" >&2
        failed=1
    fi
}
echo '{"level": 12, "questType": ["Tap", null], "exp": -0.0}' >game.json
expect 0 '' -- "$tool" write game.json game.ss
expect 0 '"exp": -0.0,' -- "$tool" dump game.ss
expect 0 'loads' -- "$tool" check game.ss
head -c 100 game.ss >cut.ss
expect 1 '^sawdust-save: cut.ss: truncated: .* at byte [0-9]+$' -- "$tool" check cut.ss
expect 1 'cut.ss: truncated' -- "$tool" dump cut.ss
expect 1 'missing.ss: cannot open' -- "$tool" check missing.ss
echo '{"level": "twelve"}' >bad.json
expect 1 'bad.json: level: expected an integer' -- "$tool" write bad.json out.ss
echo '{"levels": 1}' >unknown.json
expect 1 'levels: unknown member' -- "$tool" write unknown.json out.ss
printf '{"level": ' >broken.json
expect 1 'not valid JSON' -- "$tool" write broken.json out.ss
expect 2 'usage' -- "$tool" frobnicate
head -c 4096 /dev/urandom >junk.ss
expect 1 'sawdust-save: junk.ss: ' -- "$tool" check junk.ss
# Hostile input: bounded reads, short errors, plain messages, the old file kept on failure.
expect 1 'dev/zero: larger than 64 MiB' -- timeout 20 "$tool" check /dev/zero
mkdir -p folder.ss
expect 1 'folder.ss: is a directory' -- "$tool" check folder.ss
expect 1 'folder.ss: is a directory' -- "$tool" write game.json folder.ss
expect 1 'level: given twice' -- "$tool" write <(echo '{"level": 1, "level": 2}') out.ss
python3 -c 'print("{\"" + "k" * 1000000 + "\": 1}")' >longkey.json
expect 1 'unknown member' -- "$tool" write longkey.json out.ss
if [ "$("$tool" write longkey.json out.ss 2>&1 | wc -c)" -gt 200 ]; then
    echo "FAIL: a long key is echoed in full" >&2
    failed=1
fi
python3 -c 'print("{\"totalTaps\": [" + ",".join(["1"] * 5000000) + "]}")' >huge.json
expect 1 'totalTaps: array of 5000000 entries exceeds the limit of 65536' -- \
    "$tool" write huge.json huge.ss
cp game.ss keep.ss
expect 1 'totalTaps: array' -- "$tool" write huge.json keep.ss
expect 0 'loads' -- "$tool" check keep.ss
ls ./*.tmp >/dev/null 2>&1 && { echo "FAIL: a temporary file is left" >&2; failed=1; }
exit $failed
