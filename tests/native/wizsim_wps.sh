#!/usr/bin/env bash
# wizsim walks the push-button road from the welcome page to the end: the
# WPS stack is registered, so the road starts on; the only adapter and the
# only box network are chosen without a list, the box's button is pressed 30 s
# into the registration, the key is stored as a profile, the wireless service
# joins the box's network with it, the check reads the box, and the user
# quits on the end page.
set -euo pipefail
bin="$WIZ_BIN_DIR/wizsim"
world="$WIZ_SOURCE_DIR/examples/worlds/wps-xp-push-button.json"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; cat "$out/text"; exit 1; }

status=0
"$bin" --world "$world" --max-seconds 600 >"$out/text" 2>"$out/err" || status=$?
[ "$status" = 0 ] || fail "exit status $status: $(cat "$out/err")"
pages=$(sed -n 's/^ *[0-9.]* page \(Page_[A-Za-z0-9_]*\) .*/\1/p' "$out/text" | uniq | tr '\n' ' ')
[ "$pages" = "Page_Welcome Page_WiFi_WPS_Process Page_Check Page_End_OK " ] || fail "pages: $pages"
# The registration page waited for the button: the profile's wait window
# shows only after the press (30 s after the page).
shown=$(sed -n 's/^ *\([0-9.]*\) page Page_WiFi_WPS_Process .*/\1/p' "$out/text" | head -n1)
stored=$(sed -n 's/^ *\([0-9.]*\) wait shown "Raccordement en WiFi en cours...".*/\1/p' "$out/text" | head -n1)
[ -n "$stored" ] || fail "no wait window while the profile was stored"
awk -v a="$shown" -v b="$stored" 'BEGIN { exit !(b - a >= 30 && b - a < 32) }' ||
    fail "the profile was stored $shown -> $stored, not at the press"
tail -n1 "$out/text" | grep -q ' end exit=0 ' || fail "the program did not end"
# The box's key is nowhere in the transcript.
grep -q '7F3A9C21B8E4D6' "$out/text" && fail "the key shows in the transcript"
echo "wizsim push-button road: $pages"
