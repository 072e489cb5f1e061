#!/usr/bin/env bash
# Load test of the game server on loopback: wrk against a ladder read (mp_get.php) and a
# cloud-save upload (upload.php), each alone and then both at once (the mixed run, the same
# connections split between the two), on SQLite and, when a cluster can be started, on
# PostgreSQL with durable commits. Three rounds; prints each run's requests per second and
# latency percentiles, then the medians with the mixed total's share of the separate figures.
#   bench/server/run.sh [SECONDS]      (default 10 s per run; needs build/release/bin/game-server)
# Settings (environment): CONNECTIONS (32), ROUNDS (3), STORES ("sqlite postgresql"),
# GAME_SERVER (the binary, to compare two builds side by side).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
seconds="${1:-10}"
connections="${CONNECTIONS:-32}"
rounds="${ROUNDS:-3}"
stores="${STORES:-sqlite postgresql}"
wrk_threads=2
server_bin="${GAME_SERVER:-$root/build/release/bin/game-server}"
[ -x "$server_bin" ] || { echo "build it first: cmake --preset release && cmake --build --preset release --target game-server" >&2; exit 1; }
command -v wrk >/dev/null || { echo "wrk is missing (apt-get install wrk)" >&2; exit 1; }

work="$(mktemp -d /tmp/game-server-bench.XXXXXX)"
server_pid=""
other_pid=""  # the second instance of the two-instance runs
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null || true
  [ -n "$other_pid" ] && kill "$other_pid" 2>/dev/null && wait "$other_pid" 2>/dev/null || true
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

# CPU time of the server process so far, in clock ticks (user + system).
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$server_pid/stat"; }
requests_of() { awk '/requests in/ { print $1 }' "$1"; }
# Server CPU per request of a run, in microseconds: steadier than req/s on a shared machine.
cpu_per_request() {  # $1 = ticks used, $2.. = wrk outputs of the run
  local ticks="$1" total=0 f
  shift
  for f in "$@"; do total=$(( total + $(requests_of "$f") )); done
  awk -v t="$ticks" -v n="$total" -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.1f", (n > 0 ? t / hz * 1e6 / n : 0) }'
}

rps_of() { awk '/Requests\/sec:/ { print $2 }' "$1"; }
# wrk's p99 in milliseconds.
p99_of() {
  awk '/^ +99%/ { v = $2; if (v ~ /us$/) { sub(/us$/, "", v); v /= 1000 } else if (v ~ /ms$/) { sub(/ms$/, "", v) }
                   else if (v ~ /s$/) { sub(/s$/, "", v); v *= 1000 }; print v }' "$1"
}
cpu_median() { for r in $(seq 1 "$rounds"); do cat "$work/$1.$r.cpu"; echo; done | median; }
p99_median() { for r in $(seq 1 "$rounds"); do p99_of "$work/$1.$r"; done | median; }
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print 0; else print v[int((NR + 1) / 2)] }'; }

run_wrk() {  # $1 = lua script, $2 = label, $3 = output file
  # A short warm-up first: new rows, a growing WAL and cold caches are not the steady state.
  wrk -t "$wrk_threads" -c "$connections" -d 2s -s "$1" "http://127.0.0.1:$port" > /dev/null 2>&1
  local before
  before="$(cpu_ticks)"
  wrk -t "$wrk_threads" -c "$connections" -d "${seconds}s" --latency -s "$1" "http://127.0.0.1:$port" > "$3" 2>&1
  cpu_per_request $(( $(cpu_ticks) - before )) "$3" > "$3.cpu"
  report "$3" "$2"
}

# Ladder reads and uploads at the same time, half of the connections each.
run_mixed() {  # $1 = store name, $2 = round
  local half=$(( connections / 2 )) before
  before="$(cpu_ticks)"
  wrk -t "$wrk_threads" -c "$half" -d "${seconds}s" --latency -s "$here/mp_get.lua" "http://127.0.0.1:$port" > "$work/mixed-get.$2" 2>&1 &
  local reader=$!
  wrk -t "$wrk_threads" -c "$half" -d "${seconds}s" --latency -s "$here/upload.lua" "http://127.0.0.1:$port" > "$work/mixed-up.$2" 2>&1
  wait "$reader"
  cpu_per_request $(( $(cpu_ticks) - before )) "$work/mixed-get.$2" "$work/mixed-up.$2" > "$work/mixed.$2.cpu"
  report "$work/mixed-get.$2" "$1 mixed mp_get.php"
  report "$work/mixed-up.$2" "$1 mixed upload.php"
}

# The medians of the rounds: each run's req/s and p99, the mixed total and its share.
summary() {  # $1 = store name
  local get up mget mup total
  get="$(for r in $(seq 1 "$rounds"); do rps_of "$work/get.$r"; done | median)"
  up="$(for r in $(seq 1 "$rounds"); do rps_of "$work/up.$r"; done | median)"
  mget="$(for r in $(seq 1 "$rounds"); do rps_of "$work/mixed-get.$r"; done | median)"
  mup="$(for r in $(seq 1 "$rounds"); do rps_of "$work/mixed-up.$r"; done | median)"
  total="$(for r in $(seq 1 "$rounds"); do
    awk -v c="$(rps_of "$work/mixed-get.$r")" -v d="$(rps_of "$work/mixed-up.$r")" 'BEGIN { print c + d }'; done | median)"
  echo "== $1, medians of $rounds rounds"
  printf '%-34s %10.0f req/s   p99 %7s ms   server CPU %6s us a request\n' \
    "$1 mp_get.php" "$get" "$(p99_median get)" "$(cpu_median get)" \
    "$1 upload.php" "$up" "$(p99_median up)" "$(cpu_median up)"
  printf '%-34s %10.0f req/s   p99 %7s ms\n' "$1 mixed mp_get.php" "$mget" "$(p99_median mixed-get)" \
    "$1 mixed upload.php" "$mup" "$(p99_median mixed-up)"
  awk -v label="$1 mixed total" -v t="$total" -v a="$get" -v b="$up" -v cpu="$(cpu_median mixed)" \
    'BEGIN { printf "%-34s %10.0f req/s   %.0f %% of the separate runs together (%.0f)   server CPU %s us a request\n", label, t, 100 * t / (a + b), a + b, cpu }'
}

bench_store() {  # $1 = the --db value, $2 = store name
  start_server "$1"
  seed
  # Fresh planner statistics for the seeded tables (autovacuum would take its time).
  case "$1" in postgresql://*) psql -q "$1" -c ANALYZE >/dev/null 2>&1 || true ;; esac
  local r
  for r in $(seq 1 "$rounds"); do
    run_wrk "$here/mp_get.lua" "$2 mp_get.php" "$work/get.$r"
    run_wrk "$here/upload.lua" "$2 upload.php" "$work/up.$r"
    run_mixed "$2" "$r"
  done
  stop_server
  summary "$2"
}

# Two instances on one PostgreSQL database, each driven by its own wrk at once: the sums beside
# one instance's medians above.
bench_instances() {  # $1 = the --db value, $2 = store name
  start_server "$1"
  local first_port=$port
  other_pid=$server_pid
  start_server "$1"
  local name
  for name in mp_get upload; do
    wrk -t "$wrk_threads" -c "$connections" -d "${seconds}s" -s "$here/$name.lua" "http://127.0.0.1:$first_port" > "$work/two-a.$name" 2>&1 &
    local other=$!
    wrk -t "$wrk_threads" -c "$connections" -d "${seconds}s" -s "$here/$name.lua" "http://127.0.0.1:$port" > "$work/two-b.$name" 2>&1
    wait "$other"
    local one
    one="$(for r in $(seq 1 "$rounds"); do rps_of "$work/$( [ "$name" = mp_get ] && echo get || echo up ).$r"; done | median)"
    awk -v label="$2 two instances $name.php" -v a="$(rps_of "$work/two-a.$name")" -v b="$(rps_of "$work/two-b.$name")" -v one="$one" \
      'BEGIN { printf "%-34s %10.0f req/s   (%.0f + %.0f; one instance %.0f)\n", label, a + b, a, b, one }'
  done
  stop_server
  kill "$other_pid" 2>/dev/null || true
  wait "$other_pid" 2>/dev/null || true
  other_pid=""
}

echo "game-server load test: wrk $wrk_threads threads, $connections connections, ${seconds}s per run, $rounds rounds, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
for store in $stores; do
  case "$store" in
    sqlite) bench_store "sqlite:$work/bench.db" "sqlite" ;;
    postgresql)
      # The figures are for a durable PostgreSQL: fsync and synchronous commit on.
      if PG_DURABLE=1 "$root/scripts/server-pg-cluster.sh" start "$work/pg.info" 2>/dev/null && grep -q '^postgresql://' "$work/pg.info"; then
        bench_store "$(cat "$work/pg.info")" "postgresql"
        bench_instances "$(cat "$work/pg.info")" "postgresql"
      else
        echo "postgresql: skipped ($(cat "$work/pg.info" 2>/dev/null || echo 'no cluster'))"
      fi ;;
  esac
done
