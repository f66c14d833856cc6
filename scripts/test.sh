#!/usr/bin/env bash
# The test command: installs what is missing, builds, starts a throwaway PostgreSQL server on
# loopback, runs every test on both backends, and stops the server whatever happened.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/deps.sh
scripts/build.sh
pgdir=$(mktemp -d /tmp/pesagem-pg.XXXXXX)
trap '"$root/scripts/pg-server.sh" stop "$pgdir"' EXIT
url=
for attempt in 1 2 3 4 5; do
  port=$((20000 + RANDOM % 30000))
  if url=$(scripts/pg-server.sh start "$pgdir" "$port"); then break; fi
  url=
done
[ -n "$url" ] || { echo "could not start the PostgreSQL test server" >&2; exit 1; }
export PESAGEM_TEST_PG_URL=$url
echo "PostgreSQL for the tests: $PESAGEM_TEST_PG_URL"
cd "$root/build"
ctest --output-on-failure -j"$(nproc)" "$@"
