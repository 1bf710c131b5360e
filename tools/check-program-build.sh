#!/usr/bin/env bash
# `make build` in a fresh build folder compiles the program alone: it
# configures without the test and benchmark libraries (finding them is
# disabled, so a folder that wanted them fails), and the folder afterwards
# holds the program as its only executable and no object of tests/, bench/,
# fuzz/ or tools/.  The folder is then ready for make test.
#
#   tools/check-program-build.sh [BUILD]   BUILD: a folder that does not exist yet (default: build)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
case "$build" in /*) ;; *) build=$root/$build ;; esac

fail() {
  echo "check-program-build: $*" >&2
  exit 1
}

[ ! -e "$build" ] || fail "$build exists already; this check needs a fresh folder"
make --no-print-directory -C "$root" build BUILD="$build" \
  CMAKE_OPTIONS="-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON"

# Executables, leaving out the compiler checks CMake makes under CMakeFiles/.
executables=$(cd "$build" && find . -path ./CMakeFiles -prune -o -type f -perm -u+x -print | LC_ALL=C sort)
[ "$executables" = ./tallywick ] || fail "make build made these executables:
$executables
expected only ./tallywick"
objects=$(cd "$build" && find tests bench fuzz tools -name '*.o' 2>/dev/null || true)
[ -z "$objects" ] || fail "make build compiled:
$objects"
# The folder is left as a plain make build leaves it, for make test to go on in.
cmake -S "$root" -B "$build" -UCMAKE_DISABLE_FIND_PACKAGE_GTest -UCMAKE_DISABLE_FIND_PACKAGE_benchmark >/dev/null
grep -q DISABLE_FIND_PACKAGE "$build/CMakeCache.txt" && fail "could not reset the folder's cache"
echo "check-program-build: make build compiled the program alone: ok"
