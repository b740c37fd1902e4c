#!/usr/bin/env bash
# Builds the RTF reader's fuzz target with clang into build-fuzz/ and runs it
# for SECONDS (default 60) from the seed documents. Exits non-zero on a finding,
# leaving the crashing input in build-fuzz/hallazgos/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

generator=()
[ -f build-fuzz/CMakeCache.txt ] || generator=(-G Ninja)
cmake -S . -B build-fuzz "${generator[@]}" -DBORVANTA_FUZZ=ON -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_COMPILER=clang++ > /dev/null
cmake --build build-fuzz --target fuzz_lectorrtf --parallel "$(nproc)"

corpus=build-fuzz/corpus
mkdir -p "$corpus" build-fuzz/hallazgos
cp fuzz/semillas/*.rtf tests/rtf/*.rtf "$corpus"/

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export LSAN_OPTIONS=suppressions=$PWD/.ci/lsan.supp
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
./build-fuzz/fuzz/fuzz_lectorrtf "$corpus" -dict=fuzz/rtf.dict -max_len=8192 -timeout=10 \
    -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix=build-fuzz/hallazgos/
