#!/usr/bin/env bash
# A throwaway PostgreSQL cluster for the tests: no TCP at all, a Unix socket
# inside its own directory, local connections trusted, data not synced to
# disk. Everything lives in DIR, which stop removes.
#
#   tools/pg-jetable.sh start DIR   creates DIR, a cluster in DIR/data, starts
#                                   it, creates the role "club" and its
#                                   database "club"; prints the connection
#                                   (also written to DIR/connexion):
#                                     host=DIR port=5432 dbname=club user=club
#   tools/pg-jetable.sh stop DIR    stops the server and removes DIR
#
# start first stops and removes what an interrupted run left in DIR. DIR must
# be an absolute path of letters, digits and . _ - + / only (it goes into
# the server's configuration and the connection string), short enough for a
# socket path (about 90 characters).
#
# The server cannot run as root: run as root, the script runs it as the user
# $PG_JETABLE_USER (default: postgres, which the Debian packages create; the
# script creates it otherwise), who then owns DIR; DIR's parents must let
# that user through (/tmp does). Run as anyone else, the server is theirs.
#
# Environment: PG_BINDIR, the server's programs (default:
# /usr/lib/postgresql/15/bin, else the newest /usr/lib/postgresql/*/bin).
set -euo pipefail

usage() {
    echo "usage: $0 start|stop DIR" >&2
    exit 2
}
[ $# -eq 2 ] || usage
action=$1
dir=$2
case $action in start | stop) ;; *) usage ;; esac

case $dir in /*) ;; *) dir=$(pwd)/$dir ;; esac
dir=${dir%/}
if ! [[ $dir =~ ^[A-Za-z0-9/._+-]+$ ]]; then
    echo "pg-jetable: $dir: only letters, digits and . _ - + / are allowed in DIR." >&2
    exit 2
fi
port=5432
# The socket's path, DIR/.s.PGSQL.5432, must fit in 107 bytes.
if [ ${#dir} -gt 90 ]; then
    echo "pg-jetable: $dir: too long for a socket path (90 characters at most)." >&2
    exit 2
fi

if [ -n "${PG_BINDIR:-}" ]; then
    bindir=$PG_BINDIR
elif [ -x /usr/lib/postgresql/15/bin/initdb ]; then
    bindir=/usr/lib/postgresql/15/bin
else
    bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
fi
if [ -z "$bindir" ] || [ ! -x "$bindir/initdb" ] || [ ! -x "$bindir/pg_ctl" ]; then
    echo "pg-jetable: no PostgreSQL server programs (Debian: apt-get install postgresql)." >&2
    exit 1
fi

# Runs a command as the user the server runs as.
if [ "$(id -u)" -eq 0 ]; then
    server_user=${PG_JETABLE_USER:-postgres}
    as_server() { runuser -u "$server_user" -- "$@"; }
else
    server_user=$(id -un)
    as_server() { "$@"; }
fi
# The programs must not depend on the caller's directory, which the server's
# user may not be allowed to enter.
cd /

marker=$dir/.pg-jetable
data=$dir/data

# Stops the server running in DIR, if any. Fails when one stays up.
stop_server() {
    [ -f "$data/postmaster.pid" ] || return 0
    local owner
    owner=$(stat -c %U "$data")
    if [ "$(id -u)" -eq 0 ]; then
        runuser -u "$owner" -- "$bindir/pg_ctl" -D "$data" -m immediate -w -t 30 stop >/dev/null 2>&1 || true
    else
        "$bindir/pg_ctl" -D "$data" -m immediate -w -t 30 stop >/dev/null 2>&1 || true
    fi
    local pid
    pid=$(head -n 1 "$data/postmaster.pid" 2>/dev/null || true)
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null \
        && [ "$(readlink "/proc/$pid/cwd" 2>/dev/null)" = "$data" ]; then
        echo "pg-jetable: the server of $dir (pid $pid) is still running." >&2
        return 1
    fi
}

# Stops and removes the cluster in DIR, but only in a directory this script
# made (or an empty one): anything else is left alone, and that fails.
remove_cluster() {
    [ -e "$dir" ] || return 0
    if [ ! -e "$marker" ] && [ -n "$(ls -A "$dir" 2>/dev/null)" ]; then
        echo "pg-jetable: $dir is not a throwaway cluster's directory; left as it is." >&2
        return 1
    fi
    stop_server
    rm -rf "$dir"
}

if [ "$action" = stop ]; then
    remove_cluster
    exit 0
fi

# start: what an interrupted run left first.
if [ -e "$marker" ]; then
    echo "pg-jetable: removing the cluster an interrupted run left in $dir"
fi
remove_cluster

if [ "$(id -u)" -eq 0 ] && ! getent passwd "$server_user" >/dev/null; then
    useradd --system --user-group --no-create-home --home-dir /nonexistent \
        --shell /usr/sbin/nologin "$server_user"
fi

mkdir -p "$(dirname "$dir")"
mkdir -m 700 "$dir"
: > "$marker"
if [ "$(id -u)" -eq 0 ]; then
    chown "$server_user:" "$dir" "$marker"
    if ! as_server test -w "$dir"; then
        echo "pg-jetable: user $server_user cannot reach $dir; choose a directory it can (under /tmp)." >&2
        rm -rf "$dir"
        exit 1
    fi
fi

# Shows a log after a failure, and removes what was made.
fail() {
    echo "pg-jetable: $1 failed:" >&2
    cat "$2" >&2 2>/dev/null || true
    stop_server || true
    rm -rf "$dir"
    exit 1
}

# The C locale: text sorts by code point, the same in any environment.
as_server "$bindir/initdb" -D "$data" -U postgres -E UTF8 --locale=C \
    --auth-local=trust --auth-host=reject --no-sync --no-instructions \
    > "$dir/initdb.log" 2>&1 || fail initdb "$dir/initdb.log"

# Speed over durability: the cluster is thrown away after the tests.
as_server tee -a "$data/postgresql.conf" > /dev/null <<EOF

# pg-jetable
listen_addresses = ''
unix_socket_directories = '$dir'
port = $port
timezone = 'UTC'
fsync = off
synchronous_commit = off
full_page_writes = off
max_connections = 40
shared_buffers = 32MB
EOF

as_server "$bindir/pg_ctl" -D "$data" -l "$dir/serveur.log" -w -t 60 start > /dev/null 2>&1 \
    || fail "starting the server" "$dir/serveur.log"

psql=$bindir/psql
command -v "$psql" > /dev/null || psql=psql
"$psql" -X -q -v ON_ERROR_STOP=1 -h "$dir" -p "$port" -U postgres -d postgres \
    -c 'CREATE ROLE club LOGIN' -c 'CREATE DATABASE club OWNER club' \
    > "$dir/psql.log" 2>&1 || fail "creating the database" "$dir/psql.log"

connexion="host=$dir port=$port dbname=club user=club"
echo "$connexion" > "$dir/connexion"
[ "$(id -u)" -eq 0 ] && chown "$server_user:" "$dir/connexion"
echo "$connexion"
