#!/usr/bin/env bash
# instalar.sh DIR: puts the reference ZPL renderer (zpl-renderer-js, a WebAssembly build of an
# open-source ZPL renderer, from the npm registry) in DIR for the preview's comparison test, once
# per build tree. Fails, and says why, when node or npm is missing or the registry cannot be had.
set -euo pipefail
dir=${1:?usage: instalar.sh DIR}
versao=3.4.0
for t in node npm; do
  command -v "$t" >/dev/null || { echo "instalar.sh: $t is missing (scripts/deps.sh installs it)" >&2; exit 1; }
done
pacote="$dir/node_modules/zpl-renderer-js/package.json"
mkdir -p "$dir"
cp "$(dirname "$0")/desenhar.cjs" "$dir/"
if [ -f "$pacote" ] && [ "$(node -p "require(process.argv[1]).version" "$pacote")" = "$versao" ]; then
  echo "zpl-renderer-js $versao is in $dir"
  exit 0
fi
if ! npm install --prefix "$dir" --no-save --no-audit --no-fund "zpl-renderer-js@$versao"; then
  echo "instalar.sh: could not install zpl-renderer-js@$versao from the npm registry into $dir" >&2
  exit 1
fi
node -p "require(process.argv[1]).version" "$pacote" >/dev/null
echo "zpl-renderer-js $versao installed in $dir"
