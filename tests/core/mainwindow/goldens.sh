#!/usr/bin/env bash
# The golden-picture test asked to write the goldens anew under CI fails and leaves them as they
# are: a CI run can never pass by rewriting the pictures it compares with.
set -euo pipefail

: "${TAVRO_BUILD_DIR:?}" "${TAVRO_SOURCE_DIR:?}"
source "$TAVRO_SOURCE_DIR/tests/common/scripttest.sh"
test="$TAVRO_BUILD_DIR/tests/core/mainwindow/test_startuppictures"
[ -x "$test" ] || fail "$test is not built"
goldens="$TAVRO_SOURCE_DIR/tests/core/mainwindow"
state() { (cd "$goldens" && stat -c '%n %s %y' ./*.png && sha256sum ./*.png); }

before=$(state)
set +e
out=$(CI=true TAVRO_WRITE_GOLDEN=1 QT_QPA_PLATFORM=offscreen "$test" 2>&1)
status=$?
set -e
[ "$(state)" = "$before" ] || fail "the goldens were written on CI"
[ "$status" -ne 0 ] || fail "the golden test passed on CI while asked to write the goldens"
grep -q "TAVRO_WRITE_GOLDEN is set on CI" <<<"$out" || fail "unexpected output: $out"
echo "the golden test fails on CI when asked to write the goldens, and writes none"
