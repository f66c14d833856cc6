#!/usr/bin/env bash
# Installs the Debian packages the station, its tools and its tests need (only the missing ones);
# ccache lets a later build of the same sources, from any clone, reuse the first one's objects;
# prometheus brings promtool too: the metrics test scrapes a running station with both.
set -euo pipefail
pkgs=(
  build-essential cmake pkg-config git
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-psql qt6-serialport-dev
  qt6-qpa-plugins libgl-dev qt6-tools-dev qt6-l10n-tools fonts-dejavu-core xvfb xauth
  libsqlite3-dev libpq-dev libcurl4-openssl-dev nlohmann-json3-dev libcpp-httplib-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  postgresql-15 postgresql-client-15 socat openssl ca-certificates
  libcups2-dev cups-daemon cups-client
  libzint-dev zbar-tools
  dpkg-dev adduser systemd lintian man-db sqlite3
  ccache prometheus
)
# node and npm for the preview's reference renderer (its test installs that from the npm
# registry); a node already on the machine, from Debian or elsewhere, is kept.
command -v npm >/dev/null || pkgs+=(nodejs npm)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq || true
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
