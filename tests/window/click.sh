#!/bin/bash
# Plays the game in a real window on a virtual display: usage: click.sh FOLDER-OF-THE-PROGRAMS
# The game is given a damaged save, so that it shows its red notice over whichever scene is first.
set -euo pipefail
programs=$1

if [[ $# == 1 ]]; then
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -fbdir $scratch" "$0" "$programs" "$scratch"
    exit
fi
scratch=$2

fail() {
    echo "FAILED: $1" >&2
    cat "$scratch/log" >&2
    exit 1
}

# await WHAT COMMAND...
await() {
    for _ in {1..300}; do
        "${@:2}" && return
        kill -0 "$game" 2>/dev/null || fail "the game ended while waiting for $1"
        sleep 0.1
    done
    fail "waited in vain for $1"
}

# The display's memory is a file that ends with its pixels, four bytes each.
colour_at() {
    local screen=$scratch/Xvfb_screen0
    local offset=$(($(stat -c %s "$screen") - 4 * (1280 * 1024 - ($2 * 1280 + $1))))
    od -An -tx4 -j "$offset" -N4 "$screen" | tail -c 7
}
notice_at() { [[ $(colour_at "$1" "$2") == b3342e ]]; }
no_notice_at() { ! notice_at "$@"; }
find_window() { window=$(xdotool search --onlyvisible --name '^Oaken Drift$'); }

mkdir "$scratch/data"
printf 'not a database %.0s' {1..100} >"$scratch/data/settings.db"
env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$programs/oaken-drift" --data "$scratch/data" --size 360x640 2>"$scratch/log" &
game=$!
trap 'kill -KILL "$game" 2>/dev/null || true' EXIT

await "the window" find_window
xdotool windowmove "$window" 0 0
await "the notice" notice_at 5 5

# Wider than the picture, which now spans x = 330 to 870.
xdotool windowsize "$window" 1200 960
await "the notice to follow the window's size" notice_at 865 5
no_notice_at 325 5 && no_notice_at 875 5 || fail "the picture lost its proportions"

xdotool mousemove 300 100 click 1 sleep 1
notice_at 865 5 || fail "a click beside the picture closed the notice"
xdotool mousemove 850 100 click 1
await "a click to close the notice" no_notice_at 865 5

kill -TERM "$game"
wait "$game" || fail "the game did not end cleanly on SIGTERM"
echo "The window shows the game, resizes, takes clicks and closes."
