#!/bin/sh
# Builds the movie reader's fuzz target with clang and the sanitizers, then
# fuzzes it for the given number of seconds (default 60):
#
#     fuzz/run.sh 600
#
# Findings (crash-*, leak-*, timeout-*) land in the build folder's
# fuzz/findings/; the growing corpus in fuzz/corpus-work/ there. Set
# BUILD to use another build folder, JOBS for parallel fuzzing jobs.
set -eu
seconds=${1:-60}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$source_dir/build-fuzz}
jobs=${JOBS:-1}
sanitizers="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"

cmake -S "$source_dir" -B "$build" -G Ninja \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS="$sanitizers" -DCMAKE_CXX_FLAGS="$sanitizers" \
  -DPINWHEEL_FUZZ=ON -DPINWHEEL_TESTS=OFF -DPINWHEEL_BENCH=OFF -DPINWHEEL_ASSETS=OFF >/dev/null
ninja -C "$build" fuzz-movie-reader

work="$build/fuzz/corpus-work"
findings="$build/fuzz/findings"
mkdir -p "$work" "$findings"
parallel=""
if [ "$jobs" -gt 1 ]; then parallel="-jobs=$jobs -workers=$jobs"; fi
cd "$findings"
# New inputs go to the first folder; the checked-in seeds are read too.
# shellcheck disable=SC2086
exec "$build/bin/fuzz-movie-reader" "$work" "$source_dir/fuzz/corpus" \
  -dict="$source_dir/fuzz/movie.dict" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
  -max_total_time="$seconds" -print_final_stats=1 $parallel
