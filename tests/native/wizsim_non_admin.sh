#!/usr/bin/env bash
# A user without administrator rights: the warning, its OK, the end; no page.
set -euo pipefail
bin="$WIZ_BIN_DIR/wizsim"
out=$(mktemp)
trap 'rm -f "$out"' EXIT
fail() { echo "FAIL: $*"; cat "$out"; exit 1; }

"$bin" --world "$WIZ_SOURCE_DIR/examples/worlds/non-admin.json" >"$out" || fail "exit status $?"
grep -q "dialog \"Vous ne disposez pas des droits 'Administrateur' sur ce poste!" "$out" || fail "no warning"
grep -q 'user "click BOK" by=autopilot' "$out" || fail "the warning was not answered"
grep -q 'dialog answered OK' "$out" || fail "no answer"
grep -q ' page ' "$out" && fail "a page was shown"
tail -n1 "$out" | grep -q ' end exit=0 ' || fail "the program did not end"
echo "wizsim non-admin: ok"
