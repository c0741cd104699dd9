#!/bin/bash
# Runs inside the fresh Debian 12 root that scripts/test-package.sh makes:
# installs the package, uses it, removes it. Every step says what it checks;
# the first failure ends the run with status 1.
set -euo pipefail
deb=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "== $*"; }
export DEBIAN_FRONTEND=noninteractive HOME=/root LANG=C.UTF-8
apt-get -qq update

step "apt-get install ./$(basename "$deb") pulls what the package depends on"
for lib in libgtk-3-0 libwebkit2gtk-4.1-0; do
  ! dpkg-query -W -f='${Status}' "$lib" 2>/dev/null | grep -q 'install ok installed' || fail "$lib was there before"
done
apt-get install -y -q "$deb" >/tmp/install.log || { tail -30 /tmp/install.log; fail "apt-get install"; }
for lib in libgtk-3-0 libwebkit2gtk-4.1-0; do
  dpkg-query -W -f='${Status}' "$lib" | grep -q 'install ok installed' || fail "$lib was not pulled in"
done
dpkg-query -L brambix | sort >/tmp/package-files

step "brambix json format from the PATH"
formatted=$(printf '{"b":[1,2],"a":"x"}' | brambix json format --indent 2)
[ "$formatted" = $'{\n  "b": [\n    1,\n    2\n  ],\n  "a": "x"\n}' ] || fail "brambix json format gave: $formatted"
zcat /usr/share/man/man1/brambix.1.gz | grep -q '^\.SH DESCRIPTION' || fail "no manual page for brambix"

step "the test's own tools (not the package's dependencies)"
apt-get install -y -q --no-install-recommends xvfb xauth dbus x11-apps imagemagick xdotool >/tmp/tools.log ||
  { tail -30 /tmp/tools.log; fail "installing the test tools"; }

step "xdg-mime names the desktop entry for brambixapp: links"
handler=$(xdg-mime query default x-scheme-handler/brambixapp)
[ "$handler" = app.brambix.desktop.desktop ] || fail "xdg-mime query default gave '$handler'"

step "brambix-desktop starts under Xvfb and paints the home page; a brambixapp: link opens a tool"
Xvfb :77 -screen 0 1280x900x24 -nolisten tcp >/tmp/xvfb.log 2>&1 &
xvfb=$!
export DISPLAY=:77
shot() { xwd -root -silent | convert xwd:- "/tmp/$1.png"; }
colours() { convert "/tmp/$1.png" -format %k info:; }
dbus-run-session -- bash -c '
  brambix-desktop >/tmp/desktop.log 2>&1 &
  for _ in $(seq 90); do
    sleep 1
    xdotool search --name "^Brambix$" >/dev/null 2>&1 && break
  done
  sleep 8
  xwd -root -silent | convert xwd:- /tmp/home.png
  xdg-open brambixapp://tool/json-viewer
  sleep 6
  xwd -root -silent | convert xwd:- /tmp/link.png
  kill %1' || true
kill "$xvfb" 2>/dev/null || true
[ -s /tmp/home.png ] || { cat /tmp/desktop.log; fail "no screenshot"; }
home=$(colours home)
echo "home page: $home colours; after the link: $(colours link) colours"
# A window that never painted is one or two flat colours.
((home > 50)) || { cat /tmp/desktop.log; fail "the window painted nothing ($home colours)"; }
cmp -s /tmp/home.png /tmp/link.png && fail "the brambixapp: link changed nothing on screen"

step "the user's data stays when the package goes"
# The window wrote its tool list for launchers, and the web view its storage.
data=/root/.local/share/app.brambix.desktop
[ -f "$data/tools.json" ] || fail "the window wrote no $data/tools.json"
before=$(find "$data" | sort)
apt-get remove -y -q brambix >/tmp/remove.log || { tail -30 /tmp/remove.log; fail "apt-get remove"; }
[ "$(find "$data" | sort)" = "$before" ] || fail "removing the package changed the user's data"

step "apt-get remove leaves no file of the package behind"
left=0
while IFS= read -r path; do
  if [ -f "$path" ] || [ -L "$path" ]; then
    echo "left behind: $path" >&2
    left=1
  fi
done </tmp/package-files
((left == 0)) || fail "files of the package remain"
echo "PASS"
