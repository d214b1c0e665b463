#!/usr/bin/env bash
# wiz_layer refuses a dependency on a project library not defined before it,
# and accepts the same dependency once the library comes first.
set -euo pipefail
command -v cmake >/dev/null || exit 77
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/src/low" "$work/src/high"
echo 'int Low() { return 1; }' >"$work/src/low/low.cpp"
echo 'int High() { return 2; }' >"$work/src/high/high.cpp"

# configure NAME FIRST SECOND: a project defining the two layers in that order.
configure() {
  mkdir -p "$work/$1"
  cat >"$work/$1/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(layers_order LANGUAGES CXX)
set(CMAKE_SOURCE_DIR "$work")
include("$WIZ_SOURCE_DIR/cmake/Layers.cmake")
$2
$3
CMAKE
  cmake -S "$work/$1" -B "$work/$1/build" >"$work/$1.log" 2>&1
}

low='wiz_layer(wiz_low PATHS low)'
high='wiz_layer(wiz_high PATHS high DEPS wiz_low)'
if ! configure in_order "$low" "$high"; then
  echo "FAIL: layers in order refused"; cat "$work/in_order.log"; exit 1
fi
if configure out_of_order "$high" "$low"; then
  echo "FAIL: a dependency on a layer defined later was accepted"; exit 1
fi
if ! grep -q "DEPS names wiz_low, which is not defined before it" "$work/out_of_order.log"; then
  echo "FAIL: the refusal does not say why"; cat "$work/out_of_order.log"; exit 1
fi
echo "ok"
