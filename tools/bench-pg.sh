#!/usr/bin/env bash
# Runs a benchmark against a throwaway PostgreSQL server, for the figures of
# its PostgreSQL side: starts a cluster (tools/pg-jetable.sh), runs the
# benchmark with VUDIDURODOZUR_TEST_PG naming it, then stops and removes the
# cluster, whatever became of the benchmark (interrupted too).
#
#   tools/bench-pg.sh BENCHMARK [ARGUMENTS...]
#
# BENCHMARK is the program's path, or its name in $BUILD_DIR/bench (default
# build tree: build-rel/ in the checkout), for instance:
#
#   tools/bench-pg.sh bench_strategiesql
#   tools/bench-pg.sh build-rel/bench/bench_strategiesql mes-champs.xml
#
# The benchmark's exit status is the script's. The cluster lives in
# /tmp/vudidurodozur-pg-bench-<pid>; PG_BINDIR chooses the server's programs
# as for pg-jetable.sh.
set -euo pipefail

if [ $# -lt 1 ]; then
    echo "usage: $0 BENCHMARK [ARGUMENTS...]" >&2
    exit 2
fi

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-$top/build-rel}
programme=$1
shift
if [ ! -x "$programme" ] && [ -x "$build_dir/bench/$programme" ]; then
    programme=$build_dir/bench/$programme
fi
if [ ! -x "$programme" ]; then
    echo "bench-pg: $programme: no such benchmark (build it first, e.g." \
        "cmake --build $build_dir --target $(basename "$programme"))." >&2
    exit 2
fi

dir=/tmp/vudidurodozur-pg-bench-$$
arreter() {
    "$top/tools/pg-jetable.sh" stop "$dir" || true
}
trap arreter EXIT
trap 'exit 130' INT TERM

connexion=$("$top/tools/pg-jetable.sh" start "$dir" | tail -n 1)
echo "bench-pg: PostgreSQL at $connexion"
statut=0
VUDIDURODOZUR_TEST_PG=$connexion "$programme" "$@" || statut=$?
exit "$statut"
