#!/usr/bin/env bash
# Sets everything up, builds the game, and starts it. Arguments go to the game
# (for example --screen 1536x2048 or --data-dir DIR).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)"

# The game starts from the scene named in data/app.xml.
exec build/release/src/app/lirabelle --assets build/release/assets "$@"
