#!/usr/bin/env bash
# Starts or stops a throwaway PostgreSQL 15 cluster on loopback for the tests.
#   pg-server.sh start DIR PORT   -> prints the database URL of the cluster; its log is DIR/server.log
#                                    (PG_SERVER_FSYNC=on: synced commits, no statement log)
#   pg-server.sh restart DIR      (fast: open sessions end)
#   pg-server.sh stop DIR
set -euo pipefail
PGBIN=/usr/lib/postgresql/15/bin
cmd=$1 dir=$2
as_postgres() { if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi; }
case "$cmd" in
start)
  port=$3
  rm -rf "$dir"; mkdir -p "$dir"
  [ "$(id -u)" -eq 0 ] && chown postgres:postgres "$dir"
  as_postgres "$PGBIN/initdb" -D "$dir/data" -U postgres --auth=trust -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 \
    || { cat "$dir/initdb.log" >&2; exit 1; }
  # The superuser of the tests comes in without a password; every other login (the station's
  # session role, the tests' own logins) proves its password with SCRAM, as on a plant's server.
  as_postgres tee "$dir/data/pg_hba.conf" >/dev/null <<'HBA'
local all postgres trust
host  all postgres 127.0.0.1/32 trust
local all all scram-sha-256
host  all all 127.0.0.1/32 scram-sha-256
HBA
  # Every statement goes to the server log, which the tests search for secrets. PG_SERVER_FSYNC=on
  # makes it sync every commit to disk and log no statements instead, as a plant's server does
  # (the benchmarks): options given here outrank ALTER SYSTEM.
  opts="-p $port -k $dir -c listen_addresses=127.0.0.1 -c max_connections=200"
  if [ "${PG_SERVER_FSYNC:-off}" = on ]; then
    opts+=" -c fsync=on -c log_statement=none"
  else
    opts+=" -c fsync=off -c log_statement=all -c log_min_error_statement=error"
  fi
  as_postgres "$PGBIN/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 -o "$opts" start >/dev/null \
    || { cat "$dir/server.log" >&2; exit 1; }
  echo "postgresql://postgres@127.0.0.1:$port/postgres"
  ;;
restart)
  # The same cluster and options; every session ends, as when a plant restarts its server.
  as_postgres "$PGBIN/pg_ctl" -D "$dir/data" -l "$dir/server.log" -m fast -w -t 60 restart >/dev/null
  ;;
stop)
  [ -d "$dir/data" ] && as_postgres "$PGBIN/pg_ctl" -D "$dir/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$dir"
  ;;
esac
