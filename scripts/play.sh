#!/usr/bin/env bash
# Sets everything up, builds the game, and starts it. Arguments go to the game
# (for example --screen 1536x2048 or --data-dir DIR).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)"

# The game starts from the scene named in data/app.xml; until the start-up scenes are
# built, show the player's preference store instead.
first=$(sed -n 's/.*firstScene="\([^"]*\)".*/\1/p' data/app.xml)
if [ -f "build/release/assets/Data/scenes/${first}.xml" ]; then
  exec build/release/src/app/lirabelle --assets build/release/assets "$@"
fi
echo "The start scene \"${first}\" is not built yet; showing the preference store." >&2
data_dir="${XDG_DATA_HOME:-$HOME/.local/share}/lirabelle"
mkdir -p "$data_dir"
exec build/release/src/app/lirabelle-prefs --data-dir "$data_dir" list
