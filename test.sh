#!/usr/bin/env bash
# Installs what is missing, builds a Debug build with AddressSanitizer and UBSan, and runs every
# test headless (Qt's offscreen platform). The fuzz targets are built with clang first and run for
# a bounded time inside the same test run.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh test

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

if command -v clang++ >/dev/null 2>&1; then
  cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DHALMEX_FUZZ=ON -DHALMEX_TESTS=OFF -DHALMEX_BENCH=OFF >/dev/null
  cmake --build build/fuzz --target fuzzers -j "$jobs"
  fuzz_dir="$PWD/build/fuzz"
else
  echo "clang++ not found: the fuzz targets are not run"
  fuzz_dir=""
fi

cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHALMEX_SANITIZE=ON \
      -DHALMEX_FUZZ_DIR="$fuzz_dir" >/dev/null
cmake --build build/debug -j "$jobs"

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/debug --output-on-failure -j "$jobs" --timeout 900
