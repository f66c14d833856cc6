#!/usr/bin/env bash
# Builds the Debian package of the station into build/ and prints its path.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
cd build
rm -f pesagem-abate_*.deb
if ! cpack -G DEB >cpack.log 2>&1; then
  cat cpack.log >&2
  exit 1
fi
ls "$(pwd)"/pesagem-abate_*.deb
