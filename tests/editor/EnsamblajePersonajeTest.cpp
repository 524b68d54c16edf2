// Dressing, building, placing and the two built-in looks, on the real figure and store.
#include <gtest/gtest.h>

#include "ControlJuegoFixture.hpp"
#include "editor/ControlBotones.hpp"
#include "editor/partes/ErrorConfiguracion.hpp"
#include "platform/base/Quaternion.hpp"
#include "platform/ui/Button.hpp"
#include "records/Helper.hpp"
#include "support/ColaboradoresDoble.hpp"
#include "support/PasosEditorDoble.hpp"

namespace lirabelle {
namespace {

// Adds a second way to dress the figure: besides calling ponerItem with an item name, a test can
// go through the selected button as the editor's interface does.
struct Ensamblaje : testing::ControlJuegoFixture {
    // Must stay ahead of eventos, which is constructed from it.
    Input input;
    EventSystem eventos{input};

    // Presses an item button: the selected control is the one named nombre.
    void pulsar(const std::string& nombre, const std::string& categoria) {
        GameObject* b = GameObject::create(nombre);
        // CambiarItem receives only the category and takes the item from the name of the selected
        // control, so the selection has to be made before the call.
        eventos.setSelected(b->addComponent<Button>());
        control->CambiarItem(categoria);
    }
    // Names of an item's layers as the catalogue gives them, with the position in the list being
    // the layer number. Tests use it as the expected value, so they do not depend on how the store
    // names its pictures.
    std::vector<std::string> nombres(std::string_view tema, int i) const {
        std::vector<std::string> n;
        for (const SpritePtr& s : control->obtenerSprite(tema, i)) n.push_back(s ? s->name : "(null)");
        return n;
    }
    const Elemento& elemento(const Personaje& p, const std::string& c) const {
        for (const Elemento& e : *p.Elementos()) {
            if (e.Categoria() == c) return e;
        }
        // A reference cannot express "not found", so a missing category throws and the test fails
        // with its name.
        throw std::runtime_error("no element " + c);
    }
};

// Turns channels written as 0 to 255 into the 0 to 1 range of Color, with full opacity: 51 becomes
// 0.2.
Color de255(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

// A sleeve shows layer 1 on the part itself and layer 0 on its child named with _0. The item is
// called manga_1 for both sleeves, while the buttons carry the side, as in mangaI_1; both routes
// must end in the same pictures.
TEST_F(Ensamblaje, SleevesShowTheSameItemByNameAndByButton) {
    const std::vector<std::string> capa = nombres("mangaI", 1);  // layer 0, layer 1
    for (const char* c : {"mangaI", "mangaD"}) {
        control->ponerItem(c, "manga_1", false);
        EXPECT_EQ(mostrado(c), capa[1]) << c;
        EXPECT_EQ(mostrado(c, std::string(c) + "_0"), capa[0]) << c;
        // Emptied in between, so that the look left by ponerItem cannot pass for the work of the
        // button.
        control->ponerItem(c, "mascara", false);
        EXPECT_EQ(mostrado(c), "mascara");
        pulsar(std::string(c) + "_1", c);
        EXPECT_EQ(mostrado(c), capa[1]) << c;
        EXPECT_EQ(mostrado(c, std::string(c) + "_0"), capa[0]) << c;
    }
}

TEST_F(Ensamblaje, LayersGoWhereTheirKindOfCategoryWantsThem) {
    struct Caso {
        const char* categoria;
        const char* item;
        int indice;
    };
    const Caso casos[] = {{"ojos", "ojos_16", 16}, {"cabelloFrente", "cabelloFrente_6", 6}, {"gorro", "gorro_33", 33},
                          {"camiseta", "camiseta_0", 0}};
    for (const Caso& c : casos) {
        const auto capa = nombres(c.categoria, c.indice);
        control->ponerItem(c.categoria, c.item, false);
        // Categories in this list use a single picture: layer 0 goes on the part, which has no
        // children. The others put layer 1 on the part and layer 0 on the _0 child.
        if (ListasCategorias::esCon1(c.categoria)) {
            EXPECT_EQ(mostrado(c.categoria), capa[0]) << c.item;
            EXPECT_EQ(figura->child(c.categoria)->childCount(), 0);
        } else {
            EXPECT_EQ(mostrado(c.categoria), capa[1]) << c.item;
            EXPECT_EQ(mostrado(c.categoria, std::string(c.categoria) + "_0"), capa[0]) << c.item;
        }
    }
    // A locked item comes from the locked sheet.
    control->ponerItem("ojos", "ojosCompra_0", false);
    // The category passed was plain "ojos"; it is the item's name that selects the locked sheet.
    EXPECT_EQ(mostrado("ojos", "ojos_0"), "ojosCompra_0_0");
    EXPECT_EQ(mostrado("ojos"), "ojosCompra_1_0");
}

TEST_F(Ensamblaje, NothingOnAHandShowsThePlainHandAndEmptiesBothChildren) {
    // Item 11 has three pictures and so fills the hand and both children, which gives the next
    // call something to clear.
    control->ponerItem("manoD", "manos_11", false);
    control->ponerItem("manoD", "mascara", false);
    EXPECT_EQ(mostrado("manoD"), "manosBASE");
    EXPECT_EQ(mostrado("manoD", "manoD_0"), "mascara");
    EXPECT_EQ(mostrado("manoD", "manoD_1"), "mascara");
    // The bare hand's own name counts as nothing worn.
    control->ponerItem("manoI", "manos_11", false);
    // Building a character writes manosBASE as the item of a bare hand, so placing that record
    // again depends on this name being treated like mascara.
    control->ponerItem("manoI", "manosBASE", false);
    EXPECT_EQ(mostrado("manoI", "manoI_1"), "mascara");
}

// The number of pictures decides which layer the hand itself shows, so the two cases cannot share
// one fixed layout.
TEST_F(Ensamblaje, HandItemsOfTwoAndThreePicturesArePlacedByTheHandRules) {
    const auto dos = nombres("manoD", 0);
    // Makes sure that item 0 really has only two pictures; otherwise the checks below would not
    // test the two-picture rule.
    ASSERT_EQ(dos[2], "mascara");
    control->ponerItem("manoD", "manos_0", false);
    EXPECT_EQ(mostrado("manoD"), dos[1]);
    EXPECT_EQ(mostrado("manoD", "manoD_0"), dos[0]);
    EXPECT_EQ(mostrado("manoD", "manoD_1"), "mascara");

    // With three pictures the hand shows layer 2, and its children show layers 0 and 1. With two,
    // as above, the hand shows layer 1, the first child layer 0 and the second the filler.
    const auto tres = nombres("manoD", 11);
    ASSERT_NE(tres[2], "mascara");
    control->ponerItem("manoD", "manos_11", false);
    EXPECT_EQ(mostrado("manoD"), tres[2]);
    EXPECT_EQ(mostrado("manoD", "manoD_0"), tres[0]);
    EXPECT_EQ(mostrado("manoD", "manoD_1"), tres[1]);
}

TEST_F(Ensamblaje, AButtonNamedNoneEmptiesThePartAndBackgroundAndFloorAreRecorded) {
    control->ponerItem("boca", "boca_6", false);
    pulsar("boca_none", "boca");
    EXPECT_EQ(mostrado("boca"), "mascara");
    EXPECT_EQ(mostrado("boca", "boca_0"), "mascara");

    // Background and floor are not parts of the figure: their pictures hang from the layer table.
    // A press changes three things that must agree: the picture shown, the stored text and the
    // scene record in memory.
    pulsar("fondo_0", "fondo");
    EXPECT_EQ(capas->fondo->getComponent<Picture>()->sprite->name, nombres("fondo", 0)[0]);
    // The store keeps the serialized form of the text, so it has to be deserialized before
    // comparing.
    EXPECT_EQ(Helper::Deserialize<std::string>(store->GetText("fondo_escena")), "fondo_0");
    EXPECT_EQ(control->personajeslista->Fondo().value_or(""), "fondo_0");
    pulsar("piso_none", "piso");
    EXPECT_EQ(capas->piso->getComponent<Picture>()->sprite->name, "mascara");
    // Choosing none is recorded as the name mascara, not as an empty text or a removed entry.
    EXPECT_EQ(Helper::Deserialize<std::string>(store->GetText("PISO_escena_")), "mascara");
    EXPECT_EQ(control->personajeslista->Piso().value_or(""), "mascara");
}

// The category here is that of the locked sheet, yet the part dressed is the ordinary "ojos".
TEST_F(Ensamblaje, ALockedSheetButtonDressesFromTheLockedSheet) {
    pulsar("ojosCompra_0", "ojosCompra");
    EXPECT_EQ(mostrado("ojos", "ojos_0"), "ojosCompra_0_0");
    EXPECT_EQ(mostrado("ojos"), "ojosCompra_1_0");
}

// Elements are placed in list order and nothing is rolled back. The figure has no cola, so boca
// already wears its new item when the error is thrown, and ojos, listed after it, keeps item 37.
TEST_F(Ensamblaje, PlacingStopsAtAPartTheFigureLacksAndLeavesTheLaterPartsAsTheyWere) {
    control->ponerItem("ojos", "ojos_37", false);
    Personaje p;
    p.Elementos() = std::vector<Elemento>{
        Elemento("boca_6", std::vector<Color>{Color::clear(), Color::clear()}, std::string("boca"), false, Vector3{}),
        Elemento("cola_1", std::vector<Color>{Color::clear(), Color::clear()}, std::string("cola"), false, Vector3{}),
        Elemento("ojos_16", std::vector<Color>{Color::clear(), Color::clear()}, std::string("ojos"), false, Vector3{})};
    EXPECT_THROW(control->colocarPersonaje(p), ErrorConfiguracion);
    EXPECT_EQ(mostrado("boca"), nombres("boca", 6)[1]);
    EXPECT_EQ(mostrado("ojos"), nombres("ojos", 37)[1]);
}

TEST_F(Ensamblaje, AnItemNameWithoutAnIndexIsRefusedAndThePartKeepsItsLook) {
    control->ponerItem("boca", "boca_6", false);
    const std::string antes = mostrado("boca");
    // What follows the underscore must be a whole non-negative number: "boca_" has none, "boca_-1"
    // has a sign and "boca_6a" has a trailing letter. The refusal comes before any picture
    // changes.
    for (const char* malo : {"boca_", "boca_x", "boca_-1", "boc", "boca_6a"}) {
        EXPECT_THROW(control->ponerItem("boca", malo, false), ErrorConfiguracion) << malo;
        EXPECT_EQ(mostrado("boca"), antes);
    }
}

// A picture name may carry its layer between the sheet and the index, and that number has to be
// dropped: ojos_0_16 becomes ojos_16. With no layer in the name, as in ojos_16, it is kept as it
// is. The prefix comes from the picture and not from the category, which is why mangaD gives
// manga_0 and a locked sheet keeps its Compra.
TEST_F(Ensamblaje, ItemNamesAreReadBackFromPictureNames) {
    struct Caso {
        const char* imagen;
        const char* categoria;
        const char* item;
    };
    const Caso casos[] = {
        {"boca_0_0", "boca", "boca_0"},          {"manga_0", "mangaD", "manga_0"},
        {"manos_0", "manoI", "manos_0"},         {"ojos_0_16", "ojos", "ojos_16"},
        {"ojos_0_0", "ojos", "ojos_0"},          {"ojos_16", "ojos", "ojos_16"},
        {"manga_0_3", "mangaI", "manga_3"},      {"mascara", "ojos", "mascara"},
        {"manosBASE", "manoI", "manosBASE"},     {"ojosCompra_0_4", "ojos", "ojosCompra_4"},
        // Item 0 of a locked sheet keeps its index.
        {"ojosCompra_0_0", "ojos", "ojosCompra_0"}, {"ojosCompra_0", "ojos", "ojosCompra_0"},
        {"gorroCompra_0_10", "gorro", "gorroCompra_10"},
    };
    for (const Caso& c : casos) EXPECT_EQ(control->obtenerNombre(c.imagen, c.categoria), c.item) << c.imagen;
}

// A round trip: the figure is altered in every respect a record keeps, built into a record, reset,
// placed from that record and built again. The two records must then be equal.
TEST_F(Ensamblaje, BuildingThenPlacingReproducesItemsTintsPositionsMirrorsAndLayerOrder) {
    control->reestablecerPersonaje();
    control->ponerItem("ojos", "ojosCompra_0", false);  // item 0 of a locked sheet
    control->ponerItem("manoD", "manos_11", false);
    control->ponerItem("manoI", "manos_0", false);
    control->ponerItem("camiseta", "camiseta_0", false);
    control->ponerItem("mangaD", "manga_1", false);
    control->ponerItem("cabelloAtras", "cabelloAtras_22", false);
    // Different tints on different layers, so that a mix-up in their order would show in the
    // comparison.
    imagen("ojos", "ojos_0")->color = de255(108, 170, 253);
    imagen("ojos")->color = de255(10, 20, 30);
    imagen("manoD", "manoD_1")->color = de255(1, 2, 3);
    imagen("cabelloAtras")->color = de255(255, 249, 177);
    figura->child("boca")->setLocalPosition({12, 690, 0});
    figura->child("ojos")->setLocalRotation(Quaternion::mirrorY());
    figura->child("gorro")->setSiblingIndex(0);

    control->construirPersonaje();
    // Held in a variable of its own because the reset and the second build below change the
    // controller's current character.
    const Personaje guardado = control->personaje();
    EXPECT_EQ(elemento(guardado, "ojos").Nombre(), std::optional<std::string>("ojosCompra_0"));
    EXPECT_EQ(elemento(guardado, "manoD").Nombre(), std::optional<std::string>("manos_11"));
    EXPECT_EQ(elemento(guardado, "manoI").Nombre(), std::optional<std::string>("manos_0"));
    EXPECT_EQ(elemento(guardado, "mangaD").Nombre(), std::optional<std::string>("manga_1"));
    // A part records one colour per picture object: three for a hand with its two children, one
    // for a category that uses a single picture.
    EXPECT_EQ(elemento(guardado, "manoD").Color()->size(), 3u);
    EXPECT_EQ(elemento(guardado, "cabelloAtras").Color()->size(), 1u);
    EXPECT_TRUE(elemento(guardado, "ojos").Rotado());
    EXPECT_EQ(guardado.Elementos()->size(), 32u);  // one per editor category
    ASSERT_TRUE(guardado.OrdenPartes().has_value());
    // The order list follows the sibling order, so the gorro moved to index 0 comes first.
    EXPECT_EQ(guardado.OrdenPartes()->front(), std::optional<std::string>("gorro"));

    control->reestablecerPersonaje();
    // The mirror is taken off by hand; a turn left over on the eyes would otherwise pass for one
    // restored by the placement.
    figura->child("ojos")->setLocalRotation(Quaternion::identity());
    control->colocarPersonaje(guardado);
    control->construirPersonaje();
    EXPECT_EQ(control->personaje().Elementos(), guardado.Elementos());
    EXPECT_EQ(control->personaje().OrdenPartes(), guardado.OrdenPartes());
    EXPECT_EQ(mostrado("ojos", "ojos_0"), "ojosCompra_0_0");
}

// The first colour of the cuerpo element is the skin. It goes to the _0 child of cuerpo and is
// also copied to the head, both hands and both hand bases, while the second colour tints cuerpo
// itself. The manoD element brings colours of its own, and they are ignored because its item is
// mascara.
TEST_F(Ensamblaje, PlacingAppliesSkinToTheHeadAndHandsButNotToABareHand) {
    control->reestablecerPersonaje();
    control->ponerItem("manoI", "manos_3", false);
    const Color piel = de255(253, 237, 223);
    Personaje p;
    p.Elementos() = std::vector<Elemento>{
        Elemento("cuerpo_0", std::vector<Color>{piel, Color::white()}, std::string("cuerpo"), false, Vector3{}),
        Elemento("mascara", std::vector<Color>{de255(9, 9, 9), de255(8, 8, 8), de255(7, 7, 7)}, std::string("manoD"),
                 false, Vector3{}),
    };
    control->colocarPersonaje(p);
    EXPECT_EQ(imagen("cuerpo", "cuerpo_0")->color, piel);
    EXPECT_EQ(imagen("cuerpo")->color, Color::white());
    for (const char* o : {"base_manoI", "base_manoD", "manoI", "manoD"}) EXPECT_EQ(imagen(o)->color, piel) << o;
    EXPECT_EQ(imagen("cuerpo", "cabeza")->color, piel);
    // manoD was dressed with nothing: it shows the bare hand, whose tints the record leaves.
    EXPECT_EQ(mostrado("manoD"), "manosBASE");
    EXPECT_EQ(imagen("manoD", "manoD_0")->color, Color::white());
    EXPECT_EQ(imagen("manoD")->color, piel);
}

// A first colour of all zeros marks the element as having no tints, so its second colour, the red
// of 200, is not applied either.
TEST_F(Ensamblaje, AZeroFirstColourLeavesTintsAndAShortColourListIsRefused) {
    imagen("boca")->color = de255(1, 2, 3);
    imagen("boca", "boca_0")->color = de255(4, 5, 6);
    Personaje p;
    p.Elementos() = std::vector<Elemento>{
        Elemento("boca_6", std::vector<Color>{Color::clear(), de255(200, 0, 0)}, std::string("boca"), false, Vector3{})};
    control->colocarPersonaje(p);
    EXPECT_EQ(imagen("boca")->color, de255(1, 2, 3));
    EXPECT_EQ(imagen("boca", "boca_0")->color, de255(4, 5, 6));

    (*p.Elementos())[0].Color() = std::vector<Color>{de255(200, 0, 0)};
    // Now the first colour is a real one, so the tints would be applied, but boca shows two
    // pictures and the list has a single colour.
    EXPECT_THROW(control->colocarPersonaje(p), ErrorConfiguracion);
}

// The same record is placed twice, first on the editor's figure and then on a figure of the scene.
// A zero position means "leave it" on the first and is taken literally on the second.
TEST_F(Ensamblaje, AZeroPositionLeavesTheEditorPartButMovesTheSceneFigurePart) {
    // A scene figure stands in the scene's figure container (hidden until the scene shows).
    GameObject* contenedor = GameObject::create("EscenaPersonajes");
    contenedor->setActive(false);
    GameObject* escena = GameObject::instantiate(*figura, contenedor);
    // Scene figures are found by the character's name, so this must match the Name set on the
    // controller's record before the second placement.
    escena->setName("Ana");
    figura->child("ojos")->setLocalPosition({3, 700, 0});
    escena->child("ojos")->setLocalPosition({3, 700, 0});
    Personaje p;
    p.Elementos() = std::vector<Elemento>{
        Elemento("ojos_16", std::vector<Color>{Color::clear(), Color::clear()}, std::string("ojos"), false, Vector3{})};

    control->colocarPersonaje(p);
    EXPECT_EQ(figura->child("ojos")->localPosition(), Vector3(3, 700, 0));

    control->personaje().Name() = "Ana";
    testing::ColaboradoresDoble& dobles = testing::ColaboradoresDoble::crear();
    // Once the scene counts as visible and a container is supplied, placing works on the figure in
    // that container instead of the editor's own. Before these collaborators are connected, the
    // first call goes to the editor's figure.
    dobles.paso.escenaPersonajesVisible = [] { return true; };
    dobles.paso.contenedorFiguras = [contenedor] { return contenedor; };
    dobles.conectar(*control);
    control->colocarPersonaje(p);
    EXPECT_EQ(escena->child("ojos")->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(escena->child("ojos")->child("ojos_0")->getComponent<Picture>()->sprite->name, nombres("ojos", 16)[0]);
    EXPECT_EQ(figura->child("ojos")->localPosition(), Vector3(3, 700, 0));
}

// Placing can turn a mirror on but does not turn one off: the record says false for boca, which
// stays mirrored, and true for ojos, which becomes mirrored.
TEST_F(Ensamblaje, APartMirroredOnTheFigureStaysMirroredWhenTheRecordIsNot) {
    figura->child("boca")->setLocalRotation(Quaternion::mirrorY());
    Personaje p;
    p.Elementos() = std::vector<Elemento>{
        Elemento("boca_6", std::vector<Color>{Color::clear(), Color::clear()}, std::string("boca"), false, Vector3{}),
        Elemento("ojos_16", std::vector<Color>{Color::clear(), Color::clear()}, std::string("ojos"), true, Vector3{})};
    control->colocarPersonaje(p);
    EXPECT_EQ(figura->child("boca")->localRotation(), Quaternion::mirrorY());
    EXPECT_EQ(figura->child("ojos")->localRotation(), Quaternion::mirrorY());
}

TEST_F(Ensamblaje, AStoredMirrorTurnsAHeldObjectAtMostOnceAndMirrorsAnyOtherPart) {
    GameObject* sostener = GameObject::create("sostener", figura);
    sostener->addComponent<Picture>();
    // The layer table was built when the fixture started, before sostener existed, so it is built
    // again to include the new part.
    capas->construirTabla();
    struct Caso {
        float angulo;
        float anguloDespues;
    };
    // Each turn adds 120 degrees: 0 becomes 120 and 121 becomes 241, while a part already at 150
    // is left alone. The position is mirrored in all three cases, from x -30 to 30, with z set to
    // 0.
    for (const Caso& c : {Caso{0.0f, 120.0f}, Caso{121.0f, 241.0f}, Caso{150.0f, 150.0f}}) {
        sostener->setLocalPosition({-30, 5, 2});
        sostener->setLocalRotation(Quaternion::eulerZ(c.angulo));
        control->rotarObjetoActivo("sostener");
        EXPECT_EQ(sostener->localPosition(), Vector3(30, 5, 0));
        // The angle is read back from a quaternion, so it is compared with a tolerance.
        EXPECT_NEAR(sostener->localRotation().eulerAngles().z, c.anguloDespues, 0.01f) << c.angulo;
    }
    // Any other part gets the plain mirror in place of its rotation, so the 30 degrees are lost
    // and not combined with it.
    figura->child("boca")->setLocalRotation(Quaternion::eulerZ(30));
    control->rotarObjetoActivo("boca");
    EXPECT_EQ(figura->child("boca")->localRotation(), Quaternion::mirrorY());
}

// The position, order, tint and biography are first moved away from their defaults, so that each
// check below can only pass if the reset restores them.
TEST_F(Ensamblaje, TheDefaultLookDressesTintsAndPlacesThePartsAndClearsTheBiography) {
    control->personaje().Name() = "Ana";
    control->personaje().Gustos() = "té";
    figura->child("ojos")->setLocalPosition({40, 40, 0});
    figura->child("gorro")->setSiblingIndex(0);
    imagen("cuerpo")->color = de255(1, 1, 1);
    int quitados = 0, zooms = 0;
    testing::PasosEditorDoble::instalar(*control).paso.colocarObjetoDragrable = [&](const ListaDragables& l) {
        // A list with content adds 100, so a total of exactly 1 means one call, made with an empty
        // list.
        quitados += l.empty() ? 1 : 100;
    };
    testing::ColaboradoresDoble& dobles = testing::ColaboradoresDoble::crear();
    dobles.paso.zoomPersonajeCuerpo = [&] { ++zooms; };
    dobles.conectar(*control);

    control->reestablecerPersonaje();
    EXPECT_EQ(quitados, 1);
    EXPECT_EQ(zooms, 1);
    EXPECT_FALSE(control->personaje().Name().has_value());
    EXPECT_FALSE(control->personaje().Gustos().has_value());
    EXPECT_TRUE(control->personaje().Elementos()->empty());
    EXPECT_EQ(figura->child("ojos")->localPosition(), control->obtenerPosicionInicial("ojos"));
    // Moved to the bottom above, the gorro has to return to the last place among the figure's
    // children.
    EXPECT_EQ(figura->child("gorro")->siblingIndex(), figura->childCount() - 1);
    EXPECT_EQ(imagen("cuerpo")->color, Color::white());
    EXPECT_EQ(imagen("cuerpo", "cabeza")->color, Color::white());
    // Channels of 255 and not of 1: this is a different value from Color::white(), which cuerpo
    // and the head receive. Both look white, but a comparison of tints tells them apart.
    const Color blanco255{255, 255, 255, 1};
    EXPECT_EQ(imagen("ojos")->color, blanco255);
    EXPECT_EQ(imagen("ojos", "ojos_0")->color, blanco255);
    EXPECT_EQ(imagen("cejas")->color, blanco255);

    // The reset leaves the record without elements; they appear only when the figure is read back
    // here, which lets the items be checked by name.
    control->construirPersonaje();
    const std::pair<const char*, const char*> items[] = {
        {"cuerpo", "cuerpo_0"}, {"ojos", "ojos_37"},   {"boca", "boca_6"},        {"nariz", "nariz_8"},
        {"orejas", "orejas_0"}, {"blush", "blush_39"}, {"cejas", "cejas_31"},     {"cabelloFrente", "cabelloFrente_31"},
        {"manoI", "manosBASE"}, {"gorro", "mascara"},  {"mangaI", "mascara"},     {"alas", "mascara"},
        {"cabelloAtras", "mascara"}};
    for (const auto& [c, n] : items) EXPECT_EQ(elemento(control->personaje(), c).Nombre(), std::optional<std::string>(n)) << c;
}

// No doubles are connected in this test, so both steps have nobody to call. The look must still be
// completed without an exception.
TEST_F(Ensamblaje, WithoutStickerLayerOrZoomTheLooksSkipThoseStepsWithALogLine) {
    control->reestablecerPersonaje();
    EXPECT_TRUE(Log::contains("stickers and text boxes are not removed"));
    EXPECT_TRUE(Log::contains("the scene has no zoom of the figure"));
}

TEST_F(Ensamblaje, TheExampleCharacterWearsItsItemsTintsAndPositions) {
    // The example character does not dress every part, so it is put on over the default look. The
    // nose, nariz_8, comes from this call.
    control->reestablecerPersonaje();
    // Moved away from its place first, so that the position (0, 806, 0) checked at the end must
    // come from the example look.
    figura->child("orejas")->setLocalPosition({0, 0, 0});
    control->colocarZudor();
    // Reads the items back from the figure into the record that p refers to in the checks below.
    control->construirPersonaje();
    const Personaje& p = control->personaje();
    const std::pair<const char*, const char*> items[] = {
        {"cuerpo", "cuerpo_0"},          {"ojos", "ojos_16"},       {"boca", "boca_6"},
        {"orejas", "orejas_37"},         {"cabelloFrente", "cabelloFrente_6"}, {"cabelloAtras", "cabelloAtras_22"},
        {"colitas", "colitas_11"},       {"collar", "collar_18"},   {"gorro", "gorro_33"},
        {"camiseta", "camiseta_0"},      {"mangaD", "manga_1"},     {"mangaI", "manga_1"},
        {"sellos", "sellos_32"},         {"corset", "corset_9"},    {"faldaLarga", "faldaLarga_18"},
        {"zapatos", "zapatos_0"},        {"vestido", "mascara"},    {"alas", "mascara"},
        {"nariz", "nariz_8"},  // left from the default look
    };
    for (const auto& [c, n] : items) EXPECT_EQ(elemento(p, c).Nombre(), std::optional<std::string>(n)) << c;

    const Color piel = de255(253, 237, 223);
    // The skin colour has to reach the hands and their bases as well as the body, or the figure
    // would show two skins.
    for (const char* o : {"cuerpo", "manoI", "manoD", "base_manoI", "base_manoD"}) EXPECT_EQ(imagen(o)->color, piel) << o;
    EXPECT_EQ(imagen("cuerpo", "cabeza")->color, piel);
    EXPECT_EQ(imagen("cuerpo", "cuerpo_0")->color, piel);
    EXPECT_EQ(imagen("manoI", "manoI_0")->color, piel);
    EXPECT_EQ(imagen("cabelloFrente")->color, de255(255, 249, 177));
    EXPECT_EQ(imagen("orejas", "orejas_0")->color, de255(255, 249, 177));
    EXPECT_EQ(imagen("mangaD", "mangaD_0")->color, de255(255, 133, 208));
    EXPECT_EQ(imagen("boca", "boca_0")->color, de255(255, 133, 208));
    EXPECT_EQ(imagen("orejas")->color, de255(255, 184, 228));
    EXPECT_EQ(imagen("collar", "collar_0")->color, de255(255, 184, 228));
    EXPECT_EQ(imagen("gorro")->color, de255(247, 234, 70));
    EXPECT_EQ(imagen("ojos", "ojos_0")->color, de255(108, 170, 253));
    EXPECT_EQ(imagen("ojos")->color, (Color{255, 255, 255, 1}));
    EXPECT_EQ(figura->child("sellos")->localPosition(), Vector3(0, 831.5f, 0));
    EXPECT_EQ(figura->child("orejas")->localPosition(), Vector3(0, 806, 0));
    EXPECT_FALSE(p.Name().has_value());
}

}  // namespace
}  // namespace lirabelle
