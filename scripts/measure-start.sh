#!/usr/bin/env bash
# Start time under Wine: from the launch of a program to the first text the
# user reads, for the wizard (the welcome page's text) side by side with the
# smallest Win32 window program (tests/win/helper/min_window.cpp, its title).
#   scripts/measure-start.sh [RUNS]
# Runs alternate (minimal window, wizard, minimal window, ...), RUNS of each
# (default 7), in a Wine environment of its own (build/wine/measure-start, own
# Xvfb); uidrive.exe starts each program and looks for the text every 5 ms.
# Prints every run, then the medians and the goal: the wizard waits 500 ms by
# design before it builds its pages, so the goal is
#   median(wizard) <= 1.3 x (500 ms + median(minimal window)).
# The program is build/mingw64/bin/wizconnect.exe (the product, on Wine's own
# registry); WIZ_MEASURE_PROGRAM names another.
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
env_sh=$here/scripts/wine-env.sh
runs=${1:-7}
bin=$here/build/mingw64/bin
program=${WIZ_MEASURE_PROGRAM:-$bin/wizconnect.exe}
# The welcome page's first line of text.
welcome_text="Si le voyant WiFi est vert"
for f in "$program" "$bin/uidrive.exe"; do
  [ -f "$f" ] || { echo "measure-start: $f is missing (make build-mingw64)" >&2; exit 1; }
done

work=$(mktemp -d)
export WIZ_WINE_DIR=$here/build/wine/measure-start
trap '"$env_sh" stop >/dev/null 2>&1; rm -rf "$work"' EXIT
x86_64-w64-mingw32-g++ -O2 -municode -mwindows -static -I"$here/src" -o "$work/min_window.exe" \
    "$here/tests/win/helper/min_window.cpp" || exit 1
"$env_sh" start || { echo "measure-start: the Wine environment did not start" >&2; exit 1; }
eval "$("$env_sh" env)"

windows_path() { printf 'Z:%s' "$(printf '%s' "$1" | tr / '\\')"; }

# Milliseconds from the start of `exe` until `text` shows; the program is
# then ended with Escape (both end on it: the wizard's welcome page quits).
one_run() {  # exe text title-regex
  local out ms win i
  # Into a file: the started program inherits uidrive's output, and a
  # command substitution would wait for it to end too.
  "$env_sh" run "$bin/uidrive.exe" timeout:30 poll:5 "start:$(windows_path "$1")" "wait:$2" >"$work/uidrive.out" 2>/dev/null
  out=$(tr -d '\r' <"$work/uidrive.out")
  ms=$(printf '%s\n' "$out" | sed -n 's/^ok wait:.*(\([0-9.]*\) ms after the start)$/\1/p')
  for i in $(seq 1 50); do
    win=$(xdotool search --name "$3" 2>/dev/null | head -1)
    [ -n "$win" ] && break
    sleep 0.1
  done
  if [ -n "$win" ]; then
    xdotool windowfocus "$win" 2>/dev/null
    xdotool key Escape
    for i in $(seq 1 50); do xdotool search --name "$3" >/dev/null 2>&1 || break; sleep 0.1; done
  fi
  [ -n "$ms" ] || { echo "measure-start: $(basename "$1") never showed \"$2\":" >&2; printf '%s\n' "$out" >&2; return 1; }
  printf '%s\n' "$ms"
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: >"$work/min" && : >"$work/wiz"
for r in $(seq 1 "$runs"); do
  m=$(one_run "$work/min_window.exe" "Minimal window" '^Minimal window$') || exit 1
  w=$(one_run "$program" "$welcome_text" '^Configuration de la connexion$') || exit 1
  printf 'run %2d: minimal window %8.1f ms   wizard %8.1f ms\n' "$r" "$m" "$w"
  echo "$m" >>"$work/min" && echo "$w" >>"$work/wiz"
done
min=$(median <"$work/min")
wiz=$(median <"$work/wiz")
awk -v m="$min" -v w="$wiz" 'BEGIN {
  goal = 1.3 * (500 + m)
  printf "median: minimal window %.1f ms, wizard %.1f ms; goal 1.3 x (500 + %.1f) = %.1f ms: %s\n",
         m, w, m, goal, (w <= goal ? "met" : "NOT met")
}'
