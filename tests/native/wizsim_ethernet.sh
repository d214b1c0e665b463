#!/usr/bin/env bash
# wizsim walks the Ethernet road from a failed Wi-Fi attempt to the end: the
# wrong key fails, the user takes the cable, the card with an old fixed
# address is switched to DHCP in the registry and restarted, the check reads
# the box over the cable, and the user quits on the end page.
set -euo pipefail
bin="$WIZ_BIN_DIR/wizsim"
world="$WIZ_SOURCE_DIR/examples/worlds/wrong-key-ethernet.json"
script="$WIZ_SOURCE_DIR/examples/scripts/take-the-cable.txt"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; cat "$out/text"; exit 1; }

status=0
"$bin" --world "$world" --script "$script" --max-seconds 600 >"$out/text" 2>"$out/err" || status=$?
[ "$status" = 0 ] || fail "exit status $status: $(cat "$out/err")"

pages=$(sed -n 's/^ *[0-9.]* page \(Page_[A-Za-z0-9_]*\) .*/\1/p' "$out/text" | uniq | tr '\n' ' ')
expected="Page_Welcome Page_WiFi_Device_Selector Page_WiFi_APSelector Page_WiFi_DataWep Page_WiFi2Eth_Error Page_Eth_Info Page_Check Page_End_OK "
# The adapter and network pages may be passed without showing.
got=$(echo "$pages" | tr ' ' '\n' | grep -v -e Page_WiFi_Device_Selector -e Page_WiFi_APSelector | tr '\n' ' ')
want=$(echo "$expected" | tr ' ' '\n' | grep -v -e Page_WiFi_Device_Selector -e Page_WiFi_APSelector | tr '\n' ' ')
[ "$got" = "$want" ] || fail "pages: $pages"
# The card was switched: the registry's interface key now asks for DHCP.
grep -q 'registry set .*Interfaces.*name=EnableDHCP type=REG_DWORD value="0x00000001' "$out/text" || fail "no switch to DHCP in the registry"
# Then the device installer restarted the card, once.
switched=$(grep -n 'registry set .*Interfaces.*name=EnableDHCP' "$out/text" | head -n1 | cut -d: -f1)
restarts=$(grep -n ' device change PCI\\VEN_10EC&DEV_8139&[^ ]* change=restart description="Realtek RTL8139 Family PCI Fast Ethernet NIC"$' "$out/text" || true)
[ "$(printf '%s' "$restarts" | grep -c .)" = 1 ] || fail "the card was not restarted once: $restarts"
[ "${restarts%%:*}" -gt "$switched" ] || fail "the card was restarted before its switch to DHCP"
# The switch waits 2 + 5 + 15 s at least before the check page.
eth=$(sed -n 's/^ *\([0-9.]*\) page Page_Eth_Info .*/\1/p' "$out/text" | head -n1)
check=$(sed -n 's/^ *\([0-9.]*\) page Page_Check .*/\1/p' "$out/text" | head -n1)
awk -v a="$eth" -v b="$check" 'BEGIN { exit !(b - a >= 22) }' || fail "the check came $eth -> $check s, before the set-up's waits"
tail -n1 "$out/text" | grep -q ' end exit=0 ' || fail "the last line is not the end"
echo "ok: $pages"
