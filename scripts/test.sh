#!/usr/bin/env bash
# The test command: installs what is missing, builds, starts a throwaway PostgreSQL server and a
# throwaway CUPS server on loopback, runs every test on both backends, then builds, installs, runs
# and purges the Debian package (as root), and stops both servers whatever happened.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/deps.sh
scripts/build.sh
pgdir=$(mktemp -d /tmp/pesagem-pg.XXXXXX)
cupsdir=$(mktemp -d /tmp/pesagem-cups.XXXXXX)
trap '"$root/scripts/pg-server.sh" stop "$pgdir"; "$root/scripts/cups-server.sh" stop "$cupsdir"' EXIT
url=
for attempt in 1 2 3 4 5; do
  port=$((20000 + RANDOM % 30000))
  if url=$(scripts/pg-server.sh start "$pgdir" "$port"); then break; fi
  url=
done
[ -n "$url" ] || { echo "could not start the PostgreSQL test server" >&2; exit 1; }
export PESAGEM_TEST_PG_URL=$url
export PESAGEM_TEST_PG_LOG=$pgdir/server.log
# The server's folder, for the test that restarts it in the middle of a run.
export PESAGEM_TEST_PG_DIR=$pgdir
# A role password of this run only, so that finding it anywhere is a leak.
PESAGEM_ROLE_PASSWORD=$(tr -dc 'A-Z0-9' </dev/urandom | head -c 29) || true
export PESAGEM_ROLE_PASSWORD
# The same for the demo's traceability API password, which init-db writes into the plant.
PESAGEM_DEMO_TRACE_PASSWORD=$(tr -dc 'A-Za-z0-9' </dev/urandom | head -c 24) || true
export PESAGEM_DEMO_TRACE_PASSWORD
echo "PostgreSQL for the tests: $PESAGEM_TEST_PG_URL"
cups=
for attempt in 1 2 3 4 5; do
  port=$((20000 + RANDOM % 30000))
  if cups=$(scripts/cups-server.sh start "$cupsdir" "$port"); then break; fi
  cups=
done
[ -n "$cups" ] || { echo "could not start the CUPS test server" >&2; exit 1; }
# The tests' printers: raw queues Generic_Raw and Zebra_Expedicao (the default), whose jobs land
# in $PESAGEM_TEST_CUPS_DIR/out/generic.out and zebra.out.
export PESAGEM_TEST_CUPS_SERVER=$cups PESAGEM_TEST_CUPS_DIR=$cupsdir
echo "CUPS for the tests: $PESAGEM_TEST_CUPS_SERVER"
cd "$root/build"
# The tests' usual durations, so that a fresh build starts the longest first rather than in
# declaration order, where a few long ones at the end would run alone; ctest keeps its own
# figures once it has run here. ctest reads a name only up to its first blank, so the tests of
# both databases (named "... # GetParam() = SQLite") cannot be given theirs.
if [ ! -f Testing/Temporary/CTestCostData.txt ]; then
  mkdir -p Testing/Temporary
  cp "$root/scripts/test-costs.txt" Testing/Temporary/CTestCostData.txt
fi
status=0
# Most cases wait on processes, timers and the servers rather than compute: four per core
# halve the run (PESAGEM_TEST_JOBS overrides).
jobs=${PESAGEM_TEST_JOBS:-$(( $(nproc) * 4 ))}
# The Debian package, installed, run as its unit runs a station, and purged, beside the tests
# (they run the build tree's programs and ignore the installed settings file).
"$root/scripts/test-package.sh" >"$pgdir/package.log" 2>&1 &
pacote=$!
if ! ctest --output-on-failure -j"$jobs" "$@" 2>&1 | tee "$pgdir/ctest.log"; then status=1; fi
if ! wait "$pacote"; then status=1; fi
cat "$pgdir/package.log"
for secret in PESAGEM_ROLE_PASSWORD PESAGEM_DEMO_TRACE_PASSWORD; do
  if grep -qF "${!secret}" "$PESAGEM_TEST_PG_LOG" "$pgdir/ctest.log"; then
    echo "The $secret of the tests appears in the PostgreSQL server log or the test output" >&2
    status=1
  fi
done
exit "$status"
