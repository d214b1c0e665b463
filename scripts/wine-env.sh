#!/usr/bin/env bash
# The project's Wine environment, shared by the tests and the demo.
#   wine-env.sh prepare   create the template prefix once (no display needed)
#   wine-env.sh start     fresh prefix from the template, own Xvfb (or, with
#                         WIZ_USE_DISPLAY=1, the caller's DISPLAY), persistent
#                         wineserver
#   wine-env.sh stop      stop the wineserver and the Xvfb started by `start`
#   wine-env.sh run PROG [ARGS...]   run a Windows program in that environment
#   wine-env.sh env       print the variables (for `eval`)
# The template prefix lives in $WIZ_WINE_TEMPLATE (default build/wine/template);
# a started environment in $WIZ_WINE_DIR (default build/wine/test), so the demo
# and the tests can each have their own. `start` writes the environment's
# display, prefix and Xvfb into $WIZ_WINE_DIR/state.env; `run`, `env` and `stop`
# read it back, so every command of one environment uses the same display.
# Several environments (other build trees, other clones) may run at once: each
# has its own prefix and wineserver, and its own Xvfb on the first display
# number from $WIZ_XVFB_BASE (default 91) that no other X server holds.
# With WIZ_NETNS=NAME, `start` runs the wineserver (and so Wine's network
# driver, which answers the IP helper, ICMP and WMI) inside the network
# namespace NAME, and `run` runs the programs there too (needs root; the
# namespace must exist; an X server of the host is reached through its
# socket in /tmp/.X11-unix).
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
dir=${WIZ_WINE_DIR:-$here/build/wine/test}
tpl=${WIZ_WINE_TEMPLATE:-$here/build/wine/template}
state=$dir/state.env
netns_wanted=${WIZ_NETNS:-}  # for `start`: a state read meanwhile sets WIZ_NETNS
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
  # One creator at a time (a test run and a demo of the same tree may start together).
  create_template 9>"$tpl.lock"
}

create_template() {
  if command -v flock >/dev/null && ! flock -w 300 9; then
    echo "wine-env: another process has been creating $tpl for 300 s" >&2
    return 1
  fi
  [ -f "$tpl/.ready" ] && return 0
  rm -rf "$tpl"; mkdir -p "$tpl"
  export WINEPREFIX=$tpl
  ( unset DISPLAY; "$loader" wineboot --init ) >"$tpl.log" 2>&1 || true
  "$loader" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >>"$tpl.log" 2>&1
  "$loader" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >>"$tpl.log" 2>&1
  wineserver -w 2>/dev/null || true
  if [ -f "$tpl/system.reg" ]; then touch "$tpl/.ready"; else echo "wine-env: prefix creation failed, see $tpl.log" >&2; return 1; fi
}

# The pid written in an X server's lock file, or nothing.
lock_pid() { tr -dc '0-9' <"/tmp/.X$1-lock" 2>/dev/null; }

# Starts Xvfb on the first free display number from $WIZ_XVFB_BASE and waits,
# at most $WIZ_XVFB_SECONDS seconds, until it answers. A number taken by
# another server between the look and the start (a parallel run) makes this
# Xvfb end at once: the next number is tried. Sets xvfb_display and xvfb_pid.
start_xvfb() {
  local base=${WIZ_XVFB_BASE:-91} limit=${WIZ_XVFB_SECONDS:-20} log=$dir/xvfb.log
  local n pid deadline
  for n in $(seq "$base" $((base + 99))); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -nolisten tcp -screen 0 1024x768x24 </dev/null >"$log" 2>&1 &
    pid=$!
    deadline=$((SECONDS + limit))
    while :; do
      if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid" 2>/dev/null
        # Another server holds the number now: try the next one.
        if [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; then continue 2; fi
        echo "wine-env: Xvfb :$n ended at start:" >&2
        tail -n 5 "$log" >&2
        return 1
      fi
      if [ -S "/tmp/.X11-unix/X$n" ] && [ "$(lock_pid "$n")" = "$pid" ] &&
         { ! command -v xdpyinfo >/dev/null || xdpyinfo -display ":$n" >/dev/null 2>&1; }; then
        xvfb_display=$n xvfb_pid=$pid
        return 0
      fi
      if [ "$SECONDS" -ge "$deadline" ]; then
        kill "$pid" 2>/dev/null
        echo "wine-env: Xvfb :$n did not answer within $limit s (see $log)" >&2
        return 1
      fi
      sleep 0.1
    done
  done
  echo "wine-env: no free X display from :$base to :$((base + 99))" >&2
  return 1
}

# Ends our Xvfb (the pid must still be the Xvfb of that display) and waits, at
# most 5 s, until its display number is free again.
stop_xvfb() {  # pid display
  local pid=$1 n=$2 i
  [ -n "$pid" ] && [ -n "$n" ] || return 0
  [ "$(lock_pid "$n")" = "$pid" ] || return 0
  kill "$pid" 2>/dev/null
  for i in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
  kill -9 "$pid" 2>/dev/null
  rm -f "/tmp/.X$n-lock" "/tmp/.X11-unix/X$n"
}

start() {
  prepare || return 1
  stop >/dev/null 2>&1
  base_env
  local prefix=$dir/prefix
  rm -rf "$prefix"; cp -a "$tpl" "$prefix"
  local disp="" xvfb_pid="" xvfb_display=""
  if [ "${WIZ_USE_DISPLAY:-}" = 1 ] && [ -n "${DISPLAY:-}" ]; then
    disp=$DISPLAY
  else
    start_xvfb || return 1
    disp=:$xvfb_display
  fi
  cat >"$state" <<EOS
export WINEPREFIX=$prefix
export DISPLAY=$disp
WIZ_XVFB_PID=$xvfb_pid
WIZ_XVFB_DISPLAY=$xvfb_display
WIZ_NETNS=$netns_wanted
EOS
  # shellcheck disable=SC1090
  . "$state"
  in_netns wineserver -p </dev/null >/dev/null 2>&1
  # The first command of the server session runs with the display.
  if ! in_netns "$loader" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >"$dir/wine-start.log" 2>&1; then
    echo "wine-env: Wine did not start in $prefix on $disp (see $dir/wine-start.log)" >&2
    stop
    return 1
  fi
  echo "wine-env: started on $disp, prefix $prefix"
}

stop() {
  [ -f "$state" ] || return 0
  base_env
  # shellcheck disable=SC1090
  . "$state"
  # (a namespace gone already: the server is reached through its socket all the same)
  in_netns wineserver -k </dev/null >/dev/null 2>&1 || wineserver -k </dev/null >/dev/null 2>&1 || true
  stop_xvfb "${WIZ_XVFB_PID:-}" "${WIZ_XVFB_DISPLAY:-}"
  rm -f "$state"
}

run() {
  base_env
  if [ ! -f "$state" ]; then echo "wine-env: not started (run: $0 start)" >&2; return 125; fi
  # shellcheck disable=SC1090
  . "$state"
  in_netns "$loader" "$@"
}

# A command in the environment's network namespace, if it has one.
in_netns() {
  if [ -n "${WIZ_NETNS:-}" ]; then ip netns exec "$WIZ_NETNS" "$@"; else "$@"; fi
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
