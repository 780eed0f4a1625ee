#!/bin/bash
# Frame times of the window under Mesa's software renderer on two cores, the
# way the frame budget is measured: release build, 1280x720 under Xvfb, 600
# frames of each run named: a farm level's number (0 is the boot screen, UI
# only) or "road" (the road at night in heavy traffic). QUALITY (Low, Medium
# or High; default Medium) goes into the window's settings, CORES (default
# 0,1) are the two cores the game is pinned to. Prints the frame times, the
# draw calls and the CPU of all threads a frame.
#   [QUALITY=Q] [CORES=A,B] bench/window-frames.sh [BINARY] [RUN...]
#   (default: build/release/furrow 1 5 7 9 road)
set -u
binary=${1:-build/release/furrow}
shift $(( $# > 0 ? 1 : 0 ))
runs=${*:-1 5 7 9 road}
quality=${QUALITY:-Medium}
cores=${CORES:-0,1}
[ -x "$binary" ] || { echo "no $binary: cmake --preset release && cmake --build --preset release -j6" >&2; exit 1; }
user=$(mktemp -d)
trap 'rm -rf "$user"' EXIT
echo "{\"quality\": \"$quality\"}" > "$user/window-settings.json"
# perf, where there is one, counts the CPU of every thread over the run.
counter=()
command -v perf >/dev/null && counter=(perf stat -x, -e task-clock -o "$user/cpu")
for run in $runs; do
    args=(play --userdir "$user" --bench-frames 600)
    case "$run" in
    0) ;;
    road) args+=(--scene Gameplay --time 2 --traffic 2) ;;
    *) args+=(--level "$run") ;;
    esac
    echo "$run at $quality:"
    xvfb-run -a -s "-screen 0 1280x720x24" env LP_NUM_THREADS=2 taskset -c "$cores" \
        "${counter[@]}" "$binary" "${args[@]}" 2>/dev/null |
        sed -n 's/^frame time: /  /p; s/^draw calls a frame: /  draw calls: /p'
    [ -f "$user/cpu" ] && awk -F, '/task-clock/ { printf "  CPU of all threads: %.2f ms a frame\n", $1 / 600 }' "$user/cpu"
done
