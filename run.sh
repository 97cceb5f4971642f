#!/usr/bin/env bash
# Installs what is missing, builds Halmex (Release) and starts it on its default folders.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh build
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DHALMEX_TESTS=OFF -DHALMEX_BENCH=OFF >/dev/null
cmake --build build/release -j "$(nproc)" --target Halmex UpGrade
exec build/release/app/Halmex "$@"
