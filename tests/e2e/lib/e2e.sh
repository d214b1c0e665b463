# Helpers of the end-to-end scripts (sourced). They run under CTest with
# WIZ_BIN_DIR, WIZ_SOURCE_DIR, WIZ_OUT_DIR and a started Wine environment.
# Every wait is bounded.
set -uo pipefail

: "${WIZ_BIN_DIR:?}" "${WIZ_SOURCE_DIR:?}" "${WIZ_OUT_DIR:?}"
E2E_ENV="$WIZ_SOURCE_DIR/scripts/wine-env.sh"
eval "$("$E2E_ENV" env)"  # DISPLAY of the environment, for xdotool and import
E2E_PIDS=()

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Ends the programs a test started and left running (the Wine process under
# each wrapper, then the wrapper).
e2e_cleanup() {
    local p
    for p in "${E2E_PIDS[@]}"; do
        kill -0 "$p" 2>/dev/null || continue
        kill $(ps -o pid= --ppid "$p") "$p" 2>/dev/null
    done
}
trap e2e_cleanup EXIT

# A fresh output folder of the test under WIZ_OUT_DIR.
e2e_out() {
    local d="$WIZ_OUT_DIR/$1"
    rm -rf "$d" && mkdir -p "$d" && echo "$d"
}

# The Windows name of a folder of this machine (Wine's drive Z:).
winpath() { printf 'Z:%s' "${1//\//\\}"; }

# Starts the wizard in the background with the given arguments; its process
# id is in E2E_PID. Environment variables given before the call
# (WIZCONNECT_WORLD ...) reach it. With WIZCONNECT_WORLD the build on the
# simulated PC runs (wizconnect_sim.exe), else the product (wizconnect.exe).
start_wizconnect() {
    local exe="$WIZ_BIN_DIR/wizconnect.exe"
    [ -n "${WIZCONNECT_WORLD:-}" ] && exe="$WIZ_BIN_DIR/wizconnect_sim.exe"
    "$E2E_ENV" run "$exe" "$@" </dev/null >/dev/null 2>&1 &
    E2E_PID=$!
    E2E_PIDS+=("$E2E_PID")
}

# Prints the id of the first window whose title matches the pattern, waiting
# at most $2 seconds; fails (status 1) when none appears.
wait_window() {
    local i id
    for i in $(seq 1 $(($2 * 10))); do
        id=$(xdotool search --name "$1" 2>/dev/null | head -1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# Starts the box's stand-in web server (tools/boxserver, a native program) on
# 127.0.0.1 with the given options; its output goes to $1.out and the requests
# it receives to $1.log. Its port is in BOX_PORT; it ends with the test.
start_boxserver() {
    local base=$1 i
    shift
    [ -x "$WIZ_BIN_DIR/boxserver" ] || fail "no box server in $WIZ_BIN_DIR"
    : >"$base.out"
    "$WIZ_BIN_DIR/boxserver" --max-seconds 300 --requests-log "$base.log" "$@" >"$base.out" 2>&1 &
    E2E_PIDS+=($!)
    BOX_PORT=
    for i in $(seq 1 50); do
        BOX_PORT=$(sed -n 's/^listening 127\.0\.0\.1:\([0-9][0-9]*\)$/\1/p' "$base.out")
        [ -n "$BOX_PORT" ] && return 0
        sleep 0.1
    done
    fail "the box server did not start: $(cat "$base.out")"
}

wait_file() {
    local i
    for i in $(seq 1 $(($2 * 10))); do
        [ -s "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

# Waits at most $2 seconds for the process $1 to end; its exit status is then
# in E2E_STATUS.
wait_exit() {
    local i
    for i in $(seq 1 $(($2 * 10))); do
        if ! kill -0 "$1" 2>/dev/null; then
            wait "$1"
            E2E_STATUS=$?
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# The number of distinct colours of a picture.
colours() { convert "$1" -format %k info:; }

# The colour of the pixel (x, y) of a picture, as ImageMagick names it.
pixel() { convert "$1" -format "%[pixel:p{$2,$3}]" info:; }
