#!/usr/bin/env bash
# The package as a plant installs it: builds the .deb, installs it, creates a demo plant with the
# installed init-db, runs the unit's own command line as user pesagem against the installed scale
# and printer simulators until three sides are recorded, stops it with SIGTERM as systemd would,
# then purges the package and checks that nothing is left. Needs root (CI runs as root on a
# throwaway machine); elsewhere it says so and does nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" -ne 0 ]; then
  echo "test-package: skipped (installing a package needs root)"
  exit 0
fi
if dpkg-query -W -f='${Status}' pesagem-abate 2>/dev/null | grep -q installed; then
  echo "test-package: pesagem-abate is installed on this machine already; purge it first" >&2
  exit 1
fi
deb=$(scripts/package.sh | tail -1)
work=$(mktemp -d /tmp/pesagem-pacote.XXXXXX)
chmod 755 "$work"
pids=()
falha() { echo "test-package: $*" >&2; exit 1; }
limpar() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  if dpkg-query -W -f='${Status}' pesagem-abate 2>/dev/null | grep -q installed; then
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq pesagem-abate >/dev/null 2>&1 || true
  fi
  rm -rf "$work"
}
trap limpar EXIT
porta_livre() {
  while :; do
    local p=$((20000 + RANDOM % 30000))
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null; then echo "$p"; return; fi
  done
}

echo "test-package: installing $deb"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log" >&2; falha "the package did not install"; }
dpkg-query -L pesagem-abate >"$work/arquivos"
getent passwd pesagem >/dev/null || falha "no user pesagem"
id -nG pesagem | grep -qw dialout || falha "user pesagem is not in dialout"
[ "$(stat -c '%a %U:%G' /etc/pesagem-abate/pesagem-abate.conf)" = "640 root:pesagem" ] ||
  falha "settings file: $(stat -c '%a %U:%G' /etc/pesagem-abate/pesagem-abate.conf)"
[ "$(stat -c '%U' /var/lib/pesagem-abate)" = pesagem ] || falha "/var/lib/pesagem-abate not pesagem's"
unidade=/usr/lib/systemd/system/pesagem-abate@.service
cp "$unidade" "$work/pesagem-abate@ESTACAO1.service"
systemd-analyze verify "$work/pesagem-abate@ESTACAO1.service" >"$work/verify.log" 2>&1 ||
  { cat "$work/verify.log" >&2; falha "systemd-analyze verify refused the unit"; }
if grep -v "Failed to prepare filename\|/dev/null" "$work/verify.log" | grep -q .; then
  cat "$work/verify.log" >&2
  falha "systemd-analyze verify warned about the unit"
fi

# The back-off between restarts: 2 s after one failure, 4 s after two, none after a good run.
reinicio=/usr/libexec/pesagem-abate/reinicio
mkdir "$work/estado"
STATE_DIRECTORY=$work/estado SERVICE_RESULT=exit-code "$reinicio" fim ESTACAO1
STATE_DIRECTORY=$work/estado SERVICE_RESULT=exit-code "$reinicio" fim ESTACAO1
STATE_DIRECTORY=$work/estado "$reinicio" espera ESTACAO1 | grep -q "2 falha(s) seguidas; nova partida em 4 s" ||
  falha "no back-off after two failures"
STATE_DIRECTORY=$work/estado SERVICE_RESULT=success "$reinicio" fim ESTACAO1
[ -z "$(STATE_DIRECTORY=$work/estado "$reinicio" espera ESTACAO1)" ] || falha "back-off after a good run"

# A plant and its day, made by the installed program as the station's user, on the settings'
# own SQLite default under /var/lib/pesagem-abate.
balanca=$(porta_livre)
impressora=$(porta_livre)
runuser -u pesagem -- pesagem-abate init-db --demo --station ESTACAO1 --scale-port "$balanca" \
  --printer-port "$impressora" --animals 20 >"$work/init-db.log" 2>&1 ||
  { cat "$work/init-db.log" >&2; falha "init-db failed"; }
[ -f /var/lib/pesagem-abate/planta.db ] || falha "init-db made no plant in /var/lib/pesagem-abate"
pesagem-abate-simulador-balanca --tcp "$balanca" --weights 251.5,247.0,249.5,250.5,252.0,248.5 \
  --fps 20 --empty 1 --settle 0.4 --hold 0.6 --wait-client >"$work/balanca.log" 2>&1 &
pids+=($!)
pesagem-abate-simulador-impressora --tcp "$impressora" --dir "$work/etiquetas" \
  >"$work/impressora.log" 2>&1 &
pids+=($!)

# The unit's command line and environment, %i made the instance, run as the unit runs it.
ambiente=()
while IFS= read -r linha; do ambiente+=("${linha//%i/ESTACAO1}"); done \
  < <(sed -n 's/^Environment=//p' "$unidade")
read -r -a comando < <(sed -n 's/^ExecStart=//p' "$unidade")
mkdir -p /run/pesagem-abate/ESTACAO1
chown pesagem:pesagem /run/pesagem-abate/ESTACAO1
chmod 700 /run/pesagem-abate/ESTACAO1
runuser -u pesagem -- env "${ambiente[@]}" "${comando[@]}" >"$work/saida.log" 2>"$work/erros.log" &
estacao=$!
pids+=($estacao)
for _ in $(seq 1 120); do
  [ "$(grep -c '^gravado: ' "$work/saida.log" || true)" -ge 3 ] && break
  kill -0 "$estacao" 2>/dev/null || break
  sleep 1
done
kill -TERM "$estacao" 2>/dev/null || true
codigo=0
wait "$estacao" || codigo=$?
gravados=$(grep -c '^gravado: ' "$work/saida.log" || true)
if [ "$gravados" -lt 3 ] || [ "$codigo" -ne 143 ] || ! grep -q '^ligação: balança conectada' "$work/saida.log"; then
  echo "--- saída"; cat "$work/saida.log"; echo "--- erros"; cat "$work/erros.log"
  falha "the installed station recorded $gravados side(s) and ended with $codigo (3 and 143 expected)"
fi
echo "test-package: the installed station recorded $gravados sides as user pesagem and stopped cleanly on SIGTERM"

DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq pesagem-abate >"$work/purge.log" 2>&1 ||
  { cat "$work/purge.log" >&2; falha "purge failed"; }
restos=()
while IFS= read -r f; do
  case $f in /. | /etc | /usr | /usr/bin | /usr/lib | /usr/libexec | /usr/share | /usr/share/doc | \
    /usr/lib/systemd | /usr/lib/systemd/system | /usr/lib/x86_64-linux-gnu) continue ;; esac
  [ -e "$f" ] && restos+=("$f")
done <"$work/arquivos"
for f in /etc/pesagem-abate /var/lib/pesagem-abate; do [ -e "$f" ] && restos+=("$f"); done
getent passwd pesagem >/dev/null && restos+=("user pesagem")
getent group pesagem >/dev/null && restos+=("group pesagem")
[ ${#restos[@]} -eq 0 ] || falha "left after purge: ${restos[*]}"
echo "test-package: purged, nothing left"
