# Sourced by the project's scripts: the Debian packages a build needs, and
# their installation when some are missing.

# What any build of the project needs, with the Qt SQL drivers that run the
# searches (SQLite for the demo, PostgreSQL for hosts on a server).
paquets_projet=(cmake g++ make qt6-base-dev qt6-tools-dev qt6-l10n-tools libboost-dev fonts-dejavu-core
                libqt6sql6-sqlite libqt6sql6-psql)
# What the tests need on top: the PostgreSQL server their throwaway cluster
# runs on (tools/pg-jetable.sh).
paquets_tests=(postgresql)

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
