#!/usr/bin/env bash
# Forced switches reach every page of the wizard: each of the 22 registered
# pages shows under its title, and "Quitter" on the last one ends the run. A
# page that does not exist is refused, and the run goes on.
set -euo pipefail
bin="$WIZ_BIN_DIR/wizsim"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; cat "$out/text"; exit 1; }

"$bin" --world default --script "$WIZ_SOURCE_DIR/examples/scripts/every-page.txt" >"$out/text" ||
    fail "exit status $?"
pages=$(grep -o '"Page_[A-Za-z0-9_]*"' "$WIZ_SOURCE_DIR/src/pages/page_table.cpp" | tr -d '"' | sort -u)
[ "$(echo "$pages" | wc -l)" = 22 ] || fail "the page table does not list 22 pages"
for p in $pages; do
    grep -Eq " page $p title=\"[^\"]+\" " "$out/text" || fail "$p was not shown with a title"
done
grep -q 'refused=' "$out/text" && fail "a switch was refused"
tail -n1 "$out/text" | grep -q ' end exit=0 ' || fail "the program did not end"

cat >"$out/script" <<'SCRIPT'
autopilot off
at second 2 do show Page_Nowhere
at second 3 do show page_end_ok
at second 4 do click BCancel
SCRIPT
"$bin" --world default --script "$out/script" >"$out/text" || fail "exit status $?"
grep -q 'user "show Page_Nowhere" by=script refused="no such page"' "$out/text" || fail "an unknown page was not refused"
grep -q ' page Page_End_OK title=.* buttons=\[Cancel\] cancel=Quitter' "$out/text" ||
    fail "the last page did not show as its route shows it"
tail -n1 "$out/text" | grep -q ' end exit=0 ' || fail "the program did not end"
echo "wizsim every page: $(echo "$pages" | wc -l) pages"
