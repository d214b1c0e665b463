#!/usr/bin/env bash
# make demo: the wizard (wizconnect_sim.exe) under Wine on the built-in simulated PC (real
# windows, real time, nothing on this machine is touched).
#   With a display (DISPLAY set and WIZ_DEMO_HEADLESS not 1) the wizard opens
#   on it and you click through.
#   Without one it runs on a private Xvfb: the automatic user walks the road,
#   every page shown is saved, and the pictures land in out/demo as PNG.
# WIZCONNECT_WORLD may name another world file (default: the built-in one).
#
# scripts/demo.sh boxchooser (make demo-boxchooser): the launcher boxchooser.exe
#   in out/boxchooser/, its INI file naming wizconnect_sim.exe beside it. With a
#   display you click its kit zone (the wizard starts) or its quit zone;
#   without one its window is saved as out/boxchooser/boxchooser.png and the
#   quit zone is pressed.
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
env_sh=$here/scripts/wine-env.sh
exe=${WIZ_DEMO_EXE:-$here/build/mingw64/bin/wizconnect_sim.exe}
out=$here/out/demo
export WIZ_WINE_DIR=${WIZ_WINE_DIR:-$here/build/wine/demo}
export WIZCONNECT_WORLD=${WIZCONNECT_WORLD:-default}
# Bounds of a headless run, in seconds: the whole run, and a page that stays.
limit=${WIZ_DEMO_SECONDS:-240}
idle_limit=${WIZ_DEMO_IDLE_SECONDS:-60}

[ -f "$exe" ] || { echo "demo: $exe is missing (make build-mingw64)" >&2; exit 1; }
what=${1:-wizard}
case $what in wizard | boxchooser) ;; *) echo "usage: $0 [boxchooser]" >&2; exit 2 ;; esac

headless=1
if [ -n "${DISPLAY:-}" ] && [ "${WIZ_DEMO_HEADLESS:-}" != 1 ]; then
  if xdpyinfo >/dev/null 2>&1; then
    headless=0
    export WIZ_USE_DISPLAY=1
  else
    echo "demo: the display $DISPLAY does not answer; running headless"
  fi
fi

trap '"$env_sh" stop >/dev/null 2>&1' EXIT
trap 'exit 130' INT TERM
"$env_sh" start || { echo "demo: the Wine environment did not start" >&2; exit 1; }

if [ "$what" = boxchooser ]; then
  bin=$(dirname "$exe")
  out=$here/out/boxchooser
  for f in boxchooser.exe uidrive.exe; do
    [ -f "$bin/$f" ] || { echo "demo: $bin/$f is missing (make build-mingw64)" >&2; exit 1; }
  done
  rm -rf "$out" && mkdir -p "$out"
  cp "$bin/boxchooser.exe" "$exe" "$out/"
  printf '[NetGear]\r\nInstall=%s\r\nParam=\r\n' "$(basename "$exe")" >"$out/boxchooser.ini"
  export BOXCHOOSER_TRACE="Z:${out//\//\\}\\trace.txt"
  if [ $headless = 0 ]; then
    echo "demo: boxchooser opens on $DISPLAY; its kit zone starts the wizard on the simulated PC, the grey one quits."
    "$env_sh" run "$out/boxchooser.exe"
    exit $?
  fi
  eval "$("$env_sh" env)"
  "$env_sh" run "$out/boxchooser.exe" </dev/null >"$out/wine.log" 2>&1 &
  pid=$!
  "$env_sh" run "$bin/uidrive.exe" timeout:30 "wait:Pellbox Sélecteur" >/dev/null || { echo "demo: no launcher window" >&2; exit 1; }
  sleep 1  # painted
  win=$(xdotool search --name '^Pellbox Sélecteur$' | head -1)
  where=$(xdotool getwindowgeometry "$win" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/+\1+\2/p')
  # The window's outline: the screen outside it becomes transparent.
  import -window root -crop "653x484$where" +repage -transparent black "$out/boxchooser.png"
  "$env_sh" run "$bin/uidrive.exe" timeout:30 "click:Quitter" "gone:Pellbox Sélecteur" >/dev/null
  wait "$pid"
  [ -s "$out/boxchooser.png" ] || { echo "demo: no picture of the launcher" >&2; exit 1; }
  echo "demo: the launcher's window: $out/boxchooser.png"
  exit 0
fi

if [ $headless = 0 ]; then
  echo "demo: the wizard opens on $DISPLAY, on the simulated PC (world: $WIZCONNECT_WORLD)."
  echo "demo: click through it; \"Annuler\" then \"Oui\" ends it."
  "$env_sh" run "$exe"
  exit $?
fi

# Headless: the program saves a picture of every page it shows.
rm -rf "$out"
mkdir -p "$out/bmp"
winpath() { printf 'Z:%s' "${1//\//\\}"; }
export WIZCONNECT_SCREENSHOTS=$(winpath "$out/bmp")
export WIZCONNECT_AUTOPILOT=1
export WIZCONNECT_TRANSCRIPT=$(winpath "$out/transcript.txt")
eval "$("$env_sh" env)"

echo "demo: running wizconnect_sim.exe headless on the simulated PC (at most $limit s)..."
start=$(date +%s)
"$env_sh" run "$exe" </dev/null >"$out/wine.log" 2>&1 &
pid=$!

finished() { ! kill -0 "$pid" 2>/dev/null; }
wait_end() {  # seconds
  local i
  for i in $(seq 1 $(($1 * 5))); do finished && return 0; sleep 0.2; done
  return 1
}
# Waits for the end of the run, at most $limit seconds, and at most
# $idle_limit seconds without a new page.
wait_run() {
  local shots=0 now last_change=$(date +%s) n
  while ! finished; do
    now=$(date +%s)
    n=$(ls "$out/bmp" 2>/dev/null | wc -l)
    if [ "$n" != "$shots" ]; then shots=$n; last_change=$now; fi
    [ $((now - start)) -ge "$limit" ] && { echo "demo: the run is still going after $limit s"; return 1; }
    [ $((now - last_change)) -ge "$idle_limit" ] && { echo "demo: no new page for $idle_limit s"; return 1; }
    sleep 0.5
  done
}

if ! wait_run; then
  echo "demo: ending the run (Annuler, then Oui)"
  win=$(xdotool search --name '^Configuration de la connexion$' 2>/dev/null | head -1)
  if [ -n "$win" ]; then
    xdotool windowfocus "$win" 2>/dev/null
    xdotool key Escape; sleep 1; xdotool key Return
  fi
  if ! wait_end 10; then
    echo "demo: the program did not end; stopping Wine"
    "$env_sh" stop
  fi
fi
wait "$pid" 2>/dev/null
echo "demo: the run took $(( $(date +%s) - start )) s"

count=0
for bmp in "$out"/bmp/*.bmp; do
  [ -e "$bmp" ] || continue
  # The window's outline: the mask colour becomes transparent.
  convert "$bmp" -transparent '#FF00FF' "$out/$(basename "${bmp%.bmp}").png" && count=$((count + 1))
done
rm -rf "$out/bmp"
if [ $count -eq 0 ]; then
  echo "demo: no page was saved; see $out/wine.log" >&2
  exit 1
fi
echo "demo: $count page pictures in $out:"
ls -1 "$out"/*.png | sed 's/^/  /'
[ -s "$out/transcript.txt" ] && echo "demo: what the automatic user saw and did: $out/transcript.txt"
exit 0
