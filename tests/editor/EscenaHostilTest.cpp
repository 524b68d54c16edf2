// Hostile scene files in the resource store: the editor scene and its part files, as the
// build writes them, each spoilt one way. Every load fails with an error naming the file
// and what is wrong in it, and the scene on screen stays.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "support/EscenaEditor.hpp"

namespace lirabelle {
namespace {

namespace fs = std::filesystem;

std::string leer(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void escribir(const fs::path& p, const std::string& s) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << s;
}

// The text with its first `antes` replaced; the test fails when the file lacks it.
std::string cambiar(std::string texto, const std::string& antes, const std::string& despues) {
    const std::size_t p = texto.find(antes);
    EXPECT_NE(p, std::string::npos) << "the file no longer holds " << antes;
    if (p != std::string::npos) texto.replace(p, antes.size(), despues);
    return texto;
}

struct CasoEscena {
    const char* nombre;
    const char* archivo;  // inside Data/scenes
    std::function<std::string(const std::string&)> estropear;
    std::vector<std::string> enElError;  // what the error line names
};

class EscenaHostil : public ::testing::TestWithParam<CasoEscena> {
protected:
    // The real editor's engine and fresh store, reading its scenes from a copy to spoil.
    EscenaHostil() {
        fs::copy(fs::path(LIRABELLE_ASSETS_DIR) / "Data" / "scenes", escenas, fs::copy_options::recursive);
        escribir(escenas / "Anterior.xml", "<scene><node name=\"Anterior\"/></scene>");
        engine.scenes().setSceneFolder(escenas.string());
    }

    testing::EscenaEditor editor;
    Engine& engine = editor.engine();
    fs::path escenas = editor.carpeta() / "scenes";
};

TEST_F(EscenaHostil, ElEditorSinTocarCarga) {
    // The copy the cases spoil is a good one.
    ASSERT_TRUE(engine.scenes().load("Editor")) << (Log::lines().empty() ? "" : Log::lines().back());
    EXPECT_NE(engine.scenes().active().findPath("Canvas/ControlJuego"), nullptr);
}

TEST_P(EscenaHostil, FallaConUnErrorQueLoNombraYLaEscenaSeQueda) {
    const CasoEscena& c = GetParam();
    ASSERT_TRUE(engine.scenes().load("Anterior"));
    const fs::path archivo = escenas / c.archivo;
    escribir(archivo, c.estropear(leer(archivo)));
    Log::clearLines();

    EXPECT_FALSE(engine.scenes().load("Editor"));
    engine.step(1.0f / 60.0f);

    EXPECT_EQ(engine.scenes().active().name(), "Anterior") << "the scene on screen stays";
    EXPECT_NE(engine.scenes().active().findPath("Anterior"), nullptr);
    std::string linea;
    for (const std::string& l : Log::lines()) {
        if (l.find("scene \"Editor\" not loaded") != std::string::npos) linea = l;
    }
    ASSERT_FALSE(linea.empty()) << "no error line for the editor scene";
    for (const std::string& nombrado : c.enElError) {
        EXPECT_NE(linea.find(nombrado), std::string::npos) << "the error lacks \"" << nombrado << "\": " << linea;
    }
}

const CasoEscena kCasos[] = {
    {"SinRaiz", "Editor.xml", [](const std::string& t) { return cambiar(cambiar(t, "<scene>", "<escena>"), "</scene>", "</escena>"); },
     {"Editor.xml", "<scene>"}},
    {"ParteSinRaiz", "editor/fondo.xml", [](const std::string& t) { return cambiar(cambiar(t, "<part>", "<scene>"), "</part>", "</scene>"); },
     {"editor/fondo.xml", "<part>"}},
    // The stage every picture hangs on is gone: the first object under it cannot be placed.
    {"FaltaUnObjeto", "Editor.xml", [](const std::string& t) { return cambiar(t, "<node name=\"Escenario\" parent=\"Canvas\">", "<node name=\"Escenari0\" parent=\"Canvas\">"); },
     {"Editor.xml", "Telon", "Canvas/Escenario"}},
    {"FaltaUnObjetoDeUnaParte", "editor/anuncios.xml", [](const std::string& t) { return cambiar(t, "name=\"AnuncioBanner\"", "name=\"OtroBanner\""); },
     {"editor/anuncios.xml", "Canvas/Interfaz/Banner/AnuncioBanner"}},
    {"TipoEquivocado", "editor/anuncios.xml", [](const std::string& t) { return cambiar(t, "<field name=\"bestFit\" value=\"true\"/>", "<field name=\"bestFit\" value=\"quizas\"/>"); },
     {"editor/anuncios.xml", "Titulo", "bestFit", "quizas"}},
    {"ComponenteEquivocado", "Editor.xml", [](const std::string& t) { return cambiar(t, "<component type=\"ControlJuego\"/>", "<component type=\"ControlJuegos\"/>"); },
     {"Editor.xml", "ControlJuego", "ControlJuegos"}},
    {"XmlRoto", "Editor.xml", [](const std::string& t) { return t.substr(0, t.size() / 2); }, {"Editor.xml", "line"}},
    {"ParteXmlRota", "editor/barras.xml", [](const std::string& t) { return t.substr(0, t.size() / 3); }, {"editor/barras.xml", "line"}},
    {"CuentaEnorme", "editor/anuncios.xml", [](const std::string& t) { return cambiar(t, "<field name=\"fontSize\" value=\"48\"/>", "<field name=\"fontSize\" value=\"99999999999999999999\"/>"); },
     {"editor/anuncios.xml", "Titulo", "fontSize", "99999999999999999999"}},
    {"Vacio", "Editor.xml", [](const std::string&) { return std::string(); }, {"Editor.xml"}},
    {"Binario", "Editor.xml", [](const std::string&) { return std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18); }, {"Editor.xml"}},
    {"ParteEnorme", "editor/tienda.xml", [](const std::string& t) { return t + std::string(64u << 20, ' '); },
     {"editor/tienda.xml", "too large"}},
};

INSTANTIATE_TEST_SUITE_P(Almacen, EscenaHostil, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoEscena>& i) { return std::string(i.param.nombre); });

}  // namespace
}  // namespace lirabelle
