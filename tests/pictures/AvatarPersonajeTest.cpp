// The avatar picture of a saved character on the real editor scene, at phone, tablet and
// tall-phone sizes: the figure drawn from its record at twice the size the editor shows it
// (checked against the editor's own screen, drawn by the scene renderer with the same
// character opened), clear all round with a margin of 4 % of its larger side, saved into
// the album under a file name of its own that is safe whatever the character's name; a
// record that cannot be drawn or a refused permission saves nothing and says why; the
// editor's screen and its character are left as they were. An imported character's
// thumbnail, drawn from its record, is the one a save of the same look takes off the
// screen, at every screen shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "editor/ControlJuego.hpp"
#include "languages/IDIOMA.hpp"
#include "languages/IdiomaController.hpp"
#include "pictures/AvatarPersonaje.hpp"
#include "pictures/PNGUploader.hpp"
#include "platform/autopilot/ScriptedPermissions.hpp"
#include "platform/autopilot/ScriptedPhotoGallery.hpp"
#include "platform/autopilot/ScriptedServices.hpp"
#include "platform/base/CanvasScaler.hpp"
#include "platform/base/DataFolder.hpp"
#include "platform/base/Log.hpp"
#include "platform/base/MainThreadQueue.hpp"
#include "platform/base/UnicodeText.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/media/ImageDecoder.hpp"
#include "platform/media/Texture.hpp"
#include "platform/render/SceneRenderer.hpp"
#include "platform/render/ScreenSource.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/services/Permissions.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Input.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Picture.hpp"
#include "platform/ui/TextField.hpp"
#include "records/ArchivoPersonaje.hpp"
#include "records/Helper.hpp"
#include "records/ManejadorDatos.hpp"
#include "support/EscenaEditor.hpp"
#include "support/PersonajeVestido.hpp"
#include "support/TempDir.hpp"
#include "tools/ZoomPersonaje.hpp"
#include "tools/moverCapa.hpp"

namespace lirabelle {
namespace {

using testing::EscenaEditor;
using testing::TempDir;
using testing::vestido;

struct Pantalla {
    int w, h;
    // Device pixels to a figure unit in the editor's body view, from the layout
    // (docs/editor-layout.md): the character area's scale times the body view's, times the
    // screen's pixels to a canvas unit.
    double enPantalla;
};

const Pantalla kTelefono{1080, 1920, 0.745 * 0.75};
const Pantalla kTableta{1536, 2048, 0.54 * 0.7 * 1536.0 / 1080.0};
const Pantalla kAlto{1080, 2400, 0.9 * 0.75};

int alfa(uint32_t p) { return static_cast<int>(p >> 24); }
int canal(uint32_t p, int k) { return static_cast<int>((p >> (16 - 8 * k)) & 0xFFu); }

// Two pictures as channels (w x h x 3), softened over 3 x 3 pixels so that a sub-pixel
// apart does not count: the mean difference of a channel, and the share of channels far
// apart (more than 40).
std::pair<double, double> diferenciaSuave(const std::vector<int>& a, const std::vector<int>& b, int w, int h) {
    auto suave = [&](const std::vector<int>& v, int x, int y, int k) {
        int suma = 0, n = 0;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int px = x + dx, py = y + dy;
                if (px < 0 || py < 0 || px >= w || py >= h) continue;
                suma += v[(static_cast<std::size_t>(py) * w + px) * 3 + k];
                ++n;
            }
        }
        return suma / n;
    };
    long suma = 0, lejos = 0, cuenta = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            for (int k = 0; k < 3; ++k) {
                const int d = std::abs(suave(a, x, y, k) - suave(b, x, y, k));
                suma += d;
                lejos += d > 40;
                ++cuenta;
            }
        }
    }
    return {static_cast<double>(suma) / cuenta, static_cast<double>(lejos) / cuenta};
}

struct Caja {
    int x0, y0, x1, y1;  // x1, y1 past the end; empty when x1 <= x0
    int ancho() const { return x1 - x0; }
    int alto() const { return y1 - y0; }
};

template <class Cuenta> Caja cajaDe(const Texture& t, Cuenta cuenta) {
    Caja c{t.width(), t.height(), 0, 0};
    for (int y = 0; y < t.height(); ++y) {
        for (int x = 0; x < t.width(); ++x) {
            if (!cuenta(t.pixel(x, y))) continue;
            c.x0 = std::min(c.x0, x), c.y0 = std::min(c.y0, y);
            c.x1 = std::max(c.x1, x + 1), c.y1 = std::max(c.y1, y + 1);
        }
    }
    return c;
}

class AvatarPersonajeTest : public ::testing::TestWithParam<Pantalla> {
protected:
    AvatarPersonajeTest()
        : servicios(scriptedServices), escala(GetParam().w, GetParam().h), input(escala), events(input) {
        Canvas::setScreen(escala);
        servicios.installInto(editor.engine());
        galeria().keepAlbumIn(PNGUploader::ALBUM, album.path());
    }
    void SetUp() override {
        ASSERT_TRUE(editor.cargar());
        control = editor.control();
        avatar = editor.componente<AvatarPersonaje>("Canvas/Avatar");
        ASSERT_TRUE(control && avatar);
        mensaje = editor.en("Canvas/panelConfirmacion");
        titulo = editor.componente<Label>("Canvas/panelConfirmacion/Panel/texto1");
        texto = editor.componente<Label>("Canvas/panelConfirmacion/Panel/texto2");
        ASSERT_TRUE(mensaje && titulo && texto);
    }

    ScriptedPhotoGallery& galeria() { return *StandIns(servicios).gallery; }
    GameObject* figura() { return editor.figura(); }
    ScriptedPermissions& permisos() { return *StandIns(servicios).permissions; }

    std::shared_ptr<Texture> decodificar(const std::vector<uint8_t>& bytes) {
        DecodeResult r = ImageDecoder::decode(bytes);
        EXPECT_TRUE(r) << r.error;
        return r ? r.texture : nullptr;
    }
    // The picture saved last, decoded.
    std::shared_ptr<Texture> ultima() {
        if (galeria().saved().empty()) return nullptr;
        return decodificar(galeria().saved().back().bytes);
    }
    std::vector<std::string> guardadas() {
        std::vector<std::string> n;
        for (const auto& s : galeria().saved()) n.push_back(s.album + "/" + s.fileName);
        return n;
    }
    std::vector<std::string> enDisco() {
        std::vector<std::string> n;
        for (const auto& f : std::filesystem::recursive_directory_iterator(album.path())) {
            n.push_back(std::filesystem::relative(f.path(), album.path()).string());
        }
        std::sort(n.begin(), n.end());
        return n;
    }
    // Nothing but `objeto` and its parents shows.
    void soloEsto(GameObject* objeto) {
        for (GameObject* o = objeto; o; o = o->parent()) {
            std::vector<GameObject*> hermanos;
            if (o->parent()) {
                hermanos = o->parent()->children();
            } else {
                for (Scene* e : {&editor.engine().scenes().active(), &editor.engine().scenes().persistent()}) {
                    for (GameObject* t : e->topLevel()) hermanos.push_back(t);
                }
            }
            for (GameObject* h : hermanos) {
                if (h != o) h->setActive(false);
            }
            o->setActive(true);
        }
    }

    TempDir album;
    GameServices servicios;
    CanvasScaler escala;
    EscenaEditor editor;
    Input input;
    EventSystem events;
    ControlJuego* control = nullptr;
    AvatarPersonaje* avatar = nullptr;
    GameObject* mensaje = nullptr;
    Label* titulo = nullptr;
    Label* texto = nullptr;
};

TEST_P(AvatarPersonajeTest, TheEditorsScaleOnThisScreenIsTheLayoutsBodyView) {
    EXPECT_NEAR(avatar->escalaEnPantalla(), GetParam().enPantalla, 1e-3);
}

// The picture against the editor's own screen with the same character opened in the body
// view: the figure alone on screen (everything else hidden, over the frame's black), drawn
// by the scene renderer as every frame is.
TEST_P(AvatarPersonajeTest, ThePictureIsTheEditorsFigureAtTwiceItsSizeOnAClearTrimmedBackground) {
    // The example's look (tints, moved parts, a mirrored one) stored as a save stores it;
    // the editor then shows the blank character while the picture is made.
    control->CrearPersonajeEjemplo();
    for (const char* parte : {"cabelloAtras", "colitas", "cabelloFrente"}) control->rotarObjetoActivo(parte);
    control->construirPersonaje();
    ManejadorDatos::Instance().guardar(control->personaje(), "Mia");
    control->CrearNuevoPersonaje();
    editor.paso();
    avatar->guardarRetrato("Mia");
    ASSERT_EQ(guardadas(), std::vector<std::string>{"lirabelle/avatar_Mia.PNG"});
    std::shared_ptr<Texture> foto = ultima();
    ASSERT_TRUE(foto);

    control->cargarPersonaje("Mia");
    ZoomPersonaje::Instance()->PersonajeCuerpo();
    editor.paso();
    soloEsto(editor.figura());
    Texture pantalla(escala.screenWidth(), escala.screenHeight());
    SceneRenderer renderer;
    renderer.render(pantalla, escala);
    const Caja enPantalla = cajaDe(pantalla, [](uint32_t p) { return (p & 0xFFFFFFu) != 0; });
    ASSERT_GT(enPantalla.ancho(), 100);
    ASSERT_GT(enPantalla.alto(), 300);

    // Clear margins of 4 % of the trimmed figure's larger side, and the figure's pixels
    // right inside them on every side.
    const Caja visible = cajaDe(*foto, [](uint32_t p) { return alfa(p) > 0; });
    const int m = std::max(4, static_cast<int>(std::lround(0.04 * std::max(visible.ancho(), visible.alto()))));
    EXPECT_EQ(visible.x0, m);
    EXPECT_EQ(visible.y0, m);
    EXPECT_EQ(foto->width() - visible.x1, m);
    EXPECT_EQ(foto->height() - visible.y1, m);
    for (auto [x, y] : {std::pair{0, 0}, {foto->width() - 1, 0}, {0, foto->height() - 1},
                        {foto->width() - 1, foto->height() - 1}}) {
        EXPECT_EQ(alfa(foto->pixel(x, y)), 0) << x << " " << y;
    }

    // Twice the size on screen (a pixel of bilinear spill either way).
    EXPECT_NEAR(visible.ancho(), 2 * enPantalla.ancho(), 3);
    EXPECT_NEAR(visible.alto(), 2 * enPantalla.alto(), 3);
    // And the size the geometry gives: the figure's units at twice the layout's scale.
    EXPECT_NEAR(visible.alto() / (2.0 * GetParam().enPantalla), enPantalla.alto() / GetParam().enPantalla, 4.0);

    // The same pixels: the picture halved (2 x 2 blocks averaged; premultiplied, so over
    // black) against the screen, both softened over 3 x 3 pixels so that the two figures'
    // different sub-pixel places do not count, only what each shows.
    const int w = enPantalla.ancho(), h = enPantalla.alto();
    std::vector<int> mitad(static_cast<std::size_t>(w) * h * 3), vista(mitad.size());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            for (int k = 0; k < 3; ++k) {
                int media = 0;
                for (int dy = 0; dy < 2; ++dy) {
                    for (int dx = 0; dx < 2; ++dx) {
                        const int fx = visible.x0 + 2 * x + dx, fy = visible.y0 + 2 * y + dy;
                        if (fx < foto->width() && fy < foto->height()) media += canal(foto->pixel(fx, fy), k);
                    }
                }
                const std::size_t at = (static_cast<std::size_t>(y) * w + x) * 3 + k;
                mitad[at] = media / 4;
                vista[at] = canal(pantalla.pixel(enPantalla.x0 + x, enPantalla.y0 + y), k);
            }
        }
    }
    const auto [media, lejos] = diferenciaSuave(mitad, vista, w, h);
    EXPECT_LT(media, 4.0);
    EXPECT_LT(lejos, 0.01);
}

TEST_P(AvatarPersonajeTest, TheEditorItsCharacterAndTheSceneAreLeftAsTheyWere) {
    ManejadorDatos::Instance().guardar(vestido("Mia"), "Mia");
    GameObject* figura = editor.figura();
    auto mostrados = [&] {
        std::vector<std::string> v;
        figura->forEachDescendant([&](GameObject& o) {
            const Picture* p = o.getComponent<Picture>();
            v.push_back(o.name() + "=" + (p && p->sprite ? p->sprite->name : std::string("-")) +
                        (o.activeSelf() ? "" : " (hidden)"));
        });
        return v;
    };
    const std::vector<std::string> antes = mostrados();
    const int figurasAntes = editor.escena()->childCount();
    const Personaje personajeAntes = control->personaje();
    GameObject* actualAntes = editor.capas() ? editor.capas()->personajeActual : nullptr;

    avatar->guardarRetrato("Mia");
    editor.paso();

    EXPECT_EQ(mostrados(), antes);
    EXPECT_EQ(editor.escena()->childCount(), figurasAntes);
    if (editor.capas()) EXPECT_EQ(editor.capas()->personajeActual, actualAntes);
    // The figure made for the picture is gone.
    EXPECT_EQ(editor.en("Canvas/Avatar/Taller")->childCount(), 0);
    // The character being edited is still the editor's, not the one drawn.
    EXPECT_EQ(control->personaje().Name(), personajeAntes.Name());
    ASSERT_TRUE(control->personaje().Elementos() && personajeAntes.Elementos());
    EXPECT_EQ(control->personaje().Elementos()->size(), personajeAntes.Elementos()->size());
}

// A record as no save of the game writes it (no layer order, a background among its parts)
// changes neither the editor's layer order nor its background.
TEST_P(AvatarPersonajeTest, ARecordWithoutALayerOrderOrWithABackgroundLeavesTheEditorsAlone) {
    GameObject* fondo = editor.capas()->fondo;
    ASSERT_NE(fondo, nullptr);
    Picture* imagenFondo = fondo->getComponent<Picture>();
    ASSERT_NE(imagenFondo, nullptr);
    const SpritePtr fondoAntes = imagenFondo->sprite;
    // The editor's layers in another order than the start-up one, as the layer tool leaves them.
    GameObject* pelo = figura()->child("cabelloAtras");
    ASSERT_NE(pelo, nullptr);
    pelo->setSiblingIndex(figura()->childCount() - 1);
    std::vector<std::string> ordenAntes;
    for (GameObject* c : figura()->children()) ordenAntes.push_back(c->name());

    Personaje raro = vestido("Raro");
    raro.OrdenPartes().reset();
    raro.Elementos()->emplace_back(std::string("fondo_3"), std::vector<Color>{Color::white(), Color::white()},
                                   std::string("fondo"), false, Vector3{});
    ManejadorDatos::Instance().guardar(raro, "Raro");
    avatar->guardarRetrato("Raro");
    editor.paso();

    EXPECT_EQ(guardadas(), std::vector<std::string>{"lirabelle/avatar_Raro.PNG"});
    std::vector<std::string> ordenDespues;
    for (GameObject* c : figura()->children()) ordenDespues.push_back(c->name());
    EXPECT_EQ(ordenDespues, ordenAntes);
    EXPECT_EQ(imagenFondo->sprite, fondoAntes);
}

TEST_P(AvatarPersonajeTest, ASecondPictureNeverReplacesTheFirst) {
    ManejadorDatos::Instance().guardar(vestido("Mia"), "Mia");
    avatar->guardarRetrato("Mia");
    std::ifstream f(album.path() / "avatar_Mia.PNG", std::ios::binary);
    const std::vector<char> primera((std::istreambuf_iterator<char>(f)), {});
    avatar->guardarRetrato("Mia");
    avatar->guardarRetrato("Mia");
    EXPECT_EQ(guardadas(), (std::vector<std::string>{"lirabelle/avatar_Mia.PNG", "lirabelle/avatar_Mia_2.PNG",
                                                     "lirabelle/avatar_Mia_3.PNG"}));
    std::ifstream g(album.path() / "avatar_Mia.PNG", std::ios::binary);
    EXPECT_EQ(std::vector<char>((std::istreambuf_iterator<char>(g)), {}), primera);
    EXPECT_EQ(titulo->text, IDIOMA(IdiomaController::INGLES).SAVED_PICTURE[0]);
}

TEST_P(AvatarPersonajeTest, ARecordThatCannotBeDrawnSavesNothingAndSaysSo) {
    const IDIOMA en(IdiomaController::INGLES);
    // Cut off mid-tag; not stored at all; stored with fewer colours than its part has.
    editor.store().SetText(ManejadorDatos::clavePersonaje("Roto"),
                           "<?xml version=\"1.0\" encoding=\"utf-16\"?><Personaje><X>0</X><Name>Ro");
    Personaje corto = vestido("Corto");
    for (Elemento& e : *corto.Elementos()) {
        if (e.Categoria() == std::string("camiseta")) e.Color() = std::vector<Color>{Color::white()};
    }
    ManejadorDatos::Instance().guardar(corto, "Corto");
    for (const char* nombre : {"Roto", "Nadie", "Corto"}) {
        mensaje->setActive(false);
        avatar->guardarRetrato(nombre);
        editor.paso();
        EXPECT_TRUE(mensaje->activeSelf()) << nombre;
        EXPECT_EQ(titulo->text, en.AVISOS_DATOS[10]) << nombre;
        EXPECT_EQ(texto->text, en.TEXTOS_AVATAR[0]) << nombre;
        EXPECT_EQ(editor.en("Canvas/Avatar/Taller")->childCount(), 0) << nombre;
    }
    EXPECT_TRUE(guardadas().empty());
    EXPECT_TRUE(enDisco().empty());
}

TEST_P(AvatarPersonajeTest, WithoutTheStoragePermissionNothingIsSavedAndTheDialogSaysWhy) {
    ManejadorDatos::Instance().guardar(vestido("Mia"), "Mia");
    permisos().set(Permissions::kWriteStorage, false);
    avatar->guardarRetrato("Mia");
    EXPECT_TRUE(guardadas().empty());
    EXPECT_TRUE(mensaje->activeSelf());
    const IDIOMA en(IdiomaController::INGLES);
    EXPECT_EQ(titulo->text, en.SAVED_PICTURE[2]);
    EXPECT_EQ(texto->text, en.SAVED_PICTURE[3]);

    // Without the gallery, as for a scene picture, nothing is taken and nothing said.
    mensaje->setActive(false);
    permisos().set(Permissions::kWriteStorage, true);
    permisos().set(Permissions::kReadGallery, false);
    avatar->guardarRetrato("Mia");
    EXPECT_TRUE(guardadas().empty());
    EXPECT_FALSE(mensaje->activeSelf());
    EXPECT_TRUE(enDisco().empty());
}

// A character stored under a name no typed name could have still gets a safe file inside
// the album.
TEST_P(AvatarPersonajeTest, AHostileNameGivesAFileInsideTheAlbum) {
    for (const char* nombre : {"../../x", "con/barra", ""}) ManejadorDatos::Instance().guardar(vestido(nombre), nombre);
    for (const char* nombre : {"../../x", "con/barra", ""}) avatar->guardarRetrato(nombre);
    EXPECT_EQ(guardadas(), (std::vector<std::string>{"lirabelle/avatar_x.PNG", "lirabelle/avatar_con-barra.PNG",
                                                     "lirabelle/avatar_personaje.PNG"}));
    EXPECT_EQ(enDisco(), (std::vector<std::string>{"avatar_con-barra.PNG", "avatar_personaje.PNG", "avatar_x.PNG"}));
}

INSTANTIATE_TEST_SUITE_P(Pantallas, AvatarPersonajeTest, ::testing::Values(kTelefono, kTableta, kAlto),
                         [](const ::testing::TestParamInfo<Pantalla>& i) {
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

// ---- An imported character's thumbnail -------------------------------------------------

class MiniaturaImportada : public AvatarPersonajeTest {
protected:
    void SetUp() override {
        AvatarPersonajeTest::SetUp();
        uploader = editor.componente<PNGUploader>("Canvas/PNGUploader");
        ASSERT_TRUE(uploader);
        uploader->carpetaDatos = datos.path().string();
        // The frame a save reads is drawn when it is read, as the game's loop has drawn it.
        pantalla = std::make_shared<Texture>(escala.screenWidth(), escala.screenHeight());
        ScreenSource::set([this] {
            renderer.render(*pantalla, escala);
            return static_cast<const Texture*>(pantalla.get());
        });
    }
    void TearDown() override { ScreenSource::set([] { return static_cast<const Texture*>(nullptr); }); }

    std::vector<uint8_t> archivo(const std::string& n) const {
        auto b = DataFolder(datos.path()).read(n);
        return b ? *b : std::vector<uint8_t>{};
    }
    // A save from the editor, as the name dialog's confirm button makes it, run until its
    // thumbnail is written; the first run's settings and any message closed first, as the
    // player closes them.
    std::vector<uint8_t> guardarDesdeEditor(const std::string& n) {
        for (const char* panel : {"Canvas/panelSettings", "Canvas/panelConfirmacion"}) editor.en(panel)->setActive(false);
        control->panelConfirmar->setActive(true);
        control->inputNombre->setText(n);
        control->guardarPersonaje(false);
        for (int i = 0; i < 10 && archivo(n + ".JPG").empty(); ++i) editor.paso();
        return archivo(n + ".JPG");
    }

    TempDir datos;
    PNGUploader* uploader = nullptr;
    SceneRenderer renderer;
    std::shared_ptr<Texture> pantalla;
};

// Two pictures of the same look, softened over 3 x 3 pixels so that a sub-pixel apart
// does not count: the mean difference of a channel, and the share of channels far apart.
std::pair<double, double> diferencia(const Texture& a, const Texture& b) {
    const int w = a.width(), h = a.height();
    auto canales = [&](const Texture& t) {
        std::vector<int> v(static_cast<std::size_t>(w) * h * 3);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                for (int k = 0; k < 3; ++k) v[(static_cast<std::size_t>(y) * w + x) * 3 + k] = canal(t.pixel(x, y), k);
            }
        }
        return v;
    };
    return diferenciaSuave(canales(a), canales(b), w, h);
}

TEST_P(MiniaturaImportada, TheImportedCharactersThumbnailIsTheOneASaveTakes) {
    // The example's look saved from the editor comes back as a file under another name,
    // while the editor shows the blank look with a background and floor of the store.
    control->CrearPersonajeEjemplo();
    editor.paso();
    ASSERT_FALSE(guardarDesdeEditor("Mia").empty());
    std::optional<Personaje> registro = ManejadorDatos::Instance().Cargar("Mia");
    ASSERT_TRUE(registro);
    control->CrearNuevoPersonaje();
    ASSERT_TRUE(control->colaboradores.fondo.get());
    control->colaboradores.fondo.get()->ponerPisoFondo("fondo_4", "piso_2");
    editor.paso();
    GameObject* campo = editor.campo();
    const Vector3 campoAntes = campo->position();
    const Vector3 figuraAntes = editor.figura()->localScale();
    registro->Name() = "Mia2";
    const auto ruta = datos.path() / "Mia2.lirabelle";
    std::ofstream(ruta, std::ios::binary) << ArchivoPersonaje::escribir(Helper::Serialize(*registro));
    control->importarArchivo(ruta.string());
    ASSERT_TRUE(ManejadorDatos::Instance().Cargar("Mia2"));
    const std::vector<uint8_t> deImportado = archivo("Mia2.JPG");
    ASSERT_FALSE(deImportado.empty()) << "the import wrote no thumbnail";
    // Nothing of the editor moved, and the figure made for the picture is gone.
    EXPECT_EQ(campo->position(), campoAntes);
    EXPECT_EQ(editor.figura()->localScale(), figuraAntes);
    editor.paso();
    EXPECT_EQ(editor.en("Canvas/Avatar/Taller")->childCount(), 0);

    // What the player would get by opening the imported character and saving it again
    // (under its own name, confirmed).
    control->cargarPersonaje("Mia2");
    editor.paso();
    ASSERT_TRUE(DataFolder(datos.path()).remove("Mia2.JPG"));
    for (const char* panel : {"Canvas/panelSettings", "Canvas/panelConfirmacion"}) editor.en(panel)->setActive(false);
    control->guardarPersonaje(true);
    for (int i = 0; i < 10 && archivo("Mia2.JPG").empty(); ++i) editor.paso();
    const std::vector<uint8_t> deGuardado = archivo("Mia2.JPG");
    ASSERT_FALSE(deGuardado.empty()) << "the save wrote no thumbnail";

    // Written at once where the save writes it, the size of the save's square (a quarter
    // of the screen's width, or of the height in a landscape window).
    std::shared_ptr<Texture> a = decodificar(deGuardado), b = decodificar(deImportado);
    ASSERT_TRUE(a && b);
    const int lado = std::min(GetParam().w, GetParam().h) / 4;
    EXPECT_EQ(a->width(), lado);
    EXPECT_EQ(a->height(), lado);
    EXPECT_EQ(b->width(), lado);
    EXPECT_EQ(b->height(), lado);
    const auto [media, lejos] = diferencia(*a, *b);
    EXPECT_LT(media, 4.0);
    EXPECT_LT(lejos, 0.01);
    // And it is not any picture: the blank character's thumbnail differs.
    control->CrearNuevoPersonaje();
    editor.paso();
    const auto [mediaOtra, lejosOtra] = diferencia(*decodificar(guardarDesdeEditor("Blanca")), *b);
    EXPECT_GT(mediaOtra, 2.0 * media + 1.0);
    (void)lejosOtra;
    // The card shows it: the list reads the file the save wrote.
    EXPECT_EQ(uploader->colocarIcono("Mia2")->texture->width(), lado);
}

// Imported over a saved character: the card's thumbnail becomes the imported look's; one
// that cannot be drawn takes the replaced character's thumbnail away, logged.
TEST_P(MiniaturaImportada, AnOverwrittenCharacterShowsTheImportedLookOrTheEmptyThumbnail) {
    control->CrearPersonajeEjemplo();
    editor.paso();
    const std::vector<uint8_t> ejemplo = guardarDesdeEditor("Ej");
    std::optional<Personaje> registro = ManejadorDatos::Instance().Cargar("Ej");
    ASSERT_TRUE(registro && !ejemplo.empty());
    control->CrearNuevoPersonaje();
    editor.paso();
    const std::vector<uint8_t> blanca = guardarDesdeEditor("Mia");
    ASSERT_FALSE(blanca.empty());

    registro->Name() = "Mia";
    const auto ruta = datos.path() / "Mia.lirabelle";
    std::ofstream(ruta, std::ios::binary) << ArchivoPersonaje::escribir(Helper::Serialize(*registro));
    Button* confirmar = editor.componente<Button>("Canvas/panelConfirmar/Panel/btnConfirmar");
    ASSERT_TRUE(confirmar);
    control->importarArchivo(ruta.string());
    EXPECT_EQ(archivo("Mia.JPG"), blanca) << "nothing changes while the question is open";
    confirmar->press();
    std::shared_ptr<Texture> nueva = decodificar(archivo("Mia.JPG"));
    ASSERT_TRUE(nueva);
    EXPECT_LT(diferencia(*decodificar(ejemplo), *nueva).first, 4.0);
    EXPECT_GT(diferencia(*decodificar(blanca), *nueva).first, 8.0);

    // Without the object the figure is dressed in, nothing can be drawn.
    avatar->taller = nullptr;
    Log::clearLines();
    control->importarArchivo(ruta.string());
    confirmar->press();
    EXPECT_TRUE(archivo("Mia.JPG").empty());
    EXPECT_TRUE(Log::contains("\"Mia\" has no thumbnail"));
    EXPECT_TRUE(ManejadorDatos::Instance().Cargar("Mia")) << "the character is still imported";
}

TEST_P(MiniaturaImportada, ARecordThatCannotBeDrawnGivesNoThumbnail) {
    Personaje corto = vestido("Corto");
    for (Elemento& e : *corto.Elementos()) {
        if (e.Categoria() == std::string("camiseta")) e.Color() = std::vector<Color>{Color::white()};
    }
    EXPECT_TRUE(avatar->miniaturaDeRegistro(corto).empty());
    editor.paso();
    EXPECT_EQ(editor.en("Canvas/Avatar/Taller")->childCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Pantallas, MiniaturaImportada,
                         ::testing::Values(kTelefono, kTableta, kAlto, Pantalla{1920, 1080, 0.0}),
                         [](const ::testing::TestParamInfo<Pantalla>& i) {
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

struct CasoNombre {
    std::string nombre;
    std::string archivo;
};

TEST(AvatarNombre, EveryNameGivesAPlainFileNameOfItsOwnInTheAlbum) {
    const std::string largo(300, 'a');
    std::string enes;
    for (int i = 0; i < 300; ++i) enes += "ñ";
    std::string enes48;
    for (int i = 0; i < 48; ++i) enes48 += "ñ";
    const std::vector<CasoNombre> casos = {
        {"Mia", "avatar_Mia.PNG"},
        {"../../x", "avatar_x.PNG"},
        {"con/barra", "avatar_con-barra.PNG"},
        {"a\\b", "avatar_a-b.PNG"},
        {"", "avatar_personaje.PNG"},
        {"...", "avatar_personaje.PNG"},
        {largo, "avatar_" + std::string(48, 'a') + ".PNG"},
        {enes, "avatar_" + enes48 + ".PNG"},
        {"\xF0\x9F\x8C\xB8 Sakura \xF0\x9F\x8C\xB8", "avatar_Sakura.PNG"},
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80", "avatar_personaje.PNG"},
        {"María José", "avatar_María-José.PNG"},
        {"さくら", "avatar_さくら.PNG"},
        {"Лиза", "avatar_Лиза.PNG"},
        {"ليلى", "avatar_ليلى.PNG"},
        {"小花", "avatar_小花.PNG"},
        {"a\tb\nc", "avatar_a-b-c.PNG"},
        {"CON", "avatar_CON.PNG"},
        {"\xE3\x81", "avatar_personaje.PNG"},    // cut off inside a character
        {"ab\xFF" "cd", "avatar_ab-cd.PNG"},     // a byte that starts nothing
        {"x\xE2\x80\xAE" "gnp.exe", "avatar_x-gnp-exe.PNG"},  // a direction override
    };
    MainThreadQueue cola;
    ScriptedPhotoGallery vacia(cola);
    for (const CasoNombre& c : casos) {
        const auto archivo = AvatarPersonaje::archivoLibre(vacia, PNGUploader::ALBUM, c.nombre);
        ASSERT_TRUE(archivo) << c.nombre;
        EXPECT_EQ(*archivo, c.archivo) << c.nombre;
        EXPECT_TRUE(DataFolder::isSafeName(*archivo)) << c.nombre;
        EXPECT_TRUE(UnicodeText::validUtf8(*archivo)) << c.nombre;
        EXPECT_EQ(archivo->find(".."), std::string::npos) << c.nombre;
    }
}

TEST(AvatarNombre, TheFirstFreeNumberIsTaken) {
    MainThreadQueue cola;
    ScriptedPhotoGallery galeria(cola);
    EXPECT_EQ(AvatarPersonaje::archivoLibre(galeria, "lirabelle", "Mia"), "avatar_Mia.PNG");
    const std::vector<uint8_t> algo{1, 2, 3};
    galeria.saveImage(algo, "lirabelle", "avatar_Mia.PNG");
    galeria.saveImage(algo, "lirabelle", "avatar_Mia_2.PNG");
    galeria.saveImage(algo, "otro", "avatar_Mia_3.PNG");
    EXPECT_EQ(AvatarPersonaje::archivoLibre(galeria, "lirabelle", "Mia"), "avatar_Mia_3.PNG");
}

TEST(AvatarMargen, FourPercentOfTheLargerSideAndAtLeastFourPixels) {
    EXPECT_EQ(AvatarPersonaje::margen(743, 1344), 54);
    EXPECT_EQ(AvatarPersonaje::margen(1000, 400), 40);
    EXPECT_EQ(AvatarPersonaje::margen(50, 20), 4);
    EXPECT_EQ(AvatarPersonaje::margen(1, 1), 4);
}

}  // namespace
}  // namespace lirabelle
