#!/usr/bin/env bash
# From Vista on the main window takes its own taskbar button (and glass where
# the desktop composes): the welcome page still shows its text and picture,
# as on XP. The page area of the main window's picture must not be blank.
. "$(dirname "$0")/lib/e2e.sh"
out=$(e2e_out welcome_page_vista)

for world in default seven.json; do
    path=default
    [ "$world" = default ] || path=$(winpath "$WIZ_SOURCE_DIR/examples/worlds/$world")
    shots="$out/${world%.json}"
    mkdir -p "$shots"
    WIZCONNECT_WORLD=$path WIZCONNECT_SCREENSHOTS=$(winpath "$shots") start_wizconnect
    main=$(wait_window '^Configuration de la connexion$' 30) || fail "$world: no main window within 30 s"
    wait_file "$shots/01-Page_Welcome.bmp" 15 || fail "$world: no picture of the welcome page"
    sleep 0.5  # the page settles (its picture loads when shown)
    import -window "$main" "$shots/main_window.png" || fail "$world: no screenshot of the main window"
    # The page control: below the title band, above the buttons.
    n=$(convert "$shots/main_window.png" -crop 473x370+31+152 +repage -format %k info:)
    [ "$n" -ge 32 ] || fail "$world: the welcome page is blank ($n colours in the page area)"
    xdotool windowfocus "$main" 2>/dev/null
    xdotool key Escape
    wait_exit "$E2E_PID" 15 || fail "$world: the program did not end on Escape"
    echo "$world: $n colours in the page area"
done
