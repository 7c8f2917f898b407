#!/usr/bin/env bash
# A new user's first visit, made with the mouse and the keyboard: through the installed launcher and the real
# program, under a window manager, with an empty home and Russian settings. Needs an X display of its own.
#
# Input is delivered in order, so only a new window or a write to a base has to be waited for.
set -euo pipefail

build_dir=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/runtime LC_ALL=C.UTF-8
unset XDG_DATA_HOME XDG_CONFIG_HOME WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR
mkdir -m 700 "$HOME" "$XDG_RUNTIME_DIR"
bases=$HOME/.local/share/Veltranova

fail() {
    echo "Journey failed after line ${BASH_LINENO[-2]}: $*" >&2
    wmctrl -l >&2
    exit 1
}

# Waits until the command prints the expected text.
expect() {
    local expected=$1 found deadline=$((SECONDS + 60))
    shift
    until found=$("$@" 2>/dev/null) && [[ $found == "$expected" ]]; do
        ((SECONDS < deadline)) || fail "$* gave '$found', not '$expected'"
        sleep 0.05
    done
}

query() { sqlite3 -readonly "$bases/$1" "$2"; }
stored() { expect "$3" query "$1" "$2"; }
first_word_of_title() { xdotool getactivewindow getwindowname | cut -d' ' -f"1-$1"; }
# Waits until the active window's title starts with these words.
window() { expect "$*" first_word_of_title $#; }
main_window() { window Велтранова; }

# Places are in twips, from the corner of the client area under the menu bar.
point() { xdotool mousemove --window "$(xdotool getactivewindow)" $(($1 / 12)) $(($2 / 12 + 20)); }
click() { point "$1" "$2" && xdotool click 1; }
double_click() { point "$1" "$2" && xdotool click --repeat 2 --delay 30 1; }
keys() { xdotool key "$@"; }
write() { xdotool type -- "$1"; }
fill() { click "$1" "$2" && keys ctrl+a && write "$3"; }
# Clicks the menu bar so many pixels from its left edge, then presses any further keys in the menu that opens.
menu() {
    click $(($1 * 12)) -120
    (($# == 1)) || keys "${@:2}"
}
close_message() { window VELTRANOVA && keys Return; }

start() {
    cmake --install "$build_dir" --prefix "$scratch/prefix" >/dev/null
    env -u LC_ALL -u LC_NUMERIC LANG=ru_RU.UTF-8 "$scratch/prefix/bin/veltranova" &
    program=$!
    main_window
}
running() { kill -0 "$program" && echo yes || echo no; }
ended() {
    expect no running
    wait "$program" || fail "the program ended with status $?"
    expect 'Arhiv.mdb C3.2.mdb Fizo.mdb Report.mdb' bash -c 'cd "$0" && echo *' "$bases"
}

openbox &
expect Openbox bash -c 'wmctrl -m | sed -n "s/^Name: //p"'
start

echo "A meal is refused without coefficients, and dosed with them"
double_click 1500 1344
stored C3.2.mdb 'SELECT Name FROM Food2' 'Банан без кожуры'
click 10100 924
write 200
click 6840 4620
close_message
main_window
fill 6720 3860 1,5
fill 7320 3860 1
click 6840 4620
stored C3.2.mdb 'SELECT K, D, KAL1 FROM Food2' '200.0|5.2|180.0'

echo "The correction dose"
click 7800 5340
fill 870 1520 10
fill 870 2010 2
fill 870 2500 6
click 5220 2500
# The corrected total is written to no base, so it is carried through the clipboard into the box that is printed.
click 4830 4240
keys ctrl+a ctrl+c
click 10920 5310
keys ctrl+a ctrl+v
click 3240 7380

echo "The printed menu"
click 6840 5340
close_message
window DataReport6
keys ctrl+p
window Печать
keys Return
expect 'Общая доза 7,2' bash -c 'pdftotext -layout "$HOME"/*.pdf - | grep "^Общая" | tr -s " "'
window DataReport6
wmctrl -c DataReport6
main_window
wmctrl -c Велтранова

echo "An own dish"
menu 90 Down Right Down Return
close_message
window Окно составления
stored C3.2.mdb 'SELECT K1, K2, K3 FROM Food3' '1.5|1.0|2.0'
double_click 1500 1344
click 10500 1044
write 200
click 7000 5500
fill 10200 5460 100
fill 10000 6170 Ragu
click 8200 6720
click 10700 6720
stored C3.2.mdb 'SELECT Food1.Name, WH1, Food1.IE, Food5.Name, K FROM Food1 JOIN Food5 ON Name1 = Food1.Name' \
    'Ragu|33.8|0.5|Баранина сырая|200.0'
menu 295
main_window

echo "The pre-calculation"
menu 340
window Окно предварительных
click 7000 7620
double_click 1500 2000
stored Report.mdb "SELECT count(*), max(iif(Name = 'Банан без кожуры', D100, 0)) FROM Food1" '324|2.6'
menu 370
main_window

echo "A move to the archive"
menu 480
window Окно обмена
click 10500 7380
double_click 1500 1150
stored Arhiv.mdb 'SELECT Name, C FROM Food1' 'Абрикос|11'
stored C3.2.mdb "SELECT count(*) FROM Food1 WHERE Name = 'Абрикос'" 0
menu 510
main_window

echo "The weight and the day"
menu 585 Down Return
write 70
keys Tab 1 6 Tab
# A letter that the keyboard lacks is mapped to a spare key only while it is held.
xdotool key --delay 1000 Cyrillic_zhe
keys Tab 1 7 0 Tab 3 0
click 9800 4690
stored Fizo.mdb 'SELECT imt, text, kal1, kal2 FROM kal1' '24.0|У вас ожирение|1492.0|2313.0'
click 9120 7380
menu 585 Down Down Return
click 580 2060
stored Fizo.mdb 'SELECT kal, B, F, U FROM kal2' '180.0|2.0|1.0|40.0'

echo "A profile, and the exit from its window"
menu 670
window Расчет инсулиновых
fill 540 1100 7,5
fill 1260 1100 10
click 900 7740
stored Fizo.mdb 'SELECT "7,5", "8", "9,5" FROM insulin3' '0.0|0.23|2.08'
menu 480
ended

echo "After installing again, the next start finds everything, and is left by the main menu"
start
click 10100 924
write 100
click 6840 4620
stored C3.2.mdb 'SELECT Name, K, D FROM Food2' 'Банан без кожуры|100.0|2.6'
menu 830
ended
stored C3.2.mdb "SELECT count(*) FROM Food1 WHERE Name = 'Ragu'" 1
for base in "$bases"/*; do
    stored "${base##*/}" 'PRAGMA integrity_check' ok
done
