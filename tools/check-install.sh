#!/usr/bin/env bash
# Installs into a staging folder through the Makefile, as a user or a
# packager would (make install with PREFIX and DESTDIR), checks that exactly
# the program (stripped), its manual page, its desktop entry, icon and
# AppStream description, the copyright file and the changelog arrive, that
# they work or validate from there, and that make uninstall removes them
# again with the documentation folder made for them.
#
#   tools/check-install.sh [BUILD]     BUILD: the build folder (default: build)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
makefile=${TALLYWICK_MAKEFILE:-$root/Makefile}
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

fail() {
  echo "check-install: $*" >&2
  exit 1
}

for tool in man desktop-file-validate appstreamcli readelf; do
  command -v "$tool" >/dev/null || fail "$tool is needed: tools/install-deps.sh ci installs it"
done

run_make() {
  make --no-print-directory -C "$root" -f "$makefile" BUILD="$build" "$@"
}

# The files under the staging folder, one per line, sorted.
staged_files() {
  (cd "$stage" && find . -type f -o -type l) | sed 's|^\.||' | LC_ALL=C sort
}

check_prefix() {
  local prefix=$1
  shift
  run_make install DESTDIR="$stage" "$@"
  local bin=$prefix/bin/tallywick
  local manual=$prefix/share/man/man1/tallywick.1.gz
  local desktop=$prefix/share/applications/tallywick.desktop
  local metainfo=$prefix/share/metainfo/org.example.tallywick.metainfo.xml
  local icon=$prefix/share/icons/hicolor/scalable/apps/tallywick.svg
  local docdir=$prefix/share/doc/tallywick
  local copyright=$docdir/copyright
  local changelog=$docdir/changelog.gz
  local expected
  expected=$(printf '%s\n' "$bin" "$manual" "$desktop" "$metainfo" "$icon" "$copyright" "$changelog" | LC_ALL=C sort)
  [ "$(staged_files)" = "$expected" ] || fail "installed under $prefix:
$(staged_files)
expected:
$expected"

  local version
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$root/$build/CMakeCache.txt")
  [ "$("$stage$bin" --version)" = "tallywick $version" ] || fail "$bin --version does not say tallywick $version"
  "$stage$bin" --help | grep -q -- '--single-page' || fail "$bin --help does not list its options"
  if readelf -S "$stage$bin" | grep -q -e '\.debug_' -e '\.symtab'; then fail "$bin is not stripped"; fi

  desktop-file-validate "$stage$desktop" || fail "$desktop does not validate"
  appstreamcli validate --no-net "$stage$metainfo" >/dev/null || fail "$metainfo does not validate:
$(appstreamcli validate --no-net "$stage$metainfo" 2>&1)"
  grep -q '^<svg ' "$stage$icon" || fail "$icon is not an SVG picture"
  grep -qx 'License: Expat' "$stage$copyright" || fail "$copyright does not name the licence"
  gzip -dc "$stage$changelog" | head -n 1 | grep -q "^tallywick ($version) " ||
    fail "$changelog does not start with version $version"

  # man finds the page by name under the installed manual folder.
  local page
  page=$(MANPAGER=cat MANWIDTH=80 man -M "$stage$prefix/share/man" 1 tallywick 2>&1) ||
    fail "man cannot show the installed page: $page"
  grep -q '^TALLYWICK(1)' <<<"$page" || fail "the installed manual page does not start as tallywick(1)"
  grep -q -- '--equipment-byte' <<<"$page" || fail "the installed manual page lacks its options"

  run_make uninstall
  [ -z "$(staged_files)" ] || fail "make uninstall left:
$(staged_files)"
  [ ! -e "$stage$docdir" ] || fail "make uninstall left the folder $docdir"
  echo "check-install: install and uninstall under $prefix: ok"
}

check_prefix /usr/local                                   # the default PREFIX
check_prefix /opt/tallywick PREFIX=/opt/tallywick
