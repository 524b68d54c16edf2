// Hostile files picked as the scene background: each is refused with the dialog's error
// text, and the background the player had (its picture on screen, the kept file and the
// stored name) stays exactly as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/ComponentesControlJuego.hpp"
#include "editor/ControlJuego.hpp"
#include "pictures/ComponentesImagenes.hpp"
#include "pictures/PNGUploader.hpp"
#include "platform/autopilot/ScriptedPhotoGallery.hpp"
#include "platform/autopilot/ScriptedServices.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/media/ImageEncoder.hpp"
#include "platform/media/ResourceStore.hpp"
#include "platform/media/RgbImage.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/services/PreferenceStore.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Picture.hpp"
#include "records/Helper.hpp"
#include "records/ManejadorDatos.hpp"
#include "support/TempDir.hpp"

namespace lirabelle {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

Bytes leer(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void escribir(const fs::path& p, const Bytes& b) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

RgbImage liso(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    RgbImage img(w, h);
    for (std::size_t i = 0; i < img.bytes().size(); i += 3) {
        img.bytes()[i] = r;
        img.bytes()[i + 1] = g;
        img.bytes()[i + 2] = b;
    }
    return img;
}

uint32_t crc32(const uint8_t* p, std::size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return c ^ 0xFFFFFFFFu;
}

void bigEndian16(Bytes& b, std::size_t at, int v) {
    b[at] = static_cast<uint8_t>(v >> 8);
    b[at + 1] = static_cast<uint8_t>(v);
}

// A good PNG whose header declares w x h, its checksum made good so only the size is wrong.
Bytes pngDeclarando(int w, int h) {
    Bytes b = ImageEncoder::encodePng(liso(8, 8, 10, 20, 30));
    for (int i = 0; i < 4; ++i) {
        b[16 + i] = static_cast<uint8_t>(static_cast<uint32_t>(w) >> (24 - 8 * i));
        b[20 + i] = static_cast<uint8_t>(static_cast<uint32_t>(h) >> (24 - 8 * i));
    }
    const uint32_t c = crc32(b.data() + 12, 17);
    for (int i = 0; i < 4; ++i) b[29 + i] = static_cast<uint8_t>(c >> (24 - 8 * i));
    return b;
}

// The offset of the first marker FF m of a JPEG (after the start marker).
std::size_t marcador(const Bytes& b, uint8_t m) {
    for (std::size_t i = 2; i + 1 < b.size(); ++i) {
        if (b[i] == 0xFF && b[i + 1] == m) return i;
    }
    ADD_FAILURE() << "the JPEG has no marker FF " << std::hex << int(m);
    return 0;
}

Bytes jpeg() { return ImageEncoder::encodeJpeg(liso(64, 48, 200, 40, 90), 90); }

// A JPEG whose frame header (baseline or progressive) declares w x h.
Bytes jpegDeclarando(int w, int h) {
    Bytes b = jpeg();
    std::size_t sof = marcador(b, 0xC0);
    // FF C0, length (2), precision (1), height (2), width (2)
    bigEndian16(b, sof + 5, h);
    bigEndian16(b, sof + 7, w);
    return b;
}

// A JPEG whose first Huffman table claims more codes than a table can hold: the decoder
// stops on it with a fatal error, not a warning.
Bytes jpegDanado() {
    Bytes b = jpeg();
    const std::size_t dht = marcador(b, 0xC4);
    // FF C4, length (2), class and id (1), then the sixteen code counts.
    for (std::size_t i = dht + 5; i < dht + 5 + 16; ++i) b[i] = 0xFF;
    return b;
}

class FondoHostil : public ::testing::Test {
protected:
    FondoHostil() : servicios(scriptedServices), engine(EngineConfig{LIRABELLE_ASSETS_DIR}) {
        static const bool registrado = [] {
            registerControlJuegoComponents(ComponentRegistry::global());
            registerImagenesComponents(ComponentRegistry::global());
            return true;
        }();
        (void)registrado;
        Log::setQuiet(true);
        Log::clearLines();
        store = std::make_unique<PreferenceStore>(datos.path() / "prefs");
        ManejadorDatos::configurar(*store, nullptr);
        servicios.installInto(engine);
    }

    void SetUp() override {
        // The controller waits on an inactive object: only its picture step is used.
        GameObject* apagado = GameObject::create("Apagado");
        apagado->setActive(false);
        control = GameObject::create("ControlJuego", apagado)->addComponent<ControlJuego>();
        GameObject* canvas = GameObject::create("Canvas");
        dialogo = GameObject::create("panelConfirmacion", canvas);
        GameObject* panel = GameObject::create("Panel", dialogo);
        titulo = GameObject::create("texto1", panel)->addComponent<Label>();
        mensaje = GameObject::create("texto2", panel)->addComponent<Label>();
        GameObject::create("btnCerrar", panel)->addComponent<Button>();
        dialogo->setActive(false);
        control->panelConfirmacion = dialogo;
        fondo = GameObject::create("fondo", canvas)->addComponent<Picture>();

        uploader = GameObject::create("PNGUploader", canvas)->addComponent<PNGUploader>();
        uploader->infoGuardado = dialogo;
        uploader->control = control;
        uploader->carpetaDatos = datos.path().string();
        control->colaboradores.imagenes.poner(*uploader);
        engine.step(1.0f / 60.0f);

        // A background picked in an earlier run: its file kept, its name stored, shown.
        escribir(datos.path() / PNGUploader::ARCHIVO_FONDO, ImageEncoder::encodeJpeg(liso(40, 30, 30, 160, 60), 75));
        ManejadorDatos::Instance().guardarFondoEscena(PNGUploader::NOMBRE_FONDO);
        fondo->setSprite(uploader->cargarFondoPersonaje());
        ASSERT_FALSE(ResourceStore::isPlaceholder(fondo->sprite)) << "the earlier background reads back";
        archivoAntes = leer(datos.path() / PNGUploader::ARCHIVO_FONDO);
        nombreAntes = store->GetText(ManejadorDatos::FONDO_ESCENA);
        spriteAntes = fondo->sprite;
    }

    void paso() {
        servicios.frame(1.0 / 60.0);
        engine.step(1.0f / 60.0f);
    }

    ScriptedPhotoGallery& galeria() { return *StandIns(servicios).gallery; }

    testing::TempDir datos;
    testing::TempDir fotos;
    GameServices servicios;
    Engine engine;
    std::unique_ptr<PreferenceStore> store;
    ControlJuego* control = nullptr;
    GameObject* dialogo = nullptr;
    Label* titulo = nullptr;
    Label* mensaje = nullptr;
    Picture* fondo = nullptr;
    PNGUploader* uploader = nullptr;
    Bytes archivoAntes;
    std::string nombreAntes;
    SpritePtr spriteAntes;
};

struct CasoHostil {
    const char* nombre;  // the picked file's name, and the case's
    std::function<Bytes()> bytes;
    bool desaparece = false;  // removed after the pick, before the picture is read
};

TEST_F(FondoHostil, CadaArchivoSeRechazaEnElDialogoYElFondoGuardadoQuedaIgual) {
    const Bytes png = ImageEncoder::encodePng(liso(64, 48, 1, 2, 3));
    const std::vector<CasoHostil> casos = {
        {"no_es_imagen.png", [] { return Bytes{'<', 'h', 't', 'm', 'l', '>', '\n'}; }},
        {"png_cortado.png", [&] { return Bytes(png.begin(), png.begin() + static_cast<long>(png.size() / 2)); }},
        {"jpeg_cortado.jpg", [] { Bytes j = jpeg(); j.resize(j.size() / 2); return j; }},
        {"jpeg_danado.jpg", jpegDanado},
        {"png_30000x30000.png", [] { return pngDeclarando(30000, 30000); }},
        {"jpeg_30000x30000.jpg", [] { return jpegDeclarando(30000, 30000); }},
        {"vacio.jpg", [] { return Bytes{}; }},
        {"desaparece.jpg", jpeg, true},
    };
    for (const CasoHostil& c : casos) {
        SCOPED_TRACE(c.nombre);
        const fs::path ruta = fotos.path() / c.nombre;
        escribir(ruta, c.bytes());
        galeria().queuePick(ruta.string());
        Log::clearLines();
        dialogo->setActive(false);
        titulo->setText("");
        mensaje->setText("");
        uploader->PickImage(1080);
        if (c.desaparece) fs::remove(ruta);
        paso();

        EXPECT_TRUE(Log::contains("Couldn't load texture from")) << "the refusal is logged";
        EXPECT_TRUE(Log::contains(c.nombre)) << "the log names the file";
        // The texts of AVISOS_DATOS 12 and 13 in data/idiomas/en.xml.
        EXPECT_TRUE(dialogo->activeSelf());
        EXPECT_EQ(titulo->text, "PICTURE NOT USED");
        EXPECT_EQ(mensaje->text,
                  "This picture cannot be used as a background: it is not a picture the game can read, or it is "
                  "larger than 16384 pixels a side.");
        EXPECT_EQ(fondo->sprite, spriteAntes) << "the background on screen stays";
        EXPECT_EQ(leer(datos.path() / PNGUploader::ARCHIVO_FONDO), archivoAntes) << "the kept picture stays";
        EXPECT_EQ(store->GetText(ManejadorDatos::FONDO_ESCENA), nombreAntes) << "the stored name stays";
    }
    // Still working after all of them: a good photo is taken.
    const fs::path buena = fotos.path() / "buena.jpg";
    escribir(buena, jpeg());
    galeria().queuePick(buena.string());
    uploader->PickImage(1080);
    paso();
    ASSERT_TRUE(fondo->sprite);
    EXPECT_NE(fondo->sprite, spriteAntes);
    EXPECT_EQ(fondo->sprite->rect.w, 64);
    EXPECT_EQ(fondo->sprite->rect.h, 48);
    EXPECT_NE(leer(datos.path() / PNGUploader::ARCHIVO_FONDO), archivoAntes);
}

}  // namespace
}  // namespace lirabelle
