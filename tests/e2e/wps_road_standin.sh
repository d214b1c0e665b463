#!/usr/bin/env bash
# The product wizconnect.exe on Wine's real backends, with our stand-in WPS
# stack JumpStart.dll registered through real COM (its engine over a world
# file's radio, on the real clock): the class is registered, so the wizard
# starts on the push-button road. The program runs as on Vista. A black-box
# user goes from the welcome page to the registration page; the box's button
# is pressed 5 s into the registration, the key is stored through the stack's
# profile store, and the check page reads the box's stand-in web server on
# 127.0.0.1 and leads to the end page. The trace shows the road's longest
# loop gap. The registration is undone at the end.
#
# Wine's own parts the road needs and does not have are given to the copy
# of the program through its override file and registry, never to the
# prefix's system: the wireless service is named as one that runs under Wine
# (RpcSs, never restarted), and the adapter's network device with its driver
# date is written under the device installer's keys for the test's time.
. "$(dirname "$0")/lib/e2e.sh"
out=$(e2e_out wps_road_standin)
drive() { "$E2E_ENV" run "$WIZ_BIN_DIR/uidrive.exe" "$@"; }
reg() { "$E2E_ENV" run reg "$@" >/dev/null 2>&1; }
net_class='{4D36E972-E325-11CE-BFC1-08002BE10318}'
device_key='HKLM\System\CurrentControlSet\Enum\ROOT\NET\9999'
driver_key="HKLM\\System\\CurrentControlSet\\Control\\Class\\$net_class\\9999"
exe=wizwps.exe

[ -f "$WIZ_BIN_DIR/JumpStart.dll" ] || fail "no stand-in JumpStart.dll in $WIZ_BIN_DIR"
mkdir -p "$out/app"
cp "$WIZ_BIN_DIR/wizconnect.exe" "$out/app/$exe"
cp "$WIZ_BIN_DIR/JumpStart.dll" "$out/app/"
cat >"$out/radio.json" <<'EOF'
{
  "comment": "One adapter near the box's WPS network; the button is pressed 5 s after the registration starts.",
  "wifi": {
    "adapters": [ { "name": "SAGEM Wi-Fi 11g USB Adapter", "guid": "{5B1E2A47-9C3D-4F60-8A21-7D4E0C9B3F18}" } ],
    "networks": [
      { "ssid": "Pellbox_1A2B", "security": "wpa", "key": "7F3A9C21B8E4D6", "signal": 80, "box": true, "wps": true },
      { "ssid": "Voisin", "security": "wpa", "key": "autre-cle-123", "signal": 40 }
    ]
  },
  "wps": { "button_after_ms": 5000 }
}
EOF

undo() {
    "$E2E_ENV" run regsvr32 /s /u "$(winpath "$out/app/JumpStart.dll")" >/dev/null 2>&1
    reg delete "$device_key" /f
    reg delete "$driver_key" /f
    reg delete "HKCU\\Software\\Wine\\AppDefaults\\$exe" /f
    reg delete 'HKLM\Software\Pellbox\Trace' /f /reg:32
}
trap 'undo; e2e_cleanup' EXIT

"$E2E_ENV" run regsvr32 /s "$(winpath "$out/app/JumpStart.dll")" >/dev/null 2>&1 ||
    fail "the stand-in stack could not be registered"
reg add "HKCU\\Software\\Wine\\AppDefaults\\$exe" /v Version /d vista /f || fail "cannot set the program's version"
reg add "$device_key" /v ClassGUID /d "$net_class" /f &&
    reg add "$device_key" /v Class /d Net /f &&
    reg add "$device_key" /v DeviceDesc /d "SAGEM Wi-Fi 11g USB Adapter" /f &&
    reg add "$device_key" /v Driver /d "$net_class\\9999" /f &&
    reg add "$driver_key" /v DriverDate /d "3-14-2007" /f || fail "cannot write the network device"
start_boxserver "$out/box"
: >"$out/dispatcher.exe"
reg add 'HKLM\Software\Pellbox\Trace' /v DispatcherPath /d "$(winpath "$out/dispatcher.exe")" /f /reg:32 ||
    fail "cannot set the trace kit's key"
printf '[TFormWZ]\n{stStrings}\nActive_Tracer=yes\n\n[TDM_BoxTools]\n{stStrings}\nParam_URL_QS_Halvar=%s\n\n[TDM_JumpStart_Mgr]\n{stStrings}\nNative_WiFi_Service=RpcSs\nParam_PostCreate_Restart_WLAN=No\nParam_PreCreate_Wait_Delay_Sec_Vista=1\nParam_PostCreate_Delay_Sec_Vista=1\n' \
    "http://127.0.0.1:$BOX_PORT/quickstatus.htm" >"$out/app/${exe%.exe}.sil"

JUMPSTART_WORLD=$(winpath "$out/radio.json") "$E2E_ENV" run "$out/app/$exe" </dev/null >"$out/wine.log" 2>&1 &
E2E_PID=$!
E2E_PIDS+=("$E2E_PID")
drive timeout:60 "wait:PRÉPARATION DE LA CONFIGURATION WIFI" >"$out/drive.txt" || fail "no welcome page: $(cat "$out/drive.txt")"
start=$(date +%s.%N)
# One adapter, one box network: the adapter and network pages pass by
# themselves; the registration page waits for the button.
drive timeout:60 "click:Suivant >" "wait:En attente de l'appui sur le bouton WiFi de votre Pellbox THD." \
    >>"$out/drive.txt" || fail "no registration page: $(cat "$out/drive.txt")"
registration=$(date +%s.%N)
drive timeout:90 "wait:CONTRÔLE DE VOTRE CONNEXION" >>"$out/drive.txt" ||
    fail "the press did not lead to the check page: $(cat "$out/drive.txt")"
check=$(date +%s.%N)
drive timeout:60 "wait:FIN DE LA CONFIGURATION WIFI" >>"$out/drive.txt" ||
    fail "the check page did not lead to the end page: $(cat "$out/drive.txt")"
drive timeout:60 "click:Quitter" "gone:Configuration de la connexion" >>"$out/drive.txt" ||
    fail "the program did not end: $(cat "$out/drive.txt")"
wait_exit "$E2E_PID" 30 || fail "still running"

log="$out/app/${exe%.exe}-trace.log"
[ -s "$log" ] || fail "no trace file"
for line in "JumpStartMode = True" "Protocol SUCCESS..." "CredentialsRetrieved = True" \
    "WZC Profile [Pellbox_1A2B] Created"; do
    grep -qF "$line" "$log" || fail "the trace lacks \"$line\""
done
grep -qF "7F3A9C21B8E4D6" "$log" && fail "the key is in the trace"
gap=$(sed -n 's/.*longest gap between two returns to the message pump (ms) = \([0-9]*\).*/\1/p' "$log" | tail -n1)
[ -n "$gap" ] || fail "no loop figure in the trace"
road_gap=$(sed -n 's/.*Loop : longest gap on the push-button road (ms) = \([0-9]*\).*/\1/p' "$log" | tail -n1)
[ -n "$road_gap" ] || fail "no loop figure for the push-button road in the trace"
printf 'push-button road through real COM: welcome to registration %.1f s, registration to check page %.1f s (wall);' \
    "$(awk "BEGIN { print $registration - $start }")" "$(awk "BEGIN { print $check - $registration }")"
printf ' longest loop gap %s ms on the road, %s ms in the run\n' "$road_gap" "$gap"
