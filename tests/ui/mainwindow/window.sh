#!/usr/bin/env bash
# The editor under a virtual display, once without a window manager and once under Openbox: its
# window appears with its caption, its outer frame in the middle of the screen; the note strip
# opens over the note preview box; Ctrl+Q ends it at once with exit code 0.
# With TAVRO_SCREENSHOTS set to a folder (and ImageMagick's import installed) the screen is saved
# there while the note strip is open, to look at.
set -u

SCREEN_W=1024
SCREEN_H=768

if [ "${1:-}" != "--inside" ]; then
  source "${TAVRO_SOURCE_DIR:?}/tests/common/scripttest.sh"
  for tool in xvfb-run xdotool xwininfo xprop openbox; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
  done
  [ -x "${TAVRO_BIN:-}" ] || fail "TAVRO_BIN not set"
  export TAVRO_BIN
  # The tests run headless; this one needs the X display that xvfb-run provides.
  export QT_QPA_PLATFORM=xcb
  for wm in none openbox; do
    echo "== window manager: $wm"
    xvfb-run -a -s "-screen 0 ${SCREEN_W}x${SCREEN_H}x24" bash "$0" --inside "$wm" || exit 1
  done
  exit 0
fi

wm=$2
pid=""
fail() {
  echo "$wm: $*"
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  exit 1
}

if [ "$wm" = openbox ]; then
  openbox --sm-disable 2>/dev/null &
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
  done
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" || fail "openbox did not start"
fi

# geometry WID: prints the client's left, top, width and height on the screen.
geometry() {
  xwininfo -id "$1" | awk '
    /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}

# frame WID: prints the outer frame's left, top, width and height (the client's own without a
# window manager).
frame() {
  local x y w h l=0 r=0 t=0 b=0
  read -r x y w h < <(geometry "$1")
  local ext
  ext=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
  [ -n "$ext" ] && IFS=, read -r l r t b <<<"$ext"
  echo $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))
}

within1() { [ $(($1 - $2)) -le 1 ] && [ $(($2 - $1)) -le 1 ]; }

"$TAVRO_BIN" &
pid=$!
wid=$(timeout 30 xdotool search --sync --name "^Tavro Ver 1\.84$" | head -n 1)
[ -n "$wid" ] || fail "no window titled Tavro Ver 1.84"

# The frame is known only after the window has been mapped; the window then moves once.
centred=false
for _ in $(seq 50); do
  read -r fx fy fw fh < <(frame "$wid")
  if within1 "$fx" $(((SCREEN_W - fw) / 2)) && within1 "$fy" $(((SCREEN_H - fh) / 2)); then
    centred=true
    break
  fi
  sleep 0.1
done
$centred || fail "frame ${fw}x${fh} at ($fx, $fy), not in the middle of ${SCREEN_W}x${SCREEN_H}"
read -r cx cy cw ch < <(geometry "$wid")
[ "$cw" -eq 553 ] || fail "client width $cw, not 553"
if [ "$wm" = openbox ] && [ "$fh" -eq "$ch" ]; then
  fail "openbox drew no frame round the window"
fi
# The 553 x 510 client area lies under the menu bar, at the bottom of the window.
areaTop=$((cy + ch - 510))

xdotool windowfocus --sync "$wid"
# A new map of the default size: F2, then Tab twice to OK and Space.
xdotool key --clearmodifiers F2
sizeWid=$(timeout 10 xdotool search --sync --onlyvisible --name "マップサイズ入力" | head -n 1)
[ -n "$sizeWid" ] || fail "the new-map dialog did not open"
xdotool windowfocus --sync "$sizeWid"
xdotool key --clearmodifiers Tab Tab space
for _ in $(seq 50); do
  xdotool search --onlyvisible --name "マップサイズ入力" >/dev/null || break
  sleep 0.1
done

# The note tool (its button in row 14), then a click on a cell of the canvas.
xdotool mousemove --sync $((cx + 509)) $((areaTop + 4 + 24 * 14 + 10)) click 1
sleep 0.3
xdotool mousemove --sync $((cx + 4 + 110)) $((areaTop + 4 + 110)) click 1

strip=""
for _ in $(seq 50); do
  for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    read -r _ _ sw sh < <(geometry "$w")
    [ "$sw" = 429 ] && [ "$sh" = 37 ] && strip=$w
  done
  [ -n "$strip" ] && break
  sleep 0.1
done
[ -n "$strip" ] || fail "the note strip did not open"
sleep 0.3
read -r sx sy _ _ < <(geometry "$strip")
[ "$sx" -eq $((cx + 72)) ] && [ "$sy" -eq $((areaTop + 468)) ] \
  || fail "note strip at ($sx, $sy), the note preview at ($((cx + 72)), $((areaTop + 468)))"
if [ -n "${TAVRO_SCREENSHOTS:-}" ] && command -v import >/dev/null; then
  mkdir -p "$TAVRO_SCREENSHOTS"
  import -window root "$TAVRO_SCREENSHOTS/window-$wm.png"
fi
# The strip's OK closes it.
xdotool mousemove --sync $((sx + 410)) $((sy + 18)) click 1
for _ in $(seq 50); do
  xwininfo -id "$strip" 2>/dev/null | grep -q "IsViewable" || break
  sleep 0.1
done

xdotool windowfocus --sync "$wid"
xdotool key --clearmodifiers ctrl+q
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "still running 10 s after Ctrl+Q"
wait "$pid"
rc=$?
pid=""
[ "$rc" -eq 0 ] || fail "exit code $rc"
