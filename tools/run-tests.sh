#!/usr/bin/env bash
# Builds the project and runs every test, twice: once in a plain build, once
# built with AddressSanitizer and UndefinedBehaviorSanitizer, failing on any
# error they report. On Debian 12, as root, it first installs the packages the
# project and its tests need when some are missing (the PostgreSQL server of
# the SQL tests among them: tools/pg-jetable.sh). Then, where clang is there,
# it runs each fuzzer of fuzz/ for a minute (tools/run-fuzz.sh).
#
#   tools/run-tests.sh             both builds, then the fuzzers
#   tools/run-tests.sh --plain     the plain build only, no fuzzing
#   tools/run-tests.sh --no-fuzz   both builds, no fuzzing
#
# Build trees go to $BUILD_ROOT (default: build-tests/ in the checkout).
# FUZZ_SECONDS sets the fuzzing time per target (default 60; 0 skips it,
# as --no-fuzz does).
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_root=${BUILD_ROOT:-$top/build-tests}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
fuzz_seconds=${FUZZ_SECONDS:-60}
sanitize=1
fuzz=1
for argument in "$@"; do
    case $argument in
        --plain) sanitize=0; fuzz=0 ;;
        --no-fuzz) fuzz=0 ;;
        *) echo "usage: $0 [--plain] [--no-fuzz]" >&2; exit 2 ;;
    esac
done
[ "$fuzz_seconds" = 0 ] && fuzz=0

source "$top/tools/paquets.sh"
# libFuzzer comes with clang's runtime libraries. Only root installs them:
# elsewhere their absence skips the fuzzing, not the tests.
fuzz_packages=(clang libclang-rt-14-dev)
mapfile -t missing < <(manquants "${paquets_projet[@]}" "${paquets_tests[@]}")
if [ $fuzz -eq 1 ] && [ "$(id -u)" -eq 0 ]; then
    mapfile -t -O ${#missing[@]} missing < <(manquants "${fuzz_packages[@]}")
fi
installer "${missing[@]}"

# A desktop theme inherited from the environment would try to open a display.
unset QT_QPA_PLATFORMTHEME
export QT_QPA_PLATFORM=offscreen

run_suite() {
    local name=$1
    shift
    local dir=$build_root/$name
    echo "== $name: configure"
    cmake -S "$top" -B "$dir" -DBUILD_TESTING=ON "$@"
    echo "== $name: build"
    cmake --build "$dir" -j "$jobs"
    echo "== $name: test"
    ctest --test-dir "$dir" -j "$jobs" --output-on-failure --no-tests=error
}

run_suite plain -DCMAKE_BUILD_TYPE=RelWithDebInfo

if [ $sanitize -eq 1 ]; then
    export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:strict_init_order=1
    export LSAN_OPTIONS=suppressions=$top/tools/lsan.supp:print_suppressions=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    run_suite sanitize -DCMAKE_BUILD_TYPE=Debug -DVUDIDURODOZUR_SANITIZE=ON \
        -DVUDIDURODOZUR_BUILD_BENCHMARKS=OFF
fi

if [ $fuzz -eq 1 ]; then
    if command -v clang++ >/dev/null; then
        echo "== fuzz: ${fuzz_seconds} s per target"
        FUZZ_BUILD_DIR=$build_root/fuzz JOBS=$jobs "$top/tools/run-fuzz.sh" "$fuzz_seconds"
    else
        echo "== fuzz: skipped, clang++ is not installed (Debian packages: ${fuzz_packages[*]})"
    fi
fi

echo "All tests passed."
