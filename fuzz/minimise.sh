#!/usr/bin/env bash
# Replaces fuzz/minimised/TARGET with the smallest set of inputs from the grown corpus
# (fuzz/corpus/TARGET), the seeds and the old minimised corpus that reaches every edge they reach.
#   fuzz/minimise.sh TARGET        after fuzz/run.sh TARGET SECONDS
# Edges alone, not hit counts: the committed corpus stays at tens to a few hundred files.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: fuzz/minimise.sh TARGET}
cmake --build build-fuzz --target "fuzz_$target"
inputs=()
for folder in "fuzz/corpus/$target" "fuzz/seeds/$target" "fuzz/minimised/$target"; do
    [ -d "$folder" ] && inputs+=("$folder")
done
[ "$target" = clone_file_load ] && inputs+=(data/initial)
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
"build-fuzz/bin/fuzz_$target" -merge=1 -use_counters=0 -max_len=65536 "$fresh" "${inputs[@]}"
rm -rf "fuzz/minimised/$target"
mkdir -p fuzz/minimised
cp -r "$fresh" "fuzz/minimised/$target"
echo "fuzz/minimised/$target: $(find "fuzz/minimised/$target" -type f | wc -l) inputs"
