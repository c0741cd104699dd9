#!/usr/bin/env bash
# Builds the Debian package of the desktop application and the command line,
# brambix_<version>_<arch>.deb, and checks it with lintian and AppStream.
#
#   scripts/package.sh [--native-dir DIR] [--out DIR]
#
#   --native-dir  package this native build (it must hold brambix and
#                 brambix-desktop) instead of making a clean build in build/package
#   --out         where the package goes (default build/package/out)
#
# Layout: /usr/lib/brambix/ holds the executable and its version marker, whose
# "install=package" line tells the application that the package manager
# updates it; /usr/bin has brambix and a link to brambix-desktop. No
# maintainer scripts: the desktop database and icon cache are refreshed by
# their own packages' triggers.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
apt_install dpkg-dev help2man librsvg2-bin lintian appstream desktop-file-utils

native_dir= out=
while (($#)); do
  case "$1" in
    --native-dir) native_dir=$(realpath "$2"); shift 2 ;;
    --out) out=$2; shift 2 ;;
    *) echo "Unknown argument: $1 (see the head of $0)" >&2; exit 2 ;;
  esac
done

version=$(sed -n 's/.*kVersion\[\] = "\([^"]*\)".*/\1/p' host/app/app_config.h)
[ -n "$version" ] || { echo "No version in host/app/app_config.h" >&2; exit 1; }
arch=$(dpkg --print-architecture)
work=$PWD/build/package
out=$(realpath -m "${out:-$work/out}")
mkdir -p "$work" "$out"
if [ -z "$native_dir" ]; then
  source scripts/clean-build.sh
  clean_build "$work" "" brambix brambix-desktop
  native_dir=$work/native
fi
[ -x "$native_dir/brambix" ] && [ -x "$native_dir/brambix-desktop" ] ||
  { echo "$native_dir lacks brambix or brambix-desktop" >&2; exit 1; }
# Dates in the package come from the last commit, so a rebuild gives the same files.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}
day=$(date -u -d "@$SOURCE_DATE_EPOCH" +%Y-%m-%d)
id=app.brambix.desktop

echo "== files"
# The tree sits where dpkg-shlibdeps expects a package's files: debian/<package>.
pkg=$work/pkg
root=$pkg/debian/brambix
rm -rf "$pkg"
DESTDIR=$root cmake --install "$native_dir" --prefix /usr >/dev/null
tree=$root/usr/lib/brambix
printf '%s\ninstall=package\n' "$version" >"$tree/brambix-version.txt"
strip --strip-unneeded --remove-section=.comment --remove-section=.note "$tree/brambix-desktop" "$root/usr/bin/brambix"
share=$root/usr/share

mkdir -p "$share/applications"
template=$(<"host/desktop/$id.desktop.in")
printf '%s\n' "${template//@EXEC@/brambix-desktop}" >"$share/applications/$id.desktop"
desktop-file-validate "$share/applications/$id.desktop"

for size in 16 22 24 32 48 64 128 256 512; do
  mkdir -p "$share/icons/hicolor/${size}x$size/apps"
  rsvg-convert -w "$size" -h "$size" "host/desktop/$id.svg" -o "$share/icons/hicolor/${size}x$size/apps/$id.png"
done
install -D -m 644 "host/desktop/$id.svg" "$share/icons/hicolor/scalable/apps/$id.svg"

fill() { sed -e "s/@VERSION@/$version/g" -e "s/@DATE@/$day/g" "$@"; }
mkdir -p "$share/metainfo" "$share/man/man1" "$share/doc/brambix"
fill "host/desktop/$id.metainfo.xml.in" >"$share/metainfo/$id.metainfo.xml"
# The manual page of brambix is its own --help, so the two never disagree.
help2man --no-info --version-string="$version" --name="developer utilities on files and pipes" \
  "$root/usr/bin/brambix" | gzip -9n >"$share/man/man1/brambix.1.gz"
fill host/desktop/brambix-desktop.1.in | gzip -9n >"$share/man/man1/brambix-desktop.1.gz"
cp packaging/deb/copyright "$share/doc/brambix/copyright"
sed -e "s/@VERSION@/$version/g" -e "s/@RFC2822_DATE@/$(date -u -R -d "@$SOURCE_DATE_EPOCH")/" \
  packaging/deb/changelog.in | gzip -9n >"$share/doc/brambix/changelog.gz"

find "$root" -type d -exec chmod 755 {} +
find "$root" -type f -exec chmod 644 {} +
chmod 755 "$tree/brambix-desktop" "$root/usr/bin/brambix"

echo "== control"
# dpkg-shlibdeps reads the package's name from a debian/control of its own.
printf 'Source: brambix\n\nPackage: brambix\nArchitecture: any\n' >"$pkg/debian/control"
depends=$(cd "$pkg" && dpkg-shlibdeps -O -edebian/brambix/usr/lib/brambix/brambix-desktop -edebian/brambix/usr/bin/brambix |
  sed -n 's/^shlibs:Depends=//p')
[ -n "$depends" ] || { echo "dpkg-shlibdeps found no dependencies" >&2; exit 1; }
mkdir -p "$root/DEBIAN"
sed -e "s/@VERSION@/$version/" -e "s/@ARCH@/$arch/" -e "s/@DEPENDS@/$depends/" \
  -e "s/@INSTALLED_SIZE@/$(du -sk --exclude=DEBIAN "$root" | cut -f1)/" packaging/deb/control.in >"$root/DEBIAN/control"
(cd "$root" && find usr -type f -print0 | sort -z | xargs -0 md5sum) >"$root/DEBIAN/md5sums"
chmod 644 "$root/DEBIAN/control" "$root/DEBIAN/md5sums"

deb=$out/brambix_${version}_$arch.deb
dpkg-deb --root-owner-group -Zxz --build "$root" "$deb" >/dev/null

echo "== checks"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml"
# Errors fail the package; warnings are shown.
lintian --fail-on error "$deb"
echo "Package: $deb"
