#!/usr/bin/env bash
# A plant server that survives the loss of its machine, on loopback, for the tests and for trying
# it: a PostgreSQL 15 primary and a synchronous standby made from it (pg_basebackup -R), both
# taking TLS only, with a certificate from a throwaway authority.
#   pg-pair.sh start DIR         -> prints the multi-host URL (target_session_attrs=read-write,
#                                   sslmode=verify-full with DIR/tls/ca.crt); logs in DIR/*.log
#   pg-pair.sh promote DIR       promotes the standby (it then takes writes)
#   pg-pair.sh stop-primary DIR  the primary's machine dies: immediate stop, nothing flushed
#   pg-pair.sh stop DIR          ends both and removes DIR
# DIR/tls/outra-ca.crt is an authority that did not sign the servers' certificate.
# PG_PAIR_FSYNC=on makes both servers sync every commit to disk and log no statements, as a
# plant's servers do (the benchmarks); by default they log every statement, which the tests search.
set -euo pipefail
PGBIN=/usr/lib/postgresql/15/bin
cmd=$1 dir=$2
as_postgres() { if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi; }

# The authority, the servers' certificate (named 127.0.0.1 only: a URL that says localhost does
# not match it) and a second authority that signed nothing of this pair.
make_tls() {
  local t=$dir/tls
  mkdir -p "$t"
  openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=pesagem pg-pair CA" \
    -keyout "$t/ca.key" -out "$t/ca.crt" 2>/dev/null
  openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=pesagem outra CA" \
    -keyout "$t/outra-ca.key" -out "$t/outra-ca.crt" 2>/dev/null
  openssl req -newkey rsa:2048 -nodes -subj "/CN=127.0.0.1" \
    -keyout "$t/server.key" -out "$t/server.csr" 2>/dev/null
  printf 'subjectAltName=IP:127.0.0.1\n' >"$t/ext.cnf"
  openssl x509 -req -in "$t/server.csr" -CA "$t/ca.crt" -CAkey "$t/ca.key" -CAcreateserial \
    -days 2 -extfile "$t/ext.cnf" -out "$t/server.crt" 2>/dev/null
  rm -f "$t/ca.key" "$t/outra-ca.key" "$t/server.csr" "$t/ext.cnf" "$t/ca.srl"
  chmod 600 "$t/server.key"
  chmod 644 "$t/ca.crt" "$t/outra-ca.crt" "$t/server.crt"
}

# The superuser comes in without a password over the socket and loopback (the tests make their
# databases with it); every other login proves its password with SCRAM, over TLS only.
write_hba() {
  as_postgres tee "$1/pg_hba.conf" >/dev/null <<'HBA'
local     all         postgres                 trust
local     replication postgres                 trust
host      all         postgres   127.0.0.1/32  trust
hostssl   all         all        127.0.0.1/32  scram-sha-256
hostnossl all         all        127.0.0.1/32  reject
HBA
}

start_node() { # DATA PORT LOG
  local opts="-p $2 -k $dir -c listen_addresses=127.0.0.1 -c max_connections=200"
  opts+=" -c ssl=on -c ssl_cert_file=$dir/tls/server.crt -c ssl_key_file=$dir/tls/server.key"
  if [ "${PG_PAIR_FSYNC:-off}" = on ]; then
    opts+=" -c fsync=on"
  else
    opts+=" -c fsync=off -c log_statement=all -c log_min_error_statement=error"
  fi
  as_postgres "$PGBIN/pg_ctl" -D "$1" -l "$3" -w -t 60 -o "$opts" start >/dev/null
}

psql_on() { # PORT SQL
  as_postgres "$PGBIN/psql" -X -qAt -h "$dir" -p "$1" -U postgres -d postgres -c "$2"
}

start_pair() { # P1 P2
  local p1=$1 p2=$2
  as_postgres "$PGBIN/initdb" -D "$dir/primario" -U postgres --auth=trust -E UTF8 \
    --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 || { cat "$dir/initdb.log" >&2; return 1; }
  write_hba "$dir/primario"
  # A commit returns once the standby has it and has applied it: a side the station showed as
  # recorded survives the primary's disk, and reads the same on the standby.
  as_postgres tee -a "$dir/primario/postgresql.conf" >/dev/null <<CONF
synchronous_standby_names = 'reserva'
synchronous_commit = remote_apply
wal_keep_size = '256MB'
CONF
  start_node "$dir/primario" "$p1" "$dir/primario.log" || { cat "$dir/primario.log" >&2; return 1; }
  as_postgres "$PGBIN/pg_basebackup" -h "$dir" -p "$p1" -U postgres -D "$dir/reserva" -R \
    -X stream -c fast >"$dir/basebackup.log" 2>&1 || { cat "$dir/basebackup.log" >&2; return 1; }
  # The standby names itself as the primary's synchronous_standby_names expects. Promoted, it is
  # a primary with no standby of its own: its commits must not wait for one.
  as_postgres tee -a "$dir/reserva/postgresql.auto.conf" >/dev/null <<CONF
primary_conninfo = 'host=$dir port=$p1 user=postgres application_name=reserva'
synchronous_standby_names = ''
CONF
  start_node "$dir/reserva" "$p2" "$dir/reserva.log" || { cat "$dir/reserva.log" >&2; return 1; }
  for _ in $(seq 1 100); do
    [ "$(psql_on "$p1" "SELECT sync_state FROM pg_stat_replication WHERE application_name = 'reserva'")" = sync ] \
      && return 0
    sleep 0.1
  done
  echo "the standby did not become synchronous" >&2
  return 1
}

# Run by root, the servers run as postgres, which must pass through every folder above DIR:
# a folder made by mktemp -d lets only its owner in. Says which one stops it, before any attempt.
check_reach() {
  [ "$(id -u)" -eq 0 ] || return 0
  local parent a="" part parts
  parent=$(dirname "$(realpath -m "$dir")")
  IFS=/ read -ra parts <<<"${parent#/}"
  for part in "${parts[@]}"; do
    a+="/$part"
    [ -e "$a" ] || return 0
    runuser -u postgres -- test -x "$a" && continue
    echo "pg-pair.sh: the servers run as postgres; postgres cannot enter $a ($(stat -c '%A %U %G' "$a")), which holds $dir." \
      "Choose a DIR postgres can reach (not inside a folder made by mktemp -d), or let it through: chmod o+x $a" >&2
    exit 2
  done
}

stop_all() {
  for d in primario reserva; do
    [ -d "$dir/$d" ] && as_postgres "$PGBIN/pg_ctl" -D "$dir/$d" -m immediate stop >/dev/null 2>&1 || true
  done
}

case "$cmd" in
start)
  check_reach
  mkdir -p "$dir"
  check_reach  # the folders just made, under a umask that keeps them private
  for attempt in 1 2 3 4 5; do
    stop_all
    rm -rf "$dir"; mkdir -p "$dir"
    make_tls
    [ "$(id -u)" -eq 0 ] && chown -R postgres:postgres "$dir"
    p1=$((20000 + RANDOM % 30000)) p2=$((20000 + RANDOM % 30000))
    [ "$p1" -eq "$p2" ] && continue
    if start_pair "$p1" "$p2"; then
      echo "$p1 $p2" >"$dir/portas"
      echo "postgresql://postgres@127.0.0.1:$p1,127.0.0.1:$p2/postgres?target_session_attrs=read-write&sslmode=verify-full&sslrootcert=$dir/tls/ca.crt"
      exit 0
    fi
  done
  echo "could not start the PostgreSQL pair" >&2
  exit 1
  ;;
promote)
  as_postgres "$PGBIN/pg_ctl" -D "$dir/reserva" -w -t 60 promote >/dev/null
  ;;
stop-primary)
  as_postgres "$PGBIN/pg_ctl" -D "$dir/primario" -m immediate stop >/dev/null
  ;;
stop)
  stop_all
  rm -rf "$dir"
  ;;
*)
  echo "usage: pg-pair.sh start|promote|stop-primary|stop DIR" >&2
  exit 2
  ;;
esac
