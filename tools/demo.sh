#!/usr/bin/env bash
# Builds the club demo and starts it. On Debian 12, as root, it first installs
# the packages the build needs when some are missing. Arguments go to the
# demo, for instance:
#
#   tools/demo.sh                                     the demo window
#   tools/demo.sh --screenshot demo.png               a picture, without display
#   tools/demo.sh --screenshot d.png --scene dialogue
#
# The build tree goes to $BUILD_DIR (default: build-demo/ in the checkout).
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-$top/build-demo}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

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

cmake -S "$top" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
    -DVUDIDURODOZUR_BUILD_BENCHMARKS=OFF > /dev/null
cmake --build "$build_dir" -j "$jobs" --target vudidurodozur-demo
exec "$build_dir/demo/vudidurodozur-demo" "$@"
