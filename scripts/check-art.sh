#!/usr/bin/env bash
# Rebuilds tools/mkart, draws every bitmap and icon into a temporary folder and
# compares the result byte for byte with resources/art/. Prints the names that
# differ, are missing, or are in resources/art/ without being drawn by mkart;
# exits 1 when there is any. With --write, replaces resources/art instead.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
art="$root/resources/art"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# -ffp-contract=off: no fused multiply-add, so every machine rounds alike.
# mkart reads every bitmap back with the programs' own decoder.
c++ -std=c++20 -O2 -ffp-contract=off -I"$root/src" -o "$work/mkart" "$root"/tools/mkart/*.cpp \
    "$root/src/ui/bmp_decode.cpp"
mkdir "$work/out"
"$work/mkart" "$work/out"

if [ "${1:-}" = "--write" ]; then
    rm -f "$art"/*.bmp "$art"/*.ico
    cp "$work"/out/* "$art"/
    echo "check-art: resources/art written"
    exit 0
fi

shopt -s nullglob
status=0
for generated in "$work"/out/*; do
    name=$(basename "$generated")
    if [ ! -e "$art/$name" ]; then
        echo "missing: $name"
        status=1
    elif ! cmp -s "$generated" "$art/$name"; then
        echo "differs: $name"
        status=1
    fi
done
for kept in "$art"/*.bmp "$art"/*.ico; do
    name=$(basename "$kept")
    if [ ! -e "$work/out/$name" ]; then
        echo "not drawn by mkart: $name"
        status=1
    fi
done

count=$(find "$work/out" -type f | wc -l)
if [ "$status" -eq 0 ]; then
    echo "check-art: $count files match resources/art"
fi
exit "$status"
