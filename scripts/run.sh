#!/usr/bin/env bash
# The run command: the whole station at work on the embedded default. Installs what is missing,
# builds, creates the SQLite demonstration plant (and today's slaughter day when it has none),
# starts the scale simulator on the loopback TCP port of the demo workstation, the label printer
# simulator on 127.0.0.1:9100 (a carcass label per weighed side, saved in
# ~/.local/share/pesagem-abate/etiquetas) and the stand-in of the traceability service on
# 127.0.0.1:4002 (every weighed side is reported to it), and runs the station: in a window when
# there is a display, unattended otherwise (20 sides, then the lot and day summaries). Arguments
# go to `pesagem-abate run`.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/deps.sh
scripts/build.sh
programa=build/bin/pesagem-abate

dados="${XDG_DATA_HOME:-$HOME/.local/share}/pesagem-abate"
url="sqlite:$dados/planta.db"
# The demo's traceability API password: made once, kept beside the plant for its owner only, and
# given to the plant's registry and to the stand-in service; it never goes on a command line.
senha="$dados/rastreabilidade.senha"
mkdir -p "$dados"
[ -s "$senha" ] || (umask 077 && head -c 18 /dev/urandom | base64 >"$senha")
PESAGEM_DEMO_TRACE_PASSWORD=$(cat "$senha") "$programa" init-db --database "$url" --demo

simuladores=()
trap 'for p in "${simuladores[@]}"; do kill "$p" 2>/dev/null || true; done' EXIT

# The demo plant reports to the traceability service on 127.0.0.1:4002.
if ! (exec 3<>/dev/tcp/127.0.0.1/4002) 2>/dev/null; then
  build/bin/servico-rastreabilidade --port 4002 --cnpj 12345678000190 \
    --user estacao@frigorifico-demonstracao.com.br --password-file "$senha" \
    >/tmp/servico-rastreabilidade.log 2>&1 &
  simuladores+=($!)
  echo "Rastreabilidade: serviço de demonstração em http://127.0.0.1:4002, pedidos em /tmp/servico-rastreabilidade.log"
fi

# The demo workstation reads a generic TCP scale on 127.0.0.1:4001 and prints its labels to a
# network label printer on 127.0.0.1:9100.
if ! (exec 3<>/dev/tcp/127.0.0.1/4001) 2>/dev/null; then
  build/bin/simulador-balanca --tcp 4001 --random 180:320 --seed "$RANDOM" --fps 10 \
    --empty 1 --settle 0.8 --hold 1.2 --wait-client >/tmp/simulador-balanca.log 2>&1 &
  simuladores+=($!)
  sleep 0.5
fi
etiquetas="$dados/etiquetas"
if ! (exec 3<>/dev/tcp/127.0.0.1/9100) 2>/dev/null; then
  # One line per label on the terminal; each label saved as a numbered file.
  build/bin/simulador-impressora --tcp 9100 --dir "$etiquetas" > >(sed -u "s/^/impressora: /") &
  simuladores+=($!)
  sleep 0.3
  echo "Etiquetas em $etiquetas"
fi

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  "$root/$programa" run --database "$url" "$@"
else
  echo "Sem tela gráfica: a estação pesa sem operador (20 lados) e mostra o resumo."
  "$root/$programa" run --database "$url" --unattended --stop-after 20 --time-limit 900 "$@"
fi
