#!/bin/sh
# Installs what running needs, builds only the client into build/ and starts it.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=OFF
cmake --build build --target client
exec build/client
