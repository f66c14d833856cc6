#!/usr/bin/env bash
# The run command: the whole station at work on the embedded default. Installs what is missing,
# builds quietly, creates the SQLite demonstration plant (and today's slaughter day when it has
# none), starts the scale simulator, the label printer simulator and the stand-in of the
# traceability service on free loopback ports (4001, 9100 and 4002 when free) and points the demo
# workstation at them, and runs the station: in a window when there is a display, unattended
# otherwise (20 sides, then the lot and day summaries). Each run keeps its labels and logs in a
# folder of its own. Arguments go to `pesagem-abate run`.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

if [ "${1:-}" = "--help" ] || [ "${1:-}" = "-h" ]; then
  cat <<'EOF'
uso: scripts/run.sh [opções de pesagem-abate run]

Instala o que falta, compila (o registro completo fica em
~/.local/share/pesagem-abate/compilacao.log), cria a planta de demonstração
~/.local/share/pesagem-abate/planta.db com o dia de abate de hoje, inicia o simulador de
balança, o simulador de impressora e o serviço de rastreabilidade de demonstração em portas
livres de 127.0.0.1 (4001, 9100 e 4002 quando livres) e roda a estação: numa janela quando há
tela gráfica, sem operador (20 lados) quando não há. Cada execução guarda etiquetas e registros
numa pasta própria, ~/.local/share/pesagem-abate/execucoes/AAAAMMDD-HHMMSS, dita no fim.
As opções vão para `pesagem-abate run` (veja build/bin/pesagem-abate run --help).
EOF
  exit 0
fi

dados="${XDG_DATA_HOME:-$HOME/.local/share}/pesagem-abate"
mkdir -p "$dados"
registro="$dados/compilacao.log"

# The preparation's output goes to the log; one line says how far it is: the packages, then the
# build's percentage ("[ 42%]" of make, "[12/345]" of ninja). On a terminal the line is rewritten
# in place; otherwise a line is printed for each new step and each tenth of the build.
andamento() {
  local titulo="Preparando a estação (registro em $registro): " linha etapa ultima="" decima=""
  local terminal=0 pct passos
  [ -t 1 ] && terminal=1
  mostrar() {
    if ((terminal)); then printf '\r\033[K%s%s' "$titulo" "$1"; else printf '%s%s\n' "$titulo" "$1"; fi
  }
  mostrar "verificando pacotes"
  while IFS= read -r linha; do
    printf '%s\n' "$linha" >>"$registro"
    case "$linha" in
    "Installing: "*) etapa="instalando pacotes" ;;
    "["*"%]"*)
      pct=${linha#\[}
      pct=${pct%%%]*}
      pct=${pct// /}
      etapa="compilando $pct%"
      ;;
    "["[0-9]*"/"[0-9]*"]"*)
      passos=${linha#\[}
      passos=${passos%%]*}
      pct=$((${passos%/*} * 100 / ${passos#*/}))
      etapa="compilando $passos"
      ;;
    *) continue ;;
    esac
    # Off a terminal only the first step of each tenth of the build is printed.
    if ((!terminal)) && [ "${etapa#compilando}" != "$etapa" ]; then
      [ "$((pct / 10))" = "$decima" ] && continue
      decima=$((pct / 10))
    fi
    [ "$etapa" = "$ultima" ] && continue
    ultima=$etapa
    mostrar "$etapa"
  done
  ((terminal)) && printf '\n'
  return 0
}

: >"$registro"
set +e
{ scripts/deps.sh && scripts/build.sh; } 2>&1 | andamento
preparou=${PIPESTATUS[0]}
set -e
if [ "$preparou" -ne 0 ]; then
  tail -n 20 "$registro" >&2
  echo "A preparação falhou; o registro completo está em $registro" >&2
  exit 1
fi
programa=build/bin/pesagem-abate

# A port of 127.0.0.1 where nothing listens and that this run has not chosen yet, from the
# preferred one up.
escolhidas=" "
porta_livre() {
  local p=$1
  while [[ "$escolhidas" == *" $p "* ]] || (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null; do
    p=$((p + 1))
  done
  echo "$p"
}
# What holds a port, for the message that says a preferred one was taken.
quem_usa() { ss -ltnpH "sport = :$1" 2>/dev/null | sed -n 's/.*users:((\("[^"]*"\).*/\1/p' | head -1; }
escolher() {
  local nome=$1 preferida=$2 p
  p=$(porta_livre "$preferida")
  if [ "$p" != "$preferida" ] && [[ "$escolhidas" != *" $preferida "* ]]; then
    local dono
    dono=$(quem_usa "$preferida")
    echo "$nome: a porta $preferida já está em uso${dono:+ (por $dono)}; usando $p" >&2
  fi
  echo "$p"
}
porta_balanca=$(escolher "Balança" 4001)
escolhidas+="$porta_balanca "
porta_impressora=$(escolher "Impressora" 9100)
escolhidas+="$porta_impressora "
porta_rastreabilidade=$(escolher "Rastreabilidade" 4002)

execucao="$dados/execucoes/$(date +%Y%m%d-%H%M%S)"
mkdir -p "$execucao/etiquetas"
url="sqlite:$dados/planta.db"
# The demo's traceability API password: made once, kept beside the plant for its owner only, and
# given to the plant's registry and to the stand-in service; it never goes on a command line.
senha="$dados/rastreabilidade.senha"
[ -s "$senha" ] || (umask 077 && head -c 18 /dev/urandom | base64 >"$senha")
PESAGEM_DEMO_TRACE_PASSWORD=$(cat "$senha") "$programa" init-db --database "$url" --demo \
  --scale-port "$porta_balanca" --printer-port "$porta_impressora" \
  --trace-port "$porta_rastreabilidade" >"$execucao/init-db.log" 2>&1 ||
  { cat "$execucao/init-db.log" >&2; exit 1; }

simuladores=()
trap 'for p in "${simuladores[@]}"; do kill "$p" 2>/dev/null || true; done' EXIT

build/bin/pesagem-abate-servico-rastreabilidade --port "$porta_rastreabilidade" --cnpj 12345678000190 \
  --user estacao@frigorifico-demonstracao.com.br --password-file "$senha" \
  >"$execucao/pesagem-abate-servico-rastreabilidade.log" 2>&1 &
simuladores+=($!)
build/bin/pesagem-abate-simulador-balanca --tcp "$porta_balanca" --random 180:320 --seed "$RANDOM" --fps 10 \
  --empty 1 --settle 0.8 --hold 1.2 --wait-client >"$execucao/pesagem-abate-simulador-balanca.log" 2>&1 &
simuladores+=($!)
# One line per label on the terminal; each label saved as a numbered file.
build/bin/pesagem-abate-simulador-impressora --tcp "$porta_impressora" --dir "$execucao/etiquetas" \
  > >(sed -u "s/^/impressora: /") &
simuladores+=($!)
sleep 0.5
echo "Balança em 127.0.0.1:$porta_balanca, impressora em 127.0.0.1:$porta_impressora," \
  "rastreabilidade em http://127.0.0.1:$porta_rastreabilidade"

status=0
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  "$root/$programa" run --database "$url" "$@" || status=$?
else
  echo "Sem tela gráfica: a estação pesa sem operador (20 lados) e mostra o resumo."
  "$root/$programa" run --database "$url" --unattended --stop-after 20 --time-limit 900 "$@" ||
    status=$?
fi
echo "Desta execução: etiquetas em $execucao/etiquetas, pedidos à rastreabilidade em" \
  "$execucao/pesagem-abate-servico-rastreabilidade.log, simulador de balança em $execucao/pesagem-abate-simulador-balanca.log"
exit "$status"
