#!/usr/bin/env bash
# Configures and builds everything into build/ (executables in build/bin, the library in build/lib).
set -euo pipefail
cd "$(dirname "$0")/.."
launcher=()
# ccache speeds a rebuild where it is installed; nothing depends on it.
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
# Paths taken relative to the clone, and its folder left out of the key, so that another clone of
# the same sources finds the objects too (only a debugger's source folder is affected; the
# package's programs are stripped).
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(pwd)} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
# Line tables and function names are debug information enough for a backtrace, at about a
# quarter less compile time than full debug information.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
  -DCMAKE_INSTALL_PREFIX=/usr "${launcher[@]}" >/dev/null
cmake --build build -j"$(nproc)"
