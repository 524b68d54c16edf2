// The picture component on a small scene of its own: a fixture screen, the scripted
// gallery, permissions and share sheet, a data folder per test and a saved dialog with
// "texto1", "texto2" and "btnCerrar".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/ComponentesControlJuego.hpp"
#include "editor/ControlJuego.hpp"
#include "languages/IdiomaController.hpp"
#include "pictures/ComponentesImagenes.hpp"
#include "pictures/PNGUploader.hpp"
#include "platform/base/CanvasScaler.hpp"
#include "platform/base/DataFolder.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/media/ImageDecoder.hpp"
#include "platform/media/ImageEncoder.hpp"
#include "platform/media/ResourceStore.hpp"
#include "platform/media/RgbImage.hpp"
#include "platform/render/ScreenSource.hpp"
#include "platform/autopilot/ScriptedServices.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/services/Permissions.hpp"
#include "platform/services/PreferenceStore.hpp"
#include "platform/autopilot/RecordingShareSheet.hpp"
#include "platform/autopilot/ScriptedPermissions.hpp"
#include "platform/autopilot/ScriptedPhotoGallery.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Picture.hpp"
#include "records/Helper.hpp"
#include "records/ManejadorDatos.hpp"
#include "support/PasosEditorDoble.hpp"
#include "support/TempDir.hpp"

namespace lirabelle {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// Pixels are words with alpha in the top byte, then red, green and blue. These are opaque, and the
// rgb helper masks the alpha off before colours are compared.
constexpr uint32_t kRojo = 0xFFFF0000u;
constexpr uint32_t kAzul = 0xFF0000FFu;
constexpr uint32_t kVerde = 0xFF00FF00u;

// ---- Rectangles -------------------------------------------------------------------------

struct CasoRect {
    // The picture kinds read different regions: "capture" and "send" take the scene, "icon" takes
    // the thumbnail square.
    const char* tipo;
    int W, H;
    // The expected region in screen pixels, with y counted upwards from the bottom row. A y of 499
    // on a 1920 screen therefore leaves the 499 lowest rows out. Only x may hold a fraction.
    PNGUploader::Rectangulo esperado;
};

class RectanguloCaptura : public ::testing::TestWithParam<CasoRect> {};

// The proportion is height over width, the same figure the component takes from the screen when it
// starts, so a portrait screen gives more than 1 and a landscape one less.
TEST_P(RectanguloCaptura, ReadsTheRegionOfItsKind) {
    const CasoRect& c = GetParam();
    const float proporcion = static_cast<float>(c.H) / static_cast<float>(c.W);
    const PNGUploader::Rectangulo r = PNGUploader::rectanguloCaptura(c.tipo, c.W, c.H, proporcion);
    EXPECT_FLOAT_EQ(r.x, c.esperado.x);
    EXPECT_EQ(r.y, c.esperado.y);
    EXPECT_EQ(r.ancho, c.esperado.ancho);
    EXPECT_EQ(r.alto, c.esperado.alto);
    // Every rectangle lies on the screen.
    EXPECT_GE(r.xPixel(), 0);
    // The bounds go through xPixel because x can carry a fraction. An x of 415.3125 with a width
    // of 270 has to end inside 1080 as whole pixels.
    EXPECT_LE(r.xPixel() + r.ancho, c.W);
    EXPECT_GE(r.y, 0);
    EXPECT_LE(r.y + r.alto, c.H);
}

// A portrait thumbnail is a quarter of the width on each side. For 1080x1920 that is 270, with x =
// 11 / (2048 / 1920) + 405 = 415.3125 and y = 1920 - 270 - 91 = 1559. For 1080x2400 the margin is
// 2400 / 8 = 300, so y = 1830; for 1536x2048 it is 2048 / 50 = 40, so y = 1624. In landscape
// 1920x1080 the scene is 1920 - 810 = 1110 wide, so the thumbnail's x is 555 - 135 = 420.
INSTANTIATE_TEST_SUITE_P(
    Proporciones, RectanguloCaptura,
    ::testing::Values(
        // Phone: the scene picture is the top 1421 rows; the thumbnail 91 rows below the top.
        CasoRect{"capture", 1080, 1920, {0.0f, 499, 1080, 1421}},
        CasoRect{"icon", 1080, 1920, {415.3125f, 1559, 270, 270}},
        // Tall phone: the thumbnail's margin is an eighth of the height.
        CasoRect{"capture", 1080, 2400, {0.0f, 624, 1080, 1776}},
        CasoRect{"icon", 1080, 2400, {11.0f / (2048.0f / 2400.0f) + 405.0f, 1830, 270, 270}},
        // Tablet: a fiftieth.
        CasoRect{"capture", 1536, 2048, {0.0f, 532, 1536, 1516}},
        CasoRect{"icon", 1536, 2048, {587.0f, 1624, 384, 384}},
        // Exactly 2 and exactly 1.7 take the middle margin.
        CasoRect{"icon", 1000, 2000, {11.0f / (2048.0f / 2000.0f) + 375.0f, 2000 - 250 - 95, 250, 250}},
        CasoRect{"icon", 1000, 1700, {11.0f / (2048.0f / 1700.0f) + 375.0f, 1700 - 250 - 80, 250, 250}},
        // "send" reads what a scene picture reads; an odd height halves downwards and a
        // half rounds to the even neighbour (1001 div 2 = 500: 240 + 500, 260).
        CasoRect{"send", 1080, 1920, {0.0f, 499, 1080, 1421}},
        CasoRect{"capture", 600, 1001, {0.0f, 260, 600, 740}},
        // Landscape: the side left of the column of controls (1080 of the canvas's 1440
        // units of height, so 810 pixels of 1080), all of its height; the thumbnail a
        // quarter of the height, in the middle of that side.
        CasoRect{"capture", 1920, 1080, {0.0f, 0, 1110, 1080}},
        CasoRect{"send", 2400, 1080, {0.0f, 0, 1590, 1080}},
        CasoRect{"capture", 2048, 1536, {0.0f, 0, 896, 1536}},
        CasoRect{"icon", 1920, 1080, {420.0f, 405, 270, 270}},
        CasoRect{"icon", 2048, 1536, {256.0f, 576, 384, 384}}),
    [](const ::testing::TestParamInfo<CasoRect>& i) {
        // Kind and size make the case name, as in icon_1080x1920. GoogleTest needs these names to
        // be unique and made of letters, digits and underscores, so two rows may not share both
        // kind and size.
        return std::string(i.param.tipo) + "_" + std::to_string(i.param.W) + "x" + std::to_string(i.param.H);
    });

// ---- Thumbnail file names -----------------------------------------------------------------

TEST(ArchivoMiniatura, PlainNamesKeepTheirOwnFile) {
    // Spaces, accents and other scripts count as plain: the bytes of the name go into the file
    // name unchanged, and such a character can be found in the folder by eye.
    for (const std::string n : {"Ana", "Ana María", "名前", "Миша 2", "ميرا"}) {
        EXPECT_EQ(PNGUploader::archivoMiniatura(n), n + ".JPG") << n;
    }
}

// A thumbnail's file name comes from text the player types, so it must be a single safe name in
// the data folder. It must also differ from the two files the component keeps there for itself,
// the background and the shared picture.
TEST(ArchivoMiniatura, HostileNamesStayInsideTheFolderAndApart) {
    // The list mixes path separators, a control character, an empty name, a name of 300 letters
    // and the reserved names in two letter cases. The last entry is built with an explicit length
    // of 6 so that the zero byte stays inside the name instead of ending it.
    const std::vector<std::string> hostiles = {"../fuera",  "a/b",        "..",          "",
                                               "/etc/x",    "con\ttrol",  "x\\..\\y",    std::string(300, 'n'),
                                               "LoadedFondo", "loadedfondo", "sendFile", "SENDFILE",
                                               std::string("nul\0lo", 6)};
    // Every file name produced so far. Two characters sharing one file would overwrite each
    // other's thumbnail, so each new name is compared with all the earlier ones.
    std::vector<std::string> vistos;
    for (const std::string& n : hostiles) {
        const std::string f = PNGUploader::archivoMiniatura(n);
        EXPECT_TRUE(DataFolder::isSafeName(f)) << Log::printable(n) << " -> " << f;
        EXPECT_NE(f, PNGUploader::ARCHIVO_FONDO) << Log::printable(n);
        EXPECT_NE(f, std::string(PNGUploader::ARCHIVO_COMPARTIR) + ".JPG") << Log::printable(n);
        // The mapping must depend on the name alone, because the thumbnail is written in one call
        // and looked up again in another, possibly in a later run.
        EXPECT_EQ(f, PNGUploader::archivoMiniatura(n)) << "one name, one file";
        for (const std::string& v : vistos) EXPECT_NE(f, v) << Log::printable(n);
        vistos.push_back(f);
    }
}

// ---- The component ------------------------------------------------------------------------

std::shared_ptr<Texture> pantallaDe(int w, int h, uint32_t color) {
    // One flat colour makes the origin of a region irrelevant. Tests that care where the picture
    // was read paint part of this texture afterwards.
    auto t = std::make_shared<Texture>(w, h);
    std::fill(t->pixels().begin(), t->pixels().end(), color);
    return t;
}

// Rows counted from the bottom, as the capture counts them.
void pintarFilas(Texture& t, int desde, int hasta, uint32_t color) {
    // Fills the rows from desde up to but not including hasta, so 0 to 499 paints 499 rows.
    for (int y = desde; y < hasta; ++y) {
        // The texture stores its top row first, so a row counted from the bottom has to be
        // flipped. On a 1920 high screen row 0 is stored row 1919 and row 499 is stored row 1420.
        for (int x = 0; x < t.width(); ++x) t.pixels()[static_cast<std::size_t>(t.height() - 1 - y) * t.width() + x] = color;
    }
}

DecodeResult decodificar(const std::vector<uint8_t>& bytes) { return ImageDecoder::decode(bytes, 0, "prueba"); }

// Here y is counted from the top, unlike in pintarFilas, since decoded pictures are examined the
// way they are seen.
uint32_t rgb(const Texture& t, int x, int yFromTop) { return t.pixel(x, yFromTop) & 0xFFFFFFu; }

// Compares channel by channel, as JPEG is lossy and a flat colour may come back slightly changed.
// With the default tolerance 0xFF0000 matches 0xE01010, where the differences are 31, 16 and 16,
// but not 0x00FF00.
bool parecido(uint32_t a, uint32_t b, int tolerancia = 40) {
    for (int s = 0; s < 24; s += 8) {
        // Both channels become signed before the subtraction. Left unsigned, a small negative
        // difference would wrap round to a huge number and pass for a mismatch.
        const int d = static_cast<int>((a >> s) & 0xFF) - static_cast<int>((b >> s) & 0xFF);
        if (d > tolerancia || d < -tolerancia) return false;
    }
    return true;
}

void escribir(const fs::path& p, const std::vector<uint8_t>& bytes) {
    // Opening for output empties an existing file, so a shorter version leaves no tail of the
    // longer one. Binary mode keeps newline bytes from being translated inside picture data.
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Makes a one-colour PNG of the given size. The image holds three interleaved bytes a pixel, hence
// the step of 3.
std::vector<uint8_t> pngDe(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    RgbImage img(w, h);
    for (std::size_t i = 0; i < img.bytes().size(); i += 3) {
        img.bytes()[i] = r;
        img.bytes()[i + 1] = g;
        img.bytes()[i + 2] = b;
    }
    return ImageEncoder::encodePng(img);
}

// The CRC-32 that PNG chunks carry, worked out bit by bit without a table. It lets a test alter a
// header and then sign it again, so the decoder reaches the altered size instead of stopping at a
// bad checksum.
uint32_t crc32(const uint8_t* p, std::size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        // Subtracting the low bit from zero gives all ones when it is set and zero when it is not,
        // so the polynomial is mixed in only for a set bit, without a branch.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return c ^ 0xFFFFFFFFu;
}

// Builds a small scene round one uploader, with scripted services in place of the device's. A
// request such as capturarImagen or PickImage only starts the work; paso runs the frame in which
// the screen is read or the gallery answers. Tests therefore check the waiting state before paso
// and the result after it. The Log, ScreenSource and ManejadorDatos settings are reached through
// statics, so each test sets them up afresh.
class PNGUploaderTest : public ::testing::Test {
protected:
    PNGUploaderTest()
        : servicios(scriptedServices), engine(EngineConfig{LIRABELLE_ASSETS_DIR}) {
        // The component registry is shared by the whole process while a fixture is built for each
        // test. The static initialiser makes the registration happen once.
        static const bool registrado = [] {
            registerControlJuegoComponents(ComponentRegistry::global());
            registerImagenesComponents(ComponentRegistry::global());
            return true;
        }();
        (void)registrado;
        Log::setQuiet(true);
        // Log lines outlast a test. Without clearing them, a line left by an earlier test could
        // satisfy a Log::contains check here.
        Log::clearLines();
        // The preferences live in a subfolder of the test's own data folder, so nothing stored by
        // one test reaches the next. ManejadorDatos must be pointed at this store before anything
        // in the scene asks for its instance.
        store = std::make_unique<PreferenceStore>(datos.path() / "prefs");
        ManejadorDatos::configurar(*store, nullptr);
        servicios.installInto(engine);
    }

    // The order matters: the screen is set before any frame runs, and the buttons, dialog and
    // controller exist before nuevoUploader copies their pointers into the component.
    void SetUp() override {
        ponerPantalla(pantallaDe(1080, 1920, kRojo));
        // The controller waits on an inactive object: these tests need its picture step only.
        GameObject* apagado = GameObject::create("Apagado");
        apagado->setActive(false);
        // The controller is created under an inactive parent, so it does not start, yet its
        // methods can still be called directly.
        control = GameObject::create("ControlJuego", apagado)->addComponent<ControlJuego>();

        GameObject* canvas = GameObject::create("Canvas");
        botones = GameObject::create("botones", canvas);
        principal = GameObject::create("principal", canvas);
        items = GameObject::create("objetosItems", canvas);
        // The layer starts hidden so that a test can see it appear while a picture waits and
        // disappear afterwards.
        items->setActive(false);
        dialogo = GameObject::create("panelConfirmacion", canvas);
        GameObject* panel = GameObject::create("Panel", dialogo);
        titulo = GameObject::create("texto1", panel)->addComponent<Label>();
        mensaje = GameObject::create("texto2", panel)->addComponent<Label>();
        cerrar = GameObject::create("btnCerrar", panel)->addComponent<Button>();
        dialogo->setActive(false);
        // The controller and the uploader share one dialog object. The label and button pointers
        // kept here belong to that dialog, whichever of the two opens it.
        control->panelConfirmacion = dialogo;
        fondo = GameObject::create("fondo", canvas)->addComponent<Picture>();
        // The sprite pointer is kept so that a refused or dropped pick can be checked by identity:
        // the background must be the very same sprite, not an equal one.
        fondoAnterior = engine.resources().loadSpriteOrPlaceholder("fondo1");
        fondo->setSprite(fondoAnterior);

        uploader = nuevoUploader();
        // One frame lets the new uploader start, which is when it takes its proportion from the
        // screen. Only then is it ready for a capture.
        engine.step(1.0f / 60.0f);
    }

    // Usable once SetUp has built the canvas and its children. The newest uploader becomes the
    // controller's picture component, so later calls through the controller reach this one. A
    // caller that needs the screen's proportion must run a frame first.
    PNGUploader* nuevoUploader() {
        PNGUploader* u = GameObject::create("PNGUploader", GameObject::find("Canvas"))->addComponent<PNGUploader>();
        u->botones = botones;
        u->principal = principal;
        u->objetosItems = items;
        u->infoGuardado = dialogo;
        u->control = control;
        u->carpetaDatos = datos.path().string();
        // The controller never starts here (see SetUp): its picture component is set by hand.
        control->colaboradores.imagenes.poner(*u);
        return u;
    }

    // The fixture keeps ownership of the texture while the screen source hands out a plain
    // pointer.
    void ponerPantalla(std::shared_ptr<Texture> t) {
        pantalla = std::move(t);
        // The lambda looks up the member at each call, so the source gives whichever texture the
        // fixture holds at that moment.
        ScreenSource::set([this] { return pantalla.get(); });
    }

    // As the game loop runs a frame: the services' answers, then the engine.
    void paso() {
        servicios.frame(1.0 / 60.0);
        engine.step(1.0f / 60.0f);
    }

    // A missing file and an empty one both come back as an empty vector. That is enough for checks
    // that something was written; tests that need to tell them apart ask the file system.
    std::vector<uint8_t> archivo(const std::string& nombre) const {
        auto b = DataFolder(datos.path()).read(nombre);
        return b ? *b : std::vector<uint8_t>{};
    }

    ScriptedPhotoGallery& galeria() { return *StandIns(servicios).gallery; }
    ScriptedPermissions& permisos() { return *StandIns(servicios).permissions; }

    // Declared first, so it is built before the preference store placed inside it and destroyed
    // after it.
    TempDir datos;
    GameServices servicios;
    Engine engine;
    std::unique_ptr<PreferenceStore> store;
    // Owns the texture the screen source points to, so it must stay set while a picture is waiting
    // for its frame.
    std::shared_ptr<Texture> pantalla;
    ControlJuego* control = nullptr;
    GameObject* botones = nullptr;
    GameObject* principal = nullptr;
    GameObject* items = nullptr;
    GameObject* dialogo = nullptr;
    Label* titulo = nullptr;
    Label* mensaje = nullptr;
    Button* cerrar = nullptr;
    Picture* fondo = nullptr;
    SpritePtr fondoAnterior;
    PNGUploader* uploader = nullptr;
};

// The stored index names the picture and moves on by one for each capture, so three captures give
// capture0 to capture2 and leave 3 as the next number.
TEST_F(PNGUploaderTest, ScenePicturesAreNamedByTheStoredIndexAndGoToTheAlbum) {
    GameObject* pegatinas = GameObject::create("ObjetosDrag", GameObject::find("Canvas"));
    pegatinas->setActive(false);
    control->ObjetosDrag = pegatinas;
    for (int i = 0; i < 3; ++i) {
        control->capturarImagen();
        // Checked before the frame runs, because the sticker layer has to be visible at the moment
        // the screen is read.
        EXPECT_TRUE(pegatinas->activeSelf()) << "the stickers are in the picture";
        paso();
    }
    ASSERT_EQ(galeria().saved().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(galeria().saved()[i].album, "lirabelle");
        EXPECT_EQ(galeria().saved()[i].fileName, "capture" + std::to_string(i) + ".JPG");
    }
    EXPECT_EQ(ManejadorDatos::Instance().ObtenerIndiceFotos(), 3);
    const DecodeResult d = decodificar(galeria().saved()[2].bytes);
    ASSERT_TRUE(d.ok()) << d.error;
    // 1080 by 1421 is the scene region of a 1080x1920 screen: 1920 rows less the 499 at the
    // bottom.
    EXPECT_EQ(d.texture->width(), 1080);
    EXPECT_EQ(d.texture->height(), 1421);
}

TEST_F(PNGUploaderTest, WithoutALayerOfItsOwnTheControllersStickersAreShownForThePicture) {
    GameObject* pegatinas = GameObject::create("ObjetosDrag", GameObject::find("Canvas"));
    pegatinas->setActive(false);
    control->ObjetosDrag = pegatinas;
    // With no item layer set, the uploader falls back on the controller's ObjetosDrag. The capture
    // must then show that layer for the frame and hide it again.
    uploader->objetosItems = nullptr;
    uploader->capturarImagen("capture", "capture0");
    EXPECT_TRUE(pegatinas->activeSelf());
    paso();
    EXPECT_FALSE(pegatinas->activeSelf()) << "hidden after the picture, until the dialog closes";
}

TEST_F(PNGUploaderTest, TheIndexIsNeverReusedAfterARestart) {
    // Despite its name the call stores the number it is given instead of adding to it, so this
    // stands for an earlier run that had already taken seven pictures.
    ManejadorDatos::Instance().aumentarIndiceFotos(7);
    control->capturarImagen();
    paso();
    ASSERT_EQ(galeria().saved().size(), 1u);
    EXPECT_EQ(galeria().saved()[0].fileName, "capture7.JPG");
    EXPECT_EQ(ManejadorDatos::Instance().ObtenerIndiceFotos(), 8);
}

TEST_F(PNGUploaderTest, TheScenePictureIsTheTopOfTheScreenAfterTheFrame) {
    // Blue below row 499 from the bottom, red from there up: only red may be in the picture.
    auto t = pantallaDe(1080, 1920, kRojo);
    // Blue takes rows 0 to 498 and red begins at row 499, the first row the scene region includes.
    // A region starting a few rows too low would bring blue into the picture.
    pintarFilas(*t, 0, 499, kAzul);
    ponerPantalla(t);
    GameObject* encima = GameObject::create("encima", GameObject::find("Canvas"));
    GameObject* yaOculto = GameObject::create("yaOculto", GameObject::find("Canvas"));
    yaOculto->setActive(false);
    // One extra object is visible and the other already hidden. The uploader has to remember which
    // ones it hid itself, or it would show the second one after the picture.
    uploader->ocultarTambien = {encima, yaOculto};
    uploader->capturarImagen("capture", "captureX");
    // The controls are gone while the picture waits for the frame, the picture's mark shown.
    EXPECT_FALSE(botones->activeSelf());
    EXPECT_FALSE(principal->activeSelf());
    EXPECT_FALSE(encima->activeSelf());
    EXPECT_TRUE(items->activeSelf());
    // The request leaves the screen alone until the frame has been drawn without the controls.
    // Reading at once would catch the buttons still on screen.
    EXPECT_TRUE(galeria().saved().empty()) << "nothing is read before the frame is drawn";
    paso();
    EXPECT_TRUE(botones->activeSelf());
    EXPECT_TRUE(principal->activeSelf());
    EXPECT_FALSE(items->activeSelf());
    EXPECT_TRUE(encima->activeSelf());
    EXPECT_FALSE(yaOculto->activeSelf()) << "what was hidden before stays hidden";
    ASSERT_EQ(galeria().saved().size(), 1u);
    const DecodeResult d = decodificar(galeria().saved()[0].bytes);
    ASSERT_TRUE(d.ok());
    // The samples cover the corners, edges and middle. Row 1420 from the top is the last of the
    // 1421 rows and corresponds to screen row 1919 - 1420 = 499, right above the blue.
    for (int y : {0, 700, 1420}) {
        for (int x : {0, 540, 1079}) EXPECT_TRUE(parecido(rgb(*d.texture, x, y), 0xFF0000)) << x << "," << y;
    }
    EXPECT_TRUE(dialogo->activeSelf());
    EXPECT_EQ(titulo->text, "Saved successfully!");
    EXPECT_EQ(mensaje->text, "Save direction: lirabelle");
}

TEST_F(PNGUploaderTest, WhatIsTaggedOutOfPicturesInAnySceneIsHiddenForTheFrameReadAndShownAfter) {
    // The tap effect's canvas lives in the persistent scene; a second tagged object goes
    // while the picture waits, and a third was hidden already.
    auto etiquetado = [this](const char* nombre, GameObject* padre) {
        // Makes an object that carries the tag and has a component on it. The parent is a
        // parameter because the tag must be honoured in the persistent scene as well as in the
        // current one.
        GameObject* o = GameObject::create(nombre, padre);
        o->setTag(PNGUploader::ETIQUETA_FUERA_DE_FOTO);
        o->addComponent<Label>();
        return o;
    };
    GameObject* persistente = etiquetado("Toques", &engine.scenes().persistent().root());
    GameObject* seVa = etiquetado("SeVa", GameObject::find("Canvas"));
    GameObject* yaOculto = etiquetado("YaOculto", GameObject::find("Canvas"));
    yaOculto->setActive(false);
    // The counterpart without the tag, in the same persistent scene, shows that the tag decides
    // what is hidden and not the scene.
    GameObject* sinEtiqueta = GameObject::create("SinEtiqueta", &engine.scenes().persistent().root());
    uploader->capturarImagen("capture", "captureX");
    EXPECT_FALSE(persistente->activeSelf());
    EXPECT_FALSE(seVa->activeSelf());
    EXPECT_TRUE(sinEtiqueta->activeSelf());
    // This object was hidden by the capture and is destroyed before the frame. Restoring must skip
    // it, since touching it through a kept pointer would reach an object that no longer exists.
    engine.destroy(*seVa);
    paso();
    ASSERT_EQ(galeria().saved().size(), 1u);
    EXPECT_TRUE(persistente->activeSelf());
    EXPECT_FALSE(yaOculto->activeSelf()) << "what was hidden before stays hidden";
    EXPECT_EQ(GameObject::find("SeVa"), nullptr);
}

TEST_F(PNGUploaderTest, APictureCutShortByTheEndOfItsSceneGivesBackWhatIsTaggedOutOfPictures) {
    GameObject* persistente = GameObject::create("Toques", &engine.scenes().persistent().root());
    persistente->setTag(PNGUploader::ETIQUETA_FUERA_DE_FOTO);
    persistente->addComponent<Label>();
    uploader->capturarImagen("capture", "captureX");
    ASSERT_FALSE(persistente->activeSelf());
    engine.destroy(uploader->gameObject());
    // Completes the destruction without running a frame, so the normal restore after the read
    // never happens. Only the end of the component itself can show the persistent object again,
    // which otherwise would stay hidden in the scenes that follow.
    engine.flushDestroyed();
    EXPECT_TRUE(persistente->activeSelf());
}

TEST_F(PNGUploaderTest, TheThumbnailIsTheSquareUnderTheTopOfTheScreen) {
    // Green exactly on the square the thumbnail reads (x 415, rows 1559 to 1828 from the bottom).
    auto t = pantallaDe(1080, 1920, 0xFF000000u);
    for (int y = 1559; y < 1559 + 270; ++y) {
        // The region's x of 415.3125 becomes pixel 415, and bottom row y is stored row 1919 - y.
        // The green square is exactly what should be read, with black all round it.
        for (int x = 415; x < 415 + 270; ++x) t->pixels()[static_cast<std::size_t>(1919 - y) * 1080 + x] = kVerde;
    }
    ponerPantalla(t);
    bool antigua = false, lista = false;
    // A handler is placed on the close button beforehand to show that the thumbnail's report
    // replaces it: after the press below it must not have run.
    cerrar->onClick.set([&] { antigua = true; });
    // A test double for the editor's steps stands in for the list, so that the way back can be
    // followed to its end without building the list's scene.
    testing::PasosEditorDoble::instalar(*control).paso.cargarPersonajes = [&] { lista = true; };
    uploader->capturarMiniatura("Ana");
    paso();
    const auto bytes = archivo("Ana.JPG");
    const DecodeResult d = decodificar(bytes);
    ASSERT_TRUE(d.ok()) << d.error;
    EXPECT_EQ(d.texture->width(), 270);
    EXPECT_EQ(d.texture->height(), 270);
    // The outer samples lie two pixels inside the edges, so a region displaced by more than a
    // couple of pixels would bring black into at least one of them.
    for (int y : {2, 135, 267}) {
        for (int x : {2, 135, 267}) EXPECT_TRUE(parecido(rgb(*d.texture, x, y), 0x00FF00)) << x << "," << y;
    }
    EXPECT_TRUE(galeria().saved().empty()) << "a thumbnail never goes to the album";
    EXPECT_EQ(titulo->text, "CHARACTER SAVED!");
    EXPECT_EQ(mensaje->text, "Your character has been saved successfully.");
    EXPECT_TRUE(Log::contains("Se guardo correctamente el personaje"));
    // The close button now leads back to the scene ("exit1"), which closes the dialog and
    // gives the button back its plain close.
    cerrar->press();
    EXPECT_FALSE(antigua);
    EXPECT_FALSE(dialogo->activeSelf());
    EXPECT_TRUE(lista) << "exit1 ends by opening the list";
}

// The head starts at x 540 + 10 = 550 and y 300 + 900 = 1200, and has to reach about 550.31 and
// 1694. The shift is made as soon as the thumbnail is asked for, so that the frame is drawn with
// it, and undone once the frame has been read.
TEST_F(PNGUploaderTest, ForTheThumbnailTheHeadIsBroughtIntoTheSquareForThatFrameOnly) {
    ponerPantalla(pantallaDe(1080, 1920, 0xFF000000u));
    GameObject* area = GameObject::create("AreaPrueba");
    area->setPosition({540.0f, 300.0f, 0.0f});
    GameObject* cabeza = GameObject::create("CabezaPrueba", area);
    cabeza->setLocalPosition({10.0f, 900.0f, 0.0f});
    uploader->cabezaMiniatura = cabeza;
    uploader->areaMiniatura = area;
    uploader->capturarMiniatura("Ana");
    // The square's centre: x 415.3 + 135, rows 1559 + 135 from the bottom (one pixel a unit here).
    EXPECT_NEAR(cabeza->position().x, 415.3125f + 135.0f, 0.01f);
    EXPECT_NEAR(cabeza->position().y, 1559.0f + 135.0f, 0.01f);
    paso();
    EXPECT_EQ(area->position(), (Vector3{540.0f, 300.0f, 0.0f}));
    EXPECT_FALSE(archivo("Ana.JPG").empty());
}

TEST_F(PNGUploaderTest, OnATallPhoneTheThumbnailSitsAnEighthBelowTheTop) {
    // The screen size is a global setting that the uploader reads when it starts. It is switched
    // to the tall phone for that one frame and then put back, while the started uploader keeps its
    // proportion of 2400 / 1080.
    Canvas::setScreen(CanvasScaler(1080, 2400));
    PNGUploader* alto = nuevoUploader();
    paso();  // starts it: the proportion is the screen's
    Canvas::setScreen(CanvasScaler(1080, 1920));
    EXPECT_NEAR(alto->proporcion, 2400.0f / 1080.0f, 1e-5);
    auto t = pantallaDe(1080, 2400, 0xFF000000u);
    for (int y = 1830; y < 1830 + 270; ++y) {
        // Here x is 11 / (2048 / 2400) + 405, about 417.9, read as pixel 417. The rows start at
        // 2400 - 270 - 300 = 1830.
        for (int x = 417; x < 417 + 270; ++x) t->pixels()[static_cast<std::size_t>(2399 - y) * 1080 + x] = kVerde;
    }
    ponerPantalla(t);
    alto->capturarMiniatura("Alta");
    paso();
    const DecodeResult d = decodificar(archivo("Alta.JPG"));
    ASSERT_TRUE(d.ok()) << d.error;
    for (int y : {2, 135, 267}) {
        for (int x : {2, 135, 267}) EXPECT_TRUE(parecido(rgb(*d.texture, x, y), 0x00FF00)) << x << "," << y;
    }
}

TEST_F(PNGUploaderTest, ThumbnailsReadBackAndMissingOrBrokenOnesShowThePlaceholder) {
    uploader->capturarMiniatura("Ana");
    paso();
    // Reads the file back through the character's name, as the list does. The placeholder check
    // matters because a failed read also returns a sprite, so a null check would say nothing.
    SpritePtr s = uploader->colocarIcono("Ana");
    ASSERT_FALSE(ResourceStore::isPlaceholder(s));
    EXPECT_EQ(s->rect.w, 270);
    EXPECT_EQ(s->rect.h, 270);
    EXPECT_EQ(s->pivotX, 0.0f);
    EXPECT_EQ(s->pivotY, 0.0f);

    // Missing, garbage, cut short, and a JPEG whose header declares a giant picture.
    const auto bueno = archivo("Ana.JPG");
    std::vector<uint8_t> gigante = bueno;
    for (std::size_t i = 0; i + 8 < gigante.size(); ++i) {
        // After the two marker bytes come two of length and one of precision, so the height sits
        // at offset 5 and the width at offset 7. Both become 0xFFF0, which is 65520, while the
        // rest of the file stays as it was.
        if (gigante[i] == 0xFF && gigante[i + 1] == 0xC0) {  // SOF0: height and width follow
            gigante[i + 5] = 0xFF;
            gigante[i + 6] = 0xF0;
            gigante[i + 7] = 0xFF;
            gigante[i + 8] = 0xF0;
            break;
        }
    }
    // Each of these names is plain, so its file is simply the name and ".JPG". That lets the test
    // put the bytes straight where colocarIcono will look.
    const std::vector<std::pair<std::string, std::vector<uint8_t>>> casos = {
        {"Basura", std::vector<uint8_t>(500, 0x5A)},
        {"Corta", std::vector<uint8_t>(bueno.begin(), bueno.begin() + 40)},
        {"Gigante", gigante},
        {"Vacia", {}},
        // A whole, valid JPEG, but far wider than any picture the game keeps there.
        {"Ancha", ImageEncoder::encodeJpeg(RgbImage(4100, 8), 75)},
    };
    for (const auto& [n, bytes] : casos) {
        escribir(datos.path() / (n + ".JPG"), bytes);
        Log::clearLines();
        EXPECT_TRUE(ResourceStore::isPlaceholder(uploader->colocarIcono(n))) << n;
        EXPECT_TRUE(Log::contains(n + ".JPG")) << n << ": the log names the file";
    }
    EXPECT_TRUE(ResourceStore::isPlaceholder(uploader->colocarIcono("Nadie")));
    // No background has been kept in this folder yet, so loading it must also give the placeholder
    // and not a null sprite.
    EXPECT_TRUE(ResourceStore::isPlaceholder(uploader->cargarFondoPersonaje()));
}

// A character stored from a file drops the thumbnail of the one it replaces; other
// characters' thumbnails stay.
TEST_F(PNGUploaderTest, ARemovedThumbnailIsGoneAndTheOthersStay) {
    uploader->capturarMiniatura("Ana");
    paso();
    uploader->capturarMiniatura("Bea");
    paso();
    ASSERT_FALSE(ResourceStore::isPlaceholder(uploader->colocarIcono("Ana")));
    // The result tells whether a file was really removed, which is why a second call for the same
    // name returns false.
    EXPECT_TRUE(uploader->quitarMiniatura("Ana"));
    EXPECT_FALSE(std::filesystem::exists(datos.path() / "Ana.JPG"));
    EXPECT_TRUE(ResourceStore::isPlaceholder(uploader->colocarIcono("Ana")));
    EXPECT_FALSE(ResourceStore::isPlaceholder(uploader->colocarIcono("Bea")));
    EXPECT_FALSE(uploader->quitarMiniatura("Ana")) << "none left to remove";
    EXPECT_FALSE(uploader->quitarMiniatura("Nadie"));
}

// The list keeps a card's thumbnail while its stamp is unchanged: a thumbnail written again
// must change the stamp, and a missing one has a stamp of its own.
TEST_F(PNGUploaderTest, AThumbnailWrittenAgainHasAnotherStamp) {
    const std::optional<std::string> ninguna = uploader->firmaMiniatura("Ana");
    // A missing thumbnail still yields a value, so "no file" can be compared like any other stamp
    // and a card notices when its first thumbnail appears.
    ASSERT_TRUE(ninguna);
    uploader->capturarMiniatura("Ana");
    paso();
    const std::optional<std::string> primera = uploader->firmaMiniatura("Ana");
    ASSERT_TRUE(primera);
    EXPECT_NE(*primera, *ninguna);
    EXPECT_EQ(uploader->firmaMiniatura("Ana"), primera) << "the same file read twice";
    const auto bytes = archivo("Ana.JPG");
    std::vector<uint8_t> otra = bytes;
    // The extra byte makes the new file differ in size and content, not in its time of writing
    // alone.
    otra.push_back(0);
    escribir(datos.path() / "Ana.JPG", otra);
    EXPECT_NE(uploader->firmaMiniatura("Ana"), primera);
    // The stamp of a missing file does not depend on the name: Nadie gets the one Ana had before
    // her thumbnail was written.
    EXPECT_EQ(uploader->firmaMiniatura("Nadie"), ninguna);
}

TEST_F(PNGUploaderTest, HostileNamesNeverWriteOutsideTheDataFolder) {
    // The component is given a folder one level down, so a name that climbs with "../" would land
    // in the part of the test folder searched below.
    const fs::path carpeta = datos.path() / "dentro";
    fs::create_directories(carpeta);
    uploader->carpetaDatos = carpeta.string();
    const std::vector<std::string> nombres = {"../fuera", "../../fuera2", "a/b", "..", std::string(300, 'x'),
                                              "LoadedFondo", "sendFile"};
    // Three bytes stand in for the kept background. Their count is checked at the end, as any
    // thumbnail written over them would be much larger.
    escribir(carpeta / "LoadedFondo.JPG", {1, 2, 3});
    for (const std::string& n : nombres) {
        uploader->capturarMiniatura(n);
        paso();
        // The player's name reads its own thumbnail back.
        EXPECT_FALSE(ResourceStore::isPlaceholder(uploader->colocarIcono(n))) << n;
    }
    std::vector<std::string> fuera;
    for (const auto& e : fs::recursive_directory_iterator(datos.path())) {
        if (!e.is_regular_file()) continue;
        const fs::path rel = fs::relative(e.path(), datos.path());
        // The preference store writes under the same test folder, so its files are expected there
        // and are not counted as strays.
        if (*rel.begin() != "dentro" && *rel.begin() != "prefs") fuera.push_back(rel.string());
    }
    // The message is evaluated only when the check fails, and then the list has at least one
    // entry, so front is never called on an empty vector.
    EXPECT_TRUE(fuera.empty()) << fuera.front();
    EXPECT_FALSE(fs::exists(datos.path() / "fuera.JPG"));
    // The entries must all be plain files: a name such as "a/b" may not create a subfolder either.
    for (const auto& e : fs::directory_iterator(carpeta)) EXPECT_TRUE(e.is_regular_file()) << e.path();
    // Opening at the end of the file makes the read position equal to its size.
    std::ifstream f(carpeta / "LoadedFondo.JPG", std::ios::binary | std::ios::ate);
    EXPECT_EQ(static_cast<int>(f.tellg()), 3) << "a character named LoadedFondo keeps off the background file";
}

TEST_F(PNGUploaderTest, DeniedStorageSavesNothingAndSaysWhy) {
    // Refusing storage still lets the capture run its course: the controls come back after the
    // frame and the dialog gives the reason. Refusing the gallery permission, tested further on,
    // stops it earlier and silently.
    permisos().set(Permissions::kWriteStorage, false);
    control->capturarImagen();
    paso();
    EXPECT_TRUE(galeria().saved().empty());
    EXPECT_TRUE(dialogo->activeSelf());
    EXPECT_EQ(titulo->text, "NOT PERMISSION FOR THIS");
    EXPECT_EQ(mensaje->text, "Go to your settings to set up storage permission");
    EXPECT_TRUE(botones->activeSelf());
}

// A picture the album cannot take, or one nothing can share, is told as such; neither is
// reported as saved.
TEST_F(PNGUploaderTest, APictureThatIsNotKeptOrNotSharedSaysSo) {
    const IDIOMA en(IdiomaController::INGLES);
    galeria().refuseSaves(true);
    control->capturarImagen();
    paso();
    EXPECT_TRUE(galeria().saved().empty());
    EXPECT_TRUE(dialogo->activeSelf());
    // The expected texts come from the language table by position: entries 6 and 7 are the title
    // and message for a refused save, and entry 8 is the title for a share that could not be made.
    EXPECT_EQ(titulo->text, en.AVISOS_DATOS[6]);
    EXPECT_EQ(mensaje->text, en.AVISOS_DATOS[7]);
    EXPECT_TRUE(botones->activeSelf());
    galeria().refuseSaves(false);

    // The dialog is closed between the two halves, otherwise the one left open by the failed save
    // would satisfy the next check.
    dialogo->setActive(false);
    StandIns(servicios).shareSheet->setAvailable(false);
    uploader->enviarImagen();
    paso();
    EXPECT_TRUE(StandIns(servicios).shareSheet->shared().empty());
    EXPECT_TRUE(dialogo->activeSelf());
    EXPECT_EQ(titulo->text, en.AVISOS_DATOS[8]);
    EXPECT_NE(titulo->text, en.SAVED_PICTURE[0]);
}

// A scene picture never replaces one the album holds: after an index that went back
// (rebuilt after damage), the numbers already taken are passed over.
TEST_F(PNGUploaderTest, AnIndexThatWentBackPassesOverTheAlbumsPictures) {
    for (int i = 0; i < 3; ++i) {
        control->capturarImagen();
        paso();
    }
    const std::vector<uint8_t> primera = galeria().saved()[0].bytes;
    // Sets the index back to 0 while the album still holds capture0 to capture2. The next capture
    // must step over those three, take capture3 and store 4.
    ManejadorDatos::Instance().aumentarIndiceFotos(0);
    // The new picture is blue where the earlier ones were red, so replacing the first one would
    // show up as a change in its bytes.
    ponerPantalla(pantallaDe(1080, 1920, kAzul));
    control->capturarImagen();
    paso();
    ASSERT_EQ(galeria().saved().size(), 4u);
    EXPECT_EQ(galeria().saved()[3].fileName, "capture3.JPG");
    EXPECT_EQ(galeria().saved()[0].bytes, primera);
    EXPECT_EQ(ManejadorDatos::Instance().ObtenerIndiceFotos(), 4);
}

// The character's save decides its report: a thumbnail that could not be taken does not
// keep a stored character from being confirmed.
TEST_F(PNGUploaderTest, AThumbnailThatCannotBeTakenStillConfirmsTheSave) {
    const IDIOMA en(IdiomaController::INGLES);
    // With no texture to read the thumbnail cannot be made. The failure is left out of the dialog,
    // which still confirms the character.
    ScreenSource::set([] { return static_cast<const Texture*>(nullptr); });
    uploader->capturarImagen("icon", "Ana");
    paso();
    EXPECT_FALSE(fs::exists(datos.path() / "Ana.JPG"));
    EXPECT_TRUE(dialogo->activeSelf());
    EXPECT_EQ(titulo->text, en.CONFIRMATION_PANEL_SAVED_CHARACTER[0]);
}

TEST_F(PNGUploaderTest, TheDialogSpeaksTheCurrentLanguage) {
    // The language is stored before the language component exists, and the frame after that starts
    // the component, so the dialog texts below are already in Spanish.
    ManejadorDatos::Instance().establecerIDIOMA(IdiomaController::ESPAÑOL);
    GameObject::create(IdiomaController::NOMBRE_OBJETO)->addComponent<IdiomaController>();
    paso();
    struct Caso {
        bool permiso;
        const char* tipo;
        const char* titulo;
        // A null message means that only the title is checked for that case.
        const char* mensaje;
    };
    for (const Caso& c : {Caso{true, "capture", "¡Guardado correctamente!", "Guardado en: lirabelle"},
                          Caso{false, "capture", "SIN PERMISO PARA ESTO",
                               "Ve a los ajustes para dar permiso de almacenamiento"},
                          Caso{true, "icon", "¡PERSONAJE GUARDADO!", nullptr}}) {
        permisos().set(Permissions::kWriteStorage, c.permiso);
        uploader->capturarImagen(c.tipo, "Ana");
        paso();
        EXPECT_EQ(titulo->text, c.titulo) << c.tipo << " " << c.permiso;
        if (c.mensaje) EXPECT_EQ(mensaje->text, c.mensaje) << c.tipo << " " << c.permiso;
    }
}

TEST_F(PNGUploaderTest, WithoutTheGalleryPermissionNoPictureIsTaken) {
    // Without this permission both requests return before hiding anything, so the controls are
    // checked straight after the calls, with no frame in between.
    permisos().set(Permissions::kReadGallery, false);
    uploader->capturarImagen("capture", "capture0");
    uploader->capturarMiniatura("Ana");
    EXPECT_TRUE(botones->activeSelf()) << "nothing is hidden for a picture that is not taken";
    paso();
    EXPECT_TRUE(galeria().saved().empty());
    EXPECT_FALSE(fs::exists(datos.path() / "Ana.JPG"));
    EXPECT_FALSE(dialogo->activeSelf());
}

TEST_F(PNGUploaderTest, SharingWritesTheShareFileAndTheNewestPictureIsShared) {
    uploader->enviarImagen();
    paso();
    ponerPantalla(pantallaDe(1080, 1920, kAzul));
    uploader->enviarImagen();
    paso();
    // The share sheet records the file's bytes at the time of each share. Both shares use the same
    // sendFile.JPG, so the first picture can only be examined through that record.
    const auto& compartidas = StandIns(servicios).shareSheet->shared();
    ASSERT_EQ(compartidas.size(), 2u);
    const ShareRequest& r = compartidas[1].request;
    EXPECT_EQ(r.subject, "share");
    EXPECT_EQ(r.text, "Here is my anime oc i made with: lirabelle");
    EXPECT_EQ(r.title, "Dress up your anime oc!");
    EXPECT_EQ(fs::path(r.filePath), datos.path() / "sendFile.JPG");
    const DecodeResult primera = decodificar(compartidas[0].fileBytes);
    const DecodeResult segunda = decodificar(compartidas[1].fileBytes);
    ASSERT_TRUE(primera.ok());
    ASSERT_TRUE(segunda.ok());
    EXPECT_EQ(segunda.texture->width(), 1080);
    EXPECT_EQ(segunda.texture->height(), 1421);
    EXPECT_TRUE(parecido(rgb(*primera.texture, 500, 500), 0xFF0000));
    EXPECT_TRUE(parecido(rgb(*segunda.texture, 500, 500), 0x0000FF));
    EXPECT_EQ(archivo("sendFile.JPG"), compartidas[1].fileBytes);
    EXPECT_TRUE(galeria().saved().empty()) << "sharing does not fill the album";
}

TEST_F(PNGUploaderTest, APickedPhotoBecomesTheBackgroundAndIsKeptForTheNextRun) {
    const fs::path foto = datos.path() / "foto.png";
    // The pick is fitted to 1080 on its longer side with its shape kept: 2000 becomes 1080 and
    // 1500 becomes 1500 * 1080 / 2000 = 810.
    escribir(foto, pngDe(2000, 1500, 0, 200, 0));
    // The answer is queued before the request. PickImage asks for a picture, and the next services
    // frame delivers the queued path.
    galeria().queuePick(foto.string());
    uploader->PickImage(1080);
    paso();
    ASSERT_TRUE(fondo->sprite);
    EXPECT_EQ(fondo->sprite->name, "LoadedFondo");
    EXPECT_EQ(fondo->sprite->rect.w, 1080);
    EXPECT_EQ(fondo->sprite->rect.h, 810);
    EXPECT_EQ(fondo->sprite->pivotX, 0.0f);
    EXPECT_EQ(fondo->sprite->pivotY, 0.0f);
    ASSERT_EQ(galeria().picksAsked().size(), 1u);
    EXPECT_EQ(galeria().picksAsked()[0].title, "Select a PNG image");
    EXPECT_EQ(galeria().picksAsked()[0].mimeType, "image/png");
    EXPECT_TRUE(Log::contains("Image path: " + foto.string()));
    // Recorded as the scene's background.
    ASSERT_TRUE(store->HasKey("fondo_escena"));
    // The preference holds the name in serialised form, so it has to be deserialised before it can
    // be compared with plain text.
    EXPECT_EQ(Helper::Deserialize<std::string>(store->GetText("fondo_escena")), "LoadedFondo");

    // A later run reads the kept file back.
    PNGUploader* otro = nuevoUploader();
    // A second uploader on the same folder plays the part of the next run: it has no picture in
    // memory and must rely on the file that was kept.
    SpritePtr guardado = otro->cargarFondoPersonaje();
    ASSERT_FALSE(ResourceStore::isPlaceholder(guardado));
    EXPECT_EQ(guardado->rect.w, 1080);
    EXPECT_EQ(guardado->rect.h, 810);
    // The PNG's green of 200 is 0xC8. The comparison allows a tolerance because the kept copy is a
    // JPEG.
    EXPECT_TRUE(parecido(guardado->texture->pixel(540, 400) & 0xFFFFFF, 0x00C800));
}

TEST_F(PNGUploaderTest, ASmallPhotoKeepsItsSize) {
    const fs::path foto = datos.path() / "chica.png";
    // Both sides are already under 1080, and a picture is reduced to fit but never enlarged.
    escribir(foto, pngDe(500, 300, 10, 10, 10));
    galeria().queuePick(foto.string());
    uploader->PickImage(1080);
    paso();
    ASSERT_TRUE(fondo->sprite);
    EXPECT_EQ(fondo->sprite->rect.w, 500);
    EXPECT_EQ(fondo->sprite->rect.h, 300);
}

TEST_F(PNGUploaderTest, BadPicksLeaveTheBackgroundAsItWas) {
    const auto bueno = pngDe(64, 64, 1, 2, 3);
    // IHDR declaring 100000 x 100000, with its checksum made good so only the size is wrong.
    std::vector<uint8_t> enorme = bueno;
    // The big-endian width is at byte 16 and the height at byte 20. The bytes 00 01 86 A0 make
    // 0x186A0, which is 100000.
    for (int i : {16, 20}) {
        enorme[i] = 0x00;
        enorme[i + 1] = 0x01;
        enorme[i + 2] = 0x86;
        enorme[i + 3] = 0xA0;
    }
    // The chunk checksum covers the four type bytes and the thirteen data bytes, 17 from byte 12
    // on. It is stored at byte 29, highest byte first.
    const uint32_t c = crc32(enorme.data() + 12, 17);
    for (int i = 0; i < 4; ++i) enorme[29 + i] = static_cast<uint8_t>(c >> (24 - 8 * i));
    struct Caso {
        std::string nombre;
        std::vector<uint8_t> bytes;
    };
    const std::vector<Caso> casos = {
        {"texto.png", std::vector<uint8_t>{'h', 'o', 'l', 'a', '\n'}},
        {"corta.png", std::vector<uint8_t>(bueno.begin(), bueno.begin() + bueno.size() / 2)},
        {"enorme.png", enorme},
        {"vacia.png", {}},
    };
    for (const Caso& c : casos) {
        escribir(datos.path() / c.nombre, c.bytes);
        galeria().queuePick((datos.path() / c.nombre).string());
    }
    galeria().queuePick((datos.path() / "no-existe.png").string());
    galeria().queuePick(std::nullopt);  // cancelled
    // The queue answers in the order it was filled: picks 0 to 3 are the bad files, 4 is the path
    // that does not exist and 5 is the cancelled one.
    for (std::size_t i = 0; i < casos.size() + 2; ++i) {
        Log::clearLines();
        dialogo->setActive(false);
        titulo->setText("");
        uploader->PickImage(1080);
        paso();
        EXPECT_EQ(fondo->sprite, fondoAnterior) << "pick " << i;
        // Nothing may be written for a refused pick, or the next run would load a background the
        // player never saw accepted.
        EXPECT_FALSE(fs::exists(datos.path() / "LoadedFondo.JPG")) << "pick " << i;
        // With four files this holds for picks 0 to 4. The missing file counts as refused, and
        // only the cancelled pick must leave the dialog closed.
        const bool rechazada = i < casos.size() + 1;
        if (rechazada) {
            EXPECT_TRUE(Log::contains("Couldn't load texture from")) << "pick " << i;
        }
        // A refused file is told; a cancelled pick is the player's own doing.
        EXPECT_EQ(dialogo->activeSelf(), rechazada) << "pick " << i;
        EXPECT_EQ(titulo->text, rechazada ? "PICTURE NOT USED" : "") << "pick " << i;
        if (rechazada) {
            EXPECT_EQ(mensaje->text,
                      "This picture cannot be used as a background: it is not a picture the game can read, or it is "
                      "larger than 16384 pixels a side.");
        }
    }
    EXPECT_FALSE(Log::contains("background \"LoadedFondo\""));
}

// A camera's 8000 x 8000 JPEG (more pixels than a picture is decoded at in full) is used,
// fitted to the side the button asks for; one that declares more than 16384 pixels a side
// is refused and told. Both files are the ones the game script picks.
TEST_F(PNGUploaderTest, ALargeCameraPhotoIsUsedAndOneBeyondTheSideLimitIsTold) {
    const fs::path carpetaGuion = fs::path(LIRABELLE_SOURCE_DIR) / "tests/autopilot/game";
    galeria().queuePick((carpetaGuion / "fondo_grande_foto.jpg").string());
    uploader->PickImage(1080);
    paso();
    ASSERT_TRUE(fondo->sprite);
    EXPECT_EQ(fondo->sprite->name, "LoadedFondo");
    EXPECT_EQ(fondo->sprite->rect.w, 1080);
    EXPECT_EQ(fondo->sprite->rect.h, 1080);
    // The disc in the middle of the photo (#e0486c).
    EXPECT_TRUE(parecido(fondo->sprite->texture->pixel(540, 540) & 0xFFFFFF, 0xE0486C));
    EXPECT_FALSE(dialogo->activeSelf());
    ASSERT_TRUE(fs::exists(datos.path() / "LoadedFondo.JPG"));
    // The kept file is decoded on its own to show that the reduced picture was stored, not the
    // 8000 pixel original.
    const auto guardado = ImageDecoder::decodeFile((datos.path() / "LoadedFondo.JPG").string());
    ASSERT_TRUE(guardado.ok()) << guardado.error;
    EXPECT_EQ(guardado.texture->width(), 1080);

    galeria().queuePick((carpetaGuion / "fondo_grande_ancha.jpg").string());
    // The comparison is with the photo accepted just before, so a refusal must keep the latest
    // background and not go back to the first one.
    const SpritePtr antes = fondo->sprite;
    uploader->PickImage(1080);
    paso();
    EXPECT_EQ(fondo->sprite, antes) << "the photo shown before stays";
    EXPECT_TRUE(Log::contains("exceeds the limit of 16384 pixels a side"));
    EXPECT_TRUE(dialogo->activeSelf());
    EXPECT_EQ(titulo->text, "PICTURE NOT USED");
}

// Without a chooser program the button would seem to do nothing: the player is told to
// drop a picture, and a dropped one still answers the pick.
TEST_F(PNGUploaderTest, WithoutAChooserThePlayerIsToldToDropAPicture) {
    galeria().setWithoutChooser(true);
    const fs::path foto = datos.path() / "soltada.png";
    escribir(foto, pngDe(300, 200, 0, 0, 200));
    galeria().queuePick(foto.string());  // as the dropped file
    uploader->PickImage(1080);
    // Checked before any frame: that no chooser can be opened is known at once, so the player is
    // told within the call while the pick goes on waiting for an answer.
    EXPECT_TRUE(dialogo->activeSelf());
    EXPECT_EQ(titulo->text, "NO PICTURE CHOOSER");
    EXPECT_EQ(mensaje->text,
              "No picture chooser could be opened. Drop a picture onto the window to use it as the background.");
    paso();
    ASSERT_TRUE(fondo->sprite);
    EXPECT_EQ(fondo->sprite->name, "LoadedFondo");
    EXPECT_EQ(fondo->sprite->rect.w, 300);

    galeria().setWithoutChooser(false);
    dialogo->setActive(false);
    titulo->setText("");
    // The queue is empty by now, which the scripted gallery treats as a cancelled pick. The dialog
    // and title were cleared above so that an old notice cannot be mistaken for a new one.
    uploader->PickImage(1080);  // a chooser opens (and is cancelled): nothing to tell
    paso();
    EXPECT_FALSE(dialogo->activeSelf());
    EXPECT_EQ(titulo->text, "");
}

TEST_F(PNGUploaderTest, AChooserThatFailsIsToldAndADroppedPictureStillAnswers) {
    galeria().setChooserFails(true);
    uploader->PickImage(1080);
    // In this case the chooser opens and fails later, so the notice can only come with the
    // services' answer in the next frame.
    EXPECT_FALSE(dialogo->activeSelf()) << "the chooser opened";
    paso();
    EXPECT_TRUE(dialogo->activeSelf());
    EXPECT_EQ(titulo->text, "NO PICTURE CHOOSER");
    const fs::path foto = datos.path() / "soltada.png";
    escribir(foto, pngDe(200, 100, 200, 0, 0));
    // The gallery accepts a dropped file only while a pick is waiting, so a true result shows that
    // the failed chooser did not end the request.
    ASSERT_TRUE(galeria().offerDroppedFile(foto.string()));
    paso();
    ASSERT_TRUE(fondo->sprite);
    EXPECT_EQ(fondo->sprite->name, "LoadedFondo");
    EXPECT_EQ(fondo->sprite->rect.w, 200);
}

TEST_F(PNGUploaderTest, APickAnsweredAfterTheSceneEndedIsDropped) {
    const fs::path foto = datos.path() / "foto.png";
    escribir(foto, pngDe(40, 40, 0, 0, 0));
    galeria().queuePick(foto.string());
    uploader->PickImage(1080);
    // The uploader goes while its request is still open. In paso the services answer before the
    // engine steps, so the answer arrives for a component that has been destroyed and must change
    // neither the sprite nor the folder.
    engine.destroy(uploader->gameObject());
    paso();
    EXPECT_EQ(fondo->sprite, fondoAnterior);
    EXPECT_FALSE(fs::exists(datos.path() / "LoadedFondo.JPG"));
}

// Both requests wait for the same frame, so each must carry its own kind and name. If the second
// overwrote the first, the album would lose capture4 or receive the thumbnail.
TEST_F(PNGUploaderTest, TwoPicturesAskedInOneFrameKeepTheirOwnNames) {
    uploader->capturarImagen("capture", "capture4");
    uploader->capturarMiniatura("Ana");
    paso();
    ASSERT_EQ(galeria().saved().size(), 1u);
    EXPECT_EQ(galeria().saved()[0].fileName, "capture4.JPG");
    EXPECT_TRUE(fs::exists(datos.path() / "Ana.JPG"));
}

// Thumbnail file names are kept from version to version: a thumbnail an earlier version
// wrote must be found by the next one. The names are written out here: a plain name is the
// name and ".JPG"; any other is "_personaje_", the 64-bit FNV-1a hash of the name's bytes in
// sixteen lower-case hexadecimal digits, and ".JPG".
const std::pair<std::string, std::string> kMiniaturasGuardadas[] = {
    {"Luna", "Luna.JPG"},
    {"Ana Mar\u00eda", "Ana Mar\u00eda.JPG"},
    {"LoadedFondo", "_personaje_4b8b5182d55059f6.JPG"},
    {"sendFile", "_personaje_fb3ba416e0d90e61.JPG"},
    {"", "_personaje_cbf29ce484222325.JPG"},
    {"../fuera", "_personaje_64f987e0161dfcdf.JPG"},
    {"a/b", "_personaje_e620c3190468cf61.JPG"},
    {"..", "...JPG"},
};

// The table is written out and not computed, so a change in the naming rule fails here instead of
// leaving players' thumbnails unfound. The empty name shows the rule at its simplest: with no
// bytes to hash, FNV-1a keeps its starting value, cbf29ce484222325.
TEST(ArchivoMiniatura, TheStoredNamesOfKnownCharactersStayTheSame) {
    for (const auto& [nombre, archivo] : kMiniaturasGuardadas) {
        EXPECT_EQ(PNGUploader::archivoMiniatura(nombre), archivo) << "\"" << nombre << "\"";
    }
}

TEST_F(PNGUploaderTest, AThumbnailWrittenByAnEarlierVersionIsFoundUnderItsStoredName) {
    const std::vector<uint8_t> jpeg = ImageEncoder::encodeJpeg(RgbImage(270, 270), 75);
    for (const auto& [nombre, archivo] : kMiniaturasGuardadas) {
        if (nombre.empty()) continue;  // no character bears the empty name
        // The file is written under its literal stored name and then read through the character's
        // name, so the check covers the lookup itself and not just archivoMiniatura.
        escribir(datos.path() / archivo, jpeg);
        SpritePtr s = uploader->colocarIcono(nombre);
        ASSERT_TRUE(s) << "\"" << nombre << "\"";
        EXPECT_FALSE(ResourceStore::isPlaceholder(s)) << "\"" << nombre << "\" reads " << archivo;
        EXPECT_EQ(s->rect.w, 270) << "\"" << nombre << "\"";
    }
}

}  // namespace
}  // namespace lirabelle
