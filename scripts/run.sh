#!/usr/bin/env bash
# The run command: installs what is missing, builds, creates the embedded default plant database
# with a demonstration day on first use, and opens the weighing station. Arguments go to
# `pesagem-abate run` (--database URL, --company N, --language N, --non-modal).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
programa=build/bin/pesagem-abate

# The embedded default is in use when neither the environment nor a settings file names a database.
configurado=
[ -n "${PESAGEM_DATABASE:-}" ] && configurado=1
for f in "${PESAGEM_CONFIG:-}" "$HOME/.config/pesagem-abate/pesagem-abate.conf" \
         /etc/pesagem-abate/pesagem-abate.conf; do
  [ -n "$f" ] && [ -f "$f" ] && grep -qE '^\s*url\s*=' "$f" && configurado=1
done
padrao="${XDG_DATA_HOME:-$HOME/.local/share}/pesagem-abate/planta.db"
if [ -z "$configurado" ] && [[ " $* " != *" --database "* ]] && [ ! -f "$padrao" ]; then
  echo "Primeiro uso: criando a planta de demonstração em $padrao"
  "$programa" init-db --database "sqlite:$padrao" --demo
fi
exec "$programa" run "$@"
