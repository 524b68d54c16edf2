// Inputs the fuzz targets found (kept under tests/platform/data/fuzz), each a named case
// with what the reader must make of it, so the fault cannot come back unseen.
#include <gtest/gtest.h>

#include <string>

#include "platform/base/Log.hpp"
#include "platform/media/ImageDecoder.hpp"

namespace lirabelle {
namespace {

// A picture fitted to a side: the result follows the fitted-size rule applied to the size
// the file declares (longest side exactly the maximum, the other rounded to nearest).
struct CasoAjuste {
    const char* nombre;
    const char* archivo;
    int lado;
    int declaradoAncho, declaradoAlto;
    int ancho, alto;  // the rule's fitted size
};

class AjusteEncontrado : public ::testing::TestWithParam<CasoAjuste> {};

TEST_P(AjusteEncontrado, SigueLaReglaDelTamanoDeclarado) {
    const CasoAjuste& c = GetParam();
    Log::setQuiet(true);
    const auto r = ImageDecoder::decodeFile(std::string(LIRABELLE_TEST_DATA_DIR) + "/fuzz/" + c.archivo, c.lado);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.sourceWidth, c.declaradoAncho);
    EXPECT_EQ(r.sourceHeight, c.declaradoAlto);
    EXPECT_EQ(r.texture->width(), c.ancho);
    EXPECT_EQ(r.texture->height(), c.alto);
}

const CasoAjuste kAjustes[] = {
    // Read at an eighth (24 x 134 after rounding up) the narrow side came out 7, not 6:
    // 186 x 37 / 1072 = 6.42.
    {"JpegAltoYEstrechoLeidoAUnOctavo", "jpeg_186x1072.jpg", 37, 186, 1072, 6, 37},
};

INSTANTIATE_TEST_SUITE_P(Fuzz, AjusteEncontrado, ::testing::ValuesIn(kAjustes),
                         [](const ::testing::TestParamInfo<CasoAjuste>& i) { return std::string(i.param.nombre); });

}  // namespace
}  // namespace lirabelle
