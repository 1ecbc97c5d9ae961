# Read by the scripts that need Debian packages: `install_missing_packages PACKAGE...` installs,
# through apt, those of the given packages that are not installed yet.

# Runs a command as root: directly when the script already is, else through sudo.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

# Installs, with the apt-get options in $1 (none when empty), those of the packages named after
# it that are not installed yet.
install_missing_with() {
    local options=$1 missing=() p
    shift
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if ((${#missing[@]})); then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -qq
        # shellcheck disable=SC2086 # the options are words of their own, or none
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $options "${missing[@]}"
    fi
}

install_missing_packages() {
    install_missing_with "" "$@"
}

# The same, without the packages the given ones only recommend: for large packages (a browser,
# a compiler suite) whose recommendations the scripts do not use.
install_missing_packages_lean() {
    install_missing_with --no-install-recommends "$@"
}
