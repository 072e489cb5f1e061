#!/usr/bin/env bash
# Load test of the game server on loopback: wrk at 16 connections against a ladder read
# (mp_get.php) and a cloud-save upload (upload.php), each alone and then both at once (the
# mixed run), on SQLite and, when a cluster can be started, on PostgreSQL with durable
# commits. Prints requests per second and latency percentiles.
#   bench/server/run.sh [SECONDS]      (default 10 s per run; needs build/release/bin/game-server)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
seconds="${1:-10}"
connections=16
wrk_threads=2
server_bin="$root/build/release/bin/game-server"
[ -x "$server_bin" ] || { echo "build it first: cmake --preset release && cmake --build --preset release --target game-server" >&2; exit 1; }
command -v wrk >/dev/null || { echo "wrk is missing (apt-get install wrk)" >&2; exit 1; }

work="$(mktemp -d /tmp/game-server-bench.XXXXXX)"
server_pid=""
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null || true
  "$root/scripts/server-pg-cluster.sh" stop "$work/pg.info" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

free_port() { echo $(( 30000 + (RANDOM % 20000) )); }

start_server() {  # $1 = the --db value
  local attempt
  for attempt in 1 2 3 4 5; do
    port="$(free_port)"
    "$server_bin" --listen "127.0.0.1:$port" --db "$1" --log-level warning > "$work/server.log" 2>&1 &
    server_pid=$!
    for _ in $(seq 1 50); do
      if curl -sf -o /dev/null -d 'boxing_device_id=x' "http://127.0.0.1:$port/varnok/mp_developer.php"; then return 0; fi
      kill -0 "$server_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
    server_pid=""
  done
  echo "the server did not start:" >&2
  cat "$work/server.log" >&2
  return 1
}

stop_server() {
  kill "$server_pid" 2>/dev/null || true
  wait "$server_pid" 2>/dev/null || true
  server_pid=""
}

# 300 players, each with a few results in the current periods.
seed() {
  local base="http://127.0.0.1:$port/varnok" i
  {
    for i in $(seq 1 300); do
      echo "url = \"$base/mp_sign.php\""
      echo "data = \"boxing_device_id=bench-device-$i&username=Player$i&email=p$i@bench.test&registration=registration\""
      echo "url = \"$base/mp_fight.php\""
      echo "data = \"mpb_user_id=$i&fight_status=$(( i % 3 == 0 ? 0 : 1 ))&mxp=$(( (i * 37) % 1000 ))\""
    done
  } > "$work/seed.curl"
  curl -s -K "$work/seed.curl" > /dev/null
}

# Prints one result line of a wrk output file.
report() {  # $1 = wrk output, $2 = label
  awk -v label="$2" '
    /Requests\/sec:/ { rps = $2 }
    /^ +50%/ { p50 = $2 } /^ +75%/ { p75 = $2 } /^ +90%/ { p90 = $2 } /^ +99%/ { p99 = $2 }
    /Non-2xx/ { bad = $NF }
    END { printf "%-34s %10s req/s   p50 %-8s p75 %-8s p90 %-8s p99 %-8s%s\n", label, rps, p50, p75, p90, p99, (bad ? "  non-2xx " bad : "") }
  ' "$1"
}

rps_of() { awk '/Requests\/sec:/ { print $2 }' "$1"; }

run_wrk() {  # $1 = lua script, $2 = label, $3 = output file
  # A short warm-up first: new rows, a growing WAL and cold caches are not the steady state.
  wrk -t "$wrk_threads" -c "$connections" -d 2s -s "$1" "http://127.0.0.1:$port" > /dev/null 2>&1
  wrk -t "$wrk_threads" -c "$connections" -d "${seconds}s" --latency -s "$1" "http://127.0.0.1:$port" > "$3" 2>&1
  report "$3" "$2"
}

# Ladder reads and uploads at the same time, each with its own connections.
run_mixed() {  # $1 = store name
  wrk -t "$wrk_threads" -c "$connections" -d "${seconds}s" --latency -s "$here/mp_get.lua" "http://127.0.0.1:$port" > "$work/mixed-get.out" 2>&1 &
  local reader=$!
  wrk -t "$wrk_threads" -c "$connections" -d "${seconds}s" --latency -s "$here/upload.lua" "http://127.0.0.1:$port" > "$work/mixed-up.out" 2>&1
  wait "$reader"
  report "$work/mixed-get.out" "$1 mixed mp_get.php"
  report "$work/mixed-up.out" "$1 mixed upload.php"
  awk -v label="$1 mixed total" -v a="$(rps_of "$work/get.out")" -v b="$(rps_of "$work/up.out")" \
      -v c="$(rps_of "$work/mixed-get.out")" -v d="$(rps_of "$work/mixed-up.out")" \
    'BEGIN { printf "%-34s %10.2f req/s   %.0f %% of the separate runs together (%.2f)\n", label, c + d, 100 * (c + d) / (a + b), a + b }'
}

bench_store() {  # $1 = the --db value, $2 = store name
  start_server "$1"
  seed
  run_wrk "$here/mp_get.lua" "$2 mp_get.php" "$work/get.out"
  run_wrk "$here/upload.lua" "$2 upload.php" "$work/up.out"
  run_mixed "$2"
  stop_server
}

echo "game-server load test: wrk $wrk_threads threads, $connections connections, ${seconds}s per run, $(nproc) cores"
bench_store "sqlite:$work/bench.db" "sqlite"
# The figures are for a durable PostgreSQL: fsync and synchronous commit on.
if PG_DURABLE=1 "$root/scripts/server-pg-cluster.sh" start "$work/pg.info" 2>/dev/null && grep -q '^postgresql://' "$work/pg.info"; then
  bench_store "$(cat "$work/pg.info")" "postgresql"
else
  echo "postgresql: skipped ($(cat "$work/pg.info" 2>/dev/null || echo 'no cluster'))"
fi
