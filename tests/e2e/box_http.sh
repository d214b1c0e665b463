#!/usr/bin/env bash
# The box status reader on the real PC under Wine against the box's stand-in
# web server, a native program on 127.0.0.1: the status page with the web up
# and down, an answer held back beyond the reader's 5 s bound, an error page,
# and a port where nothing listens (tests/win/win_box_server_test.cpp, which
# this run feeds with addresses).
. "$(dirname "$0")/lib/e2e.sh"
out=$(e2e_out box_http)
py=/usr/bin/python3
[ -x "$py" ] || py=python3

start_boxserver "$out/answer"
urls="answer=http://127.0.0.1:$BOX_PORT/quickstatus.htm"
start_boxserver "$out/noweb" --internet down
urls="$urls;noweb=http://127.0.0.1:$BOX_PORT/quickstatus.htm"
start_boxserver "$out/slow" --delay-ms 7000
urls="$urls;slow=http://127.0.0.1:$BOX_PORT/quickstatus.htm"
start_boxserver "$out/error" --status 500
urls="$urls;error=http://127.0.0.1:$BOX_PORT/quickstatus.htm"
# A port of 127.0.0.1 where nothing listens: bound, then released.
closed=$("$py" -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()') ||
    fail "no free port"
urls="$urls;closed=http://127.0.0.1:$closed/quickstatus.htm"

WIZ_BOX_URLS="$urls" "$E2E_ENV" run "$WIZ_BIN_DIR/win_tests.exe" --gtest_filter='BoxReaderOnRealPc.*' \
    </dev/null >"$out/win_tests.txt" 2>&1 || fail "the reader against the box server: $(cat "$out/win_tests.txt")"
grep -q '^\[  PASSED  \] 1 test' "$out/win_tests.txt" && ! grep -q 'SKIPPED' "$out/win_tests.txt" ||
    fail "the test did not run: $(cat "$out/win_tests.txt")"
for name in answer noweb slow error; do
    [ "$(cat "$out/$name.log")" = "GET /quickstatus.htm" ] || fail "the $name server saw: $(cat "$out/$name.log")"
done
sed -n 's/^\[ timing \] /box server read under Wine: /p' "$out/win_tests.txt"
