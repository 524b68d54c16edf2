#!/usr/bin/env bash
# Regenerates the screenshots of the README and of the AppStream metadata in
# docs/screenshots: builds, plays the game scripts that take them (headless, at phone
# size), scales each shot to WIDTH pixels wide and copies it there. Needs ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."

# One screen a line: the picture in docs/screenshots, the game script's test (as
# registered by tests/autopilot/game/*.cmake, without "autopilot_") and the shot it takes.
# Each picture is also named in desktop/lirabelle.metainfo.xml.in (the test
# desktop_metainfo_screenshots checks that both list the same pictures).
SCREENS=(
  "start.png    arranque_completo  completo_start.png"
  "tutorial.png arranque_completo  completo_tutorial.png"
  "editor.png   pantallas  pantalla_editor.png"
  "browser.png  pantallas  pantalla_navegador.png"
  "colour.png   pantallas  pantalla_color.png"
  "shop.png     pantallas  pantalla_tienda.png"
  "gallery.png  pantallas  pantalla_galeria.png"
  "scene.png    pantallas  pantalla_escena.png"
)
WIDTH=540
OUT=docs/screenshots
WORK=build/release/tests/autopilot/work

if ! command -v convert >/dev/null; then
  echo "screenshots: ImageMagick's convert is needed (Debian package imagemagick)" >&2
  exit 1
fi

bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j 4

tests=()
for line in "${SCREENS[@]}"; do
  read -r _ test _ <<<"$line"
  [[ " ${tests[*]} " == *" $test "* ]] || tests+=("$test")
done
regex="^autopilot_($(IFS='|'; echo "${tests[*]}"))\$"
ctest --preset release -j 4 -R "$regex" --output-on-failure

mkdir -p "$OUT"
for line in "${SCREENS[@]}"; do
  read -r picture test shot <<<"$line"
  convert "$WORK/$test/gallery/$shot" -resize "${WIDTH}x" -strip -alpha off -define png:compression-level=9 "$OUT/$picture"
  echo "screenshots: $OUT/$picture from $test/$shot"
done
