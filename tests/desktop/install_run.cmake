# Installs the build into a prefix in a temporary folder and plays a script with the
# INSTALLED game, from a working folder outside the build tree, with HOME and the XDG
# variables pointing into the temporary folder. Then checks that the game found its store
# beside bin/, and that saves went to the XDG data folder and pictures to the XDG pictures
# folder's "lirabelle" album, in two set-ups: with XDG_DATA_HOME and a user-dirs.dirs
# naming the pictures folder, and with neither (~/.local/share and ~/Pictures).
#   -DBUILD=build tree -DSCRIPT=autopilot script -DAPP_ID=application id [-DKEEP=1]
if(DEFINED ENV{TMPDIR} AND IS_DIRECTORY "$ENV{TMPDIR}")
  set(tmp_root "$ENV{TMPDIR}")
else()
  set(tmp_root /tmp)
endif()
# The game names its store by the resolved path of its executable.
file(REAL_PATH "${tmp_root}" tmp_root)
string(RANDOM LENGTH 10 tag)
set(tmp "${tmp_root}/lirabelle-install-${tag}")
set(prefix "${tmp}/prefix")

function(fail text)
  if(NOT KEEP)
    file(REMOVE_RECURSE "${tmp}")
  endif()
  message(FATAL_ERROR "${text}")
endfunction()

function(expect_file path)
  if(NOT EXISTS "${path}")
    fail("missing: ${path}")
  endif()
endfunction()

function(expect_no_file path)
  if(EXISTS "${path}")
    fail("should not exist: ${path}")
  endif()
endfunction()

file(MAKE_DIRECTORY "${tmp}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${prefix}"
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  fail("cmake --install failed (${status}): ${err}")
endif()

foreach(f bin/lirabelle bin/lirabelle-prefs share/games/lirabelle/Data/app.xml share/games/lirabelle/Data/scenes/Editor.xml
          share/games/lirabelle/Sprites/ui/skin.png share/applications/${APP_ID}.desktop
          share/metainfo/${APP_ID}.metainfo.xml)
  expect_file("${prefix}/${f}")
endforeach()
foreach(size 64 128 256 512)
  expect_file("${prefix}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
endforeach()

# Plays the script in HOME `home` with the extra environment given after the folders
# (cmake -E env arguments); the store inspector then reads the same data folder by its
# own default.
function(play label home data_dir pictures_dir)
  set(run "${tmp}/${label}-run")
  file(MAKE_DIRECTORY "${run}" "${home}")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env --unset=XDG_DATA_HOME --unset=XDG_CONFIG_HOME "HOME=${home}" ${ARGN}
            "${prefix}/bin/lirabelle" --headless --script "${SCRIPT}" --scene Editor
    WORKING_DIRECTORY "${run}"
    RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_QUIET TIMEOUT 300)
  if(NOT status EQUAL 0)
    fail("${label}: the installed game ended with ${status}\n${err}")
  endif()
  if(NOT err MATCHES "assets ${prefix}/share/games/lirabelle")
    fail("${label}: the installed game did not use the store in ${prefix}/share/games/lirabelle\n${err}")
  endif()
  expect_file("${data_dir}/prefs.sqlite")
  expect_file("${data_dir}/Ana.JPG")
  expect_file("${pictures_dir}/capture0.JPG")
  expect_file("${run}/instalado.png")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env --unset=XDG_DATA_HOME --unset=XDG_CONFIG_HOME "HOME=${home}" ${ARGN}
            "${prefix}/bin/lirabelle-prefs" get personajes
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT out MATCHES "Ana")
    fail("${label}: the installed store inspector does not read the game's saves (${status}): ${out}${err}")
  endif()
endfunction()

# XDG_DATA_HOME set, and the pictures folder named by ~/.config/user-dirs.dirs.
set(home "${tmp}/xdg-home")
file(WRITE "${home}/.config/user-dirs.dirs" "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n")
play(xdg "${home}" "${tmp}/xdg-data/lirabelle" "${home}/Bilder/lirabelle" "XDG_DATA_HOME=${tmp}/xdg-data")
expect_no_file("${home}/.local/share/lirabelle")
expect_no_file("${home}/Pictures")

# Neither: the XDG defaults under HOME.
set(home "${tmp}/plain-home")
play(plain "${home}" "${home}/.local/share/lirabelle" "${home}/Pictures/lirabelle")

if(NOT KEEP)
  file(REMOVE_RECURSE "${tmp}")
endif()
message(STATUS "installed under ${prefix}, played and checked")
