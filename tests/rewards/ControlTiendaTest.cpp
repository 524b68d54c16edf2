// Unlocking catalogue items: the lists the editor starts with, the reward dialog's offer of
// a locked item (and of nothing else), and what unlocking leaves in the lists, the store
// and the dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "RecompensasFixture.hpp"
#include "editor/ControlJuego.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Picture.hpp"
#include "records/Helper.hpp"
#include "rewards/ControlTienda.hpp"

namespace lirabelle::testing {
namespace {

// Drives ControlTienda over a small scene and compares the two item lists, the dialogs and the
// store after each action. comprar only makes an offer and remembers it in itemOfrecido;
// activarCofre, or comprarConMonedas when the balance covers the price, moves the item from
// itemNoComprados to itemsCompra and stores it. Suites that need an earlier state write it to the
// store in antesDeIniciar, before the lists and the balance are read. Lists are compared by name
// through nombres, where an absent list counts as empty and an item without a name as "?".
std::vector<std::string> nombres(const std::optional<std::vector<ItemIndividual>>& l) {
    std::vector<std::string> out;
    if (l) {
        for (const auto& i : *l) out.push_back(i.Nombre().value_or("?"));
    }
    return out;
}

// The items in the order the locked list holds them, eyes 0 to 4 and then mouths 0 to 2.
// Comparisons with it check the order as well as the names.
const std::vector<std::string> kTodos{"ojosCompra_0", "ojosCompra_1", "ojosCompra_2", "ojosCompra_3",
                                      "ojosCompra_4", "bocaCompra_0", "bocaCompra_1", "bocaCompra_2"};

// Works on its own copy, so kTodos and kPaneles stay whole, and keeps the order of the rest. A
// name that is not in the list gives the list back unchanged.
std::vector<std::string> sin(std::vector<std::string> v, const std::string& quitar) {
    v.erase(std::remove(v.begin(), v.end(), quitar), v.end());
    return v;
}

class ControlTiendaTest : public RecompensasFixture {
protected:
    void SetUp() override {
        RecompensasFixture::SetUp();
        GameObject* holder = GameObject::create("ControlJuego");
        holder->setActive(false);  // only its lists and dialogs are used
        cj = holder->addComponent<ControlJuego>();
        cofre = GameObject::create("panelCofre");
        GameObject* panel = GameObject::create("Panel", cofre);
        titulo = GameObject::create("texto1", panel)->addComponent<Label>();
        mensaje = GameObject::create("texto2", panel)->addComponent<Label>();
        imagen = GameObject::create("ImageChest", panel)->addComponent<Picture>();
        video = GameObject::create("adButton", panel);
        // The dialogs and buttons start hidden, so finding one active later means that the tested
        // call showed it.
        cofre->setActive(false);
        video->setActive(false);
        monedasBoton = GameObject::create("btnMonedas", panel);
        // Holds the price of the offered item; the coin tests read it back through the button.
        GameObject::create("Precio", monedasBoton)->addComponent<Label>();
        monedasBoton->setActive(false);
        cj->panelCofre = cofre;
        aviso = GameObject::create("panelConfirmacion");
        GameObject* panelAviso = GameObject::create("Panel", aviso);
        tituloAviso = GameObject::create("texto1", panelAviso)->addComponent<Label>();
        GameObject::create("texto2", panelAviso)->addComponent<Label>();
        aviso->setActive(false);
        cj->panelConfirmacion = aviso;
        // No field of the ControlTienda is set to this panel; it carries a tag instead. It starts
        // active because unlocking an item is expected to close it.
        opciones = GameObject::create("pnlOpciones");
        opciones->setTag("pnlElemento");
        tienda = GameObject::create("Tienda")->addComponent<ControlTienda>();
        tienda->cj = cj;
        tienda->imagenCofre = imagen;
        tienda->adButton = video;
        tienda->btnMonedas = monedasBoton;
        // An inactive parent keeps the pack template out of the visible scene while it stays
        // available through cj->pacCompra.
        GameObject* plantillas = GameObject::create("Plantillas");
        plantillas->setActive(false);
        cj->pacCompra = GameObject::create("pacCompra", plantillas);
        cj->pacCompra->addComponent<Picture>();
        GameObject::create("btnComprar", cj->pacCompra)->addComponent<Button>();
        // A container apart from the template, so panelesMostrados counts just the panels that the
        // page adds.
        packs = GameObject::create("PanelPacks");
        tienda->panelPacks = packs;
        paso();
    }
    // Reads the flag from the stored text and not from the lists in memory, so it shows what a
    // later start would find. A name missing from the stored list fails the test, since the false
    // returned then would otherwise pass for a locked item.
    bool desbloqueadoEnElAlmacen(const std::string& nombre) {
        const auto items = Helper::Deserialize<std::vector<ItemIndividual>>(store->GetText("itemsCompra"));
        for (const auto& i : items) {
            if (i.Nombre() == nombre) return i.Disponible();
        }
        ADD_FAILURE() << nombre << " is not in the stored list";
        return false;
    }

    ControlJuego* cj = nullptr;
    GameObject* cofre = nullptr;
    Label* titulo = nullptr;
    Label* mensaje = nullptr;
    Picture* imagen = nullptr;
    GameObject* video = nullptr;
    GameObject* opciones = nullptr;
    GameObject* monedasBoton = nullptr;
    GameObject* aviso = nullptr;
    Label* tituloAviso = nullptr;
    GameObject* packs = nullptr;
    std::vector<std::string> panelesMostrados() const {
        std::vector<std::string> out;
        for (GameObject* c : packs->children()) {
            // A panel marked for destruction can still be among the children until it is really
            // removed, so it is not counted as shown.
            if (c->activeSelf() && !c->destroyPending()) out.push_back(c->name());
        }
        return out;
    }
    ControlTienda* tienda = nullptr;
};

TEST_F(ControlTiendaTest, AFreshInstallationStartsWithEveryItemLockedAndWritesNothing) {
    EXPECT_EQ(nombres(cj->itemNoComprados), kTodos);
    EXPECT_TRUE(nombres(cj->itemsCompra).empty());
    // Building the lists must not write them: the key is still absent until something is unlocked.
    EXPECT_FALSE(store->HasKey("itemsCompra"));
}

// Marks one mouth as unlocked in the store before the editor starts, so the lists have a stored
// state to be split by.
class ListaGuardada : public ControlTiendaTest {
    void antesDeIniciar() override { ManejadorDatos::Instance().actualizarItemCompra("bocaCompra_1", true); }
};

TEST_F(ListaGuardada, TheStoredUnlockedFlagsSplitTheLists) {
    EXPECT_EQ(nombres(cj->itemsCompra), std::vector<std::string>{"bocaCompra_1"});
    EXPECT_EQ(nombres(cj->itemNoComprados), sin(kTodos, "bocaCompra_1"));
}

// ---- The offer ---------------------------------------------------------------------------

struct CasoOferta {
    const char* nombre;
    // The id handed to comprar. For eyes it names one side, such as "ojoDCompra_4", while the
    // locked item is the shared "ojosCompra_4".
    const char* id;
    const char* buscado;  // the locked item offered, "" when the dialog stays closed
    const char* imagen;   // the picture shown
};

// Each case starts with bocaCompra_1 already unlocked, which gives the AnUnlockedMouth case an
// item that exists but may not be offered.
class Ofertas : public ControlTiendaTest, public ::testing::WithParamInterface<CasoOferta> {
    void antesDeIniciar() override { ManejadorDatos::Instance().actualizarItemCompra("bocaCompra_1", true); }
};

TEST_P(Ofertas, OnlyALockedItemOpensTheRewardDialog) {
    const CasoOferta& c = GetParam();
    tienda->comprar(c.id);
    // An empty expected name starts with the terminating zero, so abre is false and the case
    // expects the dialog to stay closed.
    const bool abre = *c.buscado != '\0';
    EXPECT_EQ(cofre->activeSelf(), abre);
    EXPECT_EQ(video->activeSelf(), abre);
    // Also checks refusals: with buscado "" no offer may be remembered, or a later coin purchase
    // would have something to buy.
    EXPECT_EQ(tienda->itemOfrecido, c.buscado);
    if (abre) {
        EXPECT_EQ(titulo->text, "GET ITEM");
        EXPECT_EQ(mensaje->text, "WATCH A VIDEO TO UNLOCK THIS ITEM");
        // Stops the test here when there is no picture, because the next line reads through it.
        ASSERT_TRUE(imagen->sprite);
        EXPECT_EQ(imagen->sprite->name, c.imagen);
    } else {
        EXPECT_TRUE(registrado("the item does not exist"));
        EXPECT_FALSE(imagen->sprite);
    }
    // An offer unlocks nothing by itself.
    EXPECT_EQ(nombres(cj->itemsCompra), std::vector<std::string>{"bocaCompra_1"});
}

// Right and left eye ids lead to the same kind of item. bocaCompra_3 is one past the last mouth,
// 2, and boca_2 lacks the "Compra" part that locked items carry. These, the unlocked mouth, the
// unknown category and the empty id all end in the same refusal.
INSTANTIATE_TEST_SUITE_P(
    Tienda, Ofertas,
    ::testing::Values(CasoOferta{"TheRightEyesItem4", "ojoDCompra_4", "ojosCompra_4", "ojosCompra_4"},
                      CasoOferta{"TheLeftEyesItem2", "ojoICompra_2", "ojosCompra_2", "ojosCompra_2"},
                      CasoOferta{"AMouth", "bocaCompra_2", "bocaCompra_2", "bocaCompra_2"},
                      CasoOferta{"AnUnlockedMouth", "bocaCompra_1", "", ""},
                      CasoOferta{"PastTheSheet", "bocaCompra_3", "", ""},
                      CasoOferta{"NoCatalogueItem", "gorroCompra_0", "", ""},
                      CasoOferta{"AnItemOfTheOpenSheet", "boca_2", "", ""},
                      CasoOferta{"Nothing", "", "", ""}),
    [](const ::testing::TestParamInfo<CasoOferta>& i) { return std::string(i.param.nombre); });

// ---- Unlocking ---------------------------------------------------------------------------

TEST_F(ControlTiendaTest, UnlockingMovesTheItemStoresItAndSaysSo) {
    // Making the offer first puts the dialog in its "GET ITEM" state with the video button shown,
    // so the checks below prove that unlocking replaces the texts, hides the button and clears
    // itemOfrecido.
    tienda->comprar("ojoDCompra_4");
    tienda->activarCofre("ojosCompra_4");
    EXPECT_TRUE(desbloqueadoEnElAlmacen("ojosCompra_4"));
    // The neighbouring item is in the stored list too and must still be locked there.
    EXPECT_FALSE(desbloqueadoEnElAlmacen("ojosCompra_3"));
    EXPECT_EQ(nombres(cj->itemsCompra), std::vector<std::string>{"ojosCompra_4"});
    EXPECT_EQ(nombres(cj->itemNoComprados), sin(kTodos, "ojosCompra_4"));
    // The flag has to change along with the list, since the moved item comes from the locked ones.
    EXPECT_TRUE(cj->itemsCompra->front().Disponible());
    EXPECT_TRUE(cofre->activeSelf());
    EXPECT_EQ(titulo->text, "NEW ITEM");
    EXPECT_EQ(mensaje->text, "YOU UNLOCK THIS ITEM");
    EXPECT_FALSE(video->activeSelf());
    EXPECT_FALSE(opciones->activeSelf());
    EXPECT_EQ(tienda->itemOfrecido, "");
    // Once unlocked it is offered no more.
    cofre->setActive(false);
    // Asks through the left eye although the offer came through the right one: both sides share
    // one item, so neither can be offered again.
    tienda->comprar("ojoICompra_4");
    EXPECT_FALSE(cofre->activeSelf());
}

// Unlocks one item without a prior offer, which activarCofre accepts, and then repeats the call
// with names that are not in the locked list.
TEST_F(ControlTiendaTest, UnlockingANameThatIsNotLockedChangesNothing) {
    tienda->activarCofre("ojosCompra_4");
    cofre->setActive(false);
    // Taken after the first unlock, so the comparison covers just the refused calls.
    const auto antes = instantanea(*store);
    // In turn: an item already unlocked, one past the last mouth, no name, and an eye id. The last
    // is refused because activarCofre wants the catalogue name "ojosCompra_1"; the change from one
    // side's id to that name belongs to comprar.
    for (const char* n : {"ojosCompra_4", "bocaCompra_7", "", "ojoDCompra_1"}) {
        tienda->activarCofre(n);
        EXPECT_FALSE(cofre->activeSelf()) << n;
    }
    EXPECT_EQ(instantanea(*store), antes);
    EXPECT_EQ(nombres(cj->itemsCompra), std::vector<std::string>{"ojosCompra_4"});
}

// ---- Buying with coins ---------------------------------------------------------------------

struct CasoCompra {
    const char* nombre;
    int saldo;         // stored before the editor starts
    bool desbloquea;   // the catalogue price is 100
    int saldoDespues;
};

// Stores the balance before the coin bar reads it. A stored 0 stays 0; the starting 100 is given
// when no count is stored.
class CompraConMonedas : public ControlTiendaTest, public ::testing::WithParamInterface<CasoCompra> {
    void antesDeIniciar() override { store->SetInt("Monedas", GetParam().saldo); }
};

TEST_P(CompraConMonedas, SpendsThePriceOrSaysThereIsNotEnough) {
    const CasoCompra& c = GetParam();
    tienda->comprar("bocaCompra_2");
    ASSERT_TRUE(monedasBoton->activeSelf());
    EXPECT_EQ(monedasBoton->getComponentInChildren<Label>(true)->text, "100");
    // Taken after the offer, so a difference can come only from the purchase.
    const auto antes = instantanea(*store);
    tienda->comprarConMonedas();
    EXPECT_EQ(store->GetInt("Monedas"), c.saldoDespues);
    // Read without running a frame: the label has to follow the balance within the call itself.
    EXPECT_EQ(cantidad->text, std::to_string(c.saldoDespues));
    if (c.desbloquea) {
        EXPECT_TRUE(desbloqueadoEnElAlmacen("bocaCompra_2"));
        EXPECT_EQ(nombres(cj->itemsCompra), std::vector<std::string>{"bocaCompra_2"});
        EXPECT_EQ(titulo->text, "NEW ITEM");
        EXPECT_FALSE(monedasBoton->activeSelf());
        EXPECT_FALSE(aviso->activeSelf());
    } else {
        // A refused purchase leaves the whole store as it was, not just the balance.
        EXPECT_EQ(instantanea(*store), antes);
        EXPECT_TRUE(nombres(cj->itemsCompra).empty());
        EXPECT_TRUE(aviso->activeSelf());
        EXPECT_EQ(tituloAviso->text, "NOT ENOUGH COINS");
        // The offer stays open beneath the message, with its coin button still shown.
        EXPECT_EQ(titulo->text, "GET ITEM");
        EXPECT_TRUE(monedasBoton->activeSelf());
    }
}

// The price is 100: a balance of exactly 100 is enough and leaves 0, 250 leaves 150, and 99 is
// refused and stays 99.
INSTANTIATE_TEST_SUITE_P(Tienda, CompraConMonedas,
                         ::testing::Values(CasoCompra{"ExactlyThePrice", 100, true, 0},
                                           CasoCompra{"MoreThanThePrice", 250, true, 150},
                                           CasoCompra{"OneCoinShort", 99, false, 99},
                                           CasoCompra{"NoCoins", 0, false, 0}),
                         [](const ::testing::TestParamInfo<CasoCompra>& i) { return std::string(i.param.nombre); });

// The starting 100 coins would pay for an item, so it is the missing offer that stops the
// purchase, and it does so without the "NOT ENOUGH COINS" dialog.
TEST_F(ControlTiendaTest, NothingOfferedNothingBought) {
    tienda->comprarConMonedas();
    EXPECT_EQ(store->GetInt("Monedas"), 100);
    EXPECT_FALSE(aviso->activeSelf());
}

// ---- The packs page -------------------------------------------------------------------------

// The regular packs in table order with the hidden one moved first; the five free packs
// never get a panel.
const std::vector<std::string> kPaneles{
    "panelPack_paquete_hidden_quillfern",    "panelPack_paquete_manos_quillfern",
    "panelPack_paquete_oriental_quillfern",  "panelPack_paquete_ojos_quillfern",
    "panelPack_paquete_cyberpunk_quillfern", "panelPack_paquete_boca_quillfern",
    "panelPack_paquete_nurse_quillfern",     "panelPack_paquete_spikes_quillfern",
    "panelPack_paquete_victoriano_quillfern", "panelPack_paquete_pastel_quillfern",
    "panelPack_paquete_braids_quillfern",    "panelPack_paquete_cuernos_quillfern",   "panelPack_paquete_orejas_quillfern",
    "panelPack_paquete_alas_quillfern"};

TEST_F(ControlTiendaTest, ThePacksPageListsTheRegularPacksHiddenFirst) {
    tienda->cargarElementosIndividualesTienda("Items");
    // Only the "packs" page fills this container; another page name adds no panel to it.
    EXPECT_TRUE(panelesMostrados().empty());
    tienda->cargarElementosIndividualesTienda("packs");
    EXPECT_EQ(panelesMostrados(), kPaneles);
    // Opening the page again lists every pack once.
    paso();
    // The second call must replace the panels of the first. The frame after it lets removed ones
    // go before they are counted.
    tienda->cargarElementosIndividualesTienda("packs");
    paso();
    EXPECT_EQ(panelesMostrados(), kPaneles);
}

// Stores the full pack table with one pack marked as owned before the editor starts, so the page
// is built from a saved list.
class PaqueteComprado : public ControlTiendaTest {
    void antesDeIniciar() override {
        auto paquetes = ManejadorDatos::construirPaquetes();
        // Taken by reference, because the flag must change in the list that is serialised below; a
        // copy would lose it.
        for (Paquete& p : paquetes) {
            if (p.IdCompraGooglePlay() == "paquete_boca_quillfern") p.Comprado() = true;
        }
        store->SetText("oPaquetes", Helper::Serialize<std::vector<Paquete>>(paquetes));
    }
};

TEST_F(PaqueteComprado, AnOwnedPackGetsNoPanel) {
    tienda->cargarElementosIndividualesTienda("packs");
    paso();
    // Leaving out the owned pack must not disturb the order of the others.
    EXPECT_EQ(panelesMostrados(), sin(kPaneles, "panelPack_paquete_boca_quillfern"));
}

struct CasoNombre {
    const char* id;
    const char* prefijo;
    // -1 when the text after the underscore is not a number.
    int indice;
};

// Needs no scene or store, as both functions under test are static and work on the text alone.
class Nombres : public ::testing::TestWithParam<CasoNombre> {};

TEST_P(Nombres, PrefixAndIndexOfALockedItem) {
    const CasoNombre& c = GetParam();
    EXPECT_EQ(ControlTienda::prefijoDe(c.id), c.prefijo);
    // Gets the expected prefix and not the result of prefijoDe, so a wrong prefix does not also
    // spoil the index check.
    EXPECT_EQ(ControlTienda::indiceDe(c.id, c.prefijo), c.indice);
}

// Two-digit indices must be read whole: "orejasCompra_29" gives 29, not 2 or 9. With nothing or a
// letter after the underscore the prefix is still found but the index is -1.
INSTANTIATE_TEST_SUITE_P(Tienda, Nombres,
                         ::testing::Values(CasoNombre{"ojosCompra_4", "ojos", 4}, CasoNombre{"bocaCompra_12", "boca", 12},
                                           CasoNombre{"colitasCompra_0", "colitas", 0},
                                           CasoNombre{"orejasCompra_29", "orejas", 29},
                                           CasoNombre{"gorroCompra_35", "gorro", 35},
                                           CasoNombre{"cuernosCompra_23", "cuernos", 23},
                                           CasoNombre{"collarCompra_19", "collar", 19},
                                           CasoNombre{"collarCompra_", "collar", -1},
                                           CasoNombre{"bocaCompra_x", "boca", -1},
                                           // Locked items of the other categories: their own sheet.
                                           CasoNombre{"camisetaCompra_8", "camiseta", 8},
                                           CasoNombre{"manosCompra_23", "manos", 23},
                                           CasoNombre{"aretesCompra_4", "aretes", 4}),
                         [](const ::testing::TestParamInfo<CasoNombre>& i) {
                             std::string n = i.param.id;
                             for (char& ch : n) {
                                 // GoogleTest accepts only letters, digits and underscores in
                                 // these names. The cast is needed because isalnum is undefined
                                 // for negative char values.
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return n;
                         });

}  // namespace
}  // namespace lirabelle::testing
