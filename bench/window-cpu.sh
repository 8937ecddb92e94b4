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
[[ -x "$program" ]] || { echo "no $program: build first" >&2; exit 1; }
for tool in Xvfb xdotool; do command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }; done

width=${size%x*}
height=${size#*x}
# The course goes full screen; stage points scale to the screen.
scale=$(awk -v w="$width" -v h="$height" 'BEGIN { s = w / 1280; if (h / 720 < s) s = h / 720; print s }')
left=$(awk -v w="$width" -v s="$scale" 'BEGIN { printf "%d", (w - 1280 * s) / 2 }')
top=$(awk -v h="$height" -v s="$scale" 'BEGIN { printf "%d", (h - 720 * s) / 2 }')
at() { awk -v x="$1" -v y="$2" -v s="$scale" -v l="$left" -v t="$top" 'BEGIN { printf "%d %d", l + x * s, t + y * s }'; }

export DISPLAY="$display"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
Xvfb "$display" -screen 0 "${width}x${height}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
program_pid=
cleanup() {
    [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# CPU time of every living thread in ns (the scheduler's own count, far finer
# than the clock ticks of /proc/PID/stat, whose 10 ms steps are 0.1 % of 10 s).
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f", s }'; }
# CPU over SECONDS, in % of one core, at rest (no thread starts or ends).
cpu_ns_over() {
    local pid=$1 seconds=$2 before after
    before=$(cpu_ns "$pid")
    sleep "$seconds"
    after=$(cpu_ns "$pid")
    awk -v a="$after" -v b="$before" -v s="$seconds" 'BEGIN { printf "%.3f", (a - b) / 1e9 / s * 100 }'
}
rss_mb() { awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.2f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One xdotool call for the whole drag: 5 s of zig-zag, a move every 10.5 ms.
drag_command() {
    local args=() i x y
    read -r x y <<<"$(at 265 525)"
    args+=(mousemove "$x" "$y" mousedown 1)
    for ((i = 0; i < 475; ++i)); do
        local phase=$((i % 40))
        local sx=$((200 + (phase < 20 ? phase : 40 - phase) * 40))
        local sy=$((260 + (i * 7) % 160))
        read -r x y <<<"$(at "$sx" "$sy")"
        args+=(mousemove "$x" "$y" sleep 0.0105)
    done
    args+=(mouseup 1)
    echo "${args[@]}"
}
drag=$(drag_command)
click() { local x y; read -r x y <<<"$(at "$1" "$2")"; xdotool mousemove "$x" "$y" click 1; }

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
    click 640 590; sleep 1
    click 195 200; sleep 2
    click 495 390; sleep 4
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
