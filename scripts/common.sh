# Shared by run.sh, test.sh and bench.sh, which source it from the repository's root.

# install_packages SECTION...: installs what is missing from those sections of packages.txt.
install_packages() {
    local package missing=() as_root=()
    for package in $(awk -v wanted=" $* " '/^#/ { next } /^\[/ { on = index(wanted, " " substr($0, 2, length - 2) " "); next } on' \
        scripts/packages.txt); do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian: make sure that the equivalents of scripts/packages.txt are installed." >&2
        return 0
    fi
    echo "Installing missing packages: ${missing[*]}" >&2
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "This needs root, and there is no sudo: install them as root, then run this again." >&2
            return 1
        fi
        echo "This needs root, so it goes through sudo." >&2
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"} >&2
}
