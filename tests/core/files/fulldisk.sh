#!/usr/bin/env bash
# Saves a small map, a large map and an image export onto a nearly full file system and onto a
# read-only one, through the editor's own flows: every failure must be reported with its reason
# and leave the old files byte for byte. Mounts a small tmpfs of its own, so it needs root;
# skipped without, and when mounting is not possible (except under CI).
set -uo pipefail

source "${TAVRO_SOURCE_DIR:?}/tests/common/scripttest.sh"
: "${TAVRO_BUILD_DIR:?}"
prog="$TAVRO_BUILD_DIR/tests/tavro_filetest"
[ -x "$prog" ] || fail "$prog is missing"
[ "$(id -u)" -eq 0 ] || skip "mounting a file system needs root"

work=$(mktemp -d)
mnt="$work/disk"
mkdir "$mnt"
mounted=0
cleanup() {
  [ "$mounted" -eq 1 ] && umount "$mnt"
  rm -rf "$work"
}
trap cleanup EXIT
mount -t tmpfs -o size=4m,mode=0755 tavro-fulldisk "$mnt" || skip "cannot mount a tmpfs"
mounted=1

out="$work/out.txt"
# run <expected exit> <text the output must hold> <command...>
run() {
  local want=$1 text=$2
  shift 2
  "$prog" "$@" >"$out" 2>/dev/null
  local rc=$?
  [ "$rc" -eq "$want" ] || { cat "$out"; fail "'$*' exited $rc, not $want"; }
  [ -z "$text" ] || grep -qF -- "$text" "$out" || { cat "$out"; fail "'$*' did not report: $text"; }
  echo "ok: $* -> $(tail -1 "$out")"
}
# The old files are exactly as they were, and no staged file was left behind.
intact() {
  for f in old.map old.bmp old.txt; do
    cmp -s "$mnt/$f" "$work/$f" || fail "$f changed ($1)"
  done
  local left
  left=$(ls -A "$mnt" | grep -vxE 'old\.(map|bmp|txt)|fill' || true)
  [ -z "$left" ] || fail "files left behind ($1): $left"
}
# Fills the disk, then frees the given number of 4 KB pages.
fill_leaving() {
  rm -f "$mnt/fill"
  dd if=/dev/zero of="$mnt/fill" bs=4096 status=none 2>/dev/null
  truncate -s "-$(( $1 * 4096 ))" "$mnt/fill"
  sync
}

run 0 "" save "$mnt" old 30
run 0 "変換終了" export "$mnt" old 25
cp "$mnt"/old.* "$work"/

nospace="ディスクの空き容量が足りません。"
fill_leaving 2
echo "free: $(( $(stat -f -c '%a * %S' "$mnt") )) bytes"
small=$(( $(stat -c %s "$work/old.map") ))
run 2 "マップファイル[$mnt/old.map]に保存できませんでした。 / $nospace" save "$mnt" old 20
intact "small map"
run 2 "マップファイル[$mnt/old.map]に保存できませんでした。 / $nospace" save "$mnt" old 100
intact "large map"
run 2 "マップファイル[$mnt/old.map]に保存できませんでした。 / $nospace" quicksave "$mnt/old.map" 20
intact "quick save"
run 2 "ファイル[$mnt/old.bmp]に書き込めませんでした。 / $nospace" export "$mnt" old 20
intact "export"

# Room for the image but not for its note list: neither replaces its old file.
pages=$(( (440 * 440 * 3 + 54 + 4095) / 4096 )) # the 20 x 20 map's image
fill_leaving "$pages"
run 2 "ファイル[$mnt/old.txt]に書き込めませんでした。 / $nospace" export "$mnt" old 20
intact "export, note list"

# With room again, the same saves go through.
rm -f "$mnt/fill"
run 0 "" save "$mnt" old 20
[ "$(stat -c %s "$mnt/old.map")" -lt "$small" ] || fail "the saved map has the old size"
cp "$mnt/old.map" "$work/"

readonly="読み取り専用のファイルシステムです。"
mount -o remount,ro "$mnt" || fail "cannot remount read-only"
run 2 "マップファイル[$mnt/old.map]に保存できませんでした。 / $readonly" save "$mnt" old 20
run 2 "マップファイル[$mnt/old.map]に保存できませんでした。 / $readonly" quicksave "$mnt/old.map" 100
run 2 "ファイル[$mnt/old.bmp]に書き込めませんでした。 / $readonly" export "$mnt" old 20
intact "read-only"
echo "PASS"
