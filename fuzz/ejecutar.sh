#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ and runs each for SECONDS
# (default 60) from its seeds, fuzz/semillas/NAME/, with its dictionary, fuzz/NAME.dict.
# Usage: fuzz/ejecutar.sh [SECONDS] [NAME ...], NAME among lectorrtf, formula and
# textonumerico (all three by default). Exits non-zero on a finding, leaving the
# input in build-fuzz/hallazgos/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
names=("$@")
[ ${#names[@]} -gt 0 ] || names=(lectorrtf formula textonumerico)

generator=()
[ -f build-fuzz/CMakeCache.txt ] || generator=(-G Ninja)
cmake -S . -B build-fuzz "${generator[@]}" -DBORVANTA_FUZZ=ON -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_COMPILER=clang++ > /dev/null
cmake --build build-fuzz --parallel "$(nproc)" --target "${names[@]/#/fuzz_}"

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export LSAN_OPTIONS=suppressions=$PWD/.ci/lsan.supp
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
mkdir -p build-fuzz/hallazgos
for name in "${names[@]}"; do
    corpus=build-fuzz/corpus/$name
    mkdir -p "$corpus"
    cp fuzz/semillas/"$name"/* "$corpus"/
    # The stored documents of the tests seed the RTF reader too.
    [ "$name" != lectorrtf ] || cp tests/rtf/*.rtf "$corpus"/
    echo "== fuzz_$name"
    ./build-fuzz/fuzz/fuzz_"$name" "$corpus" -dict=fuzz/"$name".dict -max_len=8192 -timeout=10 \
        -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix=build-fuzz/hallazgos/
done
