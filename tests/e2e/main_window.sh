#!/usr/bin/env bash
# wizconnect.exe on the built-in simulated PC shows its main window: skinned
# (not blank), shaped by its mask, with the welcome page; Escape there is
# "Annuler", which ends the program at once.
. "$(dirname "$0")/lib/e2e.sh"
out=$(e2e_out main_window)

WIZCONNECT_WORLD=default WIZCONNECT_SCREENSHOTS=$(winpath "$out") start_wizconnect
main=$(wait_window '^Configuration de la connexion$' 30) || fail "no main window within 30 s"
# The program's own picture once the welcome page has settled.
wait_file "$out/01-Page_Welcome.bmp" 15 || fail "no picture of the welcome page"

import -window "$main" "$out/main_window.png" || fail "no screenshot of the main window"
n=$(colours "$out/main_window.png")
[ "$n" -ge 64 ] || fail "the main window looks blank ($n colours)"
n=$(colours "$out/01-Page_Welcome.bmp")
[ "$n" -ge 64 ] || fail "the program's picture looks blank ($n colours)"
[ "$(pixel "$out/01-Page_Welcome.bmp" 536 0)" = "$(pixel "$out/01-Page_Welcome.bmp" 0 596)" ] &&
    [ "$(pixel "$out/01-Page_Welcome.bmp" 536 0)" = "srgb(255,0,255)" ] ||
    fail "the program's picture does not mark the corners outside the shape"

# The page title is white text drawn over the skin's blue band: its label
# lets the skin show through (an opaque label would be mostly one colour).
white=$(convert "$out/01-Page_Welcome.bmp" -crop 449x20+40+120 +repage -fuzz 10% -fill black +opaque white \
    -format '%[fx:mean]' info:)
awk -v w="$white" 'BEGIN { exit !(w > 0.02 && w < 0.5) }' ||
    fail "the page title is not white text over the skin (white share $white)"

# Shaped: the screen behind the window shows at its top right corner, the skin
# in its middle.
eval "$(xdotool getwindowgeometry --shell "$main")"
[ "$WIDTH" = 537 ] && [ "$HEIGHT" = 597 ] || fail "main window is ${WIDTH}x${HEIGHT}, not 537x597"
import -window root "$out/screen.png" || fail "no screenshot of the screen"
behind=$(pixel "$out/screen.png" 0 0)
[ "$(pixel "$out/screen.png" $((X + WIDTH - 1)) "$Y")" = "$behind" ] || fail "the window's corner is not cut away"
[ "$(pixel "$out/screen.png" $((X + WIDTH / 2)) $((Y + 60)))" != "$behind" ] || fail "the window's skin is missing"

# Escape = "Annuler": on the welcome page it ends the program without a question.
xdotool windowfocus "$main" 2>/dev/null
xdotool key Escape
wait_exit "$E2E_PID" 15 || fail "the program did not end on Escape"
[ "$E2E_STATUS" = 0 ] || fail "exit status $E2E_STATUS"
echo "main window: $(colours "$out/main_window.png") colours, shaped; Escape ended it; pictures in $out"
