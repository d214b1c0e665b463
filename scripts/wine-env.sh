#!/usr/bin/env bash
# The project's Wine environment, shared by the tests and the demo.
#   wine-env.sh prepare   create the template prefix once (no display needed)
#   wine-env.sh start     fresh prefix from the template, own Xvfb (unless DISPLAY
#                         is set and usable), persistent wineserver
#   wine-env.sh stop      stop the wineserver and the Xvfb started by `start`
#   wine-env.sh run PROG [ARGS...]   run a Windows program in that environment
#   wine-env.sh env       print the variables (for `eval`)
# The template prefix lives in $WIZ_WINE_TEMPLATE (default build/wine/template);
# a started environment in $WIZ_WINE_DIR (default build/wine/test), so the demo
# and the tests can each have their own.
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
dir=${WIZ_WINE_DIR:-$here/build/wine/test}
tpl=${WIZ_WINE_TEMPLATE:-$here/build/wine/template}
state=$dir/state.env
loader=/usr/lib/wine/wine64
[ -x "$loader" ] || loader=$(command -v wine64 || command -v wine)

base_env() {
  export WINEARCH=win64
  export WINEDEBUG=${WINEDEBUG:--all,err+module}
  export HOME=$(dirname "$tpl")/home
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  mkdir -p "$HOME"
}

prepare() {
  base_env
  [ -f "$tpl/.ready" ] && return 0
  rm -rf "$tpl"; mkdir -p "$tpl"
  export WINEPREFIX=$tpl
  ( unset DISPLAY; "$loader" wineboot --init ) >"$tpl.log" 2>&1 || true
  "$loader" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >>"$tpl.log" 2>&1
  "$loader" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >>"$tpl.log" 2>&1
  wineserver -w 2>/dev/null || true
  if [ -f "$tpl/system.reg" ]; then touch "$tpl/.ready"; else echo "wine-env: prefix creation failed, see $tpl.log" >&2; return 1; fi
}

free_display() {
  local n
  for n in $(seq 91 140); do
    if [ ! -e /tmp/.X11-unix/X$n ] && [ ! -e /tmp/.X$n-lock ]; then echo $n; return 0; fi
  done
  return 1
}

start() {
  prepare || return 1
  stop >/dev/null 2>&1
  base_env
  local prefix=$dir/prefix
  rm -rf "$prefix"; cp -a "$tpl" "$prefix"
  local disp="" xpid=""
  if [ "${WIZ_USE_DISPLAY:-}" = 1 ] && [ -n "${DISPLAY:-}" ]; then
    disp=$DISPLAY
  else
    local n; n=$(free_display) || { echo "wine-env: no free display" >&2; return 1; }
    Xvfb :$n -nolisten tcp -screen 0 1024x768x24 >/dev/null 2>&1 &
    xpid=$!
    local i
    for i in $(seq 1 100); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.05; done
    disp=:$n
  fi
  cat >"$state" <<EOS
export WINEPREFIX=$prefix
export DISPLAY=$disp
WIZ_XVFB_PID=$xpid
EOS
  # shellcheck disable=SC1090
  . "$state"
  wineserver -p </dev/null >/dev/null 2>&1
  # The first command of the server session runs with the display.
  "$loader" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
}

stop() {
  [ -f "$state" ] || return 0
  base_env
  # shellcheck disable=SC1090
  . "$state"
  wineserver -k </dev/null >/dev/null 2>&1 || true
  [ -n "${WIZ_XVFB_PID:-}" ] && kill "$WIZ_XVFB_PID" 2>/dev/null
  rm -f "$state"
}

run() {
  base_env
  if [ ! -f "$state" ]; then echo "wine-env: not started (run: $0 start)" >&2; return 125; fi
  # shellcheck disable=SC1090
  . "$state"
  "$loader" "$@"
}

cmd=${1:-}; shift || true
mkdir -p "$dir" "$(dirname "$tpl")"
case "$cmd" in
  prepare) prepare ;;
  start) start ;;
  stop) stop ;;
  run) run "$@" ;;
  env) base_env; [ -f "$state" ] && cat "$state"; echo "export HOME=$HOME WINEDEBUG=$WINEDEBUG WINEARCH=win64" ;;
  *) echo "usage: $0 prepare|start|stop|run PROG [ARGS]|env" >&2; exit 2 ;;
esac
