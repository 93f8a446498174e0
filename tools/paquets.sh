# Sourced by the project's scripts: the Debian packages a build needs, and
# their installation when some are missing.

# What any build of the project needs.
paquets_projet=(cmake g++ make qt6-base-dev qt6-tools-dev qt6-l10n-tools libboost-dev fonts-dejavu-core)

# Prints, one a line, those of the packages given that are not installed.
manquants() {
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || echo "$package"
    done
}

# Installs the packages given (none: nothing to do); only root can, so
# anyone else is told what is missing and the script stops.
installer() {
    [ $# -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages: $*; run as root, or install them first." >&2
        exit 1
    fi
    echo "Installing $*"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$@"
}
