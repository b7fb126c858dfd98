#!/usr/bin/env bash
# Prints a small map through the real print job on the default printer, a CUPS queue that
# writes PDF files, and checks each page that arrives: exactly one page, the paper asked for,
# and the picture at 10 mm from the printable area's corner at its natural or fitted size.
# Exits 77 when CUPS cannot be set up here.
set -u

skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }

build=${TAVRO_BUILD_DIR:-$PWD}
prog="$build/tests/tavro_printtest"
[ -x "$prog" ] || fail "$prog is not built"
for tool in cupsd lpadmin lpinfo lpstat pdfinfo pdftoppm awk getent; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done
[ "$(id -u)" -eq 0 ] || skip "setting up a print queue needs root"

work=$(mktemp -d)
started=""
cleanup() {
  if [ -n "$started" ]; then
    kill "$started" 2>/dev/null
    wait "$started" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT

running() { lpstat -r 2>/dev/null | grep -q "scheduler is running"; }
if ! running; then
  mkdir -p /run/cups
  cupsd -f >"$work/cupsd.log" 2>&1 &
  started=$!
  for _ in $(seq 50); do running && break; sleep 0.2; done
  running || skip "cupsd does not start: $(cat "$work/cupsd.log")"
fi

lpinfo -v 2>/dev/null | grep -q "cups-pdf" || skip "the cups-pdf backend is missing"
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
if [ -f "$ppd" ]; then
  lpadmin -p PDF -E -v cups-pdf:/ -P "$ppd" 2>/dev/null || skip "lpadmin refuses the queue"
else
  model=$(lpinfo -m 2>/dev/null | awk 'tolower($0) ~ /cups-pdf/ {print $1; exit}')
  [ -n "$model" ] || skip "no cups-pdf PPD"
  lpadmin -p PDF -E -v cups-pdf:/ -m "$model" 2>/dev/null || skip "lpadmin refuses the queue"
fi
lpadmin -d PDF || skip "cannot make PDF the default printer"

# Where cups-pdf puts the files of this user (and of anonymous jobs).
home=$(getent passwd "$(id -un)" | cut -d: -f6)
conf=/etc/cups/cups-pdf.conf
out=$(awk '$1 == "Out" {print $2}' "$conf" 2>/dev/null | tail -n 1)
out=${out:-'${HOME}/PDF'}
out=${out//'${HOME}'/$home}
anon=$(awk '$1 == "AnonDirName" {print $2}' "$conf" 2>/dev/null | tail -n 1)
anon=${anon:-/var/spool/cups-pdf/ANONYMOUS}

# Runs one job; sets $pdf to the page that arrived and $info to what the program reported.
print_page() {
  local marker="$work/marker.$1" i
  touch "$marker"
  sleep 1
  info=$("$prog" --print-test "$@" 2>"$work/stderr") || fail "print job failed: $(cat "$work/stderr")"
  pdf=""
  for i in $(seq 120); do
    pdf=$(find "$out" "$anon" -maxdepth 1 -name '*.pdf' -newer "$marker" 2>/dev/null | head -n 1)
    if [ -n "$pdf" ] && [ -z "$(lpstat -o PDF 2>/dev/null)" ]; then
      break
    fi
    sleep 0.5
  done
  [ -n "$pdf" ] || fail "no PDF arrived in $out or $anon"
  sleep 0.5
  echo "job $*: $info -> $pdf"
}

field() { echo "$info" | awk -v k="$1" -v n="${2:-1}" '{for (i = 1; i <= NF; i++) if ($i == k) print $(i + n)}'; }

# One page of the paper size (mm), within the rounding of the PPD.
check_page() {
  local pages size
  pages=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
  [ "$pages" = 1 ] || fail "$pdf has $pages pages"
  size=$(pdfinfo "$pdf" | awk '/^Page size:/ {print $3, $5}')
  echo "$size" | awk -v w="$1" -v h="$2" '{
    ew = w / 25.4 * 72; eh = h / 25.4 * 72
    exit !(($1 - ew) ^ 2 < 9 && ($2 - eh) ^ 2 < 9) }' || fail "page size $size pts, not $1 x $2 mm"
}

# Colour of the page at (x, y) mm, rendered at 2 pixels a millimetre.
colour_at() {
  local px py
  px=$(awk -v v="$1" 'BEGIN {printf "%d", v * 2}')
  py=$(awk -v v="$2" 'BEGIN {printf "%d", v * 2}')
  "$prog" --pixel "$work/page.png" "$px" "$py" 2>/dev/null
}

expect() { # x y black|white|orange
  local c
  c=$(colour_at "$1" "$2")
  echo "$c" | awk -v want="$3" '{
    if (want == "black") ok = $1 < 60 && $2 < 60 && $3 < 60
    else if (want == "white") ok = $1 > 200 && $2 > 200 && $3 > 200
    else ok = $1 > 200 && $2 > 80 && $2 < 180 && $3 < 80
    exit !ok }' || fail "at ($1, $2) mm: $c, expected $3"
}

# The picture's rectangle on the page, from what the program reported.
check_picture() {
  local ox oy pix zoom pw ph left top right bottom
  ox=$(field origin 1); oy=$(field origin 2); pix=$(field pixel); zoom=$(field zoom)
  pw=$(field picture 1); ph=$(field picture 2)
  pdftoppm -r 50.8 -png -singlefile "$pdf" "$work/page" || fail "pdftoppm failed"
  read -r left top right bottom < <(awk -v ox="$ox" -v oy="$oy" -v p="$pix" -v z="$zoom" \
    -v w="$pw" -v h="$ph" 'BEGIN {
      s = p * z / 100; print ox + 10, oy + 10, ox + 10 + w * s, oy + 10 + h * s }')
  local in out2
  for in in "$left + 1.5" "$right - 1.5"; do
    for out2 in "$top + 1.5" "$bottom - 1.5"; do
      expect "$(awk "BEGIN {print $in}")" "$(awk "BEGIN {print $out2}")" black
    done
  done
  expect "$(awk "BEGIN {print ($left + $right) / 2}")" "$(awk "BEGIN {print ($top + $bottom) / 2}")" black
  expect "$(awk "BEGIN {print $left - 1.5}")" "$(awk "BEGIN {print $top + 5}")" white
  expect "$(awk "BEGIN {print $left + 5}")" "$(awk "BEGIN {print $top - 1.5}")" white
  expect "$(awk "BEGIN {print $right + 1.5}")" "$(awk "BEGIN {print $top + 5}")" white
  expect "$(awk "BEGIN {print $left + 5}")" "$(awk "BEGIN {print $bottom + 1.5}")" white
  if [ "$(field cell 3)" = 1 ]; then
    expect "$(awk -v l="$left" -v c="$(field cell 1)" -v p="$pix" -v z="$zoom" 'BEGIN {print l + c * p * z / 100}')" \
           "$(awk -v t="$top" -v c="$(field cell 2)" -v p="$pix" -v z="$zoom" 'BEGIN {print t + c * p * z / 100}')" orange
  fi
}

# B5 (JIS), the picture turned: 440 x 640 pixels at its natural size.
print_page 3
check_page 182 257
[ "$(field picture 1) $(field picture 2)" = "440 640" ] || fail "turned picture $(field picture 1) x $(field picture 2)"
check_picture
rm -f "$pdf"

# A4 fitted to the paper: the picture spans the printable width less 20 mm.
print_page 0 --fit
check_page 210 297
[ "$(field picture 1) $(field picture 2)" = "640 440" ] || fail "picture $(field picture 1) x $(field picture 2)"
[ "$(field zoom)" -gt 100 ] || fail "fit zoom $(field zoom)"
check_picture
rm -f "$pdf"

echo "OK"
exit 0
