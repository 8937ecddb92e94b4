#!/bin/sh
# Builds the screen soak with clang, AddressSanitizer and UndefinedBehavior-
# Sanitizer and runs it on the asset set of a normal build (build/bin unless
# APP names another application folder); the arguments go to the soak:
#
#     fuzz/soak.sh --events 5000 --seed 7
#     fuzz/soak.sh --events 400 --broken 6 --lesson 5
#
# BUILD names the sanitizer build folder (default build-soak), JOBS the
# compile jobs (default 6). COMPILER=gcc builds with g++ and its sanitizers
# instead of clang (then the soak also solves screens now and then, which
# clang 14 cannot build).
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$source_dir/build-soak}
app=${APP:-$source_dir/build/bin}
sanitizers="-fsanitize=address,undefined -fno-omit-frame-pointer"
cc=clang cxx=clang++
if [ "${COMPILER:-clang}" = gcc ]; then
  cc=gcc cxx=g++
  build=${BUILD:-$source_dir/build-soak-gcc}
fi

cmake -S "$source_dir" -B "$build" -G Ninja \
  -DCMAKE_C_COMPILER=$cc -DCMAKE_CXX_COMPILER=$cxx -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS="$sanitizers" -DCMAKE_CXX_FLAGS="$sanitizers" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" \
  -DPINWHEEL_FUZZ=ON -DPINWHEEL_TESTS=OFF -DPINWHEEL_BENCH=OFF -DPINWHEEL_ASSETS=OFF >/dev/null
ninja -C "$build" -j "${JOBS:-6}" pinwheel-soak >&2
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$source_dir/fuzz/soak-leaks.supp}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
exec "$build/bin/pinwheel-soak" --app "$app" "$@"
