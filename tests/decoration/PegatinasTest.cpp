// Placing stickers and text boxes, collecting and storing them after every change, placing
// a stored list back, and removing them all.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "DecoracionFixture.hpp"
#include "editor/partes/ErrorConfiguracion.hpp"
#include "support/PasosEditorDoble.hpp"

namespace lirabelle::testing {
namespace {

using Pegatinas = DecoracionFixture;

// One row of the placement test. The category and the button are separate because they need not
// share a prefix: the animal row presses "animalCompra_3" under the category "animal".
struct CasoPegatina {
    const char* categoria;
    const char* boton;   // the pressed item button
    const char* imagen;  // the layer-0 picture it places and stores
};

// Joins the scene fixture with the row, so each row runs in a scene and store of its own and the
// stored list can be expected to hold exactly one entry.
class PegatinaNueva : public DecoracionFixture, public ::testing::WithParamInterface<CasoPegatina> {};

// Nothing here asks for a save: placing the sticker has to store the list by itself, and the
// second half reads that list back.
TEST_P(PegatinaNueva, SeColocaConSuImagenYSeGuarda) {
    const CasoPegatina& c = GetParam();
    GameObject* p = crear(c.categoria, c.boton);
    ASSERT_NE(p, nullptr);
    // Only a part of the name is checked, so whatever the object's name carries around
    // "ObjetoDrag" is left open.
    EXPECT_NE(p->name().find("ObjetoDrag"), std::string::npos);
    EXPECT_EQ(p->tag(), "dragable");
    EXPECT_TRUE(p->activeInHierarchy());
    EXPECT_EQ(imagenDe(p), c.imagen);
    EXPECT_TRUE(dibuja(p));
    // New stickers start at a fixed place on the layer. The layer's centre is at 540, 960, so
    // local 300, 500 comes out as 840, 1460 in the scene.
    const Vector3 l = p->localPosition();
    EXPECT_FLOAT_EQ(l.x, 300.0f);
    EXPECT_FLOAT_EQ(l.y, 500.0f);
    EXPECT_FLOAT_EQ(l.z, -1.0f);
    // The layer's centre is the canvas centre.
    EXPECT_FLOAT_EQ(p->position().x, 840.0f);
    EXPECT_FLOAT_EQ(p->position().y, 1460.0f);

    // Both sizes follow from the sprite, at 150 per sprite unit for the picture and 110 for the
    // collider. A sprite 2 units wide is drawn 300 wide but reacts to touch over 220, so the touch
    // area stays inside the drawn one.
    const SpritePtr s = p->getComponent<Picture>()->sprite;
    EXPECT_NEAR(p->rectSize().x, s->widthUnits() * 150.0f, 1e-3);
    EXPECT_NEAR(p->rectSize().y, s->heightUnits() * 150.0f, 1e-3);
    const BoxCollider2D* col = p->getComponent<BoxCollider2D>();
    EXPECT_NEAR(col->size.x, s->widthUnits() * 110.0f, 1e-3);
    EXPECT_NEAR(col->size.y, s->heightUnits() * 110.0f, 1e-3);

    auto lista = guardadas();
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->size(), 1u);
    // letra() gives null for an entry that is not a text box, which is how the two kinds in one
    // list are told apart.
    EXPECT_EQ(letra((*lista)[0]), nullptr);
    EXPECT_EQ((*lista)[0]->Name().value_or("(absent)"), c.imagen);
    // A plain sticker is stored with its local position, not its scene position. Mixing the two up
    // would shift it by 540, 960 on each round trip.
    EXPECT_FLOAT_EQ((*lista)[0]->X(), 300.0f);
    EXPECT_FLOAT_EQ((*lista)[0]->Y(), 500.0f);
}

// The stored picture name is the button's name with the layer number put before the index, so
// "sticker_7" gives "sticker_0_7". Its prefix comes from the button and not from the category. The
// category also names the test, so it must stay unique among the rows and hold only characters
// gtest accepts in a name.
INSTANTIATE_TEST_SUITE_P(Categorias, PegatinaNueva,
                         ::testing::Values(CasoPegatina{"sticker", "sticker_7", "sticker_0_7"},
                                           CasoPegatina{"extra", "extra_12", "extra_0_12"},
                                           CasoPegatina{"muebles", "muebles_0", "muebles_0_0"},
                                           CasoPegatina{"animal", "animalCompra_3", "animalCompra_0_3"},
                                           CasoPegatina{"comida", "comida_5", "comida_0_5"}),
                         [](const ::testing::TestParamInfo<CasoPegatina>& i) { return std::string(i.param.categoria); });

// Text boxes differ from stickers in three ways: they start at local 200, 500, their picture is
// the frame under the button's own name with no layer number, and they are stored as
// ObjetoDragableLetra.
TEST_F(Pegatinas, UnCuadroDeTextoSeColocaConSuMarcoYSeGuardaComoCuadro) {
    GameObject* t = crear("texto", "texto_3");
    ASSERT_NE(t, nullptr);
    EXPECT_NE(t->name().find("TextoDrag"), std::string::npos);
    EXPECT_EQ(imagenDe(t), "texto_3");
    EXPECT_TRUE(dibuja(t));
    EXPECT_FLOAT_EQ(t->localPosition().x, 200.0f);
    EXPECT_FLOAT_EQ(t->localPosition().y, 500.0f);
    EXPECT_FLOAT_EQ(t->localPosition().z, -1.0f);

    auto lista = guardadas();
    // Absence and size are tested in one condition; the short circuit keeps size() from being
    // called on a missing list.
    ASSERT_TRUE(lista && lista->size() == 1u);
    const ObjetoDragableLetra* l = letra((*lista)[0]);
    ASSERT_NE(l, nullptr);
    // A text box is stored at its place in the scene, under its object's name.
    EXPECT_FLOAT_EQ(l->X(), 740.0f);
    // The scene position is the local 200, 500 plus the layer's centre 540, 960, which makes 740,
    // 1460.
    EXPECT_FLOAT_EQ(l->Y(), 1460.0f);
    EXPECT_EQ(l->Name().value_or(""), t->name());
    EXPECT_EQ(l->TipoCuadro().value_or(""), "texto_3");
    // The text of a fresh box is present and empty. The "(absent)" fallback makes a missing text
    // fail here instead of passing as empty.
    EXPECT_EQ(l->Texto().value_or("(absent)"), "");
}

// Each placement stores the whole list again, with the new object last. Position in the list
// matters beyond this test, since the stored transforms refer to stickers by index.
TEST_F(Pegatinas, CadaNuevaSeAnadeALaListaGuardadaEnOrden) {
    crear("sticker", "sticker_1");
    crear("texto", "texto_0");
    crear("animal", "animal_2");
    auto lista = guardadas();
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->size(), 3u);
    EXPECT_EQ((*lista)[0]->Name().value_or(""), "sticker_0_1");
    EXPECT_NE(letra((*lista)[1]), nullptr);
    EXPECT_EQ((*lista)[2]->Name().value_or(""), "animal_0_2");
    // The list held in memory has to keep step with the stored one.
    ASSERT_TRUE(control->ObjetosD);
    EXPECT_EQ(control->ObjetosD->size(), 3u);
}

// CrearDragables learns which item was pressed from the event system's selected object, so a
// button is made and selected by hand. The part after its underscore is no number. The exception
// must come before anything is placed or stored, hence the two checks after it.
TEST_F(Pegatinas, UnBotonSinIndiceNoColocaNada) {
    GameObject* boton = GameObject::create("sticker_x", lienzo);
    boton->addRect();
    events.setSelected(boton->addComponent<Button>());
    EXPECT_THROW(control->CrearDragables("sticker"), ErrorConfiguracion);
    EXPECT_EQ(capa->childCount(), 0);
    EXPECT_FALSE(guardadas());
}

// A stored list with every kind of entry, placed back and collected again.
TEST_F(Pegatinas, UnaListaGuardadaSeColocaYSeRecogeIgual) {
    crear("sticker", "sticker_4");  // replaced by the stored list
    // Positions are all different, with negative and fractional ones among them, so swapped
    // entries or a rounded coordinate would show up in the comparison below.
    ListaDragables lista{
        std::make_shared<ObjetoDragable>(10.0f, 20.0f, std::string("sticker_0_7")),
        std::make_shared<ObjetoDragableLetra>(500.0f, 600.0f, std::string("TextoDrag9"), std::string("texto_2"),
                                              std::string("hola, ¿qué tal?")),
        std::make_shared<ObjetoDragable>(-30.0f, 40.0f, std::string("comida_0_5")),
        std::make_shared<ObjetoDragable>(0.0f, -200.0f, std::string("animalCompra_0_3")),
        std::make_shared<ObjetoDragable>(120.5f, 7.25f, std::string("extra_0_12")),
        nullptr,  // a nil entry of the stored list
        std::make_shared<ObjetoDragable>(1.0f, 2.0f, std::string("muebles_0_1")),
    };
    control->pasos->colocarObjetoDragrable(lista);
    frame();

    // Seven entries less the null one make six children. A seventh would mean that the sticker
    // placed beforehand had survived.
    ASSERT_EQ(capa->childCount(), 6);
    // The children keep the order of the list with the null entry closed up, so "muebles_0_1", at
    // index 6 of the list, is child 5.
    const char* imagenes[] = {"sticker_0_7", "texto_2", "comida_0_5", "animalCompra_0_3", "extra_0_12", "muebles_0_1"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(imagenDe(capa->childAt(i)), imagenes[i]) << i;
        EXPECT_FLOAT_EQ(capa->childAt(i)->localPosition().z, -1.0f) << i;
    }
    GameObject* cuadro = capa->childAt(1);
    // The text box is checked by its scene position and the food below by its local one, because
    // that is how each kind is stored.
    EXPECT_FLOAT_EQ(cuadro->position().x, 500.0f);
    EXPECT_FLOAT_EQ(cuadro->position().y, 600.0f);
    EXPECT_EQ(cuadro->getComponentInChildren<TextField>(true)->text, "hola, ¿qué tal?");
    EXPECT_FLOAT_EQ(capa->childAt(2)->localPosition().x, -30.0f);
    EXPECT_FLOAT_EQ(capa->childAt(2)->localPosition().y, 40.0f);
    // Food comes back from its own sheet, not as an extra.
    EXPECT_TRUE(dibuja(capa->childAt(2)));

    // Collects the objects from the layer again, so ObjetosD now reflects the placed copies and
    // can be compared with the list they came from.
    control->agregarObjetoDragrable(false);
    ASSERT_TRUE(control->ObjetosD);
    const ListaDragables& otra = *control->ObjetosD;
    ASSERT_EQ(otra.size(), 6u);
    // Counts only the entries that were placed. After the null at index 5 of the original list,
    // index 6 is compared with index 5 of the collected one.
    std::size_t j = 0;
    for (const auto& e : lista) {
        if (!e) continue;
        const auto& r = otra[j++];
        EXPECT_EQ(r->Name().has_value(), true);
        EXPECT_FLOAT_EQ(r->X(), e->X());
        EXPECT_FLOAT_EQ(r->Y(), e->Y());
        // An ASSERT, because the branch below dereferences letra(r) relying on both entries being
        // of the same kind.
        ASSERT_EQ(letra(r) != nullptr, letra(e) != nullptr);
        if (letra(e)) {
            EXPECT_EQ(letra(r)->TipoCuadro(), letra(e)->TipoCuadro());
            EXPECT_EQ(letra(r)->Texto(), letra(e)->Texto());
            // The name of a text box is not expected to return as "TextoDrag9": it is the name of
            // the new object, so only its stem is compared. Frame and text carry its identity.
            EXPECT_NE(r->Name()->find("TextoDrag"), std::string::npos);
        } else {
            EXPECT_EQ(r->Name(), e->Name());
        }
    }
}

// Placing replaces what is there, so an empty list clears the layer. The tag search covers the
// scene as well, in case an object had merely left the layer.
TEST_F(Pegatinas, ColocarUnaListaVaciaQuitaLoQueHabia) {
    crear("sticker", "sticker_1");
    crear("texto", "texto_1");
    control->pasos->colocarObjetoDragrable(ListaDragables{});
    frame();
    EXPECT_EQ(capa->childCount(), 0);
    EXPECT_TRUE(GameObject::findAllWithTag("dragable").empty());
}

// One unreadable entry. hacer returns a newly allocated object that the caller must take over; the
// loop hands it straight to a shared_ptr.
struct CasoIlegible {
    const char* nombre;
    ObjetoDragable* (*hacer)();
    const char* registro;  // a logged line contains it
};

// Stored entries that do not read back: each is placed as a copy that shows nothing, the
// fault is logged, and collecting again keeps what was stored.
TEST_F(Pegatinas, UnaEntradaQueNoSeLeeSeGuardaTalCual) {
    // The expected log text separates the stages of reading: "x" and "-3" are refused as an index,
    // while 999 is a valid index for which no picture exists.
    const CasoIlegible casos[] = {
        {"sin indice", [] { return new ObjetoDragable(5, 6, std::string("sticker_0_x")); }, "names no item"},
        {"indice sin imagen", [] { return new ObjetoDragable(5, 6, std::string("sticker_0_999")); }, "has no picture"},
        {"indice negativo", [] { return new ObjetoDragable(5, 6, std::string("animal_0_-3")); }, "names no item"},
        {"marco hostil",
         [] {
             // The cast is needed: a lambda converts to the function pointer hacer only if its
             // return type is exactly ObjetoDragable*, and without the cast the derived pointer
             // type would be deduced.
             return static_cast<ObjetoDragable*>(new ObjetoDragableLetra(5, 6, std::string("TextoDrag1"),
                                                                         std::string("../../../etc/passwd"), std::string("a")));
         },
         "is not a picture name"},
        {"marco que falta",
         [] {
             // This frame has a well-formed name, so it gets past the name check that stops the
             // case above and fails only when the frame is looked up.
             return static_cast<ObjetoDragable*>(
                 new ObjetoDragableLetra(5, 6, std::string("TextoDrag1"), std::string("texto_77"), std::string("b")));
         },
         "no text box frame"},
    };
    for (const CasoIlegible& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Without this, a line logged for an earlier case could satisfy the check for this one;
        // "names no item" is expected twice.
        Log::clearLines();
        ListaDragables lista{std::shared_ptr<ObjetoDragable>(c.hacer())};
        control->pasos->colocarObjetoDragrable(lista);
        frame();
        // The count stays at one through the loop because each placement removes the copy left by
        // the case before. The copy must exist though it draws nothing: collecting works from the
        // layer, and an entry with no object would be lost at the next save.
        ASSERT_EQ(capa->childCount(), 1);
        EXPECT_FALSE(dibuja(capa->childAt(0)));
        EXPECT_TRUE(registro(c.registro));
        control->agregarObjetoDragrable(false);
        ASSERT_EQ(control->ObjetosD->size(), 1u);
        const auto& r = (*control->ObjetosD)[0];
        EXPECT_FLOAT_EQ(r->X(), 5.0f);
        EXPECT_FLOAT_EQ(r->Y(), 6.0f);
        if (letra(lista[0])) {
            ASSERT_NE(letra(r), nullptr);
            EXPECT_EQ(letra(r)->TipoCuadro(), letra(lista[0])->TipoCuadro());
            EXPECT_EQ(letra(r)->Texto(), letra(lista[0])->Texto());
        } else {
            EXPECT_EQ(r->Name(), lista[0]->Name());
        }
    }
}

// A single bad coordinate discards the pair. The sticker has a good y of 3 and still goes to 300,
// 500, and the text box with x 1 goes to 200, 500, each the starting place of its own kind.
TEST_F(Pegatinas, UnaPosicionGuardadaQueNoEsUnNumeroVaDondeVanLasNuevas) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    ListaDragables lista{std::make_shared<ObjetoDragable>(nan, 3.0f, std::string("sticker_0_1")),
                         std::make_shared<ObjetoDragableLetra>(1.0f, inf, std::string("TextoDrag1"), std::string("texto_1"),
                                                               std::string("x"))};
    control->pasos->colocarObjetoDragrable(lista);
    frame();
    ASSERT_EQ(capa->childCount(), 2);
    EXPECT_FLOAT_EQ(capa->childAt(0)->localPosition().x, 300.0f);
    EXPECT_FLOAT_EQ(capa->childAt(0)->localPosition().y, 500.0f);
    EXPECT_FLOAT_EQ(capa->childAt(1)->localPosition().x, 200.0f);
    EXPECT_FLOAT_EQ(capa->childAt(1)->localPosition().y, 500.0f);
    EXPECT_TRUE(registro("no usable position"));
}

// Removing all stores an empty list and does not delete the key: guardadas() must still return a
// list, with nothing in it.
TEST_F(Pegatinas, BorrarTodoQuitaPegatinasYCuadrosYGuardaUnaListaVacia) {
    crear("sticker", "sticker_1");
    crear("texto", "texto_1");
    crear("extra", "extra_3");
    control->borrarObjetosDrag();
    frame();
    EXPECT_TRUE(GameObject::findAllWithTag("dragable").empty());
    auto lista = guardadas();
    ASSERT_TRUE(lista);
    EXPECT_TRUE(lista->empty());
    ASSERT_TRUE(control->ObjetosD);
    EXPECT_TRUE(control->ObjetosD->empty());
}

// actualizarEscena chooses by the object's name: a figure's name and action are passed on to the
// hook, while a name such as "ObjetoDrag1" makes the sticker list be stored.
TEST_F(Pegatinas, LaEscenaDeUnaFiguraPasaAlGanchoYNoTocaLasPegatinas) {
    crear("sticker", "sticker_1");
    std::vector<std::string> llamadas;
    PasosEditorDoble::instalar(*control).paso.actualizarEscenaPersonajes = [&](const std::string& n, const std::string& t) { llamadas.push_back(n + " " + t); };
    // Drops the list stored when the sticker was placed, so that a list found later can only come
    // from the calls below.
    store->DeleteKey("drags_escena");
    control->actualizarEscena("Luna", "guardar");
    control->actualizarEscena("Sol", "borrar");
    EXPECT_EQ(llamadas, (std::vector<std::string>{"Luna guardar", "Sol borrar"}));
    EXPECT_FALSE(guardadas());
    control->actualizarEscena("ObjetoDrag1", "guardar");
    EXPECT_TRUE(guardadas());
}

}  // namespace
}  // namespace lirabelle::testing

namespace lirabelle::testing {
namespace {

// Stickers, background and floor come back at start only with a stored scene record.
TEST_F(Pegatinas, DecorarUnaEscenaSinRegistroGuardaElRegistroVacio) {
    // Makes sure that no record exists yet, so the one read after placing the sticker was created
    // by it.
    ASSERT_FALSE(ManejadorDatos::Instance().CargarPersonajes());
    crear("sticker", "sticker_1");
    auto escena = ManejadorDatos::Instance().CargarPersonajes();
    ASSERT_TRUE(escena);
    ASSERT_TRUE(escena->PersonajesLista());
    EXPECT_TRUE(escena->PersonajesLista()->empty());
    EXPECT_EQ(escena->Fondo().value_or("(absent)"), "");

    // Starts again without a record, so that storing a floor is what has to create it, this time
    // with the floor's name already in it.
    store->DeleteKey("personajesString_escena");
    control->guardarPiso("piso_3");
    escena = ManejadorDatos::Instance().CargarPersonajes();
    ASSERT_TRUE(escena);
    EXPECT_EQ(escena->Piso().value_or(""), "piso_3");
}

// With a record present, decorating may change only the field concerned: the background goes from
// "fondo_1" to "fondo_3" and Luna stays in the list.
TEST_F(Pegatinas, UnRegistroDeEscenaGuardadoNoSeReescribe) {
    Personajes conLuna;
    // The list of figures is optional, so it has to be created before anything can be set in it.
    conLuna.PersonajesLista().emplace();
    conLuna.PersonajesLista()->set("Luna", Vector3{1, 2, 0});
    conLuna.Fondo() = "fondo_1";
    ManejadorDatos::Instance().guardarPersonajes(conLuna);
    control->guardarFondo("fondo_3");
    crear("sticker", "sticker_1");
    auto escena = ManejadorDatos::Instance().CargarPersonajes();
    ASSERT_TRUE(escena);
    EXPECT_EQ(escena->PersonajesLista()->size(), 1u);
    EXPECT_EQ(escena->Fondo().value_or(""), "fondo_3");

    // A record that does not read back is kept aside exactly as stored.
    store->SetText("personajesString_escena", "<roto");
    // Placing a sticker needs the scene record, meets the unreadable text, and must copy it under
    // the "recuperado:" key instead of just writing over it.
    crear("extra", "extra_1");
    EXPECT_EQ(store->GetText("recuperado:personajesString_escena"), "<roto");
    ManejadorDatos::tomarApartados();
}

}  // namespace
}  // namespace lirabelle::testing
