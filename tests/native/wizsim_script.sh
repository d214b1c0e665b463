#!/usr/bin/env bash
# Scripts take over from the autopilot: a cancel answered by the autopilot's
# "Oui", the key page rule of the examples, and a script with an error.
set -euo pipefail
bin="$WIZ_BIN_DIR/wizsim"
worlds="$WIZ_SOURCE_DIR/examples/worlds"
scripts="$WIZ_SOURCE_DIR/examples/scripts"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; cat "$out/text"; exit 1; }

# Cancel on the key page (the road takes a few seconds to get there): the quit question comes, the
# autopilot answers it, and the program ends.
printf 'at second 7 do click BCancel\n' >"$out/cancel.txt"
"$bin" --world "$worlds/xp-key-road.json" --script "$out/cancel.txt" >"$out/text" || fail "exit status $?"
grep -q '^ *7\.000 user "click BCancel" by=script$' "$out/text" || fail "no cancel at second 7"
grep -q "dialog \"Etes-vous sûr de vouloir quitter l'application ?\"" "$out/text" || fail "no quit question"
grep -q 'user "click BYes" by=autopilot' "$out/text" || fail "the autopilot did not answer"
grep -q 'dialog answered Yes' "$out/text" || fail "no answer"
tail -n1 "$out/text" | grep -q ' end exit=0 ' || fail "the program did not end"

# The key page rule: the page is the script's, the question the autopilot's.
"$bin" --world "$worlds/xp-key-road.json" --script "$scripts/cancel-on-key-page.txt" >"$out/text" ||
    fail "exit status $?"
if grep -q ' page Page_WiFi_DataWep ' "$out/text"; then
    grep -q 'user "click BCancel" by=script' "$out/text" || fail "the rule did not cancel"
    grep -q 'user "type ' "$out/text" && fail "the autopilot typed on the script's page"
    grep -q 'dialog answered Yes' "$out/text" || fail "the quit question was not answered"
    last=$(sed -n 's/^ *[0-9.]* page \(Page_[A-Za-z0-9_]*\) .*/\1/p' "$out/text" | tail -n1)
    [ "$last" = Page_WiFi_DataWep ] || fail "a page after the key page: $last"
fi
tail -n1 "$out/text" | grep -q ' end exit=0 ' || fail "the program did not end"

# A script with an error: exit 1 and the line named.
printf 'when page Page_Welcome shows do\n  click BNext\n' >"$out/bad.txt"
status=0
"$bin" --world "$worlds/xp-key-road.json" --script "$out/bad.txt" >"$out/text" 2>"$out/err" || status=$?
[ "$status" = 1 ] || fail "a bad script gave exit status $status"
grep -q 'script line 1: .*no .end.' "$out/err" || fail "the error does not name the line: $(cat "$out/err")"
echo "wizsim scripts: ok"
