#!/usr/bin/env bash
# The three programs' command-line conventions, and the player folder under the XDG rules:
#   command_line.sh VERSION SAWDUST SAWDUST_SIM SAWDUST_SAVE
set -uo pipefail
version=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# run STATUS ARGS...: runs with standard output and error kept apart, checks the exit status.
run() {
    local want=$1
    shift
    "$@" >"$work/out" 2>"$work/err" </dev/null
    local status=$?
    [ "$status" -eq "$want" ] || fail "$* exits $status, not $want: $(cat "$work/err")"
}

for program in "$@"; do
    name=$(basename "$program")
    run 0 "$program" --version
    grep -qx "$name (Sawdust & Sparks) $version" "$work/out" || fail "$name --version: $(cat "$work/out")"
    [ -s "$work/err" ] && fail "$name --version writes to standard error"
    run 0 "$program" --help
    grep -q "^usage: $name" "$work/out" || fail "$name --help prints no usage on standard output"
    [ -s "$work/err" ] && fail "$name --help writes to standard error"
    run 2 "$program" --frobnicate
    grep -q -- "--frobnicate" "$work/err" || fail "$name names no unknown option on standard error"
    [ -s "$work/out" ] && fail "$name writes an unknown option's error to standard output"
done

# A relative XDG_DATA_HOME is ignored, and a failed export or import creates nothing.
game=$1
mkdir -p "$work/home" "$work/cwd"
cd "$work/cwd"
export HOME="$work/home" XDG_DATA_HOME=relative
run 0 "$game" --help
grep -qx "Player data: *$work/home/.local/share/sawdust" "$work/out" ||
    fail "a relative XDG_DATA_HOME is used: $(grep 'Player data' "$work/out")"
run 1 "$game" --export "$work/out.ss"
echo "not a save" >"$work/junk.ss"
run 1 "$game" --import "$work/junk.ss"
grep -q "nothing changed" "$work/err" || fail "--import gives no reason: $(cat "$work/err")"
[ -e "$work/out.ss" ] && fail "a failed --export wrote its file"
leftovers=$(cd "$work" && find home cwd -mindepth 1)
[ -z "$leftovers" ] || fail "a failed --export or --import created: $leftovers"
[ "$failed" -eq 0 ] && echo "command lines as expected"
exit "$failed"
