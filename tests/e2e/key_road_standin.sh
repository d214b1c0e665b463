#!/usr/bin/env bash
# The product wizconnect.exe on Wine's real backends, with our stand-in
# WiFiMan.dll beside it (its radio from a world file): a black-box user walks
# the key road from the welcome page through the key page and the connection
# window to the check page, which reads the box's stand-in web server on
# 127.0.0.1, and on to the end page, then quits with its button. Without the
# library beside it, the same program finds no Wi-Fi adapter and shows the
# Wi-Fi-to-Ethernet page.
. "$(dirname "$0")/lib/e2e.sh"
out=$(e2e_out key_road_standin)
drive() { "$E2E_ENV" run "$WIZ_BIN_DIR/uidrive.exe" "$@"; }
key='K3y&<Pellbox>9'

[ -f "$WIZ_BIN_DIR/WiFiMan.dll" ] || fail "no stand-in WiFiMan.dll in $WIZ_BIN_DIR"
mkdir -p "$out/app" "$out/bare"
cp "$WIZ_BIN_DIR/wizconnect.exe" "$WIZ_BIN_DIR/WiFiMan.dll" "$out/app/"
cp "$WIZ_BIN_DIR/wizconnect.exe" "$out/bare/"
cat >"$out/radio.json" <<EOF
{
  "comment": "One adapter near the box; the box's DHCP answers 2 s after association.",
  "wifi": {
    "adapters": [ { "name": "Intel(R) PRO/Wireless 2200BG", "guid": "{6F1C2A7E-3B4D-4E5F-8A9B-0C1D2E3F4A5B}" } ],
    "networks": [
      { "ssid": "Pellbox_1A2B", "security": "wpa", "key": "K3y&<Pellbox>9", "signal": 80, "box": true,
        "dhcp": { "delay_ms": 2000 } },
      { "ssid": "Voisin", "security": "wpa", "key": "autre-cle-123", "signal": 40 }
    ]
  }
}
EOF
# The box's web server on 127.0.0.1 (an ephemeral port), line and Internet up.
start_boxserver "$out/box"
# Tracing on for the road's run (the trace kit's key and the override file,
# which also points the box status reader at the box server).
: >"$out/dispatcher.exe"
"$E2E_ENV" run reg add 'HKLM\Software\Pellbox\Trace' /v DispatcherPath /d "$(winpath "$out/dispatcher.exe")" /f \
    /reg:32 >/dev/null 2>&1 || fail "cannot set the trace kit's key"
printf '[TFormWZ]\n{stStrings}\nActive_Tracer=yes\n\n[TDM_BoxTools]\n{stStrings}\nParam_URL_QS_Halvar=%s\n' \
    "http://127.0.0.1:$BOX_PORT/quickstatus.htm" >"$out/app/wizconnect.sil"

WIFIMAN_WORLD=$(winpath "$out/radio.json") "$E2E_ENV" run "$out/app/wizconnect.exe" </dev/null >/dev/null 2>&1 &
E2E_PID=$!
E2E_PIDS+=("$E2E_PID")
drive timeout:60 "wait:PRÉPARATION DE LA CONFIGURATION WIFI" >"$out/drive.txt" || fail "no welcome page: $(cat "$out/drive.txt")"
start=$(date +%s.%N)
# One adapter, one box network: the adapter and network pages pass by themselves.
drive timeout:60 "click:Suivant >" "wait:SAISIE DE LA CLÉ WIFI" "type:0:$key" "type:1:$key" "click:Suivant >" \
    "wait:Arrêter..." "wait:CONTRÔLE DE VOTRE CONNEXION" >>"$out/drive.txt" ||
    fail "the key road did not reach the check page: $(cat "$out/drive.txt")"
end=$(date +%s.%N)
# The check page reads the box server (line and Internet up) and goes on to
# the end page by itself (on the key road its title is the road's, not
# "Félicitations !"); its quit button ends the program.
drive timeout:60 "wait:FIN DE LA CONFIGURATION WIFI" "wait:Votre configuration WiFi est correctement effectuée." \
    >>"$out/drive.txt" ||
    fail "the check page did not lead to the end page: $(cat "$out/drive.txt")"
end_page=$(date +%s.%N)
drive timeout:60 "click:Quitter" "gone:Configuration de la connexion" >>"$out/drive.txt" ||
    fail "the program did not end: $(cat "$out/drive.txt")"
wait_exit "$E2E_PID" 30 || fail "still running"
# The check page asks for the status page while it waits for the Wi-Fi link,
# then for its check.
box_asked=$(grep -c . "$out/box.log")
[ "$box_asked" -ge 2 ] && ! grep -qvx 'GET /quickstatus.htm' "$out/box.log" ||
    fail "the box server saw: $(cat "$out/box.log")"

log="$out/app/wizconnect-trace.log"
[ -s "$log" ] || fail "no trace file"
grep -qF "$key" "$log" && fail "the key is in the trace"
# Nor are the Wi-Fi keys of the box's status page.
py=/usr/bin/python3
[ -x "$py" ] || py=python3
box_keys=$("$py" - "$BOX_PORT" <<'EOF'
import sys, urllib.request
page = urllib.request.urlopen("http://127.0.0.1:%s/quickstatus.htm" % sys.argv[1], timeout=10).read().decode("latin-1")
for line in page.split("\n"):
    name, _, value = line.partition("=")
    if name.strip() in ("sWifiWEPKey1", "sWifiWPADefaultKey", "sWifiX1WEPKey1", "sWifiX1WPADefaultKey"):
        value = value.strip().split("';")[0].replace("'", "").strip()
        if value:
            print(value)
EOF
) || fail "cannot read the box's page"
[ -n "$box_keys" ] || fail "no key field on the box's page"
while IFS= read -r k; do
    grep -qF "$k" "$log" && fail "a key field of the box's page is in the trace"
done <<<"$box_keys"
grep -q 'Pellbox_1A2B' "$log" || fail "the trace does not name the network"
gap=$(sed -n 's/.*longest gap between two returns to the message pump (ms) = \([0-9]*\).*/\1/p' "$log" | tail -n1)
[ -n "$gap" ] || fail "no loop figure in the trace"

# The same program without the library: no adapter, the Wi-Fi-to-Ethernet page.
"$E2E_ENV" run "$out/bare/wizconnect.exe" </dev/null >/dev/null 2>&1 &
E2E_PID=$!
E2E_PIDS+=("$E2E_PID")
drive timeout:60 "wait:PRÉPARATION DE LA CONFIGURATION WIFI" "click:Suivant >" "wait:ECHEC DU RACCORDEMENT EN WIFI" \
    "click:Annuler" "click:Oui" "gone:Configuration de la connexion" >"$out/bare.txt" ||
    fail "without the library: $(cat "$out/bare.txt")"
wait_exit "$E2E_PID" 30 || fail "still running without the library"

"$E2E_ENV" run reg delete 'HKLM\Software\Pellbox\Trace' /f /reg:32 >/dev/null 2>&1
printf 'key road with the stand-in library: welcome to check page in %.1f s, check to end page in %.1f s (wall);' \
    "$(awk "BEGIN { print $end - $start }")" "$(awk "BEGIN { print $end_page - $end }")"
printf ' %s requests to the box; longest loop gap %s ms\n' "$box_asked" "$gap"
