#!/bin/bash
# CPU the window takes while it stands still on the main menu: the game's own
# process (every thread, llvmpipe's included) over SECONDS of the wall clock,
# after 8 s of start-up, under Xvfb. The profile starts with the consent
# dialog answered, so the menu itself is what is shown.
#   bench/idle-menu.sh [BINARY] [SECONDS]   (default: build/release/furrow 60)
set -u
binary=$(realpath "${1:-build/release/furrow}")
seconds=${2:-60}
[ -x "$binary" ] || { echo "no $binary: cmake --preset release && cmake --build --preset release -j6" >&2; exit 1; }
user=$(mktemp -d)
trap 'rm -rf "$user"' EXIT
# The consent goes into the profile as its OK button would put it.
echo "set pref int GDRPEnable 1" >"$user/consent.scn"
"$binary" run --profile "$user/profile.sqlite" "$user/consent.scn" >/dev/null
xvfb-run -a -s "-screen 0 1280x720x24" "$binary" play --userdir "$user" >"$user/log" 2>&1 &
sleep 8
pid=$(pgrep -n -f "^$binary play --userdir $user")
[ -n "$pid" ] || { echo "the game did not start; its log:" >&2; cat "$user/log" >&2; exit 1; }
ticks=$(getconf CLK_TCK)
before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
sleep "$seconds"
after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
kill -TERM "$pid"
wait
awk -v t=$((after - before)) -v hz="$ticks" -v s="$seconds" \
    'BEGIN { printf "still main menu: %.2f s of CPU in %d s, %.2f %% of one core\n", t / hz, s, 100 * t / hz / s }'
