#!/usr/bin/env bash
# The package as a plant installs it: builds the .deb and a copy of it with a lower version from
# the same build, checks it with lintian (every tag not overridden in the package fails), its
# manual pages and its unit's confinement, installs the older copy, creates a demo plant with the
# installed init-db, runs the unit's own command line as user pesagem against the installed
# scale and printer simulators and the traceability stand-in until three sides are recorded,
# stops it with SIGTERM as systemd would, upgrades to the new package (the plant's schema is
# upgraded), runs the station again on a serial scale (a pseudo-terminal), then purges the
# package and checks that only the plant and the administrator's file are left, with a message.
# Needs root (CI runs as root on a throwaway machine); elsewhere it says so and does nothing.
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
versao=$(dpkg-deb -f "$deb" Version)
work=$(mktemp -d /tmp/pesagem-pacote.XXXXXX)
chmod 755 "$work"
pids=()
falha() { echo "test-package: $*" >&2; exit 1; }
# What a purge keeps (the plant, the administrator's file, the user that owns them) goes too
# once the test is over.
limpar() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  if dpkg-query -W -f='${Status}' pesagem-abate 2>/dev/null | grep -q installed; then
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq pesagem-abate >/dev/null 2>&1 || true
  fi
  rm -rf /var/lib/pesagem-abate /etc/pesagem-abate /run/pesagem-abate
  getent passwd pesagem >/dev/null && deluser --system --quiet pesagem >/dev/null 2>&1 || true
  getent group pesagem >/dev/null && delgroup --system --quiet pesagem >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap limpar EXIT
porta_livre() {
  while :; do
    local p=$((20000 + RANDOM % 30000))
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null; then echo "$p"; return; fi
  done
}
instalar() {
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$1" >"$2" 2>&1 ||
    { cat "$2" >&2; falha "$1 did not install"; }
}

# The previous version: the same package with a lower version (no compiling, no second cpack).
dpkg-deb -R "$deb" "$work/anterior"
sed -i "s/^Version: .*/Version: $versao~anterior/" "$work/anterior/DEBIAN/control"
anterior=$work/pesagem-abate_anterior.deb
dpkg-deb -b -Zgzip -z1 "$work/anterior" "$anterior" >/dev/null
# Every tag lintian finds, not overridden in the package with its reason, fails (shown
# overrides would count as tags); it reads the package beside the rest of the test.
lintian -I -E --pedantic --fail-on error,warning,info,pedantic "$deb" >"$work/lintian.log" 2>&1 &
lintian=$!

unidade_pacote() { dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/lib/systemd/system/pesagem-abate@.service; }
unidade_pacote >"$work/pesagem-abate@ESTACAO1.service"
systemd-analyze verify "$work/pesagem-abate@ESTACAO1.service" >"$work/verify.log" 2>&1 || true
if grep -v "is not executable: No such file or directory\|Failed to prepare filename\|/dev/null" \
  "$work/verify.log" | grep -q .; then
  cat "$work/verify.log" >&2
  falha "systemd-analyze verify warned about the unit"
fi
exposicao=$(systemd-analyze security --offline=true "$work/pesagem-abate@ESTACAO1.service" 2>&1 |
  sed -n 's/.*Overall exposure level for [^:]*: \([0-9.]*\).*/\1/p')
[ -n "$exposicao" ] && awk -v e="$exposicao" 'BEGIN { exit !(e <= 3.0) }' ||
  falha "the unit's exposure is ${exposicao:-unknown} (3.0 or less expected)"
echo "test-package: the unit's exposure is $exposicao"

echo "test-package: installing the previous version $(dpkg-deb -f "$anterior" Version)"
instalar "$anterior" "$work/apt.log"
getent passwd pesagem >/dev/null || falha "no user pesagem"
id -nG pesagem | grep -qw dialout || falha "user pesagem is not in dialout"
[ "$(stat -c '%a %U:%G' /etc/pesagem-abate/pesagem-abate.conf)" = "640 root:pesagem" ] ||
  falha "settings file: $(stat -c '%a %U:%G' /etc/pesagem-abate/pesagem-abate.conf)"
[ "$(stat -c '%U' /var/lib/pesagem-abate)" = pesagem ] || falha "/var/lib/pesagem-abate not pesagem's"
unidade=/usr/lib/systemd/system/pesagem-abate@.service

# A user outside the group is told the two ways past the settings it cannot read.
codigo=0
runuser -u nobody -- pesagem-abate config check >/dev/null 2>"$work/nobody.log" || codigo=$?
[ "$codigo" -ne 0 ] && grep -q PESAGEM_CONFIG "$work/nobody.log" && grep -q "grupo pesagem" "$work/nobody.log" ||
  { cat "$work/nobody.log" >&2; falha "a user outside group pesagem was not told the ways out"; }
runuser -u nobody -- env PESAGEM_CONFIG=/dev/null pesagem-abate config check >"$work/nobody.log" 2>&1 || true
! grep -q "/etc/pesagem-abate" "$work/nobody.log" ||
  { cat "$work/nobody.log" >&2; falha "PESAGEM_CONFIG did not get past the system settings"; }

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
# own SQLite default under /var/lib/pesagem-abate; the traceability stand-in serves it with the
# password init-db put in it.
balanca=$(porta_livre)
impressora=$(porta_livre)
rastreabilidade=$(porta_livre)
runuser -u pesagem -- env -u PESAGEM_DEMO_TRACE_PASSWORD pesagem-abate init-db --demo \
  --station ESTACAO1 --scale-port "$balanca" --printer-port "$impressora" \
  --trace-port "$rastreabilidade" --animals 20 >"$work/init-db.log" 2>&1 ||
  { cat "$work/init-db.log" >&2; falha "init-db failed"; }
planta=/var/lib/pesagem-abate/planta.db
[ -f "$planta" ] || falha "init-db made no plant in /var/lib/pesagem-abate"
grep -q "pesagem-abate-servico-rastreabilidade --plant" "$work/init-db.log" ||
  { cat "$work/init-db.log" >&2; falha "init-db did not say where the stand-in finds the password"; }
runuser -u pesagem -- pesagem-abate-servico-rastreabilidade --plant >"$work/rastreabilidade.log" 2>&1 &
pids+=($!)
pesagem-abate-simulador-impressora --tcp "$impressora" --dir "$work/etiquetas" \
  >"$work/impressora.log" 2>&1 &
pids+=($!)

# The unit's command line and environment, %i made the instance, run as the unit runs it, until
# three sides are recorded; then SIGTERM. $1 names the run.
ambiente=()
while IFS= read -r linha; do ambiente+=("${linha//%i/ESTACAO1}"); done \
  < <(sed -n 's/^Environment=//p' "$unidade")
read -r -a comando < <(sed -n 's/^ExecStart=//p' "$unidade")
mkdir -p /run/pesagem-abate/ESTACAO1
chown pesagem:pesagem /run/pesagem-abate/ESTACAO1
chmod 700 /run/pesagem-abate/ESTACAO1
estacao() {
  local saida=$work/saida-$1.log erros=$work/erros-$1.log
  runuser -u pesagem -- env "${ambiente[@]}" "${comando[@]}" >"$saida" 2>"$erros" &
  local pid=$!
  pids+=($pid)
  for _ in $(seq 1 120); do
    [ "$(grep -c '^gravado: ' "$saida" || true)" -ge 3 ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 1
  done
  kill -TERM "$pid" 2>/dev/null || true
  local codigo=0
  wait "$pid" || codigo=$?
  local gravados
  gravados=$(grep -c '^gravado: ' "$saida" || true)
  if [ "$gravados" -lt 3 ] || [ "$codigo" -ne 143 ] || ! grep -q '^ligação: balança conectada' "$saida" ||
    ! grep -q "^pesagem-abate $2, biblioteca $2 " "$saida"; then
    echo "--- saída"; cat "$saida"; echo "--- erros"; cat "$erros"
    falha "$1: the installed station recorded $gravados side(s) and ended with $codigo (3 and 143 expected, and a first line with version $2)"
  fi
  echo "test-package: $1: the installed station recorded $gravados sides as user pesagem and stopped cleanly on SIGTERM"
}
pesagem-abate-simulador-balanca --tcp "$balanca" --weights 251.5,247.0,249.5,250.5,252.0,248.5 \
  --fps 20 --empty 1 --settle 0.4 --hold 0.6 --wait-client >"$work/balanca.log" 2>&1 &
pids+=($!)
programa=$(pesagem-abate --version | sed 's/^pesagem-abate //')
estacao "tcp scale, previous version" "$programa"
grep -q '/Ecotrace/Autenticacao .* -> 200 ' "$work/rastreabilidade.log" ||
  { cat "$work/rastreabilidade.log" >&2; falha "the stand-in did not take the plant's password"; }

# The upgrade: the plant's schema, then the stations would restart (systemd is not running here).
# An administrator's file in the settings folder, which a purge must keep.
echo "-----BEGIN CERTIFICATE-----" >/etc/pesagem-abate/ca-planta.pem
echo "test-package: upgrading to $versao"
instalar "$deb" "$work/upgrade.log"
[ "$(dpkg-query -W -f='${Version}' pesagem-abate)" = "$versao" ] || falha "the upgrade did not happen"
grep -q "esquema na versão .* (já estava)" "$work/upgrade.log" ||
  { cat "$work/upgrade.log" >&2; falha "the upgrade did not upgrade the plant's schema"; }

# Every program in /usr/bin has its version, and a manual page that man renders without warning,
# as the settings file has; the commissioning program is none of them and still runs.
dpkg-query -L pesagem-abate >"$work/arquivos"
for programa in $(grep '^/usr/bin/.' "$work/arquivos"); do
  nome=$(basename "$programa")
  [ "$("$programa" --version)" = "$nome $versao" ] || falha "$nome --version: $("$programa" --version)"
  grep -qx "/usr/share/man/man1/$nome.1.gz" "$work/arquivos" || falha "no manual page for $nome"
done
for pagina in $(grep '^/usr/share/man/man[0-9]/.' "$work/arquivos"); do
  MANWIDTH=80 man --warnings -l "$pagina" >"$work/pagina.txt" 2>"$work/pagina.log" || true
  [ -s "$work/pagina.txt" ] && [ ! -s "$work/pagina.log" ] ||
    { cat "$work/pagina.log" >&2; falha "man did not render $pagina cleanly"; }
done
grep -qx /usr/share/man/man5/pesagem-abate.conf.5.gz "$work/arquivos" || falha "no pesagem-abate.conf(5)"
man -l /usr/share/man/man1/pesagem-abate.1.gz 2>/dev/null | grep -q "pesagem-abate init-db" ||
  falha "pesagem-abate(1) does not have the commands"
[ -x /usr/libexec/pesagem-abate/pesagem-abate-comissionar ] ||
  falha "the commissioning program is not in /usr/libexec/pesagem-abate"
pesagem-abate balanca --help | grep -q "detectar" || falha "pesagem-abate balanca did not run its program"

# The new program on a serial scale: the simulator's pseudo-terminal, owned by user pesagem.
runuser -u pesagem -- pesagem-abate-simulador-balanca --pty \
  --weights 251.5,247.0,249.5,250.5,252.0,248.5 --fps 20 --empty 1 --settle 0.4 --hold 0.6 \
  >"$work/balanca-serial.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 50); do grep -q '^pty ' "$work/balanca-serial.log" && break; sleep 0.1; done
pty=$(sed -n 's/^pty //p' "$work/balanca-serial.log")
[ -n "$pty" ] || { cat "$work/balanca-serial.log" >&2; falha "the scale simulator made no pseudo-terminal"; }
runuser -u pesagem -- sqlite3 "$planta" \
  "UPDATE parametro_balanca_item SET comunicacao = 'S', porta = '$pty';
   UPDATE parametro_balanca SET porta = '$pty'"
estacao "serial scale, after the upgrade" "$versao"

# Purge: the package's own goes; the plant with its weighings, the administrator's file and the
# user that owns the plant stay, and the purge says so.
DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq pesagem-abate >"$work/purge.log" 2>&1 ||
  { cat "$work/purge.log" >&2; falha "purge failed"; }
restos=()
while IFS= read -r f; do
  case $f in /. | /etc | /usr | /usr/bin | /usr/lib | /usr/libexec | /usr/share | /usr/share/doc | \
    /usr/share/man | /usr/share/man/man[0-9] | /usr/share/lintian | /usr/share/lintian/overrides | \
    /usr/lib/systemd | /usr/lib/systemd/system | /usr/lib/x86_64-linux-gnu) continue ;; esac
  [ "$f" = /etc/pesagem-abate ] && continue
  [ -e "$f" ] && restos+=("$f")
done <"$work/arquivos"
for f in /var/lib/pesagem-abate/reinicios-ESTACAO1 /etc/pesagem-abate/pesagem-abate.conf; do
  [ -e "$f" ] && restos+=("$f")
done
[ ${#restos[@]} -eq 0 ] || falha "left after purge: ${restos[*]}"
[ -f "$planta" ] && [ -f /etc/pesagem-abate/ca-planta.pem ] && getent passwd pesagem >/dev/null ||
  falha "purge deleted the plant, the administrator's file or the plant's owner"
grep -q "kept /var/lib/pesagem-abate" "$work/purge.log" && grep -q "  $planta" "$work/purge.log" &&
  grep -q "  /etc/pesagem-abate/ca-planta.pem" "$work/purge.log" &&
  grep -q "kept the settings" "$work/purge.log" ||
  { cat "$work/purge.log" >&2; falha "remove and purge did not say what they kept"; }
echo "test-package: purged; the plant and the administrator's file stay, as the purge said"

if ! wait "$lintian"; then
  cat "$work/lintian.log" >&2
  falha "lintian found tags not overridden in the package"
fi
echo "test-package: lintian reports nothing that the package does not override with its reason"
