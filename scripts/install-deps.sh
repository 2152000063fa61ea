#!/bin/sh
# Installs the Debian 12 packages one purpose needs (run as root; nothing is done when they are
# all in already):
#   sh scripts/install-deps.sh run    build and start the client
#   sh scripts/install-deps.sh test   the above, and the tests and benchmarks (scripts/test.sh)
#   sh scripts/install-deps.sh fuzz   the above for running, and clang for the fuzz targets
#   sh scripts/install-deps.sh all    every purpose (the default)
set -e
run="build-essential cmake ninja-build pkg-config \
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev \
  libasio-dev libcurl4-openssl-dev libssl-dev openssl fonts-dejavu-core"
# The real-window test wants a virtual X server and the tool that types and clicks into it.
test="libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool"
fuzz="clang libclang-rt-14-dev"
case "${1:-all}" in
  run) packages="$run" ;;
  test) packages="$run $test" ;;
  fuzz) packages="$run $fuzz" ;;
  all) packages="$run $test $fuzz" ;;
  *) echo "usage: sh scripts/install-deps.sh [run|test|fuzz|all]" >&2; exit 2 ;;
esac
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq $missing >/dev/null
fi
