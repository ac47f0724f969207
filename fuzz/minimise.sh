#!/usr/bin/env bash
# Replaces fuzz/minimised/TARGET with the smallest set of inputs from the grown corpus
# (fuzz/corpus/TARGET) and the old minimised corpus that reaches every edge they reach beyond the
# seeds' own.
#   fuzz/minimise.sh TARGET        after fuzz/run.sh TARGET SECONDS
# Edges alone, not hit counts: the committed corpus stays at tens to a few hundred files.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: fuzz/minimise.sh TARGET}
cmake --build build-fuzz --target "fuzz_$target"
# The seeds (and for the clone file reader the initial files) are replayed by the tests anyway:
# they go into the merge's output first, so that their edges count as reached, and leave it after.
given=()
[ -d "fuzz/seeds/$target" ] && given+=("fuzz/seeds/$target")
[ "$target" = clone_file_load ] && given+=(data/initial)
inputs=()
for folder in "fuzz/corpus/$target" "fuzz/minimised/$target"; do
    [ -d "$folder" ] && inputs+=("$folder")
done
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
for folder in "${given[@]}"; do
    cp "$folder"/* "$fresh"/
done
"build-fuzz/bin/fuzz_$target" -merge=1 -use_counters=0 -max_len=65536 "$fresh" "${inputs[@]}"
for folder in "${given[@]}"; do
    for file in "$folder"/*; do
        rm -f "$fresh/$(basename "$file")"
    done
done
rm -rf "fuzz/minimised/$target"
mkdir -p fuzz/minimised
cp -r "$fresh" "fuzz/minimised/$target"
echo "fuzz/minimised/$target: $(find "fuzz/minimised/$target" -type f | wc -l) inputs"
