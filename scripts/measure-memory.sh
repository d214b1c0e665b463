#!/usr/bin/env bash
# Resident memory under Wine: the wizard sitting on its welcome page next to
# the smallest Win32 window program (tests/win/helper/min_window.cpp).
#   scripts/measure-memory.sh [PROGRAM.exe ...]
# By default build/mingw64/bin/wizconnect.exe (the product, on Wine's own
# registry: its main window on the welcome page) and wizconnect_sim.exe (on
# the built-in world WIZ_MEASURE_WORLD, default "default": the whole welcome
# page, picture included). A program whose name has "_sim" gets the world.
# Each program runs alone in a Wine environment of its own (build/wine/measure,
# own Xvfb), is given WIZ_MEASURE_SETTLE seconds (default 3) once its window is
# up, and its VmRSS, RssAnon, RssFile and VmHWM (from /proc/<pid>/status of
# the Wine process) are printed in kB; Escape then ends it. With
# WIZ_MEASURE_SHOTS=DIR, a picture of each window as measured goes there.
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
env_sh=$here/scripts/wine-env.sh
settle=${WIZ_MEASURE_SETTLE:-3}
world=${WIZ_MEASURE_WORLD:-default}
shots=${WIZ_MEASURE_SHOTS:-}
[ $# -gt 0 ] || set -- "$here/build/mingw64/bin/wizconnect.exe" "$here/build/mingw64/bin/wizconnect_sim.exe"
for exe in "$@"; do [ -f "$exe" ] || { echo "measure-memory: $exe is missing" >&2; exit 1; }; done

work=$(mktemp -d)
export WIZ_WINE_DIR=$here/build/wine/measure
trap '"$env_sh" stop >/dev/null 2>&1; rm -rf "$work"' EXIT
x86_64-w64-mingw32-g++ -O2 -municode -mwindows -static -I"$here/src" -o "$work/min_window.exe" \
    "$here/tests/win/helper/min_window.cpp" || exit 1
"$env_sh" start || { echo "measure-memory: the Wine environment did not start" >&2; exit 1; }
eval "$("$env_sh" env)"

# The Wine process of a program started from `exe` in this environment's prefix.
wine_pid() {  # exe
  local name p
  name=$(basename "$1")
  for p in /proc/[0-9]*; do
    { tr '\0' '\n' <"$p/cmdline" | head -1 | grep -qiF "$name"; } 2>/dev/null || continue
    { tr '\0' '\n' <"$p/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX"; } 2>/dev/null || continue
    basename "$p"
    return 0
  done
  return 1
}

status_kb() {  # pid field
  awk -v f="$2:" '$1 == f { print $2 }' "/proc/$1/status"
}

measure() {  # label window-title-regex exe [env assignments...]
  local label=$1 title=$2 exe=$3 win="" pid="" i log
  shift 3
  log=$(mktemp "$work/log.XXXX")
  env "$@" "$env_sh" run "$exe" </dev/null >"$log" 2>&1 &
  local runner=$!
  for i in $(seq 1 150); do
    win=$(xdotool search --name "$title" 2>/dev/null | head -1)
    [ -n "$win" ] && break
    kill -0 "$runner" 2>/dev/null || break
    sleep 0.2
  done
  [ -n "$win" ] || { echo "measure-memory: $label showed no window; log:" >&2; cat "$log" >&2; return 1; }
  sleep "$settle"
  pid=$(wine_pid "$exe") || { echo "measure-memory: no Wine process for $label" >&2; return 1; }
  [ -z "$shots" ] || { mkdir -p "$shots" && import -window "$win" "$shots/$(basename "$exe" .exe).png"; }
  printf '%-40s VmRSS %7s  RssAnon %7s  RssFile %7s  VmHWM %7s  (kB; pid %s, file %s bytes)\n' "$label" \
    "$(status_kb "$pid" VmRSS)" "$(status_kb "$pid" RssAnon)" "$(status_kb "$pid" RssFile)" \
    "$(status_kb "$pid" VmHWM)" "$pid" "$(stat -c %s "$exe")"
  xdotool windowfocus "$win" 2>/dev/null
  xdotool key Escape
  for i in $(seq 1 50); do kill -0 "$runner" 2>/dev/null || break; sleep 0.2; done
  if kill -0 "$runner" 2>/dev/null; then
    echo "measure-memory: $label did not end on Escape; restarting Wine" >&2
    "$env_sh" start || return 1
    eval "$("$env_sh" env)"
  fi
  wait "$runner" 2>/dev/null
  return 0
}

status=0
measure min_window.exe '^Minimal window$' "$work/min_window.exe" || status=1
for exe in "$@"; do
  case $(basename "$exe") in
    *_sim*) measure "$exe (world $world)" '^Configuration de la connexion$' "$exe" WIZCONNECT_WORLD="$world" ;;
    *) measure "$exe" '^Configuration de la connexion$' "$exe" ;;
  esac || status=1
done
exit $status
