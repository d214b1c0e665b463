#!/usr/bin/env bash
# The box's stand-in web server on 127.0.0.1 (ephemeral ports): the status
# page with every key of its format and the chosen line and Internet states,
# requests in sequence on one connection, 404 elsewhere, a chosen error
# status, a held-back answer (its delay printed), a page from a file, an
# oversized request, bad options, and the end after --max-seconds.
set -uo pipefail
bin="$WIZ_BIN_DIR/boxserver"
out=$(mktemp -d)
pids=()
cleanup() {
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    rm -rf "$out"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
# Debian's python3 (scripts/setup.sh) starts faster than a shim on PATH.
py=/usr/bin/python3
[ -x "$py" ] || py=$(command -v python3) || { echo "python3 missing"; exit 77; }

# start NAME OPTIONS...: the server in the background; its port in PORT.
start() {
    local name=$1 i
    shift
    : >"$out/$name.out"
    "$bin" --max-seconds 60 "$@" >"$out/$name.out" 2>"$out/$name.err" &
    pids+=($!)
    PID=$!
    PORT=
    for i in $(seq 1 50); do
        PORT=$(sed -n 's/^listening 127\.0\.0\.1:\([0-9][0-9]*\)$/\1/p' "$out/$name.out")
        [ -n "$PORT" ] && return 0
        kill -0 "$PID" 2>/dev/null || break
        sleep 0.1
    done
    fail "$name did not say where it listens: $(cat "$out/$name.out" "$out/$name.err")"
}

# client PORT REQUEST...: each REQUEST is "PATH" or "PATH close"; all go over
# one connection, in sequence. Prints per answer: status, seconds, then the
# values of the status page's lines as the box's reader reads them.
client() {
    "$py" - "$@" <<'EOF'
import http.client, sys, time
port = int(sys.argv[1])
conn = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
for item in sys.argv[2:]:
    path, *rest = item.split()
    headers = {"Connection": "close"} if rest == ["close"] else {}
    start = time.monotonic()
    conn.request("GET", path, headers=headers)
    answer = conn.getresponse()
    body = answer.read().decode("latin-1")
    print("answer %d %.3f %s" % (answer.status, time.monotonic() - start, answer.getheader("Connection")))
    for line in body.split("\n"):
        if "= '" not in line.upper():
            continue
        name, value = line.split("=", 1)
        value = value.strip(" \t\r")
        if "';" in value:
            value = value[: value.index("';")].strip(" \t\r")
        print("value %s=%s" % (name.strip(" \t\r"), value.replace("'", "")))
    if body and "= '" not in body:
        print("body " + body.replace("\n", " "))
EOF
}

# Every key of the page format but the two separators (their defaults apply).
keys='sSysContact sSysName sSysLocation sSysDescr sSysObjectID sHwVer sSwVer
sSysUptime sCurrentSysTime sLedGetStatus sInternetConnectivityState sCmConnectivityState sDSChannel0 sDSChannel1
sDSChannel2 sUSChannel iHttpWanPort iHttpLanPort sCmCert sCmMac sMtaMac sWanMac sLanMac sUsbMac sCmIp sMtaIp sWanIp
sLanIp sWifiX1Ip sWifiX2Ip sWifiX3Ip sDmzIp sWanDefaultGw sWanDns sNetworkSetting iAutoDns sManullyDns sStaticIp
iAllowPingWan sWifiStandard iWifiChannel iWifiCurrentChannel sWiFiACL iWifiEnabled sWifiESSID iWifiHideSSID
sWifiBeaconType sWifiWEPEncryption sWifiWEPKey1 sWifiWPAEncryption sWifiWPADefaultKey iWifiACLEnable iWifiX1Enabled
sWifiX1ESSID iWifiX1HideSSID sWifiX1BeaconType sWifiX1WEPEncryption sWifiX1WEPKey1 sWifiX1WPAEncryption
sWifiX1WPADefaultKey iWifiX1ACLEnable iWifiX1DhcpEnable sWifiX1DhcpPool iLanDhcpEnable sLanDhcpPool
sLanDhcpLeaseInfo sLanDhcpReserveLeaseInfo'

# The four states: the page's two flags as the reader compares them.
for row in "up up Operational Allowed" "up down Operational other" "down up other Allowed" "down down other other"; do
    set -- $row
    start "state-$1-$2" --line "$1" --internet "$2" --requests-log "$out/requests-$1-$2.log"
    client "$PORT" /quickstatus.htm /elsewhere.htm "/quickstatus.htm close" >"$out/answers" ||
        fail "line $1, internet $2: the client failed"
    answers=$(grep '^answer' "$out/answers" | cut -d' ' -f2,4 | tr '\n' ' ')
    [ "$answers" = "200 keep-alive 404 keep-alive 200 close " ] || fail "line $1, internet $2: answers $answers"
    missing=$(awk -v keys="$keys" 'BEGIN { n = split(keys, k) }
        /^value / { sub(/^value /, ""); split($0, a, "="); seen[a[1]]++ }
        END { for (i = 1; i <= n; i++) if (seen[k[i]] != 2) printf "%s ", k[i] }' "$out/answers")
    [ -z "$missing" ] || fail "line $1, internet $2: keys not once on each page: $missing"
    cm=$(sed -n 's/^value sCmConnectivityState=//p' "$out/answers" | head -1)
    web=$(sed -n 's/^value sInternetConnectivityState=//p' "$out/answers" | head -1)
    [ "$3" = Operational ] && { [ "${cm,,}" = operational ] || fail "line up reads '$cm'"; }
    [ "$3" = other ] && { [ "${cm,,}" != operational ] || fail "line down reads '$cm'"; }
    [ "$4" = Allowed ] && { [ "${web,,}" = allowed ] || fail "internet up reads '$web'"; }
    [ "$4" = other ] && { [ "${web,,}" != allowed ] || fail "internet down reads '$web'"; }
    printf 'GET /quickstatus.htm\nGET /elsewhere.htm\nGET /quickstatus.htm\n' | cmp -s - "$out/requests-$1-$2.log" ||
        fail "requests log: $(cat "$out/requests-$1-$2.log")"
done

# An error status: a small HTML page with it; other paths stay 404.
start error --status 500
client "$PORT" /quickstatus.htm /other >"$out/answers" || fail "error: the client failed"
[ "$(grep -c '^answer 500 ' "$out/answers")" = 1 ] && [ "$(grep -c '^answer 404 ' "$out/answers")" = 1 ] ||
    fail "error: $(cat "$out/answers")"
grep -q '^body .*500 Internal Server Error' "$out/answers" || fail "error page: $(cat "$out/answers")"
grep -q '^value' "$out/answers" && fail "the error page carries values"

# A held-back answer: at least the delay (its length printed, not bounded above).
start slow --delay-ms 1500
client "$PORT" /quickstatus.htm >"$out/answers" || fail "slow: the client failed"
seconds=$(sed -n 's/^answer 200 \([0-9.]*\) .*/\1/p' "$out/answers")
[ -n "$seconds" ] || fail "slow: $(cat "$out/answers")"
awk "BEGIN { exit !($seconds >= 1.5) }" || fail "the answer came after $seconds s, before its delay"
echo "answer held back 1500 ms came after $seconds s"

# A page from a file, served as it is.
printf 'sCmConnectivityState = '"'"'Operational'"'"';\nsInternetConnectivityState = '"'"'NotAllowed'"'"';\n' \
    >"$out/page.htm"
start file --page "$out/page.htm" --line down
client "$PORT" /quickstatus.htm >"$out/answers" || fail "file: the client failed"
[ "$(grep '^value' "$out/answers" | tr '\n' ' ')" = \
    "value sCmConnectivityState=Operational value sInternetConnectivityState=NotAllowed " ] ||
    fail "file page: $(cat "$out/answers")"

# Requests the server cannot take: oversized headers (431, then the
# connection closes), a request that is no HTTP (400); it goes on serving.
start guard
"$py" - "$PORT" >"$out/answers" <<'EOF' || fail "guard: $(cat "$out/answers")"
import socket, sys
port = int(sys.argv[1])
for request in (b"GET /quickstatus.htm HTTP/1.1\r\nX-Fill: " + b"a" * 40000 + b"\r\n\r\n", b"hello\r\n\r\n"):
    s = socket.create_connection(("127.0.0.1", port), timeout=10)
    try:
        s.sendall(request)
    except OSError:
        pass  # the server may close before reading it all
    answer = b""
    while len(answer) < 100000:
        piece = s.recv(4096)
        if not piece:
            break
        answer += piece
    print(answer.split(b"\r\n")[0].decode())
    s.close()
EOF
[ "$(tr '\n' ' ' <"$out/answers")" = "HTTP/1.1 431 Request Header Fields Too Large HTTP/1.1 400 Bad Request " ] ||
    fail "guard: $(cat "$out/answers")"
client "$PORT" /quickstatus.htm >"$out/answers"
grep -q '^answer 200 ' "$out/answers" || fail "no answer after the refused requests"

# The Telnet listener: the box's banner on each connection, input read and
# dropped, the session kept open and silent until the client closes; HTTP
# goes on beside it.
start telnet --telnet 0 --requests-log "$out/telnet.log"
for i in $(seq 1 50); do  # the line after the listening one
    telnet_port=$(sed -n 's/^telnet 127\.0\.0\.1:\([0-9][0-9]*\)$/\1/p' "$out/telnet.out")
    [ -n "$telnet_port" ] && break
    sleep 0.1
done
[ -n "$telnet_port" ] || fail "no telnet line: $(cat "$out/telnet.out")"
"$py" - "$telnet_port" >"$out/answers" <<'EOF' || fail "telnet: $(cat "$out/answers")"
import socket, sys
port = int(sys.argv[1])
for session in range(2):
    s = socket.create_connection(("127.0.0.1", port), timeout=10)
    banner = b""
    while not banner.endswith(b"login: ") and len(banner) < 1000:
        piece = s.recv(1000)
        if not piece:
            break
        banner += piece
    s.sendall(b"admin\r\n" * 2000)
    s.settimeout(0.5)
    try:
        print("more %r" % s.recv(100))
    except socket.timeout:
        pass
    print(repr(banner))
    s.close()
EOF
[ "$(sort -u "$out/answers")" = "b'\\r\\nPellbox THD\\r\\nlogin: '" ] || fail "telnet: $(cat "$out/answers")"
client "$PORT" /quickstatus.htm >"$out/answers"
grep -q '^answer 200 ' "$out/answers" || fail "no page beside the Telnet listener"
[ "$(tr '\n' ' ' <"$out/telnet.log")" = "TELNET TELNET GET /quickstatus.htm " ] ||
    fail "telnet log: $(cat "$out/telnet.log")"

# Bad options: exit 2 with the usage; an address that is no IPv4 address: 1.
for bad in "--line sideways" "--status 99" "--listen 127.0.0.1" "--listen localhost:80" "--delay-ms -1" "--what 1" \
    "--page $out/missing.htm" "--telnet 70000" "--telnet x"; do
    status=0
    "$bin" $bad >/dev/null 2>"$out/bad.err" || status=$?
    want=2
    [ "$bad" = "--listen localhost:80" ] && want=1  # read, then refused when listening
    [ "$status" = "$want" ] || fail "$bad: exit $status"
done

# The server ends by itself after --max-seconds.
"$bin" --max-seconds 1 >"$out/short.out" &
short=$!
pids+=($short)
for i in $(seq 1 50); do
    kill -0 "$short" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$short" 2>/dev/null && fail "still running 5 s after a bound of 1 s"
wait "$short" || fail "ended with status $?"
grep -q '^listening 127\.0\.0\.1:[0-9]' "$out/short.out" || fail "no listening line"
echo "box server: four states, error status, held-back answer, page file, guards, Telnet, bound: ok"
