#!/usr/bin/env bash
# Builds the project and runs every test, twice: once in a plain build, once
# built with AddressSanitizer and UndefinedBehaviorSanitizer, failing on any
# error they report. On Debian 12, as root, it first installs the packages the
# project needs when some are missing.
#
#   tools/run-tests.sh            both builds
#   tools/run-tests.sh --plain    the plain build only
#
# Build trees go to $BUILD_ROOT (default: build-tests/ in the checkout).
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_root=${BUILD_ROOT:-$top/build-tests}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
sanitize=1
[ "${1:-}" = "--plain" ] && sanitize=0

packages=(cmake g++ make qt6-base-dev qt6-tools-dev qt6-l10n-tools libboost-dev fonts-dejavu-core)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
        || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages: ${missing[*]}; run as root, or install them first." >&2
        exit 1
    fi
    echo "Installing ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi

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

echo "All tests passed."
