#!/usr/bin/env bash
# The real network backends (IP helper, ICMP, Winsock, WMI, SetupAPI, the
# service manager, the registry) under Wine on a real wired network: a "pc"
# and a "box" network namespace of this run joined by a veth pair, the box's
# stand-in server inside "box", a wineserver of the pc inside "pc". The probe
# (win_tests.exe, NetnsProbe.*) lists the pc's adapter, pings the box and an
# address nobody holds, reads the box's Telnet banner and prints what every
# facility shows there (build/mingw64/e2e/netns_probe/probe.txt); then what
# the listings show with the cable out on the box's side (probe-cable-out.txt)
# and with the pc's adapter switched off (probe-adapter-down.txt). Needs
# root: without it the test is skipped (77).
. "$(dirname "$0")/lib/e2e.sh"
. "$(dirname "$0")/lib/netns.sh"
netns_require
out=$(e2e_out netns_probe)
NETNS_OUT=$out

netns_up
netns_box_start
netns_wine_start

layout="pc=$NETNS_PC_ADDR;mask=$NETNS_MASK;gateway=$NETNS_BOX_ADDR;mac=$NETNS_PC_MAC;dns=$NETNS_BOX_ADDR"
layout="$layout;box=$NETNS_BOX_ADDR;telnet=$NETNS_TELNET_PORT;closed=$((NETNS_TELNET_PORT + 1))"
layout="$layout;silent=$NETNS_SILENT_ADDR"

# probe NAME LINK FILTER COUNT: the probe's tests of FILTER, COUNT of them
# passed and none skipped; what it printed in NAME.txt.
probe() {
    WIZ_NETNS_PROBE="$layout;link=$2" netns_wine_run "$WIZ_BIN_DIR/win_tests.exe" --gtest_filter="$3" \
        </dev/null >"$out/$1-win_tests.txt" 2>&1 || fail "the probe ($1) in $NETNS_PC: $(cat "$out/$1-win_tests.txt")"
    grep -q "^\[  PASSED  \] $4 test" "$out/$1-win_tests.txt" && ! grep -q 'SKIPPED' "$out/$1-win_tests.txt" ||
        fail "the probe ($1) did not run: $(cat "$out/$1-win_tests.txt")"
    sed -n 's/^\[ probe \] //p' "$out/$1-win_tests.txt" | tr -d '\r' >"$out/$1.txt"
}

probe probe up 'NetnsProbe.*' 5
grep -q '^TELNET$' "$out/box.log" || fail "the box saw no Telnet session: $(cat "$out/box.log")"
grep -E '^(GetAdaptersInfo|echo|Telnet|WMI Win32)' "$out/probe.txt"

listings='NetnsProbe.TheIpHelper*:NetnsProbe.What*'
netns_link down
probe probe-cable-out cable-out "$listings" 2
grep -E '^(  GetIfEntry|  Description)' "$out/probe-cable-out.txt" | sed 's/^ */cable out: /'
netns_link up
netns_adapter down
probe probe-adapter-down adapter-down "$listings" 2
grep -E '^(  GetIfEntry|  Description)' "$out/probe-adapter-down.txt" | sed 's/^ */adapter down: /'
