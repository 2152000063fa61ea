#!/bin/sh
# The generator writes the same pack on every run: a second run into a fresh folder gives the
# build's pack byte for byte.
#   same_pack.sh <make_resources> <pack folder> <folder of the DejaVu faces>
set -eu
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$1" "$out/pack" "$3" >/dev/null
diff -r "$2" "$out/pack"
