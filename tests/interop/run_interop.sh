#!/usr/bin/env bash
# For every case record: .NET reads the file we write, we read the files .NET writes (from the
# same JSON, and a copy of ours), and all of them dump to the same JSON, member for member.
set -euo pipefail
tool=$1 mono=$2 interop=$3 cases=$4 work=$5
rm -rf "$work" && mkdir -p "$work"
failed=0
for case_json in "$cases"/*.json; do
    name=$(basename "$case_json" .json)
    dir="$work/$name" && mkdir -p "$dir"
    "$tool" write "$case_json" "$dir/ours.ss"
    "$tool" dump "$dir/ours.ss" >"$dir/expected.json"
    "$mono" "$interop" dump "$dir/ours.ss" "$dir/dotnet_reads_ours.json"
    "$mono" "$interop" write "$case_json" "$dir/dotnet.ss"
    "$tool" dump "$dir/dotnet.ss" >"$dir/we_read_dotnet.json"
    "$mono" "$interop" copy "$dir/ours.ss" "$dir/dotnet_copy.ss"
    "$tool" dump "$dir/dotnet_copy.ss" >"$dir/we_read_dotnet_copy.json"
    for view in dotnet_reads_ours we_read_dotnet we_read_dotnet_copy; do
        if ! diff -u "$dir/expected.json" "$dir/$view.json"; then
            echo "FAIL $name: $view differs" >&2
            failed=1
        fi
    done
    echo "ok $name"
done
exit $failed
