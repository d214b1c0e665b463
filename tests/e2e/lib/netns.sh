# A real wired network for end-to-end runs (sourced after lib/e2e.sh): two
# network namespaces of this run, a "pc" and a "box", joined by a veth pair;
# the box's stand-in server (tools/boxserver: status page and Telnet) inside
# "box"; a Wine environment whose wineserver runs inside "pc", so that the
# IP helper, ICMP and WMI of the programs see the pc's network only. Nothing
# leaves the two namespaces: the box has no route out, the pc's only route
# leads to the box.
#
#   netns_require                  exit 77 (skip) with the reason when this machine cannot
#   netns_up                       the namespaces, the link and the addresses
#   netns_box_start [OPTIONS...]   the box's server on NETNS_BOX_ADDR (HTTP 80, Telnet 23)
#   netns_wine_start               the Wine environment of the pc (its display: the test's)
#   netns_wine_run PROG [ARGS...]  a Windows program on the pc
#   netns_link up|down             the cable plugged in or out (the box's end)
#   netns_adapter up|down          the pc's adapter switched on or off
#   netns_adapter_remove           the pc's adapter taken out (the cable goes with it)
#   netns_down                     everything undone (also run on every exit)
#
# Names are unique to the run (NETNS_PC, NETNS_BOX); every wait is bounded.
# Layout: the box 192.168.1.254/24, the pc 192.168.1.10/24 with the box as
# its default gateway and name server (/etc/netns/<pc>/resolv.conf, which
# `ip netns exec` shows as /etc/resolv.conf) and the hardware address
# NETNS_PC_MAC. NETNS_PC_IF and NETNS_BOX_IF name the two ends of the cable
# (`netns_link down` unplugs it on the box's side).

NETNS_BOX_ADDR=192.168.1.254
NETNS_PC_ADDR=192.168.1.10
NETNS_MASK=255.255.255.0
NETNS_PREFIX=24
NETNS_PC_MAC=02:50:42:00:00:10
# An address of the pc's network that nobody holds (its echoes go unanswered).
NETNS_SILENT_ADDR=192.168.1.77
NETNS_HTTP_PORT=80
NETNS_TELNET_PORT=23
NETNS_PC=
NETNS_BOX=
NETNS_WINE_DIR=
NETNS_BOX_PIDS=()

# Exits 77 with the reason when namespaces cannot be made here: a skip. Under
# `make test` (WIZ_NETNS_REQUIRED=1) a test that cannot run fails instead.
netns_skip() {
    if [ "${WIZ_NETNS_REQUIRED:-0}" = 1 ]; then
        echo "FAIL: $* (make test runs the network-namespace tests: run it as root)"
        exit 1
    fi
    echo "SKIP: $*"
    exit 77
}

netns_require() {
    if [ "$(id -u)" != 0 ]; then
        netns_skip "network namespaces need root (running as $(id -un))"
    fi
    if ! command -v ip >/dev/null; then
        netns_skip "no ip command (iproute2)"
    fi
    local probe="wizprobe-$$-$RANDOM"
    if ! ip netns add "$probe" 2>"${TMPDIR:-/tmp}/$probe.err"; then
        local why
        why=$(cat "${TMPDIR:-/tmp}/$probe.err")
        rm -f "${TMPDIR:-/tmp}/$probe.err"
        netns_skip "cannot make a network namespace: $why"
    fi
    ip netns del "$probe"
    rm -f "${TMPDIR:-/tmp}/$probe.err"
}

netns_up() {
    local id
    id=$(printf '%x%02x' $$ $((RANDOM % 256)))
    NETNS_PC="wizpc-$id"
    NETNS_BOX="wizbox-$id"
    # Undone on every exit, whatever happens from here on.
    trap 'netns_down; e2e_cleanup' EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    ip netns add "$NETNS_PC" || fail "cannot make the namespace $NETNS_PC"
    ip netns add "$NETNS_BOX" || fail "cannot make the namespace $NETNS_BOX"
    # Interface names: at most 15 characters.
    ip link add "wzp$id" netns "$NETNS_PC" address "$NETNS_PC_MAC" type veth peer name "wzb$id" netns "$NETNS_BOX" ||
        fail "cannot make the veth pair"
    ip -n "$NETNS_PC" link set lo up
    ip -n "$NETNS_BOX" link set lo up
    ip -n "$NETNS_PC" addr add "$NETNS_PC_ADDR/$NETNS_PREFIX" dev "wzp$id"
    ip -n "$NETNS_BOX" addr add "$NETNS_BOX_ADDR/$NETNS_PREFIX" dev "wzb$id"
    ip -n "$NETNS_PC" link set "wzp$id" up
    ip -n "$NETNS_BOX" link set "wzb$id" up
    ip -n "$NETNS_PC" route add default via "$NETNS_BOX_ADDR" || fail "no default route on the pc"
    mkdir -p "/etc/netns/$NETNS_PC"
    echo "nameserver $NETNS_BOX_ADDR" >"/etc/netns/$NETNS_PC/resolv.conf"
    NETNS_PC_IF="wzp$id"
    NETNS_BOX_IF="wzb$id"
}

netns_link() {
    ip -n "$NETNS_BOX" link set "$NETNS_BOX_IF" "$1" || fail "cannot set the box's end $1"
}

# (Switched off, the adapter loses its routes: switched on again, it has no
# default gateway until one is added.)
netns_adapter() {
    ip -n "$NETNS_PC" link set "$NETNS_PC_IF" "$1" || fail "cannot set the pc's adapter $1"
}

# The pc's end of the veth pair deleted: the pc has no network adapter left
# (the box's end goes too).
netns_adapter_remove() {
    ip -n "$NETNS_PC" link del "$NETNS_PC_IF" || fail "cannot take the pc's adapter out"
}

# Starts the box's server inside the box namespace on its address, with the
# given options; its output in $WIZ_OUT_DIR/.../box.out (the folder in
# NETNS_OUT, else a temporary one) and the requests it saw in box.log.
netns_box_start() {
    local out=${NETNS_OUT:-$(mktemp -d)} i
    [ -x "$WIZ_BIN_DIR/boxserver" ] || fail "no box server in $WIZ_BIN_DIR"
    : >"$out/box.out"
    ip netns exec "$NETNS_BOX" "$WIZ_BIN_DIR/boxserver" --listen "$NETNS_BOX_ADDR:$NETNS_HTTP_PORT" \
        --telnet "$NETNS_TELNET_PORT" --max-seconds 600 --requests-log "$out/box.log" "$@" \
        </dev/null >"$out/box.out" 2>&1 &
    NETNS_BOX_PIDS+=($!)
    for i in $(seq 1 50); do
        grep -q "^telnet $NETNS_BOX_ADDR:$NETNS_TELNET_PORT\$" "$out/box.out" && return 0
        sleep 0.1
    done
    fail "the box server did not start: $(cat "$out/box.out")"
}

# A Wine environment of its own (prefix and wineserver) inside the pc, on
# the display of the test's environment.
netns_wine_start() {
    NETNS_WINE_DIR=${NETNS_OUT:-$(mktemp -d)}/wine-pc
    mkdir -p "$NETNS_WINE_DIR"
    WIZ_WINE_DIR=$NETNS_WINE_DIR WIZ_NETNS=$NETNS_PC WIZ_USE_DISPLAY=1 DISPLAY=$DISPLAY \
        "$E2E_ENV" start </dev/null >"$NETNS_WINE_DIR/start.log" 2>&1 ||
        fail "Wine did not start in $NETNS_PC: $(cat "$NETNS_WINE_DIR/start.log")"
}

netns_wine_run() {
    WIZ_WINE_DIR=$NETNS_WINE_DIR "$E2E_ENV" run "$@"
}

# Stops the pc's Wine (before its namespace goes), the box's server, then
# deletes both namespaces (their veth ends go with them). Safe to run twice.
netns_down() {
    local p i
    if [ -n "$NETNS_WINE_DIR" ] && [ -f "$NETNS_WINE_DIR/state.env" ]; then
        WIZ_WINE_DIR=$NETNS_WINE_DIR "$E2E_ENV" stop </dev/null >/dev/null 2>&1
    fi
    for p in "${NETNS_BOX_PIDS[@]}"; do kill "$p" 2>/dev/null; done
    for p in "${NETNS_BOX_PIDS[@]}"; do
        for i in $(seq 1 50); do kill -0 "$p" 2>/dev/null || break; sleep 0.1; done
    done
    NETNS_BOX_PIDS=()
    # Whatever still runs inside them (a program that outlived its test).
    for ns in "$NETNS_PC" "$NETNS_BOX"; do
        [ -n "$ns" ] || continue
        ip netns pids "$ns" 2>/dev/null | xargs -r kill 2>/dev/null
        ip netns del "$ns" 2>/dev/null
        rm -rf "/etc/netns/$ns"
    done
    NETNS_PC= NETNS_BOX=
}
