#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs one of them.
#   fuzz/run.sh TARGET SECONDS      e.g. fuzz/run.sh clone_file_load 300
# Findings go to fuzz/artifacts/, the growing corpus to fuzz/corpus/TARGET/ (seeded from
# fuzz/seeds/TARGET/ and the committed fuzz/minimised/TARGET/ when those folders exist).
# The targets run under the address and undefined-behaviour sanitizers in build-fuzz/.
# KTV_FUZZ_SANITIZERS=undefined fuzz/run.sh ... leaves out the address checks, in
# build-fuzz-undefined/, and runs the slower targets 1.6 to 2.1 times as fast; ./ktv test --sanitize
# replays the committed corpora under both.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: fuzz/run.sh TARGET SECONDS}
seconds=${2:-60}
sanitizers=${KTV_FUZZ_SANITIZERS:-address,undefined}
build=build-fuzz
[ "$sanitizers" = address,undefined ] || build=build-fuzz-${sanitizers//,/-}
if [ ! -f "$build/build.ninja" ]; then
    # Optimised as libFuzzer advises, with line tables for the stacks of findings, and with the
    # program's own checks (no NDEBUG). (-O2 ran the targets up to a tenth faster, but its merged
    # branches hid 7 to 19 % of the edges from the fuzzer.)
    CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Fuzz \
        -DCMAKE_CXX_FLAGS_FUZZ="-O1 -gline-tables-only" -DKTV_FUZZ=ON -DKTV_BUILD_QT=OFF \
        -DKTV_FUZZ_SANITIZERS="$sanitizers"
fi
cmake --build "$build" --target "fuzz_$target"
# Without the stacks of each allocation and release, the address checks run a tenth faster; they
# find the same faults. For a finding's full report, run the target again on its artifact:
#   build-fuzz/bin/fuzz_TARGET fuzz/artifacts/crash-...
export ASAN_OPTIONS=${ASAN_OPTIONS:-malloc_context_size=0}
mkdir -p "fuzz/corpus/$target" fuzz/artifacts
seeds=()
[ -d "fuzz/seeds/$target" ] && seeds=("fuzz/seeds/$target")
[ -d "fuzz/minimised/$target" ] && seeds+=("fuzz/minimised/$target")
# The longest input each target has a use for. A whole clone file is about 40 kB: shorter limits
# never try its long lines; a recovery copy of a whole image with its path is under 20 kB. An overlay line holds up to 8 kB; a longer one is read in pieces: two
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
    recovery_file_read) max_len=20000 ;;
    start_up_settings) max_len=1024 ;;
esac
exec "$build/bin/fuzz_$target" -max_total_time="$seconds" -artifact_prefix=fuzz/artifacts/ \
    -max_len="$max_len" -print_final_stats=1 "fuzz/corpus/$target" "${seeds[@]}"
