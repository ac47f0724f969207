#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs one of them.
#   fuzz/run.sh TARGET SECONDS      e.g. fuzz/run.sh clone_file_load 300
# Findings go to fuzz/artifacts/, the growing corpus to fuzz/corpus/TARGET/ (seeded from
# fuzz/seeds/TARGET/ and the committed fuzz/minimised/TARGET/ when those folders exist).
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: fuzz/run.sh TARGET SECONDS}
seconds=${2:-60}
if [ ! -f build-fuzz/build.ninja ]; then
    # Optimised as libFuzzer advises, with line tables for the stacks of findings, and with the
    # program's own checks (no NDEBUG).
    CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Fuzz \
        -DCMAKE_CXX_FLAGS_FUZZ="-O1 -gline-tables-only" -DKTV_FUZZ=ON -DKTV_BUILD_QT=OFF
fi
cmake --build build-fuzz --target "fuzz_$target"
mkdir -p "fuzz/corpus/$target" fuzz/artifacts
seeds=()
[ -d "fuzz/seeds/$target" ] && seeds=("fuzz/seeds/$target")
[ -d "fuzz/minimised/$target" ] && seeds+=("fuzz/minimised/$target")
# The longest input each target has a use for. A whole clone file is about 40 kB: shorter limits
# never try its long lines. An overlay line holds up to 8 kB; a longer one is read in pieces: two
# whole pieces and more fit in 20 kB. The settings store holds some two hundred values that the
# settings target can change, in 2 to 50 bytes each: 1 kB sets many of them, and longer inputs
# only set them again. The others' rules play out within libFuzzer's default of 4 kB (the radio
# sends at most 2 kB; the cell parser and the CSV reader have no length rules), and longer inputs
# only make every run slower.
max_len=4096
case "$target" in
    clone_file_load)
        max_len=65536
        seeds+=(data/initial)
        ;;
    overlay_store) max_len=20000 ;;
    start_up_settings) max_len=1024 ;;
esac
exec "build-fuzz/bin/fuzz_$target" -max_total_time="$seconds" -artifact_prefix=fuzz/artifacts/ \
    -max_len="$max_len" -print_final_stats=1 "fuzz/corpus/$target" "${seeds[@]}"
