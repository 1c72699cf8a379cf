#!/usr/bin/env bash
# Configures and builds one preset: linux, linux-asan, fuzz or windows.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:?usage: build.sh linux|linux-asan|fuzz|windows}
mkdir -p build
cmake --preset "$preset" > "build/configure-$preset.log" 2>&1 || { cat "build/configure-$preset.log"; exit 1; }
cmake --build --preset "$preset"
