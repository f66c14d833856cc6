#!/usr/bin/env bash
# The run command: the whole station at work on the embedded default. Installs what is missing,
# builds, creates the SQLite demonstration plant (and today's slaughter day when it has none),
# starts the scale simulator on the loopback TCP port of the demo workstation and the label
# printer simulator on 127.0.0.1:9100 (a carcass label per weighed side, saved in
# ~/.local/share/pesagem-abate/etiquetas), and runs the station: in a window when there is a
# display, unattended otherwise (20 sides, then the lot and day summaries). Arguments go to
# `pesagem-abate run`.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/deps.sh
scripts/build.sh
programa=build/bin/pesagem-abate

url="sqlite:${XDG_DATA_HOME:-$HOME/.local/share}/pesagem-abate/planta.db"
"$programa" init-db --database "$url" --demo

# The demo workstation reads a generic TCP scale on 127.0.0.1:4001 and prints its labels to a
# network label printer on 127.0.0.1:9100.
simuladores=()
trap 'for p in "${simuladores[@]}"; do kill "$p" 2>/dev/null || true; done' EXIT
if ! (exec 3<>/dev/tcp/127.0.0.1/4001) 2>/dev/null; then
  build/bin/simulador-balanca --tcp 4001 --random 180:320 --seed "$RANDOM" --fps 10 \
    --empty 1 --settle 0.8 --hold 1.2 --wait-client >/tmp/simulador-balanca.log 2>&1 &
  simuladores+=($!)
  sleep 0.5
fi
etiquetas="${XDG_DATA_HOME:-$HOME/.local/share}/pesagem-abate/etiquetas"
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
