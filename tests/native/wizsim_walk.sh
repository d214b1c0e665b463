#!/usr/bin/env bash
# The autopilot walks the key road of the XP world from the welcome page and
# quits: exit 0, the pages in the road's order, the finishing actions, and the
# same run as JSON lines.
set -euo pipefail
bin="$WIZ_BIN_DIR/wizsim"
world="$WIZ_SOURCE_DIR/examples/worlds/xp-key-road.json"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; cat "$out/text"; exit 1; }

status=0
"$bin" --world "$world" >"$out/text" 2>"$out/err" || status=$?
[ "$status" = 0 ] || fail "exit status $status: $(cat "$out/err")"

pages=$(sed -n 's/^ *[0-9.]* page \(Page_[A-Za-z0-9_]*\) .*/\1/p' "$out/text" | uniq)
# The key road needs the Wi-Fi manager: a build without one finds no adapter
# and turns to the Wi-Fi-to-Ethernet page (a skipped road, not a pass).
if echo "$pages" | grep -qx Page_WiFi2Eth_Error && ! echo "$pages" | grep -qx Page_WiFi_DataWep; then
    echo "SKIP: no Wi-Fi manager in this build: the key road stops on Page_WiFi2Eth_Error"
    exit 77
fi
[ "$(echo "$pages" | head -n1)" = Page_Welcome ] || fail "the first page is not Page_Welcome"
# Every page shown belongs to the key road, in its order.
road="Page_Welcome Page_WiFi_Device_Selector Page_WiFi_APSelector Page_WiFi_DataWep Page_2P Page_Check Page_End_OK"
pos=0
for p in $pages; do
    i=0 found=-1
    for r in $road; do
        [ "$r" = "$p" ] && found=$i
        i=$((i + 1))
    done
    [ "$found" -ge "$pos" ] || fail "page $p is not on the road or comes back"
    pos=$found
done
tail -n1 "$out/text" | grep -q ' end exit=0 ' || fail "the last line is not the end"
# The user quit: "Quitter" on the last page, or "Oui" to the quit question.
if echo "$pages" | grep -qx Page_End_OK; then
    [ "$(echo "$pages" | tail -n1)" = Page_End_OK ] || fail "a page after Page_End_OK"
    grep -q 'user "click BCancel" by=autopilot' "$out/text" || fail "no Quitter"
    grep -q 'program started .*AssistantXB_Netgear.exe.* arguments=-r' "$out/text" || fail "the assistant did not start"
    grep -q "file delete .*Reprendre l'installation de la Pellbox THD.lnk" "$out/text" || fail "the shortcut stays"
else
    grep -q 'dialog answered Yes' "$out/text" || fail "the run ended without the user quitting"
fi
grep -q '7F3A9C21B8E4D6' "$out/text" && fail "the key is in the transcript"

# JSON lines: one object per text line, the same events.
"$bin" --world "$world" --json >"$out/json" 2>/dev/null || fail "JSON run failed"
[ "$(wc -l <"$out/json")" = "$(wc -l <"$out/text")" ] || fail "JSON and text differ in length"
python3 - "$out/json" <<'PY' || fail "bad JSON lines"
import json, sys
events = [json.loads(l) for l in open(sys.argv[1], encoding="utf-8")]
assert all("t" in e and "event" in e for e in events)
assert events[-1]["event"] == "end" and events[-1]["exit"] == 0, events[-1]
assert isinstance(events[-1]["loop_gap_ms"], int), events[-1]
# The longest gap ended at some time of the run, after the gap itself.
end = events[-1]
assert isinstance(end["loop_gap_end_ms"], int), end
assert end["loop_gap_ms"] <= end["loop_gap_end_ms"] <= round(end["t"] * 1000), end
assert [e["name"] for e in events if e["event"] == "page"][0] == "Page_Welcome"
PY
echo "wizsim walk: ok ($(echo $pages | wc -w) pages)"
