// The item browser on the real figure and store: choosing categories, the panel's
// buttons and what pressing them does, and the nudge of the open part.
#include <gtest/gtest.h>

#include "NavegadorFixture.hpp"
#include "editor/MarcadorElemento.hpp"
#include "editor/TarjetaElemento.hpp"
#include "editor/partes/ErrorConfiguracion.hpp"
#include "tools/moverCapa.hpp"

namespace lirabelle {
namespace {

// Chooses categories and presses item cards in the loaded editor scene, then reads the outcome
// from the cards, the figure and the counters. elegir makes a category button the selected control
// and has the controller fill the container, and pulsar then presses a card found by its holder's
// name. Holders come from a pool and are renamed on each refill, so a pointer kept from one
// category may be another card in the next. Card marks and card colours follow on the next frame,
// so tests step the engine before reading them.
class Navegador : public testing::NavegadorFixture {
protected:
    // The marker of the pressed card, over the item panel, as the scene sets it up.
    void conMarcador() {
        // Only the tests about marking call this, and they do so before choosing a category. The
        // plain picture is the one the holders already show, so an unmarked card looks like one
        // never pressed.
        auto* marca = GameObject::create("Marca")->addComponent<MarcadorElemento>();
        marca->contenedor = contenedor;
        marca->marcado = engine.resources().loadSprite("Sprites/ui/skin", "botonItemSeleccion");
        marca->normal = basica;
    }
};

struct Llenado {
    const char* categoria;
    // Not always the category's own name: mangaD is filled from "manga", and both hands are filled
    // from "manos".
    const char* hoja;
    bool conNada;
    // Read only when conNada is set, so rows without such a button leave it empty.
    const char* imagenNada;  // the "none" button's picture
};

TEST_F(Navegador, ChoosingACategoryFillsThePanelFromItsSheet) {
    const Llenado casos[] = {
        {"boca", "boca", true, "mascara"},       {"mangaD", "manga", true, "mascara"},
        {"manoI", "manos", true, "manosBASE"},   {"manoD", "manos", true, "manosBASE"},
        {"ojos", "ojos", false, ""},             {"sticker", "sticker", false, ""},
        {"muebles", "muebles", false, ""}, {"fondo", "fondo", true, "subirFondo"},
    };
    for (const Llenado& c : casos) {
        SCOPED_TRACE(c.categoria);
        const std::string cat = c.categoria;
        elegir(cat);
        // Counted from the loaded sheet rather than written down, so adding pictures to a sheet
        // does not break the test.
        const std::size_t n = itemsDeHoja(c.hoja);
        // Item 3 is checked below, so a sheet needs at least four pictures.
        ASSERT_GT(n, 3u);
        EXPECT_EQ(panel->name(), "ScrollRectOpciones" + cat);
        EXPECT_EQ(contenedor->name(), "PANEL" + cat);
        EXPECT_TRUE(panel->activeSelf());
        std::vector<GameObject*> v = mostrados();
        ASSERT_EQ(v.size(), n + (c.conNada ? 1 : 0));
        // Shifts the item index past the "none" card: item 3 of boca is v[4], while item 3 of
        // ojos, which has no such card, is v[3].
        std::size_t primero = 0;
        if (c.conNada) {
            EXPECT_EQ(v[0]->name(), cat + "_none");
            // On the "none" card the holder and its button share one name. On item cards they
            // differ: the holder is "panelboca_3" and the button is "boca_3".
            EXPECT_EQ(botonDe(v[0])->gameObject().name(), cat + "_none");
            EXPECT_EQ(imagenDe(&botonDe(v[0])->gameObject()), c.imagenNada);
            primero = 1;
        }
        const std::vector<SpritePtr> hoja = engine.resources().loadAll(std::string("Sprites/") + c.hoja + "/" + c.hoja);
        for (std::size_t i : {std::size_t{0}, std::size_t{3}, n - 1}) {
            GameObject* h = v[primero + i];
            EXPECT_EQ(h->name(), "panel" + cat + "_" + std::to_string(i));
            EXPECT_EQ(botonDe(h)->gameObject().name(), cat + "_" + std::to_string(i));
            EXPECT_EQ(imagenDe(&botonDe(h)->gameObject()), hoja[i]->name);
            EXPECT_EQ(imagenDe(h), "botonItem");
        }
    }
}

TEST_F(Navegador, ChoosingTheCategoryOnShowKeepsThePanelButStillCounts) {
    GameObject* a = elegir("boca", "BtnBocaA");
    GameObject* marcado = mostrados()[2];
    // The new name serves as a tell-tale. A refill would call this holder "panelboca_1" again,
    // since "none" comes first and item 0 second.
    marcado->setName("marcado");
    GameObject* b = elegir("boca", "BtnBocaB");
    EXPECT_EQ(mostrados()[2], marcado);
    EXPECT_EQ(marcado->name(), "marcado");
    // The second choice still counts and still moves the highlight to the other button, although
    // the panel was not rebuilt.
    EXPECT_EQ(cuenta["interstitial"], 2);
    EXPECT_EQ(imagenDe(b), "categoriaSeleccion_11");
    EXPECT_EQ(imagenDe(a), "categoria_11");
    EXPECT_EQ(control->btnCategoriaActual, b);
}

TEST_F(Navegador, ThePreviousCategoryButtonReturnsToNormal) {
    GameObject* boca = elegir("boca");
    EXPECT_EQ(imagenDe(boca), "categoriaSeleccion_11");
    GameObject* ojos = elegir("ojos");
    EXPECT_EQ(imagenDe(boca), "categoria_11");
    // The number in the picture's name belongs to the category, 10 for ojos and 11 for boca.
    // Choosing a category changes only the part before the number.
    EXPECT_EQ(imagenDe(ojos), "categoriaSeleccion_10");
    EXPECT_EQ(control->ActivePanel, "ojos");
}

TEST_F(Navegador, ANameInsideTheShownCategoryLeavesItsPanel) {
    elegir("faldaCorta");
    const std::size_t n = mostrados().size();
    // "falda" is contained in "faldaCorta", so the panel on show is kept with its names and cards.
    // ActivePanel changes all the same, so it can differ from the category in the panel's name.
    elegir("falda");
    EXPECT_EQ(panel->name(), "ScrollRectOpcionesfaldaCorta");
    EXPECT_EQ(contenedor->name(), "PANELfaldaCorta");
    EXPECT_EQ(mostrados().size(), n);
    EXPECT_EQ(control->ActivePanel, "falda");
}

TEST_F(Navegador, FaceCategoriesZoomToTheFaceAndDecorationsLeaveTheZoom) {
    struct Caso {
        const char* categoria;
        int cara, cuerpo;
    };
    const Caso casos[] = {{"ojos", 1, 0},     {"cabelloFrente", 1, 0}, {"aretes", 1, 0}, {"camiseta", 0, 1},
                          {"zapatos", 0, 1},  {"manoI", 0, 1},         {"sticker", 0, 0}, {"fondo", 0, 0},
                          {"piso", 0, 0},     {"muebles", 0, 0},       {"extra", 0, 0},   {"animal", 0, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.categoria);
        // Reading a missing key from the map gives 0, so after clearing, a hook that was not
        // called compares as 0.
        cuenta.clear();
        elegir(c.categoria);
        EXPECT_EQ(cuenta["cara"], c.cara);
        EXPECT_EQ(cuenta["cuerpo"], c.cuerpo);
        EXPECT_EQ(cuenta["interstitial"], 1);
    }
}

TEST_F(Navegador, ItemButtonsDressThePartAndNoneTakesItOff) {
    elegir("boca");
    GameObject* item = holderLlamado("panelboca_2");
    ASSERT_NE(item, nullptr);
    pulsar(item);
    // Sprites/boca/boca_2 holds the layers "boca_0_2" and "boca_1_2".
    EXPECT_EQ(mostrado("boca"), "boca_1_2");
    EXPECT_EQ(mostrado("boca", "boca_0"), "boca_0_2");
    // Taking the item off has to empty both layers. Resetting only the part's own picture would
    // leave "boca_0_2" showing behind it.
    pulsar(holderLlamado("boca_none"));
    EXPECT_EQ(mostrado("boca"), "mascara");
    EXPECT_EQ(mostrado("boca", "boca_0"), "mascara");
}

TEST_F(Navegador, HandsAndSleevesShareTheirSheetAndDressTheirOwnSide) {
    // Both values are read before anything is pressed, to show later that dressing one side leaves
    // the other as it was.
    const std::string izquierda = mostrado("manoI");
    const std::string mangaDerecha = mostrado("mangaD");
    elegir("manoD");
    pulsar(holderLlamado("panelmanoD_1"));
    EXPECT_NE(mostrado("manoD"), "manosBASE");
    EXPECT_NE(mostrado("manoD"), "(none)");
    EXPECT_EQ(mostrado("manoI"), izquierda);
    pulsar(holderLlamado("manoD_none"));
    // A hand without an item shows its base picture, not the empty "mascara" the mouth gets.
    EXPECT_EQ(mostrado("manoD"), "manosBASE");

    elegir("mangaI");
    pulsar(holderLlamado("panelmangaI_1"));
    EXPECT_EQ(mostrado("mangaI"), "manga_1_1");  // layer 1 of Sprites/manga/manga_1
    EXPECT_EQ(mostrado("mangaD"), mangaDerecha);
}

TEST_F(Navegador, StickerItemsPlaceAStickerPerPress) {
    for (const char* c : {"sticker", "muebles", "animal"}) {
        SCOPED_TRACE(c);
        pegatinas.clear();
        elegir(c);
        GameObject* h = holderLlamado(std::string("panel") + c + "_1");
        ASSERT_NE(h, nullptr);
        pulsar(h);
        // The second press on the same card adds a second entry, so placing a sticker does not act
        // as a toggle.
        pulsar(h);
        EXPECT_EQ(pegatinas, (std::vector<std::string>{c, c}));
    }
}

TEST_F(Navegador, TheBackgroundNoneButtonOpensTheGalleryPicker) {
    elegir("fondo");
    const std::string antes = mostrado("cuerpo");
    pulsar(holderLlamado("fondo_none"));
    // For the background this button opens the picker, with 1080 as the size limit passed to it,
    // instead of taking anything off the figure.
    EXPECT_EQ(galeria, std::vector<int>{1080});
    EXPECT_EQ(mostrado("cuerpo"), antes);
}

TEST_F(Navegador, ItemButtonsLoseTheirEarlierActionWhenReused) {
    // Filled first so that holders with a sticker action go back to the pool and are used again
    // for the mouth.
    elegir("sticker");
    elegir("boca");
    pulsar(holderLlamado("panelboca_1"));
    EXPECT_TRUE(pegatinas.empty());
    // Named calls and callbacks are added together, because an old action could remain as either
    // kind. One in total means a press does one thing.
    for (GameObject* h : mostrados()) EXPECT_EQ(botonDe(h)->onClick.boundCalls().size() + botonDe(h)->onClick.callbackCount(), 1u);
}

TEST_F(Navegador, TheTextAndCharacterPanelsHaveNoItemPanel) {
    // Opens the item panel first, so that finding it inactive afterwards is the effect of the next
    // choice.
    elegir("boca");
    for (const char* c : {"letras", "personaje"}) {
        SCOPED_TRACE(c);
        elegir(c);
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_EQ(control->ActivePanel, c);
    }
}

TEST_F(Navegador, AMissingSheetLeavesOnlyTheNoneButton) {
    // No pictures are found for this category. The fill still completes and the "none" card is
    // still made.
    elegir("mandil");
    std::vector<GameObject*> v = mostrados();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0]->name(), "mandil_none");
}

TEST_F(Navegador, MissingContainerIsASetUpError) {
    // Switching the container off is enough for it to count as missing.
    contenedor->setActive(false);
    EXPECT_THROW(control->cargarElementosTema("boca"), ErrorConfiguracion);
}

TEST_F(Navegador, MoverItemNudgesTheOpenPartUpDownAndBack) {
    GameObject* boca = figura->child("boca");
    const Vector3 inicio = boca->localPosition();
    // Set directly, since the nudge depends only on the category name and no panel has to be
    // filled.
    control->ActivePanel = "boca";
    control->moverItem(1);
    control->moverItem(1);
    // Argument 1 moves the part up by one unit and 0 moves it down by one, so two steps up and one
    // down leave it at +1.
    EXPECT_FLOAT_EQ(boca->localPosition().y, inicio.y + 2.0f);
    control->moverItem(0);
    EXPECT_FLOAT_EQ(boca->localPosition().y, inicio.y + 1.0f);
    EXPECT_FLOAT_EQ(boca->localPosition().x, inicio.x);
    boca->setLocalPosition({inicio.x + 7.0f, inicio.y + 40.0f, inicio.z});
    control->moverItem(2);
    // Argument 2 restores the starting height only. From +7 across and +40 up, the part returns to
    // its first y but keeps the +7.
    EXPECT_EQ(boca->localPosition(), (Vector3{inicio.x + 7.0f, inicio.y, inicio.z}));
}

TEST_F(Navegador, MoverItemIgnoresCategoriesThatDoNotMove) {
    // Categories outside the movable ones are passed over silently, the empty name included. A
    // name that is not known at all, as at the end, throws instead.
    for (const char* c : {"manoI", "manoD", "fondo", "sticker", "texto", ""}) {
        SCOPED_TRACE(c);
        control->ActivePanel = c;
        const Vector3 mano = figura->child("manoI")->localPosition();
        EXPECT_NO_THROW(control->moverItem(1));
        EXPECT_EQ(figura->child("manoI")->localPosition(), mano);
    }
    control->ActivePanel = "noExiste";
    EXPECT_THROW(control->moverItem(1), ErrorClaveFaltante);
}

TEST_F(Navegador, OcultarMostrarSwitchesOnlyForFullScreen) {
    // Without the canvas that holds the full-screen animator, reaching the switch is a set-up error.
    editor.en("Canvas")->setName("SinAnimador");
    // These names return before the canvas is looked up, so the renamed canvas does no harm. Only
    // "pantallaCompleta" gets as far as the animator.
    EXPECT_NO_THROW(control->OcultarMostrar("otra"));
    EXPECT_NO_THROW(control->OcultarMostrar(""));
    EXPECT_THROW(control->OcultarMostrar("pantallaCompleta"), ErrorConfiguracion);
}

TEST_F(Navegador, TheItemJustPressedIsMarkedUntilAnotherIs) {
    conMarcador();
    elegir("boca");
    GameObject* dos = holderLlamado("panelboca_2");
    GameObject* cuatro = holderLlamado("panelboca_4");
    pulsar(dos);
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(imagenDe(dos), "botonItemSeleccion");
    pulsar(cuatro);
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(imagenDe(dos), "botonItem");
    EXPECT_EQ(imagenDe(cuatro), "botonItemSeleccion");
    // A category button pressed and the panel refilled: every card is plain again.
    elegir("ojos");
    engine.step(1.0f / 60.0f);
    for (GameObject* h : mostrados()) EXPECT_EQ(imagenDe(h), "botonItem");
}

TEST_F(Navegador, TheMarkWaitsForTheReleaseAndASwipeMarksNothing) {
    conMarcador();
    elegir("boca");
    GameObject* dos = holderLlamado("panelboca_2");
    GameObject* cuatro = holderLlamado("panelboca_4");
    pulsar(dos);
    engine.step(1.0f / 60.0f);
    // ASSERT, because the rest of the test compares against this first mark.
    ASSERT_EQ(imagenDe(dos), "botonItemSeleccion");

    // The finger goes down on another card: while it is down nothing changes.
    Button* b = botonDe(cuatro);
    // Selected and held down, but not yet pressed. Selection alone must not move the mark.
    eventos.setSelected(b);
    b->onPointerDown({});
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(imagenDe(cuatro), "botonItem");
    EXPECT_EQ(imagenDe(dos), "botonItemSeleccion");
    // It becomes a scroll: the press is released and the selection given back.
    b->onPointerUp({});
    // There was no press() on the other card, so once the selection is back the mark stays on the
    // first card.
    eventos.setSelected(botonDe(dos));
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(imagenDe(cuatro), "botonItem");
    EXPECT_EQ(imagenDe(dos), "botonItemSeleccion");

    // A tap on the same card: marked once the finger is up.
    eventos.setSelected(b);
    b->onPointerDown({});
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(imagenDe(cuatro), "botonItem");
    b->onPointerUp({});
    // The order of a tap is down, up, press. The frame stepped while the finger was down showed no
    // mark, and the one after this does.
    b->press();
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(imagenDe(cuatro), "botonItemSeleccion");
    EXPECT_EQ(imagenDe(dos), "botonItem");
}

// The pictures a figure part shows, back to front as the figure draws them (the "_0"
// base behind the part's own picture, the hands' "_1" picture in front), without the
// empty picture, and the same for their colours.
std::vector<Picture*> puestas(GameObject* parte, const std::string& c) {
    std::vector<Picture*> r;
    // Skips a child that does not exist, an object without a picture, and the empty "mascara", so
    // the result holds only what is visibly worn.
    auto poner = [&](GameObject* o) {
        Picture* p = o ? o->getComponent<Picture>() : nullptr;
        if (p && p->sprite && p->sprite->name != "mascara") r.push_back(p);
    };
    // The order matters, because the test pairs these with the card's pictures by index. A hand
    // gives manoD_0, manoD, manoD_1, while a part with neither child gives one picture.
    poner(parte->child(c + "_0"));
    poner(parte);
    poner(parte->child(c + "_1"));
    return r;
}

TEST_F(Navegador, ItemCardsShowTheItemAsWornInThePartsColours) {
    struct Caso {
        const char* categoria;
        int item;
        std::size_t capas;  // pictures the worn item shows
    };
    const Caso casos[] = {
        {"boca", 3, 2}, {"camiseta", 5, 2}, {"cabelloFrente", 2, 1}, {"manoD", 2, 3}, {"mangaI", 1, 2},
    };
    // One colour per layer, three being the largest count in the table. The third is partly
    // transparent and is reached only by the hand row, which is where opacity is really tested.
    const Color tintes[] = {{0.2f, 0.5f, 0.9f, 1.0f}, {1.0f, 0.5f, 0.0f, 1.0f}, {0.3f, 0.8f, 0.3f, 0.4f}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.categoria);
        const std::string cat = c.categoria;
        elegir(cat);
        GameObject* holder = holderLlamado("panel" + cat + "_" + std::to_string(c.item));
        ASSERT_NE(holder, nullptr);
        auto* tarjeta = holder->getComponentInChildren<TarjetaElemento>(true);
        ASSERT_NE(tarjeta, nullptr);
        // Put on, the item shows these pictures on the figure; its card shows the same.
        pulsar(holder);
        GameObject* parte = figura->child(cat);
        ASSERT_NE(parte, nullptr);
        const std::vector<Picture*> figuraPuesta = puestas(parte, cat);
        ASSERT_EQ(figuraPuesta.size(), c.capas);
        const std::vector<Picture*> enTarjeta = tarjeta->imagenes();
        // ASSERT on both sizes, because the loops below index the two lists side by side.
        ASSERT_EQ(enTarjeta.size(), c.capas);
        for (std::size_t k = 0; k < c.capas; ++k) {
            EXPECT_EQ(enTarjeta[k]->sprite, figuraPuesta[k]->sprite) << "layer " << k;
            EXPECT_TRUE(enTarjeta[k]->gameObject().activeInHierarchy());
        }
        // The icon stays the button's picture but is not drawn.
        EXPECT_EQ(botonDe(holder)->gameObject().getComponent<Picture>()->color.a, 0.0f);

        // Recoloured, the part's pictures give the card their colours on the next frame,
        // every card of the category alike, opaque even when the part is faded.
        for (std::size_t k = 0; k < c.capas; ++k) figuraPuesta[k]->color = tintes[k];
        engine.step(1.0f / 60.0f);
        // Keeps the colour and sets alpha to 1, so {0.3, 0.8, 0.3, 0.4} is expected on the card as
        // {0.3, 0.8, 0.3, 1}.
        auto opaco = [](Color x) { return Color{x.r, x.g, x.b, 1.0f}; };
        const std::vector<Picture*> t = tarjeta->imagenes();
        for (std::size_t k = 0; k < c.capas; ++k) EXPECT_EQ(t[k]->color, opaco(tintes[k])) << "layer " << k;
        // Another item of the category (it may have fewer layers) takes the same colours.
        GameObject* otro = holderLlamado("panel" + cat + "_0");
        for (Picture* p : otro->getComponentInChildren<TarjetaElemento>(true)->imagenes()) {
            bool deLaParte = false;
            // Matches any of the part's colours, since an item with fewer layers cannot be paired
            // with them by index.
            for (std::size_t k = 0; k < c.capas; ++k) deLaParte = deLaParte || p->color == opaco(tintes[k]);
            EXPECT_TRUE(deLaParte) << p->gameObject().name();
        }
        // Back to white, so the tints do not stay on the figure for the rows that follow.
        for (std::size_t k = 0; k < c.capas; ++k) figuraPuesta[k]->color = Color::white();
    }
}

TEST_F(Navegador, DecorationCardsAndNoneButtonsShowTheirOwnPicture) {
    // First a worn category, so the reused holders had a worn card before.
    elegir("boca");
    // The mouth comes again at the end, now on holders that last showed decorations. Of its cards
    // only "none" is checked, because the others do show a worn item.
    for (const char* cat : {"sticker", "fondo", "muebles", "boca"}) {
        SCOPED_TRACE(cat);
        elegir(cat);
        for (GameObject* h : mostrados()) {
            const bool nada = h->name().find("_none") != std::string::npos;
            if (std::string(cat) == "boca" && !nada) continue;
            auto* tarjeta = h->getComponentInChildren<TarjetaElemento>(true);
            EXPECT_FALSE(tarjeta->mostrando()) << h->name();
            // Alpha 1 means the button's own picture is drawn again. A worn card sets it to 0, and
            // a reused holder must not keep that.
            EXPECT_EQ(botonDe(h)->gameObject().getComponent<Picture>()->color.a, 1.0f) << h->name();
        }
    }
}

}  // namespace
}  // namespace lirabelle
