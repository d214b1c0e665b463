#!/usr/bin/env bash
# The page gallery: the wizard (wizconnect_sim.exe) under Wine walks the roads
# of several example worlds with the automatic user, then reaches the pages no
# road reaches yet through forced switches (examples/scripts/every-page.txt),
# and saves a picture of each page as a user first sees it; the pictures land
# as PNG in the output folder (default docs/pages) with a README.md listing the
# pages, their titles and how each was reached.
#   scripts/gallery.sh [OUT_DIR]
# With WIZ_WINE_DIR naming a started Wine environment (the tests' one) the run
# uses it; otherwise the script starts and stops its own.
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
env_sh=$here/scripts/wine-env.sh
exe=${WIZ_GALLERY_EXE:-$here/build/mingw64/bin/wizconnect_sim.exe}
dest=${1:-$here/docs/pages}
limit=${WIZ_GALLERY_SECONDS:-180}

[ -f "$exe" ] || { echo "gallery: $exe is missing (make build-mingw64)" >&2; exit 1; }
work=$(mktemp -d)
own_env=0
trap 'rm -rf "$work"; [ $own_env = 1 ] && "$env_sh" stop >/dev/null 2>&1' EXIT
if [ -z "${WIZ_WINE_DIR:-}" ] || [ ! -f "$WIZ_WINE_DIR/state.env" ]; then
    export WIZ_WINE_DIR=$here/build/wine/gallery
    own_env=1
    "$env_sh" start || { echo "gallery: the Wine environment did not start" >&2; exit 1; }
fi

winpath() { printf 'Z:%s' "${1//\//\\}"; }
# The runs, in order: each a world (examples/worlds/, or "default") and a
# script (examples/scripts/, or "-" for the automatic user alone). Real roads
# first; the last run reaches through forced switches only the pages that no
# road reaches yet. A page's picture is its first showing.
runs=(
    "two-adapters-two-boxes.json -"
    "wrong-key.json to-ethernet.txt"
    "ethernet-two-cables.json take-the-cable.txt"
    "wrong-key-no-ethernet.json -"
    "no-box-network.json -"
    "no-wifi-adapter-no-ethernet.json -"
    "wps-xp-push-button.json -"
    "wps-seven.json -"
    "wps-service-stopped.json -"
    "default every-page.txt"
)
export WIZCONNECT_AUTOPILOT=1
r=0
for run in "${runs[@]}"; do
    r=$((r + 1))
    set -- $run
    world=$1 run_script=$2
    dir=$work/run$r
    mkdir -p "$dir/bmp"
    if [ "$world" = default ]; then export WIZCONNECT_WORLD=default
    else export WIZCONNECT_WORLD=$(winpath "$here/examples/worlds/$world"); fi
    if [ "$run_script" = - ]; then unset WIZCONNECT_SCRIPT
    else export WIZCONNECT_SCRIPT=$(winpath "$here/examples/scripts/$run_script"); fi
    export WIZCONNECT_SCREENSHOTS=$(winpath "$dir/bmp")
    export WIZCONNECT_TRANSCRIPT=$(winpath "$dir/transcript.txt")
    echo "$world $run_script" >"$dir/run"
    "$env_sh" run "$exe" </dev/null >"$dir/wine.log" 2>&1 &
    pid=$!
    for i in $(seq 1 $((limit * 5))); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
    if kill -0 "$pid" 2>/dev/null; then
        kill $(ps -o pid= --ppid "$pid") "$pid" 2>/dev/null
        echo "gallery: the run on $world did not end within $limit s" >&2
        cat "$dir/transcript.txt" >&2 2>/dev/null
        exit 1
    fi
    wait "$pid"
    status=$?
    [ "$status" = 0 ] || { echo "gallery: wizconnect_sim.exe on $world ended with status $status" >&2; cat "$dir/wine.log" >&2; exit 1; }
done

# The first picture of each page, in the order shown; the mask colour
# (outside the window's shape) becomes transparent. No time stamps in the
# files, so an unchanged page gives an unchanged picture.
# Why no road reaches a page.
no_road() {
    case $1 in
        Page_1P) echo "start-up reads the offer \"1P\" as \"2P\", so no switch leads here" ;;
        Page_WiFi_WPS_WiFiOn | Page_WiFi_WPS_Info | Page_WiFi_Warning_1 | Page_WiFi_Warning_2)
            echo "no switch of the program leads here" ;;
        *) echo "no road of the example worlds above reaches it" ;;
    esac
}
rm -rf "$dest" && mkdir -p "$dest"
{
    echo "# The pages of wizconnect.exe"
    echo
    echo "Made by \`make gallery\` (scripts/gallery.sh): wizconnect.exe under Wine on simulated PCs. Each page"
    echo "is shown as a user reaches it, on a road of an example world (examples/worlds/) with the automatic"
    echo "user: its buttons, lists and details are those of that road. Pages that no road reaches yet come"
    echo "through a forced switch on the built-in world (examples/scripts/every-page.txt); their buttons are"
    echo "those a route to the page would show, and the list says why no road leads there."
    echo
    echo "| # | Page | Title | Reached |"
    echo "|---|---|---|---|"
} >"$dest/README.md"
n=0
for dir in $(ls -d "$work"/run* | sort -V); do
    set -- $(cat "$dir/run")
    for bmp in "$dir"/bmp/*-Page_*.bmp; do
        [ -e "$bmp" ] || continue
        page=$(basename "$bmp" .bmp); page=${page#*-}
        [ -e "$dest/$page.png" ] && continue
        if [ "$2" = every-page.txt ]; then how="forced switch: $(no_road "$page")"; else how="road on \`$1\`"; fi
        convert "$bmp" -transparent '#FF00FF' -strip -define png:exclude-chunks=date,time "$dest/$page.png" ||
            { echo "gallery: cannot convert $bmp" >&2; exit 1; }
        title=$(grep -m1 -o " page $page title=\"[^\"]*\"" "$dir/transcript.txt" | sed 's/.*title="\(.*\)"/\1/')
        n=$((n + 1))
        echo "| $n | [$page]($page.png) | $title | $how |" >>"$dest/README.md"
    done
done
[ "$n" -gt 0 ] || { echo "gallery: no page was saved" >&2; exit 1; }
echo "gallery: $n pages in $dest"
