#!/bin/sh
# tools/install-deps.sh and the Makefile's use of it, with dpkg-query,
# apt-get and sudo replaced by fakes on PATH: what it reports, what it
# installs, and that `make run` builds nothing when packages are missing.
#
#   tests/setup/install_deps_test.sh ROOT
set -u

root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The fakes.  dpkg-query says "ii" for every package not in FAKE_MISSING;
# apt-get and sudo note each call in $work/calls; apt-get fails when
# FAKE_APT_FAILS is set; id -u says FAKE_UID (root unless set).
mkdir "$work/bin"
cat >"$work/bin/dpkg-query" <<'FAKE'
#!/bin/sh
for word in "$@"; do
  case "$word" in -*) continue ;; esac
  case " $FAKE_MISSING " in
    *" $word "*) echo "dpkg-query: no packages found matching $word" >&2 ;;
    *) echo "$word ii " ;;
  esac
done
FAKE
cat >"$work/bin/apt-get" <<'FAKE'
#!/bin/sh
echo "apt-get $*" >>"$FAKE_CALLS"
[ -z "${FAKE_APT_FAILS:-}" ]
FAKE
cat >"$work/bin/sudo" <<'FAKE'
#!/bin/sh
echo "sudo" >>"$FAKE_CALLS"
exec "$@"
FAKE
cat >"$work/bin/id" <<'FAKE'
#!/bin/sh
echo "${FAKE_UID:-0}"
FAKE
chmod +x "$work/bin/"*
export PATH="$work/bin:$PATH" FAKE_CALLS="$work/calls"
unset TALLYWICK_NO_INSTALL FAKE_APT_FAILS

# run_case NAME EXPECTED_STATUS COMMAND...: runs COMMAND with fresh call
# notes, its output in $work/out.
run_case() {
  name=$1 expected=$2
  shift 2
  rm -f "$work/calls"
  touch "$work/calls"
  "$@" >"$work/out" 2>&1 </dev/null
  status=$?
  [ "$status" -eq "$expected" ] || fail "$name: status $status, expected $expected; output:
$(cat "$work/out")"
}

expect_output() {
  grep -qxF -- "$2" "$work/out" || fail "$1: no line \"$2\" in:
$(cat "$work/out")"
}

expect_calls() {
  [ "$(cat "$work/calls")" = "$2" ] || fail "$1: the calls were:
$(cat "$work/calls")
expected:
$2"
}

# Nothing missing: silent, nothing installed.
FAKE_MISSING="" run_case "all present" 0 "$root/tools/install-deps.sh" ci
[ ! -s "$work/out" ] || fail "all present: said $(cat "$work/out")"
expect_calls "all present" ""

# TALLYWICK_NO_INSTALL=1 and a package missing: `make run` names exactly the
# missing packages and the command, stops, and builds nothing.
FAKE_MISSING="libncurses-dev tmux" TALLYWICK_NO_INSTALL=1 \
  run_case "make run without installing" 2 make --no-print-directory -C "$root" run BUILD="$work/build"
expect_output "make run without installing" "install-deps: missing packages: libncurses-dev"
expect_output "make run without installing" \
  "install-deps: to install them: apt-get update && apt-get install libncurses-dev"
expect_output "make run without installing" "install-deps: not installing them (TALLYWICK_NO_INSTALL=1); stopping here."
[ ! -e "$work/build" ] || fail "make run without installing: configured or built $work/build"
expect_calls "make run without installing" ""

# Missing packages are installed after apt-get update, only those, in order,
# through sudo when not root (and the user is told first).
FAKE_MISSING="libgmp-dev cmake tmux" run_case "installing as root" 0 "$root/tools/install-deps.sh" test
expect_output "installing as root" "install-deps: installing cmake libgmp-dev tmux with apt-get"
expect_calls "installing as root" "apt-get update
apt-get install -y cmake libgmp-dev tmux"

FAKE_MISSING="libgmp-dev cmake tmux" FAKE_UID=1000 run_case "installing as a user" 0 "$root/tools/install-deps.sh" test
expect_output "installing as a user" \
  "install-deps: installing cmake libgmp-dev tmux with sudo apt-get (sudo may ask for your password)"
expect_calls "installing as a user" "sudo
apt-get update
sudo
apt-get install -y cmake libgmp-dev tmux"

FAKE_MISSING="tmux" FAKE_UID=1000 TALLYWICK_NO_INSTALL=1 run_case "a user's command" 1 "$root/tools/install-deps.sh" test
expect_output "a user's command" "install-deps: to install them: sudo apt-get update && sudo apt-get install tmux"

# A failing apt-get is a failure, said as one.
FAKE_MISSING="tmux" FAKE_APT_FAILS=1 run_case "apt-get fails" 1 "$root/tools/install-deps.sh" test
expect_output "apt-get fails" "install-deps: apt-get update failed."

# A profile that does not exist.
run_case "unknown profile" 2 "$root/tools/install-deps.sh" tests
expect_output "unknown profile" "install-deps: no profile named 'tests'"

[ "$failures" -eq 0 ] || exit 1
echo "install-deps: every case passed"
