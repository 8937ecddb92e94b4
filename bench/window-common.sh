# Shared by the window scripts in bench/ (sourced after they read their
# options): the screen's geometry, a private Xvfb that ends with the script,
# CPU counters, medians, and the way to lesson 1's first exploration and the
# zig-zag drag of its piece. Needs `size`, `display` and `program` set.

for tool in Xvfb xdotool; do command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }; done
[[ -x "$program" ]] || { echo "no $program: build first" >&2; exit 1; }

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

# CPU time of every living thread in ns (the scheduler's own count, far finer
# than the clock ticks of /proc/PID/stat, whose 10 ms steps are 0.1 % of 10 s).
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f", s }'; }
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.3f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One xdotool call for the whole drag: 5 s of zig-zag, a move every 10.5 ms,
# the apple of lesson 1's first exploration over the basket and the pond.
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
# From the index to lesson 1's first exploration, after its narration
# (`settle` seconds after the tap).
open_exploration() {
    local settle=$1
    click 640 590; sleep 1
    click 195 200; sleep 2
    click 495 390; sleep "$settle"
}
