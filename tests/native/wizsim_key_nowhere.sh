#!/usr/bin/env bash
# Every example world (and the built-in one) runs with tracing on: the
# world's Wi-Fi key reaches neither the trace file, nor any other file the
# program writes, nor the transcript, nor standard error, in any of the forms
# the profile document would carry it.
set -euo pipefail
bin="$WIZ_BIN_DIR/wizsim"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

worlds=("$WIZ_SOURCE_DIR"/examples/worlds/*.json default)
runs=0
typed=0
for world in "${worlds[@]}"; do
    name=$(basename "$world" .json)
    dir="$out/$name"
    mkdir -p "$dir/drive"
    # The world as it is, with its drive kept in a folder of ours and the trace switched on.
    python3 - "$world" "$dir" "$WIZ_SOURCE_DIR/resources/worlds/default.json" <<'PY'
import json, re, sys
world_path, dir_, default_path = sys.argv[1:4]
path = default_path if world_path == "default" else world_path
text = open(path, encoding="utf-8").read()
text = re.sub(r'^\s*//.*$', '', text, flags=re.M)
w = json.loads(text)
w["drive"] = dir_ + "/drive"
os_ = w.get("os", {})
wide = os_.get("windows64", os_.get("wow64") is True)
key = "HKEY_LOCAL_MACHINE\\Software\\" + ("Wow6432Node\\" if wide else "") + "Pellbox\\Trace"
w.setdefault("registry", {})[key] = {"DispatcherPath": "C:\\Trace\\dispatcher.exe"}
files = w.setdefault("files", {})
files["C:\\Trace\\dispatcher.exe"] = "MZ"
program = w.get("program", {}).get("path", "C:\\Program Files\\Pellbox\\wizconnect.exe")
sil = program[: program.rindex(".")] + ".sil"
files[sil] = files.get(sil, "") + "\n[TFormWZ]\n{stStrings}\nActive_Tracer=yes\n"
json.dump(w, open(dir_ + "/world.json", "w", encoding="utf-8"), ensure_ascii=False)
open(dir_ + "/key", "w", encoding="utf-8").write(w.get("user", {}).get("wifi_key", ""))
PY
    key=$(cat "$dir/key")
    [ -n "$key" ] || continue
    # Every run ends by itself; a stall or a crash would hide where the key went.
    status=0
    "$bin" --world "$dir/world.json" >"$dir/transcript" 2>"$dir/err" || status=$?
    [ "$status" -eq 0 ] || fail "$name: wizsim exited $status: $(tail -n 3 "$dir/err")"
    grep -q '^ *[0-9.]* end exit=0' "$dir/transcript" || fail "$name: the run did not end"
    log=$(find "$dir/drive" -name '*-trace.log' | head -n1)
    [ -n "$log" ] && [ -s "$log" ] || fail "$name: no trace written"
    xml=$(printf '%s' "$key" | sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g' -e 's/"/\&quot;/g' -e "s/'/\&apos;/g")
    for form in "$key" "$xml"; do
        ! grep -rqaF -- "$form" "$dir/drive" "$dir/transcript" "$dir/err" || fail "$name: the key is written somewhere"
    done
    # Only a run where the key was typed on the key page says anything about it.
    if grep -q 'user "type Wep1 ' "$dir/transcript"; then typed=$((typed + 1)); fi
    runs=$((runs + 1))
done
[ "$typed" -ge 3 ] || fail "the key was typed in only $typed of $runs runs"
echo "wizsim key nowhere: ok ($runs worlds, the key typed in $typed)"
