#!/usr/bin/env bash
# The product wizconnect.exe on Wine's real backends and a real wired network:
# the "pc" and "box" network namespaces of lib/netns.sh, the box's stand-in
# server inside "box" (status page on port 80, Telnet on 23), the program and
# its black-box user inside "pc". Without a Wi-Fi library beside it the
# program finds no Wi-Fi adapter; the user takes the cable ("Raccorder en
# Ethernet"), the cabling page, and the set-up lists the pc's one adapter
# (IP helper, interface table, a ping of its gateway, the box), finds it on
# automatic addressing (Wine reports DHCP on every adapter) and goes on to the
# check page, which reads the box's status page over the cable, then to the
# end page with the Ethernet texts; the user quits.
# Then the same road with the pc's adapter taken out: the set-up finds no
# adapter, the program says so and goes back to the cabling page. (Switched
# off, the adapter would still count as connected under Wine: it keeps its
# address, and Linux answers a ping of it.)
# Needs root: without it the test is skipped (77), and `make test` counts
# that skip as a failure (WIZ_NETNS_REQUIRED).
. "$(dirname "$0")/lib/e2e.sh"
. "$(dirname "$0")/lib/netns.sh"
netns_require
out=$(e2e_out ethernet_road_netns)
NETNS_OUT=$out
drive() { netns_wine_run "$WIZ_BIN_DIR/uidrive.exe" "$@"; }

netns_up
netns_box_start
netns_wine_start

mkdir -p "$out/app"
cp "$WIZ_BIN_DIR/wizconnect.exe" "$out/app/"
# Tracing on (the trace kit's key and the override file, which also points
# the box status reader at the box over the cable).
: >"$out/dispatcher.exe"
netns_wine_run reg add 'HKLM\Software\Pellbox\Trace' /v DispatcherPath /d "$(winpath "$out/dispatcher.exe")" /f \
    /reg:32 >/dev/null 2>&1 || fail "cannot set the trace kit's key"
printf '[TFormWZ]\n{stStrings}\nActive_Tracer=yes\n\n[TDM_BoxTools]\n{stStrings}\nParam_URL_QS_Halvar=%s\n' \
    "http://$NETNS_BOX_ADDR/quickstatus.htm" >"$out/app/wizconnect.sil"

start_in_pc() {
    netns_wine_run "$out/app/wizconnect.exe" </dev/null >/dev/null 2>&1 &
    E2E_PID=$!
    E2E_PIDS+=("$E2E_PID")
}

start_in_pc
drive timeout:60 "wait:PRÉPARATION DE LA CONFIGURATION WIFI" "click:Suivant >" "wait:ECHEC DU RACCORDEMENT EN WIFI" \
    "click:Raccorder en Ethernet" "wait:PRÉPARATION DE LA CONFIGURATION RÉSEAU" >"$out/drive.txt" ||
    fail "no cabling page: $(cat "$out/drive.txt")"
start=$(date +%s.%N)
drive timeout:90 "click:Suivant >" "wait:CONTRÔLE DE VOTRE CONNEXION" >>"$out/drive.txt" ||
    fail "the set-up did not lead to the check page: $(cat "$out/drive.txt")"
check=$(date +%s.%N)
drive timeout:60 "wait:FIN DE LA CONFIGURATION" "wait:Votre configuration est correctement effectuée." \
    >>"$out/drive.txt" || fail "the check page did not lead to the end page: $(cat "$out/drive.txt")"
end_page=$(date +%s.%N)
drive timeout:60 "click:Quitter" "gone:Configuration de la connexion" >>"$out/drive.txt" ||
    fail "the program did not end: $(cat "$out/drive.txt")"
wait_exit "$E2E_PID" 30 || fail "still running"

log="$out/app/wizconnect-trace.log"
[ -s "$log" ] || fail "no trace file"
cp "$log" "$out/trace-road.log"
tr -d '\r' <"$log" >"$out/trace-road.txt"
# The set-up found the pc's one adapter, connected, on automatic addressing.
for line in "Status = ONE" "===>> Description : $NETNS_PC_IF"; do
    grep -qF "$line" "$out/trace-road.txt" || fail "the trace lacks \"$line\""
done
grep -q 'GET /quickstatus.htm' "$out/box.log" || fail "the box server saw: $(cat "$out/box.log")"
gap=$(sed -n 's/.*longest gap between two returns to the message pump (ms) = \([0-9]*\).*/\1/p' "$out/trace-road.txt" |
    tail -n1)
[ -n "$gap" ] || fail "no loop figure in the trace"
eth_gap=$(sed -n 's/.*Loop : longest gap on the Ethernet road (ms) = \([0-9]*\).*/\1/p' "$out/trace-road.txt" | tail -n1)
[ -n "$eth_gap" ] || fail "no loop figure of the Ethernet road in the trace"

# The pc's adapter taken out: no adapter leads to the box.
rm -f "$log"
netns_adapter_remove
start_in_pc
drive timeout:60 "wait:PRÉPARATION DE LA CONFIGURATION WIFI" "click:Suivant >" "wait:ECHEC DU RACCORDEMENT EN WIFI" \
    "click:Raccorder en Ethernet" "wait:PRÉPARATION DE LA CONFIGURATION RÉSEAU" "click:Suivant >" \
    "wait:Veuillez vérifier vos branchements." "click:OK" "wait:PRÉPARATION DE LA CONFIGURATION RÉSEAU" \
    "click:Annuler" "click:Oui" "gone:Configuration de la connexion" >"$out/drive-down.txt" ||
    fail "without an adapter: $(cat "$out/drive-down.txt")"
wait_exit "$E2E_PID" 30 || fail "still running without an adapter"
tr -d '\r' <"$log" >"$out/trace-down.txt"
grep -qF "Status = NONE" "$out/trace-down.txt" || fail "without an adapter, the set-up did not end with none"

netns_wine_run reg delete 'HKLM\Software\Pellbox\Trace' /f /reg:32 >/dev/null 2>&1
printf 'Ethernet road in %s: cabling page to check page in %.1f s, check to end page in %.1f s (wall);' \
    "$NETNS_PC" "$(awk "BEGIN { print $check - $start }")" "$(awk "BEGIN { print $end_page - $check }")"
printf ' longest loop gap %s ms over the run, %s ms on the Ethernet road\n' "$gap" "$eth_gap"
