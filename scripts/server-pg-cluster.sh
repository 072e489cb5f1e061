#!/usr/bin/env bash
# A throw-away PostgreSQL cluster on a loopback port for the game-server tests and benchmark.
#   server-pg-cluster.sh start INFO_FILE   writes "postgresql://..." (or "unavailable: reason") to INFO_FILE
#   server-pg-cluster.sh stop INFO_FILE    stops the cluster and removes its folder
# PG_DURABLE=1 starts it with fsync and synchronous commit on (the benchmark's figures).
# initdb refuses to run as root: as root the cluster runs as the "postgres" user (or a user
# made for it). Outside CI, a machine without the server binaries gets "unavailable" and the
# PostgreSQL tests skip; with CI set, that is an error.
set -uo pipefail

action="${1:-}"
info="${2:-}"
if [ -z "$action" ] || [ -z "$info" ]; then
  echo "usage: $0 start|stop INFO_FILE" >&2
  exit 2
fi
state="$info.state"
in_ci() { [ -n "${CI:-}" ] && [ "${CI:-}" != "0" ] && [ "${CI:-}" != "false" ]; }

unavailable() {
  echo "unavailable: $1" > "$info"
  echo "server-pg-cluster: $1" >&2
  if in_ci; then exit 1; fi
  exit 0
}

find_bin() {
  local dir
  for dir in /usr/lib/postgresql/*/bin; do
    [ -x "$dir/initdb" ] && echo "$dir" && return 0
  done
  command -v initdb >/dev/null 2>&1 && dirname "$(command -v initdb)" && return 0
  return 1
}

run_as() {
  local user="$1"; shift
  if [ "$user" = "$(id -un)" ]; then "$@"; else runuser -u "$user" -- "$@"; fi
}

stop_cluster() {
  [ -f "$state" ] || return 0
  # shellcheck disable=SC1090
  . "$state"
  if [ -n "${PG_DIR:-}" ] && [ -d "$PG_DIR/data" ]; then
    run_as "$PG_USER" "$PG_BIN/pg_ctl" -D "$PG_DIR/data" -m immediate -w stop >/dev/null 2>&1 || true
  fi
  [ -n "${PG_DIR:-}" ] && rm -rf "$PG_DIR"
  rm -f "$state"
}

case "$action" in
  stop)
    stop_cluster
    rm -f "$info"
    exit 0
    ;;
  start) ;;
  *) echo "unknown action $action" >&2; exit 2 ;;
esac

stop_cluster
bin="$(find_bin)" || unavailable "no PostgreSQL server binaries (apt-get install postgresql)"

user="$(id -un)"
if [ "$(id -u)" -eq 0 ]; then
  if id postgres >/dev/null 2>&1; then
    user=postgres
  else
    id gameserver-pg >/dev/null 2>&1 || useradd --system --no-create-home gameserver-pg >/dev/null 2>&1 ||
      unavailable "cannot create an unprivileged user for initdb"
    user=gameserver-pg
  fi
fi

dir="$(mktemp -d /tmp/game-server-pg.XXXXXX)" || unavailable "cannot make a temporary folder"
chmod 700 "$dir"
[ "$user" != "$(id -un)" ] && chown "$user" "$dir"
printf 'PG_DIR=%q\nPG_USER=%q\nPG_BIN=%q\n' "$dir" "$user" "$bin" > "$state"

if ! run_as "$user" "$bin/initdb" -D "$dir/data" -U postgres --auth=trust -E UTF8 --no-locale >"$dir/initdb.log" 2>&1; then
  cat "$dir/initdb.log" >&2
  stop_cluster
  unavailable "initdb failed"
fi

# Tests need no durability; the benchmark (PG_DURABLE=1) measures a production-like cluster.
durability="-c fsync=off -c synchronous_commit=off -c full_page_writes=off"
[ "${PG_DURABLE:-0}" = "1" ] && durability="-c fsync=on -c synchronous_commit=on"

# A free loopback port: try a few at random.
for attempt in 1 2 3 4 5 6 7 8; do
  port=$(( 20000 + (RANDOM % 20000) ))
  if run_as "$user" "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 30 \
       -o "-c listen_addresses=127.0.0.1 -p $port -k $dir $durability -c max_connections=200" \
       start >/dev/null 2>&1; then
    echo "postgresql://postgres@127.0.0.1:$port/postgres" > "$info"
    echo "server-pg-cluster: PostgreSQL on 127.0.0.1:$port ($dir)" >&2
    exit 0
  fi
done
tail -20 "$dir/server.log" >&2 2>/dev/null
stop_cluster
unavailable "the PostgreSQL server did not start"
