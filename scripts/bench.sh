#!/usr/bin/env bash
# Runs benchmarks on both databases: starts a throwaway PostgreSQL server on loopback as the test
# command does, prints the load average, runs each command given (default: every benchmark) with
# PESAGEM_TEST_PG_URL set, and stops the server whatever happened.
#   scripts/bench.sh                         every benchmark
#   scripts/bench.sh bench_pesagem [args]    one, with its arguments
#   scripts/bench.sh --pair bench_pesagem    on a primary and its synchronous standby over TLS
#                                            (scripts/pg-pair.sh) instead of one server
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
pair=
if [ "${1:-}" = --pair ]; then pair=1; shift; fi
if [ -n "$pair" ]; then
  pgdir=/tmp/pesagem-pair-bench.$$
  trap '"$root/scripts/pg-pair.sh" stop "$pgdir"' EXIT
  # Both servers sync every commit to disk and log no statements, as a plant's do.
  url=$(PG_PAIR_FSYNC=on scripts/pg-pair.sh start "$pgdir")
else
  pgdir=$(mktemp -d /tmp/pesagem-pg-bench.XXXXXX)
  trap '"$root/scripts/pg-server.sh" stop "$pgdir"' EXIT
  url=
  for attempt in 1 2 3 4 5; do
    port=$((20000 + RANDOM % 30000))
    # A plant's server syncs every commit to disk, and does not log every statement.
    if url=$(PG_SERVER_FSYNC=on scripts/pg-server.sh start "$pgdir" "$port"); then break; fi
    url=
  done
  [ -n "$url" ] || { echo "could not start the PostgreSQL server" >&2; exit 1; }
  psql -h 127.0.0.1 -p "$port" -U postgres -d postgres -Atc \
    "SELECT 'server: ' || string_agg(name || '=' || setting, ', ') FROM pg_settings WHERE name IN ('fsync', 'log_statement')"
fi
export PESAGEM_TEST_PG_URL=$url
if [ -z "${PESAGEM_ROLE_PASSWORD:-}" ]; then
  PESAGEM_ROLE_PASSWORD=$(tr -dc 'A-Z0-9' </dev/urandom | head -c 29) || true
  export PESAGEM_ROLE_PASSWORD
fi
run() {
  echo "== $* (load average at start: $(cut -d' ' -f1-3 /proc/loadavg))"
  "$root/build/bin/$1" "${@:2}"
}
if [ $# -gt 0 ]; then
  run "$@"
else
  for b in bench_parser bench_pesagem bench_atualizacao_tela bench_estacoes bench_quadros; do run "$b"; done
  run bench_quadros --postgres
fi
