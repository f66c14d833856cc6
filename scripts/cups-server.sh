#!/usr/bin/env bash
# Starts or stops a throwaway CUPS server on loopback for the tests: its own configuration folder
# and port, a raw queue "Generic_Raw" and a raw queue "Zebra_Expedicao" (the default), each
# writing every job to a file of the folder (out/generic.out, out/zebra.out) through a small
# backend of its own (CUPS itself copies nothing to a file: device when a queue has no filter).
#   cups-server.sh start DIR PORT   -> prints the server address (127.0.0.1:PORT)
#   cups-server.sh stop DIR
set -euo pipefail
cmd=$1 dir=$2
case "$cmd" in
start)
  port=$3
  rm -rf "$dir"; mkdir -p "$dir"/{spool,tmp,cache,state,ppd,ssl,log,out,bin/backend,bin/filter}
  chmod 0755 "$dir" "$dir"/bin "$dir"/bin/backend "$dir"/bin/filter; chmod 0777 "$dir"/out
  ln -s /usr/lib/cups/daemon "$dir/bin/daemon"
  # The backend writes each job, whole, to the file its URI names (arquivo:/PATH).
  cat >"$dir/bin/backend/arquivo" <<'SH'
#!/bin/sh
[ $# -eq 0 ] && { echo 'direct arquivo "Unknown" "Arquivo"'; exit 0; }
umask 022
destino=${DEVICE_URI#arquivo:}
cat "${6:-/dev/stdin}" >"$destino.tmp" && mv "$destino.tmp" "$destino"
SH
  chmod 0755 "$dir/bin/backend/arquivo"
  user=lp group=lp
  if [ "$(id -u)" -ne 0 ]; then user=$(id -un) group=$(id -gn); fi
  cat >"$dir/cupsd.conf" <<CONF
Listen 127.0.0.1:$port
ServerName 127.0.0.1
ServerAlias *
LogLevel warn
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow from all
</Location>
<Location /admin>
  Order allow,deny
  Allow from all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
  cat >"$dir/cups-files.conf" <<CONF
ServerRoot $dir
RequestRoot $dir/spool
TempDir $dir/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
ServerBin $dir/bin
User $user
Group $group
CONF
  /usr/sbin/cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" >"$dir/log/cupsd.out" 2>&1 &
  echo $! >"$dir/cupsd.pid"
  for _ in $(seq 1 100); do
    if lpstat -h "127.0.0.1:$port" -r >/dev/null 2>&1; then break; fi
    sleep 0.1
  done
  lpstat -h "127.0.0.1:$port" -r >/dev/null 2>&1 || { cat "$dir/log/"* >&2; exit 1; }
  add_queue() {
    lpadmin -h "127.0.0.1:$port" -p "$1" -E -v "arquivo:$dir/out/$2" -m raw 2>/dev/null \
      || lpadmin -h "127.0.0.1:$port" -p "$1" -E -v "arquivo:$dir/out/$2" -m raw
  }
  add_queue Zebra_Expedicao zebra.out
  add_queue Generic_Raw generic.out
  lpadmin -h "127.0.0.1:$port" -d Zebra_Expedicao
  echo "127.0.0.1:$port"
  ;;
stop)
  if [ -f "$dir/cupsd.pid" ]; then
    pid=$(cat "$dir/cupsd.pid")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
  fi
  rm -rf "$dir"
  ;;
esac
