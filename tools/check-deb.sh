#!/usr/bin/env bash
# Builds the Debian package (make package), checks what it holds and that
# lintian finds no error in it, installs it into this machine with dpkg -i,
# runs the installed program and removes the package again with dpkg -r.  Run
# as root, as CI does.
#
#   tools/check-deb.sh [BUILD]     BUILD: the build folder (default: build)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
makefile=${TALLYWICK_MAKEFILE:-$root/Makefile}

fail() {
  echo "check-deb: $*" >&2
  exit 1
}

[ "$(id -u)" = 0 ] || fail "dpkg -i needs root"
if dpkg-query -W -f '${Status}' tallywick 2>/dev/null | grep -q 'install ok installed'; then
  fail "a tallywick package is installed already; this check leaves it alone"
fi

make --no-print-directory -C "$root" -f "$makefile" BUILD="$build" package

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$root/$build/CMakeCache.txt")
deb=$root/$build/tallywick_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "make package did not give $deb"

contents=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6}' | LC_ALL=C sort)
expected=$(printf '%s\n' ./usr/bin/tallywick ./usr/share/applications/tallywick.desktop \
  ./usr/share/doc/tallywick/copyright ./usr/share/doc/tallywick/changelog.gz \
  ./usr/share/icons/hicolor/scalable/apps/tallywick.svg \
  ./usr/share/man/man1/tallywick.1.gz ./usr/share/metainfo/org.example.tallywick.metainfo.xml | LC_ALL=C sort)
[ "$contents" = "$expected" ] || fail "the package holds:
$contents
expected:
$expected"
[ "$(dpkg-deb --field "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
# The Maintainer form the README explains: a name and an address that reaches
# no one, in the form the field needs.
[ "$(dpkg-deb --field "$deb" Maintainer)" = "The Tallywick authors <maintainers@tallywick.invalid>" ] ||
  fail "the package's maintainer is $(dpkg-deb --field "$deb" Maintainer)"
changelog_version=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/tallywick/changelog.gz | gzip -dc |
  sed -n '1s/^tallywick (\([^)]*\)).*/\1/p')
[ "$changelog_version" = "$version" ] || fail "the changelog's latest version is '$changelog_version', not $version"
command -v lintian >/dev/null || fail "lintian is needed: tools/install-deps.sh package installs it"
# lintian warns against running as root; the package is only read.
lintian_report=$(lintian --pedantic "$deb" 2>&1 | grep -v 'running with root privileges' || true)
if grep -q '^E: ' <<<"$lintian_report"; then fail "lintian finds errors:
$lintian_report"; fi
[ -z "$lintian_report" ] || echo "check-deb: lintian notes:
$lintian_report"

trap 'dpkg -r tallywick >/dev/null 2>&1 || true' EXIT
dpkg -i "$deb"
if readelf -S /usr/bin/tallywick | grep -q -e '\.debug_' -e '\.symtab'; then fail "the packaged program is not stripped"; fi
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' /usr/share/doc/tallywick/copyright ||
  fail "the packaged copyright file is not in the machine-readable format"
[ "$(/usr/bin/tallywick --version)" = "tallywick $version" ] || fail "/usr/bin/tallywick --version does not say tallywick $version"
MANPAGER=cat MANWIDTH=80 man -l /usr/share/man/man1/tallywick.1.gz | grep -q '^TALLYWICK(1)' ||
  fail "the packaged manual page does not show"

dpkg -r tallywick
trap - EXIT
for file in $(sed 's|^\.||' <<<"$expected") /usr/share/doc/tallywick; do
  [ ! -e "$file" ] || fail "dpkg -r left $file"
done
echo "check-deb: $(basename "$deb") installs, runs and is removed: ok"
