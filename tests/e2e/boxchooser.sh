#!/usr/bin/env bash
# The launcher boxchooser.exe under Wine, driven through its two zones (child
# buttons "Installer" and "Quitter"): without its INI file, with an installer
# in a sub-folder (a program of ours that writes a marker file where it is
# started), with a capital ".EXE", with a missing installer, with an installer
# outside its folder or a folder, the quit zone, and a second start while one
# runs.
. "$(dirname "$0")/lib/e2e.sh"
out=$(e2e_out boxchooser)
title='Pellbox Sélecteur'
drive() { "$E2E_ENV" run "$WIZ_BIN_DIR/uidrive.exe" "$@"; }

[ -f "$WIZ_BIN_DIR/boxchooser.exe" ] || fail "no boxchooser.exe in $WIZ_BIN_DIR"
[ -f "$WIZ_BIN_DIR/wiz_test_child.exe" ] || fail "no wiz_test_child.exe in $WIZ_BIN_DIR"

# A launcher in its own folder: $1 folder, $2 program file name.
make_launcher() {
    mkdir -p "$out/$1"
    cp "$WIZ_BIN_DIR/boxchooser.exe" "$out/$1/$2"
}

# Starts the launcher $out/$1/$2 with its trace in $out/$1.trace; E2E_PID.
start_launcher() {
    BOXCHOOSER_TRACE=$(winpath "$out/$1.trace") "$E2E_ENV" run "$out/$1/$2" </dev/null >/dev/null 2>&1 &
    E2E_PID=$!
    E2E_PIDS+=("$E2E_PID")
}

# Starts the launcher, clicks the zone $3 and waits until it has ended.
click_zone() {
    start_launcher "$1" "$2"
    local pid=$E2E_PID
    drive timeout:30 "wait:$title" "click:$3" "gone:$title" >"$out/$1.drive" 2>&1 ||
        fail "$1: $(cat "$out/$1.drive")"
    wait_exit "$pid" 15 || fail "$1: still running after the click"
    [ "$E2E_STATUS" = 0 ] || fail "$1: exit status $E2E_STATUS"
}

expect_trace() {
    grep -qxF "$2" <(tr -d '\r' <"$out/$1.trace") || fail "$1: no trace line \"$2\" in: $(cat "$out/$1.trace")"
}

# 1. No INI file: the kit zone ends the launcher and only traces.
make_launcher no_ini boxchooser.exe
cp "$WIZ_BIN_DIR/wiz_test_child.exe" "$out/no_ini/setup.exe"
click_zone no_ini boxchooser.exe Installer
expect_trace no_ini "INI File not Found : $(winpath "$out/no_ini/boxchooser.ini")"

# 2. The installer in a sub-folder starts there with its parameters.
make_launcher sub boxchooser.exe
mkdir -p "$out/sub/kit"
cp "$WIZ_BIN_DIR/wiz_test_child.exe" "$out/sub/kit/setup.exe"
printf '[NetGear]\r\nInstall=kit\\setup.exe\r\nParam=touch started.txt\r\n' >"$out/sub/boxchooser.ini"
click_zone sub boxchooser.exe Installer
wait_file "$out/sub/kit/started.txt" 15 || fail "sub: the installer did not write its marker in its own folder"
[ "$(tr -d '\r' <"$out/sub/kit/started.txt")" = "$(printf 'touch\nstarted.txt')" ] ||
    fail "sub: the installer got: $(cat "$out/sub/kit/started.txt")"
[ -e "$out/sub/started.txt" ] && fail "sub: the installer ran in the launcher's folder"
expect_trace sub "Launch App : $(winpath "$out/sub/kit/setup.exe") touch started.txt"

# 3. A capital extension: the INI file is BOXCHOOSER.ini, not the program.
make_launcher caps BOXCHOOSER.EXE
cp "$WIZ_BIN_DIR/wiz_test_child.exe" "$out/caps/setup.exe"
printf '[NetGear]\r\nInstall=setup.exe\r\nParam=touch caps.txt\r\n' >"$out/caps/BOXCHOOSER.ini"
click_zone caps BOXCHOOSER.EXE Installer
wait_file "$out/caps/caps.txt" 15 || fail "caps: the installer of BOXCHOOSER.ini did not start"

# 4. The INI names a file that is not there.
make_launcher missing boxchooser.exe
printf '[NetGear]\r\nInstall=absent.exe\r\n' >"$out/missing/boxchooser.ini"
click_zone missing boxchooser.exe Installer
expect_trace missing "EXE File not Found : $(winpath "$out/missing/absent.exe")"

# 4b. An "Install" that climbs out of the launcher's folder starts nothing,
# even with a program there; nor one naming a folder.
make_launcher outside/kit boxchooser.exe
cp "$WIZ_BIN_DIR/wiz_test_child.exe" "$out/outside/x.exe"
printf '[NetGear]\r\nInstall=..\\x.exe\r\nParam=touch escaped.txt\r\n' >"$out/outside/kit/boxchooser.ini"
click_zone outside/kit boxchooser.exe Installer
sleep 1
[ -e "$out/outside/escaped.txt" ] && fail "outside: the program outside the launcher's folder was started"
expect_trace outside/kit "EXE File outside the launcher's folder : ..\\x.exe"
make_launcher folder boxchooser.exe
mkdir -p "$out/folder/kit"
printf '[NetGear]\r\nInstall=kit\r\n' >"$out/folder/boxchooser.ini"
click_zone folder boxchooser.exe Installer
expect_trace folder "EXE File is a folder : $(winpath "$out/folder/kit")"

# 5. The quit zone starts nothing, even with a good INI file.
make_launcher quit boxchooser.exe
cp "$WIZ_BIN_DIR/wiz_test_child.exe" "$out/quit/setup.exe"
printf '[NetGear]\r\nInstall=setup.exe\r\nParam=touch quit.txt\r\n' >"$out/quit/boxchooser.ini"
click_zone quit boxchooser.exe Quitter
sleep 1
[ -e "$out/quit/quit.txt" ] && fail "quit: the installer was started"
[ -s "$out/quit.trace" ] && fail "quit: traced $(cat "$out/quit.trace")"

# 6. A second start while one runs: still one window, the second copy ends.
make_launcher twice boxchooser.exe
start_launcher twice boxchooser.exe
first=$E2E_PID
win=$(wait_window "^$title\$" 30) || fail "twice: no window"
geometry=$(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: //p')
[ "$geometry" = 653x484 ] || fail "twice: the window is $geometry"
# Shaped by its mask: once painted, the skin shows inside and the screen
# (black) at the window's top right corner.
read -r x y < <(xdotool getwindowgeometry "$win" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p')
brightness() { convert "$out/screen.png" -format "%[fx:int(255*p{$1,$2}.intensity)]" info:; }
for i in $(seq 1 50); do
    import -window root "$out/screen.png" 2>/dev/null && [ "$(brightness $((x + 400)) $((y + 300)))" -gt 0 ] && break
    sleep 0.1
done
[ "$(brightness $((x + 400)) $((y + 300)))" -gt 0 ] || fail "twice: no skin inside the window"
[ "$(brightness $((x + 650)) $((y + 2)))" = 0 ] || fail "twice: the window is not shaped"
start_launcher twice boxchooser.exe
wait_exit "$E2E_PID" 15 || fail "twice: the second start did not end"
[ "$E2E_STATUS" = 0 ] || fail "twice: second start's exit status $E2E_STATUS"
count=$(xdotool search --name "^$title\$" 2>/dev/null | wc -l)
[ "$count" = 1 ] || fail "twice: $count windows titled $title"
kill -0 "$first" 2>/dev/null || fail "twice: the first copy ended"
drive timeout:30 "click:Quitter" "gone:$title" >"$out/twice.drive" 2>&1 || fail "twice: $(cat "$out/twice.drive")"
wait_exit "$first" 15 || fail "twice: the first copy did not end"
echo "boxchooser: no INI, sub-folder installer, capital .EXE, missing installer, installer outside or a folder, quit zone, second start: all as expected"
