#!/usr/bin/env bash
# Measures what a running frame costs the real window under Xvfb, on lesson
# 1's first exploration: CPU at rest there (after its narration, nothing
# dragged; the speaker's pulse keeps frames running) and CPU while its piece
# is dragged zig-zag at about 95 pointer moves a second, as medians over a
# few runs. With --perf DIR each run also records a kernel-inclusive profile
# of both phases (DIR/rest-N.data, DIR/drag-N.data; read them with
# `perf report -i FILE --sort dso,sym`), and with --strace DIR a count of
# the system calls of each phase (DIR/rest-N.txt, DIR/drag-N.txt).
# --call-graph dwarf gives whole call chains in a program built without
# frame pointers (at a far higher cost while recording). Profiling
# costs CPU itself: take the CPU figures from runs without it.
#
#   bench/window-profile.sh [--size 1280x720] [--runs 5] [--display :54]
#                           [--seconds 10] [--build build] [--perf DIR]
#                           [--call-graph fp|dwarf] [--strace DIR]
#
# Needs Xvfb and xdotool (and perf or strace for those options). Sound goes
# to SDL's dummy device unless SDL_AUDIODRIVER is set.
set -euo pipefail
cd "$(dirname "$0")/.."

size=1280x720
runs=5
display=:54
seconds=10
build=build
perf_dir=
call_graph=fp
strace_dir=
while [[ $# -gt 0 ]]; do
    case "$1" in
        --size) size="$2"; shift 2 ;;
        --runs) runs="$2"; shift 2 ;;
        --display) display="$2"; shift 2 ;;
        --seconds) seconds="$2"; shift 2 ;;
        --build) build="$2"; shift 2 ;;
        --perf) perf_dir="$2"; shift 2 ;;
        --call-graph) call_graph="$2"; shift 2 ;;
        --strace) strace_dir="$2"; shift 2 ;;
        *) echo "usage: $0 [--size WxH] [--runs N] [--display :N] [--seconds S] [--build DIR] [--perf DIR] [--call-graph fp|dwarf] [--strace DIR]" >&2; exit 2 ;;
    esac
done
program="$build/bin/pinwheel"
[[ -z "$perf_dir" ]] || { command -v perf >/dev/null || { echo "perf is not installed" >&2; exit 1; }; mkdir -p "$perf_dir"; }
[[ -z "$strace_dir" ]] || { command -v strace >/dev/null || { echo "strace is not installed" >&2; exit 1; }; mkdir -p "$strace_dir"; }

# shellcheck source=bench/window-common.sh
source bench/window-common.sh

percent() { awk -v a="$2" -v b="$1" -v t="$3" 'BEGIN { printf "%.3f", (a - b) / t * 100 }'; }
# Context switches of every thread: how often the process slept and woke.
switches() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches/ { s += $2 } END { print s }'; }

# Starts the profilers of one phase on the program; stop_watchers ends them.
watchers=()
start_watchers() {
    local phase=$1 run=$2 length=$3
    watchers=()
    if [[ -n "$perf_dir" ]]; then
        perf record -q --call-graph "$call_graph" -p "$program_pid" -o "$perf_dir/$phase-$run.data" -- sleep "$length" >/dev/null 2>&1 &
        watchers+=($!)
    fi
    if [[ -n "$strace_dir" ]]; then
        timeout -s INT "$length" strace -f -c -qq -o "$strace_dir/$phase-$run.txt" -p "$program_pid" >/dev/null 2>&1 &
        watchers+=($!)
    fi
    [[ ${#watchers[@]} -eq 0 ]] || sleep 0.3
}
stop_watchers() { local w; for w in "${watchers[@]}"; do wait "$w" 2>/dev/null || true; done; }

results=$(mktemp)
for ((run = 1; run <= runs; ++run)); do
    "$program" 2>/dev/null &
    program_pid=$!
    sleep 4
    open_exploration 6
    start_watchers rest "$run" "$seconds"
    s0=$(switches "$program_pid")
    c0=$(cpu_ns "$program_pid"); t0=$(date +%s%N)
    sleep "$seconds"
    c1=$(cpu_ns "$program_pid"); t1=$(date +%s%N)
    s1=$(switches "$program_pid")
    stop_watchers
    rest=$(percent "$c0" "$c1" "$((t1 - t0))")
    wakes=$(awk -v a="$s1" -v b="$s0" -v t="$((t1 - t0))" 'BEGIN { printf "%.0f", (a - b) / (t / 1e9) }')
    start_watchers drag "$run" 6
    c0=$(cpu_ns "$program_pid"); t0=$(date +%s%N)
    # shellcheck disable=SC2086
    xdotool $drag
    c1=$(cpu_ns "$program_pid"); t1=$(date +%s%N)
    stop_watchers
    dragcpu=$(percent "$c0" "$c1" "$((t1 - t0))")
    kill "$program_pid"; wait "$program_pid" 2>/dev/null || true
    program_pid=
    echo "run $run: at rest on the exploration ${rest} % (${wakes} context switches a second), dragging ${dragcpu} %"
    echo "$rest $dragcpu $wakes" >>"$results"
done
echo "medians over $runs runs at $size:"
echo "  CPU at rest on lesson 1's exploration (${seconds} s): $(awk '{ print $1 }' "$results" | median) % of a core"
echo "  context switches a second there:              $(awk '{ print $3 }' "$results" | median)"
echo "  CPU while dragging (5 s, ~95 moves/s):        $(awk '{ print $2 }' "$results" | median) % of a core"
rm -f "$results"
