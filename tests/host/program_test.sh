#!/usr/bin/env bash
# Starts and stops the real program in the ways that a player's machine can. Needs a display: run it under xvfb-run.
set -euo pipefail

program=$(realpath "$1")
work=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"
export XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=dummy
# The graphics driver is unloaded before the end, which makes all it held look leaked.
export ASAN_OPTIONS=detect_leaks=0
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

wait_until() {
    for _ in {1..600}; do
        "$@" && return
        kill -0 "$game" 2>/dev/null || break
        sleep 0.1
    done
    fail "gave up waiting for: $*"
}

expect_refusal "no display" env -u DISPLAY "$program"
cp "$program" stray
expect_refusal "assets are missing" ./stray

"$program" 2>log &
game=$!
wait_until test -s data/fretkeep/SaveFiles/playerSave.savefile
wait_until xdotool search --onlyvisible --name '^Fretkeep$' >/dev/null
kill -TERM "$game"
wait "$game" || fail "SIGTERM ended the game with status $?"
game=
grep -q HasSFX data/fretkeep/preferences.json || fail "the preferences were not kept"
! grep -q '^error:' log || fail "errors were logged"
