#!/usr/bin/env bash
# Installs the game's desktop entry for this user: the game appears in the
# desktop's menu and opens highway-hopper:// links (a second launch hands its
# link to the game already running). Usage:
#   ./scripts/install-desktop-entry.sh [PATH-TO-highway-hopper]
# (default: the release build). Remove it with --uninstall.
set -euo pipefail

cd "$(dirname "$0")/.."
applications="${XDG_DATA_HOME:-$HOME/.local/share}/applications"
entry="$applications/highway-hopper.desktop"

if [ "${1:-}" = "--uninstall" ]; then
  rm -f "$entry"
  command -v update-desktop-database >/dev/null && update-desktop-database "$applications" || true
  echo "Removed $entry"
  exit 0
fi

binary="$(realpath "${1:-build/release/app/highway-hopper}")"
if [ ! -x "$binary" ]; then
  echo "No game at $binary: build it first (./scripts/play.sh builds the release)" >&2
  exit 1
fi

case "$binary" in
  *$'\n'* | *%*)
    echo "The game's path $binary holds a line break or a %, which desktops do not start from an entry" >&2
    exit 1
    ;;
esac

mkdir -p "$applications"
# The path as one quoted argument of the desktop entry's Exec key: inside the
# quotes \ " ` $ take a backslash, and the key's value, being a string,
# doubles every backslash again.
quoted="$(printf '%s' "$binary" | sed 's/[\\"`$]/\\&/g')"
quoted="\"${quoted//\\/\\\\}\""
while IFS= read -r line; do
  case "$line" in
    "Exec=highway-hopper "*) line="Exec=$quoted ${line#Exec=highway-hopper }" ;;
  esac
  printf '%s\n' "$line"
done < assets/desktop/highway-hopper.desktop > "$entry"
command -v update-desktop-database >/dev/null && update-desktop-database "$applications" || true
command -v xdg-mime >/dev/null && xdg-mime default highway-hopper.desktop x-scheme-handler/highway-hopper
echo "Installed $entry"
