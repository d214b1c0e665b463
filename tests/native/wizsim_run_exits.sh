#!/usr/bin/env bash
# Every way out of a run ends through wizsim's documented exit status, with
# its reason on standard error and its temporary drive folder removed: time
# bounds that pass while the program is idle, inside a pumped wait or inside
# a message window, and worlds that cannot be read.
set -euo pipefail
bin="$WIZ_BIN_DIR/wizsim"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; tail -n5 "$out/text" 2>/dev/null; cat "$out/err" 2>/dev/null; exit 1; }

printf '{"kit": {"abc": "x"}}' >"$out/kit-key.json"
printf '{"os": {"build": 1e99}}' >"$out/huge-build.json"
printf '{"os": {"major": -1}}' >"$out/negative-major.json"
printf '{"faults": [{"call": "WiFi.Conect", "error": 5}]}' >"$out/fault-typo.json"

# name | exit status | text on standard error (and, for 2, in the transcript's last line) | wizsim arguments
cases=(
    "idle on the welcome page|2|passed its bound of 1 s|--world default --max-seconds 1"
    "inside the scan's wait|2|passed its bound of 5 s|--world default --max-seconds 5"
    "inside the connection's wait|2|passed its bound of 12 s|--world default --max-seconds 12"
    # Forced WEP refuses the world's WPA key with a message each time; the
    # autopilot gives up and the last message stays open on the key page.
    "forced WEP, a message open|2|passed its bound of 30 s|--world default --max-seconds 30 -- -WEP -Test"
    "kit key not a number|1|kit[\"abc\"]: the key must be|--world $out/kit-key.json"
    "number too large for its field|1|os.build must be a whole number|--world $out/huge-build.json"
    "number below its field|1|os.major must be a whole number|--world $out/negative-major.json"
    "unknown fault call|1|faults[0].call names no simulated call|--world $out/fault-typo.json"
)
for c in "${cases[@]}"; do
    IFS='|' read -r name want text args <<<"$c"
    tmp="$out/tmp"
    rm -rf "$tmp"
    mkdir -p "$tmp"
    status=0
    # shellcheck disable=SC2086
    TMPDIR="$tmp" timeout 120 "$bin" $args >"$out/text" 2>"$out/err" || status=$?
    [ "$status" = "$want" ] || fail "$name: exit status $status, not $want"
    grep -qF -- "$text" "$out/err" || fail "$name: standard error does not say \"$text\""
    ! grep -q 'terminate called' "$out/err" || fail "$name: an exception escaped"
    if [ "$want" = 2 ]; then
        last=$(tail -n1 "$out/text")
        case "$last" in
            *' stalled "simulation cannot progress: '*"$text"*) ;;
            *) fail "$name: the transcript does not end with the reason" ;;
        esac
    fi
    left=$(find "$tmp" -mindepth 1 -maxdepth 1 -name 'wizsim-*' | head -n1)
    [ -z "$left" ] || fail "$name: left its temporary folder $left"
done
echo "wizsim run exits: ok (${#cases[@]} runs)"
