#!/usr/bin/env bash
# The page gallery: every one of the 22 pages is reached under Wine and saved;
# each picture is painted (not blank), carries its white title over the skin's
# band, differs from the others, and the list names every page with its
# title. The committed gallery (docs/pages) has the same pages.
. "$(dirname "$0")/lib/e2e.sh"
out=$(e2e_out gallery)

WIZ_GALLERY_EXE=$WIZ_BIN_DIR/wizconnect_sim.exe "$WIZ_SOURCE_DIR/scripts/gallery.sh" "$out/pages" >"$out/log" 2>&1 ||
    { cat "$out/log"; fail "the gallery run failed"; }
pages=$(grep -o '"Page_[A-Za-z0-9_]*"' "$WIZ_SOURCE_DIR/src/pages/page_table.cpp" | tr -d '"' | sort -u)
[ "$(echo "$pages" | wc -l)" = 22 ] || fail "the page table does not list 22 pages"
made=$(cd "$out/pages" && ls *.png | sed 's/\.png$//' | sort)
[ "$made" = "$pages" ] || fail "pictures made: $(echo $made)"
committed=$(cd "$WIZ_SOURCE_DIR/docs/pages" && ls *.png 2>/dev/null | sed 's/\.png$//' | sort)
[ "$committed" = "$pages" ] || fail "docs/pages does not hold every page (make gallery)"

for p in $pages; do
    png=$out/pages/$p.png
    n=$(colours "$png")
    [ "$n" -ge 64 ] || fail "$p looks blank ($n colours)"
    white=$(convert "$png" -crop 449x20+40+120 +repage -fuzz 10% -fill black +opaque white -format '%[fx:mean]' info:)
    awk -v w="$white" 'BEGIN { exit !(w > 0.02 && w < 0.5) }' || fail "$p has no title over the band (white $white)"
    grep -Eq "^\| [0-9]+ \| \[$p\]\($p\.png\) \| [^ |]" "$out/pages/README.md" || fail "$p is not listed with a title"
done
# The adapter list comes from a real road: the set-up found two cables in.
grep -q '^| [0-9]* | \[Page_Eth_DeviceSelector\](Page_Eth_DeviceSelector.png) | .* | road on `ethernet-two-cables.json` |$' \
    "$out/pages/README.md" || fail "the adapter page is not reached by a road"
# The push-button road's pages come from real roads too; a forced page says why.
for road in "Page_WiFi_WPS_Process wps-xp-push-button.json" "Page_WiFi_Warning_Secu wps-seven.json" \
    "Page_WiFi_Svc_Error wps-service-stopped.json"; do
    set -- $road
    grep -q "^| [0-9]* | \[$1\]($1.png) | .* | road on \`$2\` |\$" "$out/pages/README.md" ||
        fail "$1 is not reached by the road on $2"
done
grep -q '^| [0-9]* | \[Page_WiFi_WPS_Info\](Page_WiFi_WPS_Info.png) | .* | forced switch: no switch of the program leads here |$' \
    "$out/pages/README.md" || fail "the WPS information page does not say why no road reaches it"
! grep -q 'no road of the example worlds above reaches it' "$out/pages/README.md" ||
    fail "a page that some road should reach was forced"
distinct=$(for p in $pages; do identify -format '%#\n' "$out/pages/$p.png"; done | sort -u | wc -l)
[ "$distinct" = 22 ] || fail "only $distinct different pictures for 22 pages"
echo "gallery: 22 pages painted, titled and different; pictures in $out/pages"
