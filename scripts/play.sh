#!/usr/bin/env bash
# Sets everything up, builds the game, and starts it. Arguments go to the game
# (for example --screen 1536x2048 or --data-dir DIR).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)"

if [ -x build/release/src/app/lirabelle ]; then
  exec build/release/src/app/lirabelle --assets build/release/assets "$@"
fi
# Until the game window exists, show the player's preference store.
data_dir="${XDG_DATA_HOME:-$HOME/.local/share}/lirabelle"
mkdir -p "$data_dir"
exec build/release/src/app/lirabelle-prefs --data-dir "$data_dir" list
