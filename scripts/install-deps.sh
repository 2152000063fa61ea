#!/bin/sh
# Installs what the client needs to build, run and test on Debian 12 (run as root).
set -e
packages="build-essential cmake ninja-build pkg-config \
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev \
  libasio-dev libcurl4-openssl-dev libssl-dev openssl fonts-dejavu-core \
  libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev"
# The real-window test: a virtual X server and the tool that types and clicks into it.
packages="$packages xvfb xdotool"
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq $missing >/dev/null
fi
