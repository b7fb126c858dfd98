#!/usr/bin/env bash
# Prints a small map through the real print job into CUPS queues of this run's own, named to the
# program only through LPDEST and PRINTER (the machine's default printer is left alone), and
# checks what the print system received: the job's quality, colour and paper options, the page
# document with the picture unchanged in it, and each page that arrives at the cups-pdf printer:
# exactly one page, the paper asked for, and the picture at 10 mm from the printable area's corner
# at its natural or fitted size. A queue that refuses jobs must give the print-failure message.
# The same queue is also reached through the print server given by name and by address
# (CUPS_SERVER), as an office's client configuration names its server.
# Exits 77 when CUPS cannot be set up here, except on CI (CI=true), where that fails.
set -u

source "${TAVRO_SOURCE_DIR:?}/tests/common/scripttest.sh"

build=${TAVRO_BUILD_DIR:-$PWD}
prog="$build/tests/tavro_printtest"
[ -x "$prog" ] || fail "$prog is not built"
for tool in cupsd lpadmin lpinfo lpstat cupsreject ipptool pdfinfo pdftoppm pdfimages awk getent; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done
[ "$(id -u)" -eq 0 ] || skip "setting up a print queue needs root"

work=$(mktemp -d)
queue="tavro_test_$$_$(date +%s%N | tail -c 7)"
refusing="${queue}_refusing"
started=""
cleanup() {
  lpadmin -x "$queue" 2>/dev/null
  lpadmin -x "$refusing" 2>/dev/null
  if [ -n "$started" ]; then
    # Another run of this test may be printing through the scheduler this one started.
    if ! lpstat -v 2>/dev/null | grep -q "tavro_test_"; then
      kill "$started" 2>/dev/null
      wait "$started" 2>/dev/null
    fi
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
default_before=$(lpstat -d 2>&1)

lpinfo --include-schemes cups-pdf -v 2>/dev/null | grep -q "cups-pdf" || skip "the cups-pdf backend is missing"
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
model=""
if [ ! -f "$ppd" ]; then
  model=$(lpinfo -m 2>/dev/null | awk 'tolower($0) ~ /cups-pdf/ {print $1; exit}')
  [ -n "$model" ] || skip "no cups-pdf PPD"
fi
make_queue() {
  if [ -n "$model" ]; then
    lpadmin -p "$1" -E -v cups-pdf:/ -m "$model" 2>/dev/null
  else
    lpadmin -p "$1" -E -v cups-pdf:/ -P "$ppd" 2>/dev/null
  fi
}
make_queue "$queue" || skip "lpadmin refuses the queue $queue"
make_queue "$refusing" || skip "lpadmin refuses the queue $refusing"
cupsreject "$refusing" || skip "cannot make $refusing refuse jobs"

# Where cups-pdf puts the files of this user (and of anonymous jobs).
home=$(getent passwd "$(id -un)" | cut -d: -f6)
conf=/etc/cups/cups-pdf.conf
out=$(awk '$1 == "Out" {print $2}' "$conf" 2>/dev/null | tail -n 1)
out=${out:-'${HOME}/PDF'}
out=${out//'${HOME}'/$home}
anon=$(awk '$1 == "AnonDirName" {print $2}' "$conf" 2>/dev/null | tail -n 1)
anon=${anon:-/var/spool/cups-pdf/ANONYMOUS}
spool=$(awk '$1 == "RequestRoot" {print $2}' /etc/cups/cups-files.conf 2>/dev/null | tail -n 1)
spool=${spool:-/var/spool/cups}

# The job's attributes as the print system keeps them: "state quality colour media".
cat >"$work/job.test" <<'EOF'
{
  NAME "the job's attributes"
  OPERATION Get-Job-Attributes
  GROUP operation-attributes-tag
  ATTR charset attributes-charset utf-8
  ATTR naturalLanguage attributes-natural-language en
  ATTR uri printer-uri $uri
  ATTR integer job-id $job
  ATTR name requesting-user-name $user
  ATTR keyword requested-attributes all
  STATUS successful-ok
  DISPLAY job-state
  DISPLAY print-quality
  DISPLAY print-color-mode
  DISPLAY media
}
EOF
job_attributes() {
  ipptool -c -d "job=$1" "ipp://localhost/printers/$queue" "$work/job.test" 2>/dev/null |
    awk -F, 'NR == 2 {print $1, $2, $3, $4}'
}

field() { echo "$info" | awk -v k="$1" -v n="${2:-1}" '{for (i = 1; i <= NF; i++) if ($i == k) print $(i + n)}'; }

# Runs one job on the test queue and waits until it has printed; sets $info to what the
# program reported, $job to the job's number, $attrs to its attributes and $pdf to the page that
# arrived. With $via set, the program is given that print server in CUPS_SERVER.
print_page() {
  local marker="$work/marker" i state
  touch "$marker"
  sleep 1
  info=$(env ${via:+"CUPS_SERVER=$via"} LPDEST="$queue" PRINTER="$queue" "$prog" --print-test "$@" \
    --picture "$work/picture.png" 2>"$work/stderr") ||
    fail "print job $* ${via:+through $via }failed: $(cat "$work/stderr")"
  job=$(field job)
  [ -n "$job" ] && [ "$job" -gt 0 ] || fail "no job number in: $info"
  for i in $(seq 120); do
    attrs=$(job_attributes "$job")
    state=${attrs%% *}
    case "$state" in
      completed) break ;;
      aborted|canceled) fail "job $job $state: $attrs" ;;
    esac
    sleep 0.5
  done
  [ "$state" = completed ] || fail "job $job did not complete: $attrs"
  pdf=""
  for i in $(seq 40); do
    pdf=$(find "$out" "$anon" -maxdepth 1 -name "*job_${job}.pdf" 2>/dev/null | head -n 1)
    [ -n "$pdf" ] || pdf=$(find "$out" "$anon" -maxdepth 1 -name '*.pdf' -newer "$marker" 2>/dev/null | head -n 1)
    [ -n "$pdf" ] && break
    sleep 0.5
  done
  [ -n "$pdf" ] || fail "no PDF arrived in $out or $anon"
  sleep 0.5
  echo "job $*: $info -> $attrs -> $pdf"
}

# The job's print quality, colour mode and the start of its paper name.
check_options() {
  local quality colour media
  read -r _ quality colour media <<<"$attrs"
  [ "$quality" = "$1" ] || fail "job $job: print-quality $quality, expected $1"
  [ "$colour" = "$2" ] || fail "job $job: print-color-mode $colour, expected $2"
  case "$media" in
    *"$3"*) ;;
    *) fail "job $job: media $media, expected $3" ;;
  esac
}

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

# The page document the print system was given holds the picture losslessly, pixel for pixel
# (the printer's own PDF is drawn anew by Ghostscript, so only the spooled document tells).
check_document() {
  local doc list
  doc=$(printf '%s/d%05d-001' "$spool" "$job")
  [ -f "$doc" ] || fail "the spooled document $doc of job $job is missing"
  list=$(pdfimages -list "$doc" | awk 'NR > 2 {print $4 "x" $5, $6, $9}')
  [ "$list" = "$(field picture 1)x$(field picture 2) rgb image" ] ||
    fail "job $job carries the images: ${list:-none}, expected one lossless rgb picture"
  pdfimages -png "$doc" "$work/sent" || fail "pdfimages failed on $doc"
  "$prog" --same "$work/sent-000.png" "$work/picture.png" 2>"$work/stderr" ||
    fail "the picture in job $job differs from the canvas: $(cat "$work/stderr")"
}

# B5 (JIS), the picture turned: 440 x 640 pixels at its natural size; draft quality.
print_page 3 --quality 0
check_options draft color 182
check_page 182 257
[ "$(field picture 1) $(field picture 2)" = "440 640" ] || fail "turned picture $(field picture 1) x $(field picture 2)"
check_picture
rm -f "$pdf"

# A4 fitted to the paper: the picture spans the printable width less 20 mm; high quality (the
# default), and the picture arrives exactly as drawn.
print_page 0 --fit
check_options high color iso_a4_210x297mm
check_page 210 297
[ "$(field picture 1) $(field picture 2)" = "640 440" ] || fail "picture $(field picture 1) x $(field picture 2)"
[ "$(field zoom)" -gt 100 ] || fail "fit zoom $(field zoom)"
check_picture
check_document
rm -f "$pdf"

# Low and medium meet at IPP's normal quality; monochrome goes as such.
for quality in 1 2; do
  print_page 0 --quality "$quality" --mono
  check_options normal monochrome iso_a4_210x297mm
  check_page 210 297
  rm -f "$pdf"
done

# The scheduler given by its name and by its address: the queue is found, and the job goes with
# its options.
for server in localhost:631 127.0.0.1:631; do
  CUPS_SERVER=$server lpstat -v "$queue" >/dev/null 2>&1 || skip "the scheduler does not answer at $server"
  via=$server print_page 1 --quality 2
  check_options normal color 182
  check_page 182 257
  check_picture
  rm -f "$pdf"
done

# A queue that refuses jobs: the print-failure message, and no job.
if LPDEST="$refusing" PRINTER="$refusing" "$prog" --print-test 0 >/dev/null 2>"$work/stderr"; then
  fail "a job on a queue that refuses jobs was reported as printed"
fi
grep -q "印刷できませんでした。.*プリンタが印刷ジョブを受け付けていません" "$work/stderr" ||
  fail "no print-failure message for a refused job: $(cat "$work/stderr")"
[ -z "$(lpstat -W all -o "$refusing" 2>/dev/null)" ] || fail "the refusing queue holds a job"

[ "$(lpstat -d 2>&1)" = "$default_before" ] || fail "the default printer changed: $(lpstat -d 2>&1)"
echo "OK"
exit 0
