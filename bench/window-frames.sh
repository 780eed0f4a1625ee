#!/bin/bash
# Frame times of the window under Mesa's software renderer on two cores, the
# way the 60 fps goal is measured: release build, 1280x720 under Xvfb, 600
# frames of each farm level named (0 is the boot screen, UI only).
#   bench/window-frames.sh [BINARY] [LEVEL...]   (default: build/release/furrow 7 9 2 0)
set -u
binary=${1:-build/release/furrow}
shift $(( $# > 0 ? 1 : 0 ))
levels=${*:-7 9 2 0}
[ -x "$binary" ] || { echo "no $binary: cmake --preset release && cmake --build --preset release -j6" >&2; exit 1; }
user=$(mktemp -d)
trap 'rm -rf "$user"' EXIT
for level in $levels; do
    args=(play --userdir "$user" --bench-frames 600)
    [ "$level" != 0 ] && args+=(--level "$level")
    echo "level $level:"
    xvfb-run -a -s "-screen 0 1280x720x24" env LP_NUM_THREADS=2 taskset -c 0,1 "$binary" "${args[@]}" 2>/dev/null |
        sed -n 's/^frame time: /  /p; s/^draw calls a frame: /  draw calls: /p'
done
