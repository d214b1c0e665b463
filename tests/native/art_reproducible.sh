#!/usr/bin/env bash
# The bitmaps in resources/art are exactly what tools/mkart draws.
set -euo pipefail
exec "$WIZ_SOURCE_DIR/scripts/check-art.sh"
