#!/bin/bash
# Installs a build as a package would, into a scratch folder, and proves that what lands there stands on its own: the
# desktop entry, the AppStream file and the icon pass their validators and agree, the notices that the programs need
# ship with them, each program answers --help and --version, and the installed game shows its first frame wherever it
# is started from, with nothing of the source tree.
# usage: check-install.sh BUILD_FOLDER
set -euo pipefail
trap 'echo "FAILED: line $LINENO of $0" >&2' ERR

fail() {
    echo "FAILED: $1" >&2
    exit 1
}

# first-frame FOLDER COMMAND, on a virtual display: starts the game as a desktop does, by the entry's command alone, with
# a bare environment and a home folder of its own, and waits for its first frame and its data folder.
if [[ ${1-} == first-frame ]]; then
    home=$2/home
    mkdir "$home"
    env -i DISPLAY="$DISPLAY" XAUTHORITY="$XAUTHORITY" HOME="$home" PATH="$2/usr/bin:/usr/bin:/bin" \
        sh -c "cd && exec $3" 2>"$2/log" &
    game=$!
    trap 'kill -KILL "$game" 2>/dev/null || true' EXIT
    shown() {
        local window X Y WIDTH HEIGHT SCREEN
        window=$(xdotool search --onlyvisible --name '^Oaken Drift$') || return
        eval "$(xdotool getwindowgeometry --shell "$window")"
        # The display's memory is a file that ends with its pixels, four bytes each; black is what no frame has drawn.
        local screen=$2/Xvfb_screen0 pixel=$(((Y + HEIGHT / 2) * 1280 + X + WIDTH / 2))
        [[ $(od -An -tx4 -j $(($(stat -c %s "$screen") - 4 * (1280 * 1024 - pixel))) -N4 "$screen") != *000000 ]]
    }
    for _ in {1..300}; do
        shown "$@" && [[ -f $home/.local/share/oaken-drift/settings.db ]] && break
        kill -0 "$game" 2>/dev/null || { cat "$2/log" >&2 && fail "the game ended before its first frame"; }
        sleep 0.1
    done
    shown "$@" || { cat "$2/log" >&2 && fail "the installed game showed no frame"; }
    [[ -f $home/.local/share/oaken-drift/settings.db ]] || fail "the game kept nothing in ~/.local/share/oaken-drift"
    kill -TERM "$game"
    wait "$game" || fail "the game did not end cleanly on SIGTERM"
    exit
fi

build=$(realpath "${1:?usage: check-install.sh BUILD_FOLDER}")
self=$(realpath "$0")
source=${self%/packaging/*}
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

cmake --build "$build" --target oaken-drive oaken-pictures oaken-bench oaken-cloud-bench >/dev/null
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
prefix=$stage/usr
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

# The desktop entry and the AppStream file, which must also agree with each other and with what is installed.
entry=$prefix/share/applications/oaken-drift.desktop
metainfo=$prefix/share/metainfo/example.oakendrift.OakenDrift.metainfo.xml
complaints=$(desktop-file-validate "$entry") && [[ -z $complaints ]] || fail "desktop-file-validate: $complaints"
complaints=$(appstreamcli validate --no-net "$metainfo") || fail "appstreamcli validate: $complaints"
field() { sed -n "s/^$1=//p" "$entry"; }
command=$(field Exec)
[[ -x $prefix/bin/${command%% *} ]] || fail "the desktop entry starts ${command%% *}, which is not installed"
compgen -G "$prefix/share/icons/hicolor/*/apps/$(field Icon).*" >/dev/null || fail "the desktop entry's icon is missing"
grep -q "<launchable type=\"desktop-id\">${entry##*/}</launchable>" "$metainfo" || fail "AppStream launches another entry"
grep -q "<release version=\"$version\"" "$metainfo" || fail "AppStream's release is not version $version"

# Notices: of every font that a program opens, and of every library of packages.txt that is compiled into the
# programs, which is any whose shared objects none of them loads.
notices=$prefix/share/doc/oaken-drift
notice() { [[ -s $notices/$1.txt ]] || fail "$2 ships without the notice of $1"; }
for font in $(grep -ahoE '/usr/share/fonts/[[:graph:]]+\.(ttf|otf)' "$prefix"/bin/* | sort -u); do
    notice "$(dpkg -S "$font" | cut -d: -f1)" "the font $font"
done
loaded=$(ldd "$prefix"/bin/* | grep -o '/[^ ]*\.so[^ ]*' | xargs realpath -e | sort -u)
libraries=$(sed -n '/^# Libraries/,/^$/{/^[a-z]/p}' "$source/packages.txt")
[[ -n $libraries ]] || fail "packages.txt has no libraries under '# Libraries'"
for package in $libraries; do
    objects=$(dpkg -L "$package" | sed -n '/\.so$/p' | xargs -r realpath -e | sort -u)
    [[ -n $(comm -12 <(echo "$loaded") <(echo "$objects")) ]] || notice "$package" "code compiled in from $package"
done

# Nothing installed may lean on the source tree, which a player does not have.
! grep -rlF "$source" "$prefix" || fail "those installed files name the source folder $source"

cd /
# Also the programs that are not installed: the driver, the pictures, the benchmarks and the scripts that run them.
programs=("$prefix"/bin/* "$build"/bin/oaken-{drive,pictures,bench,cloud-bench} "$source"/{tools/bench.sh,bench/window.sh})
for program in "${programs[@]}"; do
    name=${program##*/}
    help=$("$program" --help) || fail "$name --help"
    grep -q "^Usage: $name " <<<"$help" || fail "$name --help shows no usage"
    [[ $("$program" --version) == "$name $version" ]] || fail "$name --version does not say '$name $version'"
done

xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -fbdir $stage" "$self" first-frame "$stage" "$command"
"$source/tests/window/click.sh" "$prefix/bin"
echo "The installed game validates, ships its notices, explains itself and starts from anywhere."
