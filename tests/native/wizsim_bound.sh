#!/usr/bin/env bash
# Runs that cannot end: past the --max-seconds bound is exit 2 with the
# reason; bad arguments and worlds are exit 1.
set -euo pipefail
bin="$WIZ_BIN_DIR/wizsim"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; cat "$out/text" "$out/err" 2>/dev/null; exit 1; }
run() {
    status=0
    "$bin" "$@" >"$out/text" 2>"$out/err" || status=$?
}

# The welcome page shows at 0.5 s; the autopilot would act at 1.3 s.
run --world default --max-seconds 1
[ "$status" = 2 ] || fail "exit status $status, not 2"
grep -q ' page Page_Welcome ' "$out/text" || fail "the run did not get to the welcome page"
tail -n1 "$out/text" | grep -q 'stalled "simulation cannot progress: .*passed its bound of 1 s' || fail "no reason line"
grep -q 'passed its bound of 1 s' "$out/err" || fail "no reason on stderr"

run --world default --max-seconds 0
[ "$status" = 1 ] || fail "--max-seconds 0 gave $status"
run --max-seconds 5
[ "$status" = 1 ] || fail "no world gave $status"
run --world "$out/missing.json"
[ "$status" = 1 ] || fail "a missing world gave $status"
printf '{"registry": {"HKEY_NOWHERE\\\\X": {}}}' >"$out/bad.json"
run --world "$out/bad.json"
[ "$status" = 1 ] && grep -q 'unknown registry hive' "$out/err" || fail "a bad world gave $status"
run --world default --frobnicate
[ "$status" = 1 ] || fail "an unknown option gave $status"
echo "wizsim bounds: ok"
