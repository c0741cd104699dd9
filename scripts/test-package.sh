#!/usr/bin/env bash
# The Debian package on a fresh Debian 12 root: lintian and AppStream checks of
# the package, then, in a root made with debootstrap (kept in
# build/package-test/base and copied afresh for every run), apt-get install of
# the package, `brambix json format` from the PATH, the window under Xvfb
# (screenshots in build/package-test/), brambixapp: links, and a removal that
# leaves no file of the package and keeps the user's data. Long (it downloads
# the desktop libraries), so it is not part of scripts/test.sh.
#
#   scripts/test-package.sh [DEB]   (default: build one with scripts/package.sh)
#
# Needs root (debootstrap, chroot, mounts in a private mount namespace).
set -euo pipefail
source "$(dirname "$0")/setup.sh"
apt_install debootstrap lintian appstream
[ "$(id -u)" -eq 0 ] || { echo "The fresh-root test needs root (debootstrap and chroot)." >&2; exit 2; }

deb=${1:-}
if [ -z "$deb" ]; then
  bash scripts/package.sh
  version=$(sed -n 's/.*kVersion\[\] = "\([^"]*\)".*/\1/p' host/app/app_config.h)
  deb=build/package/out/brambix_${version}_$(dpkg --print-architecture).deb
fi
deb=$(realpath "$deb")
work=$PWD/build/package-test
mkdir -p "$work"

echo "== lintian and AppStream on $(basename "$deb")"
lintian --fail-on error "$deb"
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml

if [ ! -d "$work/base" ]; then
  echo "== a Debian 12 root (debootstrap, once)"
  rm -rf "$work/base.tmp"
  debootstrap --variant=minbase bookworm "$work/base.tmp" http://deb.debian.org/debian >"$work/debootstrap.log" 2>&1 ||
    { tail -20 "$work/debootstrap.log" >&2; exit 1; }
  mv "$work/base.tmp" "$work/base"
fi
root=$work/root
rm -rf "$root"
cp -a "$work/base" "$root"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
cp packaging/deb/check-in-root.sh "$root/tmp/"

echo "== in the fresh root"
# The mounts live in a mount namespace of their own and go with it.
status=0
unshare --mount --propagation private bash -c '
  root=$1 deb=$2
  mount -t proc proc "$root/proc"
  mount --rbind /sys "$root/sys"
  mount --rbind /dev "$root/dev"
  chroot "$root" /tmp/check-in-root.sh "/tmp/$deb"' _ "$root" "$(basename "$deb")" || status=$?
for shot in home link; do
  [ ! -f "$root/tmp/$shot.png" ] || cp "$root/tmp/$shot.png" "$work/$shot.png"
done
if ((status == 0)); then
  rm -rf "$root"
  echo "The package installs, runs and removes cleanly (screenshots: $work/home.png, $work/link.png)."
else
  echo "The fresh-root test failed; the root is kept in $root for a look." >&2
fi
exit "$status"
