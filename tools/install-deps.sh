#!/bin/sh
# Installs the Debian packages a task needs, only those that are missing.
# The one place in the project that installs anything: the Makefile's targets
# and CI call it with the profiles they need.
#
#   tools/install-deps.sh PROFILE...     run test check bench peer fuzz
#                                        package man pictures web web-test ci
#   tools/install-deps.sh --list PROFILE...   print the packages, one a line
#
# Nothing missing: silent, status 0.  Something missing: `apt-get update`,
# then `apt-get install` of exactly the missing packages, through sudo when
# not root (said before sudo asks for a password).  With TALLYWICK_NO_INSTALL=1,
# or where there is no apt-get, it installs nothing: it prints the missing
# packages and the command that installs them, and exits with status 1.
# Without dpkg-query it cannot tell what is missing: it says so and carries
# on (status 0), and the build reports whatever it lacks.
#
# To add a package to a profile, add it to the profile's line below; a
# profile may name other profiles.
set -eu

# libFuzzer's runtime comes in a package named by clang's version: that of
# the clang installed, else of the one apt would install (14 on Debian 12).
clang_runtime() {
  version=""
  if command -v clang >/dev/null 2>&1; then
    version=$(clang -dumpversion | cut -d. -f1)
  elif command -v apt-cache >/dev/null 2>&1; then
    version=$(apt-cache depends clang 2>/dev/null | sed -n 's/^ *Depends: clang-\([0-9][0-9]*\)$/\1/p' | head -n 1)
  fi
  echo "libclang-rt-${version:-14}-dev"
}

# The packages of one profile, profiles it names expanded.
packages_of() {
  case "$1" in
    run) echo "cmake g++ make pkg-config libncurses-dev ncurses-base" ;;
    test) echo "run libgtest-dev libgmp-dev tmux groff-base python3 python3-pyte mawk" ;;  # python3: the layer check; pyte: frames replayed; python3, mawk: --plain read back
    check) echo "test" ;;                 # the sanitizers come with g++
    bench) echo "run libbenchmark-dev libgtest-dev" ;;  # the pty driver is the tests'
    peer) echo "orpie bc dc" ;;           # the benchmarks' peer calculators
    fuzz) echo "run clang $(clang_runtime)" ;;
    package) echo "run dpkg-dev man-db lintian" ;;  # dpkg-shlibdeps; man -l reads the page; lintian checks the .deb
    man) echo "man-db" ;;
    pictures) echo "run" ;;
    web) echo "emscripten" ;;
    web-test) echo "web chromium chromium-driver python3-selenium" ;;
    ci) echo "test check bench fuzz package desktop-file-utils appstream web-test" ;;
    *) return 1 ;;
  esac
}

usage() {
  echo "usage: tools/install-deps.sh [--list] PROFILE...  (run test check bench peer fuzz package man pictures web web-test ci)" >&2
  exit 2
}

# Every package of the profiles given, once each, in order of first mention.
expand() {
  for name in "$@"; do
    if words=$(packages_of "$name"); then
      # shellcheck disable=SC2086  # the words are package and profile names
      expand $words
    else
      case " $seen " in *" $name "*) ;; *) seen="$seen $name" ;; esac
    fi
  done
}

list=no
if [ "${1:-}" = --list ]; then
  list=yes
  shift
fi
[ $# -gt 0 ] || usage
for profile in "$@"; do
  packages_of "$profile" >/dev/null || { echo "install-deps: no profile named '$profile'" >&2; usage; }
done
seen=""
expand "$@"
if [ "$list" = yes ]; then
  printf '%s\n' $seen
  exit 0
fi

say() { echo "install-deps: $*" >&2; }

if ! command -v dpkg-query >/dev/null 2>&1; then
  say "no dpkg-query here, so the packages cannot be checked; going on without them."
  say "On Debian or Ubuntu these would be needed:$seen"
  exit 0
fi

# A package counts as present when dpkg has it installed ("ii").
installed=$(dpkg-query -W -f='${Package} ${db:Status-Abbrev}\n' $seen 2>/dev/null | awk '$2 == "ii" {print $1}' || true)
missing=""
for package in $seen; do
  case " $(echo $installed) " in *" $package "*) ;; *) missing="$missing $package" ;; esac
done
[ -n "$missing" ] || exit 0
missing=${missing# }

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo "
command="${sudo}apt-get update && ${sudo}apt-get install $missing"

stop() {
  say "missing packages: $missing"
  say "to install them: $command"
  say "$1"
  exit 1
}

[ "${TALLYWICK_NO_INSTALL:-}" != 1 ] || stop "not installing them (TALLYWICK_NO_INSTALL=1); stopping here."
command -v apt-get >/dev/null 2>&1 || stop "there is no apt-get here to install them; stopping here."
if [ -n "$sudo" ] && ! command -v sudo >/dev/null 2>&1; then
  stop "installing them needs root, and there is no sudo here; stopping here."
fi

if [ -n "$sudo" ]; then
  say "installing $missing with sudo apt-get (sudo may ask for your password)"
else
  say "installing $missing with apt-get"
fi
# Without a terminal to answer apt-get's question, the answer is yes.
yes=""
[ -t 0 ] || yes="-y"
export DEBIAN_FRONTEND="${DEBIAN_FRONTEND:-noninteractive}"
${sudo}apt-get update || stop "apt-get update failed."
# shellcheck disable=SC2086  # the package list is words
${sudo}apt-get install $yes $missing || stop "apt-get install failed."
