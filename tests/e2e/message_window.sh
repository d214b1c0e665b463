#!/usr/bin/env bash
# A user who is not an administrator gets the warning in the message window
# (shaped, skinned, modal) before any main window; Enter is its "OK" and the
# program ends.
. "$(dirname "$0")/lib/e2e.sh"
out=$(e2e_out message_window)
cat >"$out/world.json" <<'JSON'
{ "user": { "administrator": false } }
JSON

WIZCONNECT_WORLD=$(winpath "$out/world.json") start_wizconnect
dialog=$(wait_window '^AVERTISSEMENT$' 30) || fail "no warning within 30 s"
xdotool search --name '^Configuration de la connexion$' >/dev/null 2>&1 && fail "the main window showed"
# Painted once the picture has its colours (a blank window has one or two);
# a window found by its name may not be on the screen yet.
n=0
for i in $(seq 1 20); do
    if import -window "$dialog" "$out/warning.png" 2>/dev/null; then
        n=$(colours "$out/warning.png")
        [ "$n" -ge 32 ] && break
    fi
    sleep 0.1
done
[ -s "$out/warning.png" ] || fail "no screenshot of the warning"
[ "$n" -ge 32 ] || fail "the warning looks blank ($n colours)"
eval "$(xdotool getwindowgeometry --shell "$dialog")"
[ "$WIDTH" = 380 ] && [ "$HEIGHT" = 154 ] || fail "the warning is ${WIDTH}x${HEIGHT}, not 380x154"
import -window root "$out/screen.png" || fail "no screenshot of the screen"
[ "$(pixel "$out/screen.png" $((X + WIDTH - 1)) "$Y")" = "$(pixel "$out/screen.png" 0 0)" ] ||
    fail "the warning's corner is not cut away"

xdotool windowfocus "$dialog" 2>/dev/null
xdotool key Return
wait_exit "$E2E_PID" 15 || fail "the program did not end after OK"
[ "$E2E_STATUS" = 0 ] || fail "exit status $E2E_STATUS"
echo "warning: $n colours, shaped; Enter ended the program; pictures in $out"
