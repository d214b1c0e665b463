#!/usr/bin/env bash
# A second start of wizconnect.exe with "-Q" hands its parameters to the
# running one, which ends; the second start ends at once without a window.
. "$(dirname "$0")/lib/e2e.sh"

WIZCONNECT_WORLD=default start_wizconnect
first=$E2E_PID
wait_window '^Configuration de la connexion$' 30 >/dev/null || fail "no main window within 30 s"
[ "$(xdotool search --name '^Configuration de la connexion$' | wc -l)" = 1 ] || fail "more than one main window"

WIZCONNECT_WORLD=default start_wizconnect -Q
wait_exit "$E2E_PID" 30 || fail "the second start did not end"
[ "$E2E_STATUS" = 0 ] || fail "second start: exit status $E2E_STATUS"
wait_exit "$first" 15 || fail "the running program did not end on the second start's -Q"
[ "$E2E_STATUS" = 0 ] || fail "first start: exit status $E2E_STATUS"
echo "second start with -Q: both ended with status 0"
