#!/usr/bin/env bash
# The libFuzzer targets of the input readers (tests/fuzz), built by the fuzz
# preset (clang, AddressSanitizer, UBSan).
#
#   scripts/fuzz.sh [TARGET]...            fuzz each target FUZZ_SECONDS (default 180),
#                                          or until FUZZ_RUNS executions when set, if sooner
#   scripts/fuzz.sh --regress [TARGET]...  run each target once over its corpus (make test)
#
# Seeds: tests/fuzz/corpus/<target>; dictionary: tests/fuzz/dict/<target>.dict.
# New corpus entries go to out/fuzz/corpus/<target>, findings to
# out/fuzz/findings/<target>/ (never into the repository); one summary line
# per target: executions, executions per second, findings. One target at a
# time, one job each. The exit status is 1 when a target found something or
# failed.
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"

regress=0
if [ "${1:-}" = "--regress" ]; then
  regress=1
  shift
fi
seconds=${FUZZ_SECONDS:-180}
runs=${FUZZ_RUNS:-}
jobs=${JOBS:-$(nproc)}

# Each target with its longest input: the reader's documented bound where it
# has one (box_impl/tdm_box_tools.h kMaxPageBytes, netconfig_impl/machine_key.h
# kMaxValueText, box_impl/telnet_answer.h kMaxTelnetAnswer, past which the
# answer is dropped), otherwise the size its inputs have in use, with room.
declare -A max_len=(
  [box_page]=262144        # kMaxPageBytes
  [seed_ini]=65536         # Data.ini, Led.ini beside the program
  [lang_override]=65536    # the override file beside the program
  [html_label]=16384       # a label's text
  [launcher_ini]=65536     # boxchooser.ini
  [ip_text]=2048           # kMaxValueText
  [tcpip_registry]=12288   # five values of at most kMaxValueText
  [telnet_banner]=16384    # four times kMaxTelnetAnswer
  [wlan_profile]=4096      # a network's name and key, with room
  [wlan_codes]=4096        # a run of codes
  [wps_credentials]=4096   # a network's name and key, with room
  [base64]=8192            # an enciphered setting, with room
  [settings_cipher]=8192
  [world]=65536            # a world file
  [script]=65536           # a user script
  [sim_xml]=65536          # a profile document
)

if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for f in tests/fuzz/*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi
for t in "${targets[@]}"; do
  if [ -z "${max_len[$t]:-}" ]; then
    echo "fuzz: unknown target $t" >&2
    exit 2
  fi
done

if [ ! -f build/fuzz/build.ninja ]; then
  cmake --preset fuzz >/dev/null || exit 1
fi
cmake --build build/fuzz -j "$jobs" --target fuzz_targets >/dev/null || {
  cmake --build build/fuzz -j 1 --target fuzz_targets
  exit 1
}

# A world lives in a temporary folder of its own: kept under out/ for the run.
export TMPDIR="$here/out/fuzz/tmp"
mkdir -p "$TMPDIR"
failed=""
for t in "${targets[@]}"; do
  bin="build/fuzz/bin/fuzz_$t"
  seeds="tests/fuzz/corpus/$t"
  dict=()
  [ -f "tests/fuzz/dict/$t.dict" ] && dict=("-dict=tests/fuzz/dict/$t.dict")
  if [ "$regress" = 1 ]; then
    log=$(mktemp)
    if "$bin" -runs=0 -max_len="${max_len[$t]}" -timeout=10 "$seeds" >"$log" 2>&1; then
      printf 'fuzz regress %-16s %3d inputs ok\n' "$t" "$(ls "$seeds" | wc -l)"
    else
      cat "$log"
      echo "fuzz regress $t: FAILED"
      failed="$failed $t"
    fi
    rm -f "$log"
    continue
  fi
  corpus="out/fuzz/corpus/$t"
  findings="out/fuzz/findings/$t"
  mkdir -p "$corpus" "$findings"
  before=$(ls "$findings" | wc -l)
  bound=(-max_total_time="$seconds")
  [ -n "$runs" ] && bound+=(-runs="$runs")
  log="out/fuzz/$t.log"
  "$bin" "${bound[@]}" -max_len="${max_len[$t]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/" "${dict[@]}" "$corpus" "$seeds" >"$log" 2>&1
  status=$?
  units=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  found=$(($(ls "$findings" | wc -l) - before))
  printf 'fuzz %-16s %10s executions %8s exec/s %3d findings (max_len %s)\n' \
    "$t" "${units:-?}" "${rate:-?}" "$found" "${max_len[$t]}"
  if [ "$status" -ne 0 ] || [ "$found" -gt 0 ]; then
    grep -m3 -E 'broken rule|ERROR|SUMMARY' "$log"
    echo "  log: $log; findings: $findings/"
    failed="$failed $t"
  fi
done
if [ -n "$failed" ]; then
  echo "fuzz: failed:$failed"
  exit 1
fi
