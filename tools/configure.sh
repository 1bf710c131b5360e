#!/bin/sh
# Configures a build folder with CMake when it is new, or when one of the
# options given differs from what its cache holds (so `make test` turns the
# tests on in a folder `make build` configured without them).  Options not
# given keep their cached values.
#
#   tools/configure.sh BUILD [-DNAME=VALUE...]
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=$1
shift
cache=$build/CMakeCache.txt

if [ -f "$cache" ]; then
  current=yes
  for option in "$@"; do
    setting=${option#-D}
    grep -q "^${setting%%=*}:[A-Z]*=${setting#*=}\$" "$cache" || current=no
  done
  [ "$current" = no ] || exit 0
fi
exec cmake -S "$root" -B "$build" "$@"
