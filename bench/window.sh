#!/bin/bash
# Plays into an 84-toy level in a real 540 x 960 window, as a player would, and reports how fast it went.
# usage: window.sh FOLDER-OF-THE-PROGRAMS. It uses $DISPLAY when set, and a virtual display of its own otherwise.
# WINDOW_SHOT=FILE.png keeps a picture of the last moment, WINDOW_FRAMES=FILE the frame log, WINDOW_LOG=FILE the
# game's log. WINDOW_PACE=N makes every wait N times as long, for a machine so busy that a screen is late.
set -euo pipefail
source "$(dirname "$0")/../tools/command-line.sh"
answer_command_line FOLDER-OF-THE-PROGRAMS "Plays into an 84-toy level in a real 540 x 960 window and reports how fast it went." \
    "WINDOW_SHOT=FILE.png keeps a picture of the end, WINDOW_FRAMES=FILE the frame log and WINDOW_LOG=FILE the game's log;
WINDOW_PACE=N makes every wait N times as long, for a busy machine. It uses \$DISPLAY, or a virtual display of its own." "$@"
programs=$(realpath "${1:?usage: window.sh FOLDER-OF-THE-PROGRAMS}")

if [[ -z ${DISPLAY:-} ]]; then
    exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" "$0" "$programs"
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
log=${WINDOW_LOG:-$scratch/log}
pace=${WINDOW_PACE:-1}

# A player at level 21, where a level holds 84 toys.
printf '%s\n' '["set","level",20]' | "$programs/oaken-drive" --data "$scratch/data" >/dev/null 2>&1

now() { date +%s.%N; }
# mark NAME: when a step was taken, for the figures below.
mark() { echo "$1 $(now)" >>"$scratch/marks"; }
# wait_for SECONDS, at the pace asked for.
wait_for() { sleep "$(awk -v seconds="$1" -v pace="$pace" 'BEGIN { print seconds * pace }')"; }
# tap X Y SECONDS: a click where the driver's `see` puts that button, then a wait for what it opens.
tap() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    wait_for "$3"
}
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }

mark launch
OAKEN_FRAME_LOG=$scratch/frames env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
    "$programs/oaken-drift" --data "$scratch/data" --size 540x960 --seed 1 2>"$log" &
game=$!
trap 'kill -KILL "$game" 2>/dev/null || true; rm -rf "$scratch"' EXIT
trap 'exit 1' INT TERM
# The first window found may be one that is being replaced.
for _ in {1..100}; do
    window=$(xdotool search --onlyvisible --name '^Oaken Drift$' 2>/dev/null | head -1) &&
        xdotool windowmove "$window" 0 0 2>/dev/null && break
    window=
    sleep 0.1
done
[[ -n $window ]] || { cat "$log" >&2; exit 1; }
wait_for 4
tap 270 840 3   # the terms on the first screen
tap 270 579 2   # the consent form
tap 493 160 2   # today's offer
tap 270 790 2   # Play, which opens the boosters
mark level
tap 270 715 8   # Play: the toys pour in and settle
for spot in "150 400" "380 450" "270 550" "200 600" "330 350" "270 450"; do
    tap $spot 0.7 # picks whatever toy is there
done
mark pause
tap 494 46 2    # the pause popup, for the first time
tap 478 265 5   # closed again
mark idle
idle_start=$(cpu_ticks)
sleep 30
idle_ticks=$(($(cpu_ticks) - idle_start))
mark end
# To see where the run ended, and to look at each frame.
if [[ -n ${WINDOW_SHOT:-} ]]; then
    # The picture is a debugging aid, so its tool is not among the packages that every machine gets.
    if command -v import >/dev/null; then
        import -window root -crop 540x960+0+0 "$WINDOW_SHOT"
    else
        echo "WINDOW_SHOT needs ImageMagick's import (apt-get install imagemagick); no picture was kept" >&2
    fi
fi
peak_kib=$(awk '/^VmHWM/ { print $2 }' "/proc/$game/status")
kill -TERM "$game"
wait "$game"
[[ -z ${WINDOW_FRAMES:-} ]] || cp "$scratch/frames" "$WINDOW_FRAMES"

at() { awk -v name="$1" -v plus="${2:-0}" '$1 == name { printf "%.6f\n", $2 + plus }' "$scratch/marks"; }
# Frames between two marks, each "start work_ms shown", as statistics of the work.
frames_between() {
    awk -v from="$1" -v to="$2" '$1 >= from && $1 < to { print $2 }' "$scratch/frames" | sort -n |
        awk '{ v[NR] = $1 } END {
            p99 = int(NR * 0.99) + 1
            if (p99 > NR) p99 = NR
            printf "%d frames, median %.1f ms, 99%% under %.1f ms, slowest %.1f ms\n",
                NR, v[int(NR / 2) + 1], v[p99], v[NR] }'
}
awk -v launch="$(at launch)" '$3 == 1 { printf "First frame shown %.2f s after the launch\n", $1 - launch; exit }' \
    "$scratch/frames"
echo "The level, from Play to the idle part: $(frames_between "$(at level)" "$(at idle)")"
echo "Its first 2 s:                         $(frames_between "$(at level)" "$(at level 2)")"
echo "The 2 s after the pause button:        $(frames_between "$(at pause)" "$(at pause 2)")"
awk -v ticks="$idle_ticks" -v hz="$(getconf CLK_TCK)" -v from="$(at idle)" -v to="$(at end)" \
    'BEGIN { printf "Untouched level: %.3f of one core over %.0f s\n", ticks / hz / (to - from), to - from }'
echo "Peak memory (VmHWM): $((peak_kib / 1024)) MiB"
# The clicks are not aimed at what is seen, so a late screen can send the run astray; but an untouched level presents
# only a picture a second, for its clock.
awk -v from="$(at idle)" -v to="$(at end)" '$1 >= from && $1 < to { shown += $3 } END {
    if (shown > 2 * (to - from)) print "WARNING: the run did not end in an untouched level; try WINDOW_PACE=2" }' \
    "$scratch/frames"
