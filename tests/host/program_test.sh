#!/usr/bin/env bash
# Starts, plays and stops the real program, as a player's machine would. Needs a display: run it under xvfb-run.
set -euo pipefail

program=$(realpath "$1")
work=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"
export XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

fail() {
    echo "FAILED: $1" >&2
    cat log >&2
    exit 1
}

# Runs a command that must end in failure with one line, which holds the words given.
expect_refusal() {
    local words=$1
    shift
    if timeout 60 "$@" 2>log; then fail "started in spite of: $words"; fi
    [[ $(wc -l <log) == 1 ]] && grep -q "$words" log || fail "no single line about: $words"
}

# Repeats a command until it succeeds. The game may be running at any speed, so nothing here waits for a set time.
wait_until() {
    local deadline=$((SECONDS + 150))
    until "$@"; do
        kill -0 "$game" 2>/dev/null || fail "the game ended while waiting for: $*"
        ((SECONDS < deadline)) || fail "gave up waiting for: $*"
        sleep 0.25
    done
}

find_window() {
    window=$(xdotool search --onlyvisible --name '^Fretkeep$')
}

start() {
    "$program" 2>log &
    game=$!
    wait_until find_window
}

stop() {
    kill -TERM "$game"
    wait "$game" || fail "SIGTERM ended the game with status $?"
    game=
    ! grep -q '^error:' log || fail "errors were logged"
}

# Takes logical pixels from the top left of the 1125 x 2436 screen.
point_at() {
    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --window "$window" $(($1 * WIDTH / 1125)) $(($2 * HEIGHT / 2436))
}

tap() {
    point_at "$1" "$2"
    xdotool click 1
}

drag() {
    point_at "$1" "$2"
    xdotool mousedown 1
    point_at "$3" "$4"
    xdotool mouseup 1
}

is_saved() {
    [[ -f $save ]] && tr -d ' \n' <"$save" | grep -qE "$1"
}

# Its button is the last thing to appear.
dismiss_menu_tutorial() {
    tap 562 2156
    is_saved MainMenuTuto
}

# Only the drag brings the page with that button in. The taps in between give it time to come to rest.
level_up_first_track() {
    ((tries++ % 12)) || drag 250 1200 850 1200
    tap 404 761
    is_saved '"tracksLevels":\{[^}]*:[1-9]'
}

expect_refusal "no display" env -u DISPLAY "$program"
cp "$program" stray
expect_refusal "assets are missing" ./stray

save=data/fretkeep/SaveFiles/playerSave.savefile
start
wait_until is_saved 'FirstGameplayTuto.*"Energy":0'
expect_refusal "already running with this data folder" "$program"
stop
grep -q HasSFX data/fretkeep/preferences.json || fail "the preferences were not kept"

sed -i 's/"Energy": 0/"Energy": 1000/' "$save"
# Drafts that a copy killed mid-write left behind, and what only looks like one.
touch "$save.4242.tmp" data/fretkeep/preferences.json.4242.tmp "$save.tmp"
ln -s playerSave.savefile "$save.77.tmp"
start
[[ ! -e $save.4242.tmp && ! -e data/fretkeep/preferences.json.4242.tmp && -f $save.tmp && -L $save.77.tmp ]] ||
    fail "the stray drafts were not cleared, or more than they were"
wait_until dismiss_menu_tutorial
tries=0
wait_until level_up_first_track
stop
is_saved '"Energy":[0-9]{1,3}[,}]' || fail "the track's level was not paid for"
