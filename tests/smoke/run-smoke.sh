#!/usr/bin/env bash
# Smoke test: starts the real program on a virtual X server, waits for the
# splash to close, and checks from outside that the main window, the settings
# panel and the tangent window are up and that the graph shows its axes with
# their ticks. Usage: run-smoke.sh <path to courbix> [folder to start it from]
# Without a folder it starts beside the program, as `make run` does; an
# installed program is started from another folder to show it finds its own
# files wherever it is started.
set -euo pipefail

fail() {
    echo "smoke: FAILED: $*" >&2
    exit 1
}

[ $# -eq 1 ] || [ $# -eq 2 ] || fail "usage: run-smoke.sh <path to courbix> [folder]"
program=$(readlink -f "$1")
[ -x "$program" ] || fail "no program at $1"
folder=$(dirname "$program")
for tool in xvfb-run xwininfo xwd perl; do
    command -v "$tool" >/dev/null 2>&1 || fail "$tool is not installed (packages xvfb, x11-utils, x11-apps)"
done
if [ $# -eq 2 ]; then
    folder=$(readlink -f "$2")
else
    # Started where `make run` starts it, beside its pictures.
    for file in para.bmp "f(x).bmp" essaide1.html; do
        [ -f "$folder/$file" ] || fail "$file is missing beside the program"
    done
fi

# The test suite runs the window tests on Qt's offscreen platform; this one
# needs the real X11 platform on the virtual display.
unset QT_QPA_PLATFORM

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# What the program remembers (window places, recent files) goes to a folder
# of this run, never to the settings of whoever runs the tests.
export XDG_CONFIG_HOME="$work/config"
# The recovery copies too: one left by another run must not be offered here.
export XDG_DATA_HOME="$work/data"

# What runs inside the virtual display.
cat >"$work/inside.sh" <<'INSIDE'
set -u
program=$1
work=$2
cd "$3"
"$program" >"$work/program.log" 2>&1 &
pid=$!
stop() { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }

# The settings panel is created after the splash has closed, so its window
# appearing marks the end of the splash.
up=no
for _ in $(seq 1 60); do
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "the program ended during start-up" >"$work/why"
        exit 1
    fi
    xwininfo -root -tree >"$work/tree" 2>/dev/null || true
    if grep -q '"Courbix 1.0' "$work/tree" && grep -q '"Page de Dimensionnement"' "$work/tree" &&
        grep -q '"Tangente"' "$work/tree"; then
        up=yes
        break
    fi
    sleep 0.5
done
if [ "$up" != yes ]; then
    echo "the windows did not all appear within 30 seconds" >"$work/why"
    stop
    exit 1
fi
# Let the first graph be painted.
sleep 2
xwininfo -root -tree >"$work/tree" 2>/dev/null
xwd -root -silent >"$work/screen.xwd"
kill -0 "$pid" 2>/dev/null || { echo "the program ended after start-up" >"$work/why"; exit 1; }
stop
exit 0
INSIDE

if ! xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/inside.sh" "$program" "$work" "$folder"; then
    why=$(cat "$work/why" 2>/dev/null || echo "the virtual display could not be started")
    echo "--- program output ---" >&2
    cat "$work/program.log" >&2 2>/dev/null || true
    fail "$why"
fi

# Each window must be mapped (xwininfo lists unmapped ones too): check the
# size it reports is a real one.
for title in 'Courbix 1.0' 'Page de Dimensionnement' 'Tangente'; do
    line=$(grep -m1 "\"$title" "$work/tree") || fail "no window \"$title\""
    echo "$line" | grep -Eq '[0-9]{2,}x[0-9]{2,}' || fail "window \"$title\" has no size: $line"
done

# The screenshot: find the x axis (a long horizontal run of black pixels) with
# ticks across it, and the y axis (a long vertical run).
perl - "$work/screen.xwd" <<'CHECK' || fail "the graph does not show its axes with ticks"
use strict;
use warnings;
my $file = shift;
open(my $in, '<:raw', $file) or die "cannot read the screenshot\n";
local $/;
my $data = <$in>;
my @h = unpack('N25', $data);
my ($headerSize, $width, $height, $byteOrder, $bpp, $bytesPerLine, $rMask, $gMask, $bMask, $colours) =
    @h[0, 4, 5, 7, 11, 12, 14, 15, 16, 19];
die "unexpected screenshot format ($bpp bits per pixel)\n" unless $bpp == 32;
my $offset = $headerSize + 12 * $colours;
my $mask = $rMask | $gMask | $bMask;
my $format = $byteOrder == 0 ? 'V*' : 'N*';
my @black;    # $black[$y][$x]: 1 for a black pixel
for my $y (0 .. $height - 1) {
    my @row = unpack($format, substr($data, $offset + $y * $bytesPerLine, 4 * $width));
    $black[$y] = [map { ($_ & $mask) == 0 ? 1 : 0 } @row];
}
sub runs {    # longest run of 1s in a list, with its start
    my ($best, $bestStart, $run, $start) = (0, 0, 0, 0);
    for my $i (0 .. $#_) {
        if ($_[$i]) { $start = $i if $run == 0; $run++; if ($run > $best) { $best = $run; $bestStart = $start; } }
        else { $run = 0; }
    }
    return ($best, $bestStart);
}
my ($rowLength, $axisRow, $axisStart) = (0, -1, 0);
for my $y (4 .. $height - 5) {
    my ($length, $start) = runs(@{ $black[$y] });
    ($rowLength, $axisRow, $axisStart) = ($length, $y, $start) if $length > $rowLength;
}
my $columnLength = 0;
for my $x (0 .. $width - 1) {
    my ($length) = runs(map { $black[$_][$x] } 0 .. $height - 1);
    $columnLength = $length if $length > $columnLength;
}
print "longest horizontal black run $rowLength (row $axisRow), longest vertical run $columnLength\n";
die "no x axis\n" if $rowLength < 300;
die "no y axis\n" if $columnLength < 200;
my $ticks = 0;
for my $x ($axisStart .. $axisStart + $rowLength - 1) {
    my $across = 1;
    $across &&= $black[$_][$x] for $axisRow - 3 .. $axisRow + 2;
    $ticks++ if $across && !$black[$axisRow - 5][$x];
}
print "ticks on the x axis: $ticks\n";
die "no ticks on the x axis\n" if $ticks < 3;
CHECK

echo "smoke: passed"
