# Sourced by the whole-program test scripts: how they end when they fail, and when what they need
# is missing here. CTest reads exit code 77 as skipped; under CI (CI=true) nothing may be
# skipped, since a test that cannot run there would hide what it tests.

fail() { echo "FAIL: $*"; exit 1; }

skip() {
  [ "${CI:-}" = "true" ] && fail "$* (this test must run on CI)"
  echo "SKIP: $*"
  exit 77
}
