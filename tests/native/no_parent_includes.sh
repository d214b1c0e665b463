#!/usr/bin/env bash
# No source under src/ or tools/ includes a file by a path climbing out of
# its folder ('#include "../'): headers are reached through the include
# roots of the layers a library links, so the layering decides what is seen.
set -euo pipefail
hits=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"\.\./' \
  --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.c' --include='*.inc' \
  "$WIZ_SOURCE_DIR/src" "$WIZ_SOURCE_DIR/tools" || true)
if [ -n "$hits" ]; then
  echo "Includes climbing out of their folder:"
  echo "$hits"
  exit 1
fi
echo "ok"
