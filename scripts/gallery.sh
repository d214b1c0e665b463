#!/usr/bin/env bash
# The page gallery: the wizard (wizconnect_sim.exe) under Wine on the built-in simulated PC
# walks every page through forced switches (examples/scripts/every-page.txt)
# and saves a picture of each; the pictures land as PNG in the output folder
# (default docs/pages) with a README.md listing the pages and their titles.
#   scripts/gallery.sh [OUT_DIR]
# With WIZ_WINE_DIR naming a started Wine environment (the tests' one) the run
# uses it; otherwise the script starts and stops its own.
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
env_sh=$here/scripts/wine-env.sh
exe=${WIZ_GALLERY_EXE:-$here/build/mingw64/bin/wizconnect_sim.exe}
script=$here/examples/scripts/every-page.txt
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
mkdir -p "$work/bmp"
export WIZCONNECT_WORLD=default WIZCONNECT_AUTOPILOT=1
export WIZCONNECT_SCRIPT=$(winpath "$script")
export WIZCONNECT_SCREENSHOTS=$(winpath "$work/bmp")
export WIZCONNECT_TRANSCRIPT=$(winpath "$work/transcript.txt")

"$env_sh" run "$exe" </dev/null >"$work/wine.log" 2>&1 &
pid=$!
for i in $(seq 1 $((limit * 5))); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$pid" 2>/dev/null; then
    kill $(ps -o pid= --ppid "$pid") "$pid" 2>/dev/null
    echo "gallery: the run did not end within $limit s" >&2
    cat "$work/transcript.txt" >&2 2>/dev/null
    exit 1
fi
wait "$pid"
status=$?
[ "$status" = 0 ] || { echo "gallery: wizconnect_sim.exe ended with status $status" >&2; cat "$work/wine.log" >&2; exit 1; }

# The first picture of each page, in the order shown; the mask colour
# (outside the window's shape) becomes transparent. No time stamps in the
# files, so an unchanged page gives an unchanged picture.
rm -rf "$dest" && mkdir -p "$dest"
{
    echo "# The pages of wizconnect.exe"
    echo
    echo "Made by \`make gallery\` (scripts/gallery.sh): wizconnect.exe under Wine on the built-in simulated"
    echo "PC, every page reached through a forced switch (examples/scripts/every-page.txt). The buttons are"
    echo "those a route to the page shows; what a page shows depends on the PC (lists, names) and on the"
    echo "road that led there."
    echo
    echo "| # | Page | Title |"
    echo "|---|---|---|"
} >"$dest/README.md"
n=0
for bmp in "$work"/bmp/*.bmp; do
    [ -e "$bmp" ] || continue
    page=$(basename "$bmp" .bmp); page=${page#*-}
    [ -e "$dest/$page.png" ] && continue
    convert "$bmp" -transparent '#FF00FF' -strip -define png:exclude-chunks=date,time "$dest/$page.png" ||
        { echo "gallery: cannot convert $bmp" >&2; exit 1; }
    title=$(grep -m1 -o " page $page title=\"[^\"]*\"" "$work/transcript.txt" | sed 's/.*title="\(.*\)"/\1/')
    n=$((n + 1))
    echo "| $n | [$page]($page.png) | $title |" >>"$dest/README.md"
done
[ "$n" -gt 0 ] || { echo "gallery: no page was saved" >&2; cat "$work/wine.log" >&2; exit 1; }
echo "gallery: $n pages in $dest"
