#!/usr/bin/env bash
# The game-server command: help, operator commands and a real start on a SQLite file.
set -euo pipefail
bin="$1"
work="$(mktemp -d /tmp/game-server-cli.XXXXXX)"
pid=""
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; wait 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

help="$("$bin" --help)"
for word in --listen --db sqlite: postgresql:// --tls-cert --tls-key --static --log-level ban unban developer set-version; do
  grep -q -- "$word" <<<"$help" || fail "--help does not mention $word"
done
"$bin" --bogus >/dev/null 2>&1 && fail "an unknown option was accepted"
db="sqlite:$work/cli.db"
"$bin" --db "$db" set-version 2.3.4 >/dev/null || fail "set-version"
"$bin" --db "$db" set-version 2.x >/dev/null 2>&1 && fail "a bad version was accepted"
"$bin" --db "$db" ban nobody >/dev/null 2>&1 && fail "banning an unknown player succeeded"
"$bin" --db "$db" developer device-123 >/dev/null || fail "developer"

for attempt in 1 2 3 4 5; do
  port=$(( 30000 + (RANDOM % 20000) ))
  "$bin" --listen "127.0.0.1:$port" --db "$db" --threads 2 --log-level warning >"$work/log" 2>&1 &
  pid=$!
  for _ in $(seq 1 50); do
    reply="$(curl -s -d type=game_version "http://127.0.0.1:$port/varnok/mp_misc.php" || true)"
    [ -n "$reply" ] && break 2
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; pid=""
done
[ "$reply" = '[{"type":"game_version","value":"2.3.4"}]' ] || fail "mp_misc answered '$reply'"
[ "$(curl -s -d boxing_device_id=device-123 "http://127.0.0.1:$port/varnok/mp_developer.php")" = 1 ] || fail "developer device"
kill -TERM "$pid"; wait "$pid" || fail "the server did not stop cleanly on SIGTERM"
pid=""
grep -q 'device-123' "$work/log" && fail "a device identifier reached the log"
echo "game-server command: ok"
