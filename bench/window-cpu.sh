#!/usr/bin/env bash
# Runs the real program window under Xvfb and reports, as medians over a few
# runs: start-up to the first complete picture, resident memory and CPU on
# the idle index, CPU on lesson 1's first exploration at rest (after its
# narration: only the speaker's pulse runs), and CPU while a piece of that
# exploration is dragged zig-zag at about 95 pointer moves a second. Not
# part of the test run: it takes about 40 s a run and wants an otherwise
# quiet machine.
#
#   bench/window-cpu.sh [--size 1280x720] [--runs 5] [--display :41] [--build build] [--program PATH]
#
# Needs Xvfb and xdotool. Sound goes to SDL's dummy device (which mixes in
# real time like a sound card) unless SDL_AUDIODRIVER is set. Xvfb runs no
# window manager: the window goes full screen by covering the screen itself.
set -euo pipefail
cd "$(dirname "$0")/.."

size=1280x720
runs=5
display=:41
build=build
program=
while [[ $# -gt 0 ]]; do
    case "$1" in
        --size) size="$2"; shift 2 ;;
        --runs) runs="$2"; shift 2 ;;
        --display) display="$2"; shift 2 ;;
        --build) build="$2"; shift 2 ;;
        --program) program="$2"; shift 2 ;;
        *) echo "usage: $0 [--size WxH] [--runs N] [--display :N] [--build DIR] [--program PATH]" >&2; exit 2 ;;
    esac
done
program="${program:-$build/bin/pinwheel}"
# shellcheck source=bench/window-common.sh
source bench/window-common.sh

ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# CPU over SECONDS, in % of one core, at rest (no thread starts or ends).
cpu_ns_over() {
    local pid=$1 seconds=$2 before after
    before=$(cpu_ns "$pid")
    sleep "$seconds"
    after=$(cpu_ns "$pid")
    awk -v a="$after" -v b="$before" -v s="$seconds" 'BEGIN { printf "%.3f", (a - b) / 1e9 / s * 100 }'
}
rss_mb() { awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }

results=$(mktemp)
for ((run = 1; run <= runs; ++run)); do
    log=$(mktemp)
    started=$(date +%s%6N)
    PINWHEEL_REPORT_START=1 "$program" 2>"$log" &
    program_pid=$!
    for _ in $(seq 100); do grep -q "first picture at" "$log" && break; sleep 0.05; done
    first=$(sed -n 's/.*first picture at \([0-9]*\) us.*/\1/p' "$log" | head -1)
    startup=$(awk -v f="${first:-0}" -v s="$started" 'BEGIN { printf "%.3f", (f - s) / 1e6 }')
    sleep 3  # the index settles: its title sound and first animations end
    rss=$(rss_mb "$program_pid")
    # What the window says at its last rest: the heap and the kept pictures.
    rest=$(grep "at rest" "$log" | tail -1 | sed 's/.*at rest, //')
    idle=$(cpu_ns_over "$program_pid" 10)
    # Lesson 1, its exploration, after its narration.
    open_exploration 4
    resting=$(cpu_ns_over "$program_pid" 10)
    before=$(cpu_ticks "$program_pid")
    t0=$(date +%s%N)
    # shellcheck disable=SC2086
    xdotool $drag
    t1=$(date +%s%N)
    after=$(cpu_ticks "$program_pid")
    dragcpu=$(awk -v a="$after" -v b="$before" -v t="$((t1 - t0))" -v hz="$ticks_per_second" 'BEGIN { printf "%.2f", (a - b) / hz / (t / 1e9) * 100 }')
    kill "$program_pid"; wait "$program_pid" 2>/dev/null || true
    program_pid=
    echo "run $run: start-up ${startup} s, idle index ${rss} MB resident (${rest:-no rest reported}), idle CPU ${idle} %, exploration at rest ${resting} %, drag CPU ${dragcpu} %"
    echo "$startup $rss $idle $dragcpu $resting" >>"$results"
    rm -f "$log"
done
echo "medians over $runs runs at $size:"
echo "  start-up to the first complete picture: $(awk '{ print $1 }' "$results" | median) s"
echo "  resident memory on the idle index:      $(awk '{ print $2 }' "$results" | median) MB"
echo "  CPU on the idle index (10 s):           $(awk '{ print $3 }' "$results" | median) % of a core"
echo "  CPU on the exploration at rest (10 s):  $(awk '{ print $5 }' "$results" | median) % of a core"
echo "  CPU while dragging (5 s, ~95 moves/s):  $(awk '{ print $4 }' "$results" | median) % of a core"
rm -f "$results"
