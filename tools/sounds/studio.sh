# The instruments and the mixing desk that make-sounds.sh plays. Notes are written as in C5, F#6 or Bb4.

rate=32000
layers=()
scratch=$(mktemp -d)
trap 'rm -r "$scratch"' EXIT

# -R makes the noise repeat, so a recipe always gives the same bytes.
sox() { command sox -R -V1 "$@"; }
calc() { LC_ALL=C awk "BEGIN { printf \"%.5f\", $1 }"; }

hertz() {
    local -A steps=([C]=0 [D]=2 [E]=4 [F]=5 [G]=7 [A]=9 [B]=11)
    local step=$((steps[${1:0:1}] + 12 * ${1: -1} - 57))
    case ${1:1:1} in '#') step=$((step + 1)) ;; b) step=$((step - 1)) ;; esac
    calc "440 * 2 ^ ($step / 12)"
}

# layer LEVEL SYNTH...: one sound of the instrument that `at` is playing.
layer() {
    local level=$1 file=$scratch/${#layers[@]}.wav
    shift
    sox -r $rate -c 1 -n -e float -b 32 "$file" synth "$@" vol "$(calc "0.1 * $level * $strength")" pad "$start"
    layers+=(-v 1 "$file")
}

# struck NOTE SECONDS RATIO:LEVEL:SHARE...: partials that die away, each within its share of the time.
struck() {
    local base seconds=$2 partial ratio level share frequency length
    base=$(hertz "$1")
    for partial in "${@:3}"; do
        IFS=: read -r ratio level share <<<"$partial"
        frequency=$(calc "$base * $ratio")
        length=$(calc "$seconds * $share")
        ((${frequency%.*} < 11000)) || continue
        layer "$level" "$length" sine "$frequency" fade l 0 "$length" "$length" fade h 0.003
    done
}

# Instruments.

marimba() { struck "$1" "${2:-1.2}" 1:1:1 2:0.08:0.5 4:0.3:0.25 9.8:0.06:0.08; }
bell() { struck "$1" "${2:-2}" 1:1:1 1.003:0.25:1 2:0.35:0.6 3:0.1:0.35 4.07:0.08:0.2; }
glass() { struck "$1" "${2:-1.2}" 1:1:1 1.006:0.5:0.9 2.76:0.18:0.35; }
coin() { struck "$1" "${2:-0.6}" 1:1:1 2:0.25:0.7 2.42:0.2:0.35 3.9:0.1:0.15; }
wood() { struck "$1" "${2:-0.45}" 1:1:1 1.58:0.4:0.6 2.57:0.3:0.4 4.3:0.1:0.25; }
harp() { struck "$1" "${2:-1.8}" 1:1:1 2:0.5:0.6 3:0.25:0.4 4:0.12:0.25 5:0.06:0.15; }

# horn NOTE SECONDS: two soft brass voices, a hair apart.
horn() {
    local base detune
    base=$(hertz "$1")
    for detune in 0.998:0.45 1.002:0.2; do
        layer "${detune#*:}" "$2" sawtooth "$(calc "$base * ${detune%:*}")" lowpass "$(calc "$base * 2.5")" lowpass 2600 \
            fade q 0.025 "$2" "$(calc "$2 * 0.55")"
    done
}

# pop FROM TO: a bubble.
pop() { layer 0.7 0.07 sine "$(hertz "$1")/$(hertz "$2")" fade h 0.004 0.07 0.065; }

# drum FROM TO SECONDS
drum() { layer 1 "$3" sine "$(hertz "$1")/$(hertz "$2")" fade l 0 "$3" "$3" fade h 0.003; }

# glide FROM TO SECONDS: a shimmering slide.
glide() { layer 1 "$3" sine "$(hertz "$1")/$(hertz "$2")" tremolo 22 45 fade h "$(calc "$3 * 0.6")" "$3" "$(calc "$3 * 0.39")"; }

# whoosh FROM_HZ TO_HZ SECONDS: air, as five bands of noise that swell in turn.
whoosh() {
    local band length
    length=$(calc "$3 / 2")
    for band in 0:0.6 1:0.9 2:1 3:0.8 4:0.5; do
        layer "${band#*:}" "$(calc "$length + ${band%:*}")" pinknoise trim "${band%:*}" \
            bandpass "$(calc "$1 * ($2 / $1) ^ (${band%:*} / 4)")" 1.6q lowpass 7000 vol 4 \
            fade h "$(calc "$length * 0.45")" "$length" "$(calc "$length * 0.54")" pad "$(calc "$3 * ${band%:*} / 8")"
    done
}

# Playing.

# at SECONDS STRENGTH INSTRUMENT ARGUMENT...
at() {
    local start=$1 strength=$2
    "${@:3}"
}

# run SECONDS STEP STRENGTH INSTRUMENT "NOTE..." [ARGUMENT]: the notes one step apart; a dot is a rest.
run() {
    local note index=0
    for note in $5; do
        [[ $note == . ]] || at "$(calc "$1 + $2 * $index")" "$3" "$4" "$note" "${@:6}"
        index=$((index + 1))
    done
}

# chord SECONDS STRENGTH INSTRUMENT "NOTE..." [ARGUMENT]
chord() { run "$1" 0.006 "${@:2}"; }

# Mixing.

# mix ROOM: all that was played, with reverberation of 0 to 100, to mix.wav.
mix() {
    sox -r $rate -c 1 -n -e float -b 32 "$scratch/silence.wav" trim 0 12
    sox -m "${layers[@]}" -v 1 "$scratch/silence.wav" "$scratch/mix.wav" highpass 50 reverb "$1" 60 70 0 8 -7
    layers=()
}

# master NAME DECIBELS: brings the loudest twentieth of a second to that level, short of clipping.
master() {
    local gain
    gain=$(sox "$scratch/cut.wav" -n stats 2>&1 | LC_ALL=C awk -v target="$2" '
        /^Pk lev dB/ { room = -2 - $4 }
        /^RMS Pk dB/ { wanted = target - $4 }
        END { print (wanted < room ? wanted : room) }')
    sox -D "$scratch/cut.wav" -e signed -b 16 "$output/$1.wav" gain "$gain"
}

# clip NAME SECONDS ROOM DECIBELS
clip() {
    mix "$3"
    sox "$scratch/mix.wav" "$scratch/cut.wav" fade h 0.001 "$2" "$(calc "$2 * 0.3")"
    master "$1" "$4"
}

# loop NAME SECONDS ROOM DECIBELS: what rings past the end is folded onto the start, so there is no seam.
loop() {
    mix "$3"
    sox "$scratch/mix.wav" "$scratch/tail.wav" trim "$2"
    sox -m -v 1 "$scratch/mix.wav" -v 1 "$scratch/tail.wav" "$scratch/cut.wav" trim 0 "$2"
    master "$1" "$4"
}
