#!/usr/bin/env bash
# "-Q" anywhere in a parameter ends wizconnect.exe before any window shows, on
# the real PC (Wine's) and on the simulated one.
. "$(dirname "$0")/lib/e2e.sh"

check_quits() {  # label, world ("" = the real PC), arguments...
    local label=$1 world=$2 i
    shift 2
    if [ -n "$world" ]; then WIZCONNECT_WORLD=$world start_wizconnect "$@"; else start_wizconnect "$@"; fi
    for i in $(seq 1 300); do
        xdotool search --name '^Configuration de la connexion$' >/dev/null 2>&1 && fail "$label: a window showed"
        kill -0 "$E2E_PID" 2>/dev/null || break
        sleep 0.1
    done
    wait_exit "$E2E_PID" 1 || fail "$label: still running after 30 s"
    [ "$E2E_STATUS" = 0 ] || fail "$label: exit status $E2E_STATUS"
    echo "$label: ended with status 0, no window"
}

check_quits "real PC, -Q" "" -Q
check_quits "simulated PC, -quit" default -quit
