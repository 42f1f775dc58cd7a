#!/usr/bin/env bash
# Crash recovery with the real program: on a virtual X server a student types
# two equations in the Y= bar and a parametric pair in the other bar (real key
# and mouse events through xdotool); once the recovery copy holds them, the
# program is killed (SIGKILL: nothing of its own runs at the end). Started
# again, it must ask "Récupérer le travail non enregistré ?"; Oui must put the
# work back (the new run keeps its own copy of it at once), and the old copy
# must be set aside, renamed, not deleted. Last, the second run is quit from
# its exit button, Non to saving, and must leave no copy behind.
# Usage: run-recovery.sh <path to courbix>
set -euo pipefail

fail() {
    echo "recovery: FAILED: $*" >&2
    exit 1
}

[ $# -eq 1 ] || fail "usage: run-recovery.sh <path to courbix>"
program=$(readlink -f "$1")
[ -x "$program" ] || fail "no program at $1"
folder=$(dirname "$program")
for tool in xvfb-run xwininfo xwd xdotool python3; do
    command -v "$tool" >/dev/null 2>&1 || fail "$tool is not installed (packages xvfb, x11-utils, x11-apps, xdotool)"
done

# The real X11 platform on the virtual display, not the suite's offscreen one.
unset QT_QPA_PLATFORM

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Everything the program keeps (settings, recovery copies) goes to folders of
# this run, never to those of whoever runs the tests.
export HOME="$work/home"
export XDG_CONFIG_HOME="$work/config"
export XDG_DATA_HOME="$work/data"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Does a recovery file hold exactly the student's work, in the order typed
# (its first $2 objects when given)? The expected texts are those typed below.
cat >"$work/holds-work.py" <<'CHECK'
import json
import sys

expected = [
    ("equation", ["X^2-5"]),
    ("equation", ["SIN(X)"]),
    ("parametric", ["COS(T)", "SIN(T)"]),
]
if len(sys.argv) > 2:
    expected = expected[: int(sys.argv[2])]
try:
    with open(sys.argv[1], encoding="utf-8") as file:
        document = json.load(file)
except (OSError, ValueError) as error:
    sys.exit(f"{sys.argv[1]}: {error}")
if document.get("format") != "courbix-document":
    sys.exit(f"{sys.argv[1]}: not a Courbix document")
found = []
for item in document.get("objects", []):
    if item.get("kind") == "parametric":
        found.append(("parametric", [item.get("x"), item.get("y")]))
    else:
        found.append((item.get("kind"), [item.get("text")]))
if found != expected:
    sys.exit(f"{sys.argv[1]} holds {found}")
CHECK

# A fingerprint of a band of the screen (x y width height), to see when the
# program has repainted it.
cat >"$work/band.py" <<'BAND'
import hashlib
import struct
import sys

x, y, width, height = (int(v) for v in sys.argv[1:5])
data = sys.stdin.buffer.read()
header = struct.unpack(">25I", data[:100])
size, screen_width, screen_height, bytes_per_line, colours = header[0], header[4], header[5], header[12], header[19]
offset = size + 12 * colours
band = hashlib.sha1()
for row in range(max(0, y), min(screen_height, y + height)):
    start = offset + row * bytes_per_line + 4 * max(0, x)
    band.update(data[start:start + 4 * (min(screen_width, x + width) - max(0, x))])
print(band.hexdigest())
BAND

# What runs inside the virtual display.
cat >"$work/inside.sh" <<'INSIDE'
set -u
program=$1
work=$2
cd "$3"
recovery="$XDG_DATA_HOME/Courbix/Courbix/recovery"
pid=

# Where the student clicks, from the main window's top left corner: the
# edit field of the Y= bar (the X = field of the parametric bar takes the
# same place), and the bar-swap button, seventh of the toolbar, right of the
# "Objets" panel. The exit button is the last of the toolbar, at the right
# edge. Checked on the 1280x1024 screen below; a click that misses shows as
# work that never reaches the recovery copy.
field=(400 63)
swapButton=(438 33)
exitFromRight=15
buttonRow=33

stop() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        {
            kill -KILL "$pid"
            wait "$pid"
        } 2>/dev/null
    fi
}
trap stop EXIT

windows() {
    local id
    for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        printf ' "%s"' "$(xdotool getwindowname "$id" 2>/dev/null)"
    done
}

fail() {
    {
        echo "$*"
        echo "windows shown:$(windows)"
        echo "recovery folder:"
        ls -la "$recovery" 2>&1
    } >"$work/why"
    stop
    exit 1
}

# Polls a check four times a second until it holds, for at most $1 seconds;
# the program must stay up meanwhile.
waitFor() {
    local end=$((SECONDS + $1))
    shift
    until "$@"; do
        kill -0 "$pid" 2>/dev/null || fail "the program ended (see its output)"
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.25
    done
}

# The one visible window with this exact title; false while there is none.
findWindow() {
    found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$found" ]
}

hasFocus() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}

bandFingerprint() {
    xwd -root -silent | python3 "$work/band.py" "$@"
}

bandChanged() {
    [ "$(bandFingerprint "${band[@]}")" != "$before" ]
}

# This run's recovery file, when there is exactly one.
ownCopy() {
    local files=("$recovery"/recovery-"$pid"-*.courbix)
    [ ${#files[@]} -eq 1 ] && [ -f "${files[0]}" ] && copy=${files[0]}
}

# Does this run's copy hold the work (its first $1 objects when given)?
copyHoldsWork() {
    ownCopy && python3 "$work/holds-work.py" "$copy" "$@" 2>/dev/null
}

# Why not, for the report.
copyLacksWork() {
    if ownCopy; then
        python3 "$work/holds-work.py" "$copy" "$@" 2>&1
    else
        echo "there is no recovery file of this run"
    fi
}

# The band shows the same picture twice, half a second apart.
bandSteady() {
    local first
    first=$(bandFingerprint "${band[@]}")
    sleep 0.5
    before=$(bandFingerprint "${band[@]}")
    [ "$before" = "$first" ]
}

start() {
    "$program" >>"$work/program.log" 2>&1 &
    pid=$!
}

# --- The first run: the student's work, then a kill. ---
start
first=$pid
# The settings panel and the tangent window are shown once the splash has
# closed.
waitFor 30 findWindow 'Page de Dimensionnement' || fail "the first run did not get past its splash within 30 s"
waitFor 30 findWindow 'Tangente' || fail "the tangent window did not appear"
waitFor 30 findWindow '.*Courbix 1\.0.*' || fail "the main window did not appear"
main=$found
width=$(xwininfo -id "$main" | awk '/^ *Width:/ { print $2 }')
[ -n "$width" ] || fail "the main window's size cannot be read"

# The graph has the focus at start-up: the student clicks in the Y= bar.
# A key goes to the window that has the X focus, which Qt gives to a window
# that is clicked; whatever else, the keys must reach the main window.
xdotool mousemove --sync --window "$main" "${field[@]}" click 1
waitFor 20 hasFocus "$main" || fail "the main window did not take the focus when clicked"
xdotool type --delay 40 'X^2-5'
xdotool key Return
# The text stays in the box after Entrée: the student selects it to type over.
xdotool key ctrl+a
xdotool type --delay 40 'SIN(X)'
xdotool key Return
waitFor 30 copyHoldsWork 2 ||
    fail "the equations typed in the Y= bar did not reach the recovery copy within 30 s: $(copyLacksWork 2)"

# The parametric bar takes the place of the Y= bar: the click in its X =
# field waits until the bar's label, painted at rest, has been painted anew
# ("X =" for "Y="). The band stops short of the edit field, whose cursor
# blinks.
band=(0 $((field[1] - 14)) $((field[0] - 112)) 28)
waitFor 20 bandSteady || fail "the Y= bar never stopped changing"
xdotool mousemove --sync --window "$main" "${swapButton[@]}" click 1
# Away from the button, whose hint would cover the bar.
xdotool mousemove --sync --window "$main" "${field[@]}"
waitFor 20 bandChanged || fail "the bar-swap button did not show the parametric bar"
xdotool click 1
xdotool type --delay 40 'COS(T)'
xdotool key Tab
xdotool type --delay 40 'SIN(T)'
# Entrée does not take the pair: the tick button after the Y = field does,
# reached with Tab and pressed with the space bar.
xdotool key Tab space

waitFor 30 copyHoldsWork || fail "the parametric pair did not reach the recovery copy within 30 s: $(copyLacksWork)"
firstCopy=$copy
case "$(basename "$firstCopy")" in
recovery-"$first"-[0-9a-f]*.courbix) ;;
*) fail "the recovery file is not named after its run: $firstCopy" ;;
esac
{
    kill -KILL "$pid"
    wait "$pid"
} 2>/dev/null
pid=
[ -f "$firstCopy" ] || fail "the recovery file went with the killed program"

# --- The second run: the work offered back and taken. ---
start
waitFor 30 findWindow 'Confirmation' || fail "the second run did not offer the work back within 30 s"
question=$found
waitFor 20 hasFocus "$question" || fail "the question did not take the focus"
# "&Oui": the student answers with its letter, whichever button is the default.
xdotool key alt+o
waitFor 20 eval '! findWindow Confirmation' || fail "the question stayed up after Oui"
waitFor 30 findWindow '.*Courbix 1\.0.*' || fail "the second run's main window did not appear"
main=$found
width=$(xwininfo -id "$main" | awk '/^ *Width:/ { print $2 }')

# The work taken back counts as unsaved: this run keeps its own copy of it at
# once; what that copy holds is what the window now shows.
waitFor 30 copyHoldsWork || fail "the work did not come back: $(copyLacksWork)"
secondCopy=$copy
[ ! -e "$firstCopy" ] || fail "the first run's copy was not set aside: it would be offered again"
[ -f "$firstCopy.aside" ] || fail "the first run's copy was deleted instead of set aside"
why=$(python3 "$work/holds-work.py" "$firstCopy.aside" 2>&1) || fail "the copy set aside lost the work: $why"

# --- A clean end: the exit button, Non to saving; no copy is left. ---
xdotool mousemove --sync --window "$main" $((width - exitFromRight)) "$buttonRow" click 1
end=$((SECONDS + 30))
asked=no
while kill -0 "$pid" 2>/dev/null; do
    if [ "$asked" = no ] && findWindow 'Confirmation'; then
        waitFor 20 hasFocus "$found" || fail "the question about saving did not take the focus"
        xdotool key alt+n
        asked=yes
    fi
    [ "$SECONDS" -lt "$end" ] || fail "the second run did not end within 30 s of its exit button"
    sleep 0.25
done
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "the second run ended with status $status"
[ "$asked" = yes ] || fail "quitting did not ask to save the work taken back"
[ ! -e "$secondCopy" ] || fail "a clean end left its recovery copy behind"
[ ! -e "$secondCopy.lock" ] || fail "a clean end left its lock behind"
[ -f "$firstCopy.aside" ] || fail "the copy set aside did not stay"
exit 0
INSIDE

if ! xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/inside.sh" "$program" "$work" "$folder"; then
    why=$(cat "$work/why" 2>/dev/null || echo "the virtual display could not be started")
    echo "--- program output ---" >&2
    cat "$work/program.log" >&2 2>/dev/null || true
    fail "$why"
fi
echo "recovery: passed"
