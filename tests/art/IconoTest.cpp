// The desktop icon: one square PNG per hicolor size, where the icon theme looks for it,
// with the tile's rounded corners clear and its middle opaque at every size.
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Catalogo.hpp"
#include "support/TempDir.hpp"

using namespace lirabelle;
namespace fs = std::filesystem;

// Writes the whole icon set once into a temporary folder, then decodes each size with libpng and
// probes single alpha values. The fatal assertions keep later lines from reading a picture that
// failed to open or decode.
TEST(IconoTest, OneSquarePictureForEachHicolorSize) {
    lirabelle::testing::TempDir temp;
    std::string error;
    ASSERT_TRUE(generarIconos(temp.path().string(), "io.example.Juego", error)) << error;
    for (unsigned lado : {32u, 48u, 64u, 128u, 256u, 512u}) {
        SCOPED_TRACE(lado);
        const std::string tam = std::to_string(lado) + "x" + std::to_string(lado);
        const fs::path file = temp.path() / "hicolor" / tam / "apps" / "io.example.Juego.png";
        png_image img{};
        img.version = PNG_IMAGE_VERSION;
        ASSERT_TRUE(png_image_begin_read_from_file(&img, file.c_str())) << file;
        // Must be set before the buffer is sized: PNG_IMAGE_SIZE depends on the format, and RGBA
        // makes libpng deliver four bytes per pixel whatever the file stores.
        img.format = PNG_FORMAT_RGBA;
        std::vector<unsigned char> buf(PNG_IMAGE_SIZE(img));
        ASSERT_TRUE(png_image_finish_read(&img, nullptr, buf.data(), 0, nullptr));
        EXPECT_EQ(img.width, lado);
        EXPECT_EQ(img.height, lado);
        // Rows are packed, with alpha as the fourth byte: for side 32, pixel (31, 31) gives (31 *
        // 32 + 31) * 4 + 3 = 4095, the last byte of 4096.
        auto alfa = [&](unsigned x, unsigned y) { return buf[(static_cast<size_t>(y) * img.width + x) * 4 + 3]; };
        for (auto [x, y] : {std::pair{0u, 0u}, {lado - 1, 0u}, {0u, lado - 1}, {lado - 1, lado - 1}}) {
            EXPECT_EQ(alfa(x, y), 0) << "corner " << x << "," << y;
        }
        EXPECT_EQ(alfa(lado / 2, lado / 2), 255);
        EXPECT_EQ(alfa(lado / 2, lado / 16), 255) << "the tile reaches the top edge's middle";
    }
}

TEST(IconoTest, AFolderThatCannotBeMadeIsAnErrorNamingIt) {
    lirabelle::testing::TempDir temp;
    const fs::path blocker = temp.path() / "file";
    // The temporary stream closes at the end of this statement, leaving a regular file where the
    // generator needs a folder.
    std::ofstream(blocker) << "x";
    std::string error;
    EXPECT_FALSE(generarIconos(blocker.string(), "io.example.Juego", error));
    EXPECT_NE(error.find(blocker.string()), std::string::npos) << error;
}
