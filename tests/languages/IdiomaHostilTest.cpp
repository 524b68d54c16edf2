// Hostile text tables in the resource store of the running engine: the shipped English
// file spoilt one way each. The table is refused with an error naming the language, its
// file and what is wrong; nothing half-read is handed out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "languages/IDIOMA.hpp"
#include "platform/core/Engine.hpp"
#include "support/TempDir.hpp"

namespace lirabelle {
namespace {

namespace fs = std::filesystem;

std::string leer(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct CasoTabla {
    const char* nombre;
    std::function<std::string(std::string)> estropear;
    const char* enElError;
};

class TablaHostil : public ::testing::TestWithParam<CasoTabla> {};

TEST_P(TablaHostil, SeRechazaConUnErrorQueNombraElIdiomaYElArchivo) {
    const CasoTabla& c = GetParam();
    testing::TempDir almacen;
    const fs::path carpeta = almacen.path() / "Data" / "idiomas";
    fs::create_directories(carpeta);
    fs::copy(fs::path(LIRABELLE_ASSETS_DIR) / "Data" / "idiomas", carpeta, fs::copy_options::recursive);
    const fs::path archivo = carpeta / "en.xml";
    const std::string original = leer(archivo);
    const std::string roto = c.estropear(original);
    ASSERT_NE(roto, original) << "the case changes nothing";
    std::ofstream(archivo, std::ios::binary | std::ios::trunc) << roto;

    Engine engine(EngineConfig{almacen.path().string()});
    try {
        IDIOMA t(0);
        FAIL() << "the spoilt table was read";
    } catch (const ErrorIdioma& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find("INGLES"), std::string::npos) << m;
        EXPECT_NE(m.find(archivo.string()), std::string::npos) << m;
        EXPECT_NE(m.find(c.enElError), std::string::npos) << m;
    }
    // The other languages of the same store still read.
    EXPECT_NO_THROW(IDIOMA(1));
}

const CasoTabla kCasos[] = {
    {"Vacio", [](std::string) { return std::string(); }, "not readable XML"},
    {"Binario", [](std::string) { return std::string("\x7f" "ELF\x02\x01\x01\0\0\0\xff\xfe\x01", 14); }, "not readable XML"},
    {"Cortado", [](std::string t) { return t.substr(0, t.size() / 2); }, "not readable XML"},
    {"SinRaiz", [](std::string) { return std::string("<idiomas/>\n"); }, "the root element <idioma> is missing"},
    // A text that holds markup instead of plain text would show as an empty label.
    {"TextoConMarcado",
     [](std::string t) {
         const std::string antes = "<texto ranura=\"1\">FACE</texto>";
         const std::size_t p = t.find(antes);
         if (p != std::string::npos) t.replace(p, antes.size(), "<texto ranura=\"1\"><b>FACE</b></texto>");
         return t;
     },
     "array FULLBODY_FACE slot 1 holds the element <b>"},
    {"SinArreglo",
     [](std::string t) {
         const std::size_t a = t.find("<arreglo nombre=\"TEXTOS_GIF\"");
         const std::size_t b = t.find("</arreglo>", a);
         if (a != std::string::npos && b != std::string::npos) t.erase(a, b + 10 - a);
         return t;
     },
     "array TEXTOS_GIF is missing"},
};

INSTANTIATE_TEST_SUITE_P(Almacen, TablaHostil, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoTabla>& i) { return std::string(i.param.nombre); });

}  // namespace
}  // namespace lirabelle
