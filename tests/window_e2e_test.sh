#!/bin/sh
# The real program under X, driven with xdotool as a person would: keys and
# clicks in, the fields read back through the PRIMARY selection after a
# triple-click, as a person copies a password. Every session ends with exit
# status 0 and nothing on standard error. Every wait is bounded, and the
# program is killed whatever the outcome.
# Usage: window_e2e_test.sh PROGRAM CLOSE_REQUEST (with DISPLAY set), where
# CLOSE_REQUEST sends a window what its close box sends.
set -eu
program=$1
close_request=$2
export LC_ALL=C

pid=
errors=$(mktemp)
cleanup() {
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
    rm -f "$errors"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Places in the window at 960 by 700: the columns' rows are 21 pixels high.
mode_row() { click 240 $((21 * $1 - 11)); }
strength_row() { click 720 $((21 * $1 - 11)); }
generate() { click 120 514; }
password_field="600 514"
entropy_field="840 619"

# Every X client call is bounded, so a stuck program fails the test rather
# than hanging it.
click() { timeout 20 xdotool mousemove --sync --window "$win" "$1" "$2" click 1; }
key() { timeout 20 xdotool key --delay 30 "$@"; }
selection() { timeout 5 xclip -o -selection primary 2>/dev/null || true; }

# Reads a field: the selection is first taken by xclip with a marker, so a
# text that the triple-click did not select cannot be mistaken for the
# field's.
marker="(nothing selected)"
read_field() {
    printf '%s' "$marker" | xclip -i -selection primary >/dev/null 2>&1
    tries=0
    until [ "$(selection)" = "$marker" ]; do
        tries=$((tries + 1))
        [ $tries -le 50 ] || fail "xclip did not take the selection"
        sleep 0.02
    done
    timeout 20 xdotool mousemove --sync --window "$win" $1 click --repeat 3 --delay 40 1
    tries=0
    while :; do
        text=$(selection)
        [ "$text" = "$marker" ] || break
        tries=$((tries + 1))
        [ $tries -le "${2:-100}" ] || break
        sleep 0.02
    done
    printf '%s' "$text"
}

# The text as Latin-1, one byte per character shown; fails on invalid UTF-8.
latin1() { printf '%s' "$1" | iconv -f UTF-8 -t ISO-8859-1 || fail "not valid UTF-8: $1"; }
count() { printf '%s' "$1" | tr -cd "$2" | wc -c | tr -d ' '; }

# Two capitals, five lower-case letters, two digits and one symbol, with
# hyphens after the fourth and sixth character when split.
check_simple() {
    l=$(latin1 "$1")
    [ "$(count "$l" A-Z)" -eq 2 ] && [ "$(count "$l" a-z)" -eq 5 ] &&
        [ "$(count "$l" 0-9)" -eq 2 ] || fail "not a simple password: $1"
    if [ "$2" = split ]; then
        printf '%s' "$l" | grep -Eq '^[^-]{4}-[^-]{2}-[^-]{4}$' || fail "not split 4-2-4: $1"
    else
        [ ${#l} -eq 10 ] || fail "not 10 characters: $1"
    fi
}

# Starts the program with these arguments, its standard error kept, and waits
# for its window.
start() {
    "$program" "$@" 2>"$errors" &
    pid=$!
    win=$(timeout 10 xdotool search --sync --onlyvisible \
        --name '^Password/passphrase generator \(Vyr\)$' | head -n 1) || true
    [ -n "$win" ] || fail "the window was not shown"
    timeout 20 xdotool getwindowgeometry "$win" | grep -q 'Geometry: 960x700' ||
        fail "not 960 by 700"
    timeout 20 xdotool windowfocus --sync "$win"
}

# F1 shows the help dialog; the main window then gets the keyboard back.
open_help() {
    key F1
    timeout 10 xdotool search --sync --onlyvisible --name '^Help for Vyr Selvo$' >/dev/null ||
        fail "the help window was not shown"
    timeout 20 xdotool windowfocus --sync "$win"
}

# After the way of quitting named, the program ends by itself with exit
# status 0, having written nothing to standard error: nothing is logged.
expect_quiet_end() {
    tries=0
    while kill -0 "$pid" 2>/dev/null; do
        tries=$((tries + 1))
        [ $tries -le 100 ] || fail "the program did not end on $1"
        sleep 0.05
    done
    status=0
    wait "$pid" || status=$?
    pid=
    [ "$status" -eq 0 ] || fail "exit status $status after $1"
    [ ! -s "$errors" ] || fail "standard error after $1: $(cat "$errors")"
}

# The command line is never handed to the toolkit: these options would make
# the window small, placed elsewhere and iconic.
start -geometry 300x200+100+100 -iconic

# At start-up the window has the keyboard: Right generates a simple password.
key Right
first=$(read_field "$password_field")
check_simple "$first" plain

# With the focus on a button G still reaches the window's keys.
mode_row 1
key g
second=$(read_field "$password_field")
check_simple "$second" plain
[ "$second" != "$first" ] || fail "G made the same password again"

mode_row 1
key alt+s g
check_simple "$(read_field "$password_field")" split

# The basic view: row 2 is "Digits only", strength row 2 is 60 bits, so 19
# digits (in the advanced view the row would be 30 bits).
mode_row 2
key alt+s
strength_row 2
generate
digits=$(read_field "$password_field")
printf '%s' "$digits" | grep -Eq '^[0-9]{19}$' || fail "not 19 digits: $digits"
# No entropy field in the basic view.
[ "$(read_field "$entropy_field" 25)" = "$marker" ] || fail "entropy field shown in the basic view"

# Row 4 is "Some letters, digits & symbols", 59 characters; at 100 bits a
# password has 17 of them and holds the pound sign with probability 0.25, so
# 100 passwords all without it happen with probability below 1e-12.
mode_row 4
strength_row 4
tries=0
while :; do
    generate
    password=$(read_field "$password_field")
    l=$(latin1 "$password")
    [ ${#l} -eq 17 ] || fail "not 17 characters: $password"
    case "$password" in *£*) break ;; esac
    tries=$((tries + 1))
    [ $tries -lt 100 ] || fail "no pound sign in 100 passwords"
done

# Alt+A: the advanced view with the entropy field; strength row 1 is 20 bits.
mode_row 4
key alt+a
bits=$(read_field "$entropy_field")
printf '%s' "$bits" | grep -Eq '^ *100\.[0-9]{3} bits$' || fail "entropy field: '$bits'"
[ ${#bits} -eq 15 ] || fail "entropy text not 15 characters: '$bits'"
mode_row 2
strength_row 1
generate
digits=$(read_field "$password_field")
printf '%s' "$digits" | grep -Eq '^[0-9]{7}$' || fail "not 7 digits: $digits"

mode_row 2
open_help
key Escape
expect_quiet_end Escape

# The two other ways to quit, each in a session of its own that generates and
# opens the help first: quitting closes the help dialog too.
start
key g
check_simple "$(read_field "$password_field")" plain
open_help
key ctrl+q
expect_quiet_end Ctrl+Q

start
key g
check_simple "$(read_field "$password_field")" plain
open_help
timeout 20 "$close_request" "$win" || fail "the close request was not sent"
expect_quiet_end "the close box"
echo "PASS"
