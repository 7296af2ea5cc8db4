# Sourced by the scripts that are programs of their own, so that they answer --help and --version as the compiled
# programs do. answer_command_line ARGUMENTS DESCRIPTION FOOTER "$@" prints and exits for those two options.
answer_command_line() {
    local name=${0##*/} arguments=$1 description=$2 footer=$3
    case ${4-} in
    -h | --help)
        printf '%s\nUsage: %s [OPTIONS]%s\n\nOptions:\n' "$description" "$name" "${arguments:+ $arguments}"
        printf '  %-28s%s\n' "-h,--help" "Print this help message and exit" \
            "--version" "Display program version information and exit"
        [[ -z $footer ]] || printf '\n%s\n' "$footer"
        exit 0
        ;;
    --version)
        local cmakelists
        cmakelists=$(dirname "${BASH_SOURCE[0]}")/../CMakeLists.txt
        echo "$name $(sed -n 's/^project(OakenDrift VERSION \([0-9.]*\).*/\1/p' "$cmakelists")"
        exit 0
        ;;
    esac
}
