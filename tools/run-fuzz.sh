#!/usr/bin/env bash
# Builds the fuzzers of fuzz/ with clang's libFuzzer and runs each for a
# bounded time, one after the other. Exits non-zero when one of them finds
# something (crash, sanitizer report, leak, timeout, memory exhaustion, or a
# broken rule of the formats), after printing the input that reproduces it.
#
#   tools/run-fuzz.sh [SECONDS] [TARGET...]
#
#   SECONDS   per target, 60 by default; the last sixth (10 s at least) runs
#             with inputs up to 1 MiB, the rest up to 64 KiB
#   TARGET    fuzz_champs, fuzz_recherche, fuzz_reecriture (default: all)
#
# Environment:
#   FUZZ_BUILD_DIR  build tree (default: build-fuzz/ in the checkout); the
#                   corpus grown by the runs and the findings stay under it,
#                   never in the source tree
#   JOBS            parallel build jobs (default: 2)
#   FUZZ_OPTIONS    more libFuzzer options, e.g. "-fork=1 -ignore_crashes=1"
#                   to go on after a finding during a long local run
#
# A finding replays with: $FUZZ_BUILD_DIR/fuzz/<target> <reproducer>
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${FUZZ_BUILD_DIR:-$top/build-fuzz}
jobs=${JOBS:-2}
secondes=${1:-60}
[ $# -gt 0 ] && shift
cibles=("$@")
[ ${#cibles[@]} -eq 0 ] && cibles=(fuzz_champs fuzz_recherche fuzz_reecriture)

if ! [[ $secondes =~ ^[0-9]+$ ]] || [ "$secondes" -lt 1 ]; then
    echo "usage: $0 [SECONDS] [TARGET...]" >&2
    exit 2
fi
if ! command -v clang++ >/dev/null; then
    echo "run-fuzz: clang++ is missing (Debian: apt-get install clang libclang-rt-14-dev)." >&2
    exit 2
fi

# Each target's seeds and dictionary; the round trip starts from the
# reader's seeds too.
graines() {
    case $1 in
        fuzz_champs) echo "$top/fuzz/corpus/champs" ;;
        fuzz_recherche) echo "$top/fuzz/corpus/recherche" ;;
        fuzz_reecriture) echo "$top/fuzz/corpus/recherche $top/fuzz/corpus/reecriture" ;;
        *) return 1 ;;
    esac
}
dictionnaire() {
    case $1 in
        fuzz_champs) echo "$top/fuzz/champs.dict" ;;
        *) echo "$top/fuzz/recherche.dict" ;;
    esac
}
for cible in "${cibles[@]}"; do
    if ! graines "$cible" >/dev/null; then
        echo "run-fuzz: unknown target $cible" >&2
        exit 2
    fi
done

echo "== fuzz: configure ($build)"
mkdir -p "$build"
nice -n 19 cmake -S "$top" -B "$build" -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVUDIDURODOZUR_BUILD_FUZZERS=ON \
    -DVUDIDURODOZUR_BUILD_GUI=OFF -DBUILD_TESTING=OFF -DVUDIDURODOZUR_BUILD_BENCHMARKS=OFF \
    >"$build/configure.log" 2>&1 || { cat "$build/configure.log" >&2; exit 1; }
echo "== fuzz: build"
nice -n 19 cmake --build "$build" -j "$jobs" --target "${cibles[@]}"

export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1
export LSAN_OPTIONS=suppressions=$top/tools/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
unset QT_QPA_PLATFORMTHEME

grand=$((secondes / 6))
[ "$grand" -lt 10 ] && grand=10
[ "$grand" -ge "$secondes" ] && grand=0
echecs=()
for cible in "${cibles[@]}"; do
    travail=$build/fuzz-travail/$cible
    corpus=$travail/corpus
    trouvailles=$travail/trouvailles
    mkdir -p "$corpus" "$trouvailles" "$travail/journaux"
    for dossier in $(graines "$cible"); do
        cp -n "$dossier"/* "$corpus"/
    done
    # Findings of an earlier run stay, but only this run's count.
    repere=$travail/.debut
    touch "$repere"

    passes=("$((secondes - grand)) 65536")
    [ "$grand" -gt 0 ] && passes+=("$grand 1048576")
    statut=0
    for passe in "${passes[@]}"; do
        read -r duree longueur <<<"$passe"
        journal=$travail/journaux/$(date +%Y%m%d-%H%M%S)-$longueur.log
        echo "== fuzz: $cible, ${duree} s, inputs up to $longueur bytes (log: $journal)"
        # shellcheck disable=SC2086 # FUZZ_OPTIONS holds several options
        if ! (cd "$travail" && nice -n 19 "$build/fuzz/$cible" \
                -max_total_time="$duree" -max_len="$longueur" -rss_limit_mb=2048 \
                -timeout=10 -dict="$(dictionnaire "$cible")" \
                -artifact_prefix="$trouvailles/" -print_final_stats=1 \
                ${FUZZ_OPTIONS:-} "$corpus") >"$journal" 2>&1; then
            statut=1
        fi
        # The counts: libFuzzer's final statistics, or with -fork its last
        # status line.
        { grep -E '^(Done [0-9]+ runs|stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb))' \
            "$journal" | sort -u; grep -E '^#[0-9]+: cov:' "$journal" | tail -n 1; } \
            | sed "s/^/   $cible: /" || true
        [ $statut -eq 0 ] || break
    done
    echo "   $cible: corpus of $(find "$corpus" -type f | wc -l) inputs"

    # slow-unit-* files are only slow inputs, below the timeout.
    mapfile -t nouvelles < <(find "$trouvailles" -type f -newer "$repere" \
        \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | sort)
    if [ $statut -ne 0 ] || [ ${#nouvelles[@]} -gt 0 ]; then
        echecs+=("$cible")
        echo "!! $cible found something; last lines of $journal:" >&2
        grep -E -A 2 'TROUVAILLE|ERROR: (libFuzzer|AddressSanitizer|LeakSanitizer)|SUMMARY|runtime error' \
            "$journal" | head -n 30 >&2 || true
        for fichier in "${nouvelles[@]}"; do
            echo "!! reproducer: $fichier" >&2
            echo "!!   replay: $build/fuzz/$cible $fichier" >&2
        done
    fi
done

if [ ${#echecs[@]} -gt 0 ]; then
    echo "Fuzzing found problems in: ${echecs[*]}" >&2
    exit 1
fi
echo "Fuzzing found nothing."
