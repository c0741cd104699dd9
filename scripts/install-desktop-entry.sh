#!/usr/bin/env bash
# Registers the desktop window for the current user as the handler of
# brambixapp: links: writes app.brambix.desktop.desktop (from
# host/desktop/app.brambix.desktop.desktop.in) into the user's applications
# folder, with its icon, and makes it the default for x-scheme-handler/brambixapp.
#   install-desktop-entry.sh [EXECUTABLE]   (default: build/native/brambix-desktop)
# Honours XDG_DATA_HOME and XDG_CONFIG_HOME.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
executable=$(realpath "${1:-$root/build/native/brambix-desktop}")
applications="${XDG_DATA_HOME:-$HOME/.local/share}/applications"
entry=app.brambix.desktop.desktop

mkdir -p "$applications"
# The entry's icon, where the icon theme looks for the user's own icons.
icons="${XDG_DATA_HOME:-$HOME/.local/share}/icons/hicolor/scalable/apps"
mkdir -p "$icons"
cp "$root/host/desktop/app.brambix.desktop.svg" "$icons/"
# The path is quoted for the Exec key, whose reserved characters need it.
quoted=$(printf '%s' "$executable" | sed -e 's/[\\"`$]/\\&/g')
# Bash's pattern substitution reads "&" in the replacement as the match.
quoted=${quoted//&/\\&}
template=$(<"$root/host/desktop/$entry.in")
printf '%s\n' "${template//@EXEC@/\"$quoted\"}" >"$applications/$entry.tmp"
mv "$applications/$entry.tmp" "$applications/$entry"
if command -v update-desktop-database >/dev/null 2>&1; then
  update-desktop-database -q "$applications" || true
fi
if command -v xdg-mime >/dev/null 2>&1; then
  xdg-mime default "$entry" x-scheme-handler/brambixapp ||
    echo "brambixapp: links could not be registered (xdg-mime failed); the window works without them." >&2
fi
