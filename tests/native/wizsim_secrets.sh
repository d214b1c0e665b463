#!/usr/bin/env bash
# The world's Wi-Fi key never reaches wizsim's standard error, even when the
# world's own faults quote it (hex dumps, XML-escaped); the run says where
# it was with "<secret>".
set -euo pipefail
bin="$WIZ_BIN_DIR/wizsim"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; cat "$out/err" 2>/dev/null; exit 1; }

# The key is Clé&<>"'-Wpa9; each world quotes one of its forms where the loader complains.
user='"user": {"wifi_key": "Cl\u00e9&<>\"'"'"'-Wpa9"}'
utf8_hex=436CC3A9263C3E22272D57706139
utf16_hex='43 00 6c 00 e9 00 26 00 3c 00 3e 00 22 00 27 00 2d 00 57 00 70 00 61 00 39 00'
xml='Cl\u00e9&amp;&lt;&gt;&quot;&apos;-Wpa9'
xml_shown=$'Cl\xc3\xa9&amp;&lt;&gt;&quot;&apos;-Wpa9'
check() {  # world, a form of the key as stderr would show it
    printf '%s' "$1" >"$out/world.json"
    status=0
    "$bin" --world "$out/world.json" >"$out/text" 2>"$out/err" || status=$?
    [ "$status" = 1 ] || fail "exit status $status, not 1"
    grep -qF '<secret>' "$out/err" || fail "no <secret> on stderr"
    ! grep -qiF "$2" "$out/err" || fail "the key shows on stderr"
}
check "{$user, \"registry\": {\"HKCU\\\\Software\\\\T\": {\"v\": {\"type\": \"binary\", \"value\": \"${utf8_hex}0\"}}}}" "$utf8_hex"
check "{$user, \"registry\": {\"HKCU\\\\Software\\\\T\": {\"v\": {\"type\": \"binary\", \"value\": \"$utf16_hex 0\"}}}}" "$utf16_hex"
check "{$user, \"registry\": {\"$xml\\\\T\": {}}}" "$xml_shown"
grep -qF 'unknown registry hive in <secret>\T' "$out/err" || fail "not the loader's message"
echo "wizsim secrets: ok"
