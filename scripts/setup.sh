#!/usr/bin/env bash
# Installs, from Debian's packages only, what the build and the tests need,
# and prepares the project's own Wine prefix. Idempotent and quick when
# everything is already there.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

# Every tool the build, the scripts and the tests call, by package. Debian's
# essential packages (bash, coreutils, grep, sed, findutils, diffutils,
# util-linux for flock) are on every machine and not listed.
packages=(
  # Native build, tests and their libraries.
  g++ cmake ninja-build make ccache pkg-config
  googletest libgtest-dev libgmock-dev nlohmann-json3-dev libgcrypt20-dev
  # Fuzz targets (make fuzz, make test): clang and its libFuzzer runtime.
  clang libclang-rt-14-dev
  # Windows builds (compilers, windres; objdump for scripts/check-imports.sh).
  g++-mingw-w64-x86-64-win32 g++-mingw-w64-i686-win32 mingw-w64-tools
  binutils-mingw-w64-x86-64 binutils-mingw-w64-i686
  # Wine and its display: Xvfb, xdpyinfo (scripts/wine-env.sh, demo).
  wine wine64 xvfb x11-utils
  # End-to-end tests, demo and gallery: xdotool; import, convert, identify.
  xdotool imagemagick
  # Script tests: python3 (tests/native/wizsim_walk.sh), ps (tests/e2e,
  # gallery), awk (tests/e2e).
  python3 procps mawk
  # Network-namespace tests (tests/e2e/netns_probe.sh): ip.
  iproute2
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The project's own Wine prefix (never the user's ~/.wine).
"$here/scripts/wine-env.sh" prepare
