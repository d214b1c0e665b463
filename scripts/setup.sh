#!/usr/bin/env bash
# Installs, from Debian's packages only, what the build and the tests need,
# and prepares the project's own Wine prefix. Idempotent and quick when
# everything is already there.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

packages=(
  g++ cmake ninja-build make ccache pkg-config
  googletest libgtest-dev libgmock-dev nlohmann-json3-dev libgcrypt20-dev
  g++-mingw-w64-x86-64-win32 g++-mingw-w64-i686-win32 mingw-w64-tools binutils-mingw-w64-x86-64
  wine wine64 xvfb x11-utils x11-apps xdotool imagemagick xauth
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
