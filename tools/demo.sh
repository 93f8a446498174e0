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

source "$top/tools/paquets.sh"
mapfile -t missing < <(manquants "${paquets_projet[@]}")
installer "${missing[@]}"

cmake -S "$top" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
    -DVUDIDURODOZUR_BUILD_BENCHMARKS=OFF > /dev/null
cmake --build "$build_dir" -j "$jobs" --target vudidurodozur-demo
exec "$build_dir/demo/vudidurodozur-demo" "$@"
