# Every outside library comes from a Debian package (scripts/setup.sh installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(pugixml CONFIG REQUIRED)
# The stored records walk their documents node by node: linked statically, each of the
# parser's small accessors is a direct call rather than one through the shared library's
# procedure table (the character record's round trip is about a fifth faster).
set_target_properties(pugixml::pugixml PROPERTIES INTERFACE_LINK_LIBRARIES pugixml::static)
find_package(SQLite3 REQUIRED)

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(PIXMAN REQUIRED IMPORTED_TARGET pixman-1)
pkg_check_modules(TURBOJPEG REQUIRED IMPORTED_TARGET libturbojpeg)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(HARFBUZZ REQUIRED IMPORTED_TARGET harfbuzz)
pkg_check_modules(FRIBIDI REQUIRED IMPORTED_TARGET fribidi)
pkg_check_modules(IMAGEQUANT REQUIRED IMPORTED_TARGET imagequant)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
# Unicode normalisation of typed names.
pkg_check_modules(GLIB REQUIRED IMPORTED_TARGET glib-2.0)

find_path(GIF_INCLUDE_DIR gif_lib.h REQUIRED)
find_library(GIF_LIBRARY gif REQUIRED)
add_library(lirabelle_gif INTERFACE)
target_include_directories(lirabelle_gif INTERFACE ${GIF_INCLUDE_DIR})
target_link_libraries(lirabelle_gif INTERFACE ${GIF_LIBRARY})

if(LIRABELLE_TESTS)
  find_package(GTest REQUIRED)
endif()
if(LIRABELLE_BENCH)
  find_package(benchmark REQUIRED)
endif()
