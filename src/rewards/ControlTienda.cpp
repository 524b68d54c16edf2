/*
 * Offers locked items, unlocks them and fills the shop's pack list. The controller cj holds the
 * shared state, the lists itemsCompra (open) and itemNoComprados (locked), which llenarListas
 * fills at start and comprarItemIndividual keeps in step with the store. An offer begins in
 * comprar, which records the name in itemOfrecido; paying with coins or watching a video then
 * leads to activarCofre, which unlocks that item. The name "none" leads instead to a chest, which
 * gives a random locked item, or coins when none is left.
 */
#include "rewards/ControlTienda.hpp"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "editor/ControlJuego.hpp"
#include "editor/partes/ErrorConfiguracion.hpp"
#include "languages/IDIOMA.hpp"
#include "languages/IdiomaController.hpp"
#include "platform/2d/AudioSource.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/media/ResourceStore.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Picture.hpp"
#include "records/ManejadorDatos.hpp"
#include "platform/2d/Animator.hpp"
#include "platform/base/RandomSource.hpp"
#include "platform/services/GameServices.hpp"
#include "rewards/ChestScript.hpp"
#include "rewards/CurrencyController.hpp"

namespace lirabelle {

namespace {

// Walks from the dialog to its child "Panel", the named child and its Label; a missing step gives
// null, which textosDialogo skips.
Label* etiquetaDe(GameObject* dialogo, const char* nombre) {
    GameObject* panel = dialogo ? dialogo->child("Panel") : nullptr;
    GameObject* o = panel ? panel->child(nombre) : nullptr;
    return o ? o->getComponent<Label>() : nullptr;
}

std::vector<ItemIndividual>& lista(std::optional<std::vector<ItemIndividual>>& l) {
    if (!l) l.emplace();
    return *l;
}

}  // namespace

void ControlTienda::start() {
    if (!cj) {
        Log::error("ControlTienda: no editor controller (cj); no item can be offered or unlocked");
        return;
    }
    llenarListas();
}

void ControlTienda::llenarListas() {
    ManejadorDatos& datos = ManejadorDatos::Instance();
    std::vector<ItemIndividual> todos;
    try {
        // Reading the stored list without writing it: a fresh installation stores its list
        // only when a first item is unlocked.
        todos = datos.store().HasKey(ManejadorDatos::ITEMS_COMPRA) ? datos.obtenerItemsCompra()
                                                                     : datos.construirItemsCompra();
    } catch (const std::exception& e) {
        Log::error(std::string("ControlTienda: the item list cannot be built (") + e.what() + "); no item is locked");
    }
    auto& abiertos = lista(cj->itemsCompra);
    auto& cerrados = lista(cj->itemNoComprados);
    abiertos.clear();
    cerrados.clear();
    for (ItemIndividual& i : todos) (i.Disponible() ? abiertos : cerrados).push_back(std::move(i));
}

// Gives the folder and sheet name of an item's pictures. The six listed words are tried in order
// anywhere in the id, so "gorroCompra_3" gives "gorro"; otherwise the text before "Compra_" is
// used, and "camisaCompra_2" gives "camisa". An id with no such text falls to "collar".
std::string ControlTienda::prefijoDe(const std::string& id) {
    for (const char* p : {"ojos", "boca", "colitas", "orejas", "gorro", "cuernos"}) {
        if (id.find(p) != std::string::npos) return p;
    }
    // Any other locked item shows from its own category's sheet (a shirt from the shirts):
    // the necklace sheet holds none of their pictures.
    if (const std::size_t c = id.find("Compra_"); c != std::string::npos && c > 0) return id.substr(0, c);
    return "collar";
}

// Reads the picture's place in its sheet from the digits after prefix and "Compra_". For
// "gorroCompra_12" with "gorro" the start is 0 + 5 + 7 = 12, and the result is 12. An id that ends
// there or does not go on with a number gives -1.
int ControlTienda::indiceDe(const std::string& id, const std::string& prefijo) {
    const std::size_t en = id.find(prefijo);
    const std::size_t desde = (en == std::string::npos ? 0 : en) + prefijo.size() + 7;  // past "Compra_"
    if (desde >= id.size()) return -1;
    int n = -1;
    auto [p, ec] = std::from_chars(id.data() + desde, id.data() + id.size(), n);
    return ec == std::errc() ? n : -1;
}

// Offers a locked item: shows its picture, its price and the two ways to get it, and remembers it
// in itemOfrecido. Nothing is charged or unlocked yet; comprarConMonedas or a finished video does
// that.
void ControlTienda::comprar(std::string id) {
    if (id.find("ojo") != std::string::npos) {
        std::replace(id.begin(), id.end(), 'D', 's');
        std::replace(id.begin(), id.end(), 'I', 's');
        Log::info(id);
    }
    if (!cj || !cj->itemNoComprados) return;
    const auto& cerrados = *cj->itemNoComprados;
    const auto it = std::find_if(cerrados.begin(), cerrados.end(), [&](const ItemIndividual& i) { return i.Nombre() == id; });
    if (it == cerrados.end()) {
        Log::info("the item does not exist");
        return;
    }
    if (cj->panelCofre) cj->panelCofre->setActive(true);
    const auto& textos = IdiomaController::actualOIngles().TEXTOS_TIENDA;
    textosDialogo(textos[3], textos[4]);
    const std::string prefijo = prefijoDe(id);
    Log::info(prefijo);
    const int indice = indiceDe(id, prefijo);
    const auto hoja = Engine::current().resources().loadAll("Sprites/" + prefijo + "/" + prefijo + "Compra");
    if (imagenCofre) {
        // An index outside the sheet is logged and the dialog keeps its former picture, with the
        // offer still made.
        if (indice >= 0 && static_cast<std::size_t>(indice) < hoja.size()) {
            imagenCofre->setSprite(hoja[static_cast<std::size_t>(indice)]);
        } else {
            Log::error("ControlTienda: no picture " + std::to_string(indice) + " in Sprites/" + prefijo + "/" + prefijo +
                       "Compra for " + id);
        }
    }
    itemOfrecido = id;
    mostrarBotonVideo(true);
    if (btnMonedas) {
        btnMonedas->setActive(true);
        if (Label* l = btnMonedas->getComponentInChildren<Label>(true)) l->setText(std::to_string(it->Precio()));
    }
}

// Coins for a draw r, rising in steps: 50 or less gives 10, 51 to 70 gives 15, 71 to 95 gives 30
// and 96 upwards gives 40.
int ControlTienda::monedasDelCofre(int r) {
    if (r <= 50) return 10;
    if (r <= 70) return 15;
    if (r <= 95) return 30;
    return 40;
}

// Opens a chest. A waiting chest is refused with a message unless addchest is 1, before the offer
// or the timer is touched; a scene without a ChestScript counts as ready. The extra chest uses
// addchest up and lets the running wait go on.
void ControlTienda::activarPanelConfirmacion() {
    if (!cj) return;
    if (cj->buttonClick) cj->buttonClick->play();
    const auto& textos = IdiomaController::actualOIngles().TEXTOS_TIENDA;
    ChestScript* cofre = ChestScript::Instance();
    const bool espera = cofre && cofre->precioReal != 0;
    if (espera && cofre->addchest != 1) {
        cj->PonerTextoPanel("panelConfirmacion", textos[9], textos[10], "btnCerrar", {}, false);
        return;
    }
    if (espera) {
        cofre->addchest = 0;
        mostrarBotonVideo(true);
    } else {
        if (cofre) cofre->clickButton();
        mostrarBotonVideo(false);
    }
    if (btnMonedas) btnMonedas->setActive(false);
    // An offer left from comprar must not survive, or a video watched from this dialog would grant
    // that item instead of idItemCompra.
    itemOfrecido.clear();
    if (cj->panelCofre) cj->panelCofre->setActive(true);
    GameServices* servicios = GameServices::currentOrNull();
    // Without game services the draw is its lower end, so a chest gives the first locked item, or
    // 10 coins.
    auto azar = [&](int desde, int hasta) { return servicios ? servicios->random().range(desde, hasta) : desde; };
    auto& cerrados = lista(cj->itemNoComprados);
    if (!cerrados.empty()) {
        // A copy, because comprarItemIndividual erases the entry from this list while it still
        // reads its argument, and the picture and the error text use item afterwards.
        const ItemIndividual item = cerrados[static_cast<std::size_t>(azar(0, static_cast<int>(cerrados.size())))];
        comprarItemIndividual(item);
        if (imagenCofre) {
            try {
                const auto capas = cj->obtenerSprite(item.Categoria().value_or("") + "Compra", item.Indice());
                if (!capas.empty()) imagenCofre->setSprite(capas.front());
            } catch (const ErrorConfiguracion& e) {
                Log::error(std::string("ControlTienda: no picture for ") + item.Nombre().value_or("") + " (" + e.what() + ")");
            }
        }
        if (cj->surpriseSound) cj->surpriseSound->play();
        textosDialogo(textos[11], textos[12]);
        return;
    }
    const int monedas = monedasDelCofre(azar(1, 100));
    if (imagenCofre) imagenCofre->setSprite(Engine::current().resources().loadSpriteOrPlaceholder("Sprites/ui/moneda"));
    if (CurrencyController* c = CurrencyController::Instance()) c->AddCurrency(monedas);
    if (cj->surpriseSound) cj->surpriseSound->play();
    std::string mensaje = textos[13];
    if (const auto en = mensaje.find("{N}"); en != std::string::npos) mensaje.replace(en, 3, std::to_string(monedas));
    textosDialogo(textos[11], mensaje);
}

// Gives the daily gift: draws a category from itmFD, takes the first locked item in it by list
// order and passes its name to activarCofre, which unlocks it.
void ControlTienda::acticarcofreD() {
    if (!cj) return;
    GameServices* servicios = GameServices::currentOrNull();
    const std::string categoria = cj->itmFD[static_cast<std::size_t>(servicios ? servicios->random().range(0, 3) : 0)];
    const auto& cerrados = lista(cj->itemNoComprados);
    const auto it = std::find_if(cerrados.begin(), cerrados.end(), [&](const ItemIndividual& i) {
        return i.Categoria() == categoria && !i.Disponible();
    });
    if (it == cerrados.end()) {
        Log::info("ControlTienda: no locked " + categoria + " left for the daily gift");
        return;
    }
    const ItemIndividual item = *it;
    if (cj->panelCofre) cj->panelCofre->setActive(true);
    const auto hoja = Engine::current().resources().loadAll("Sprites/" + categoria + "/" + categoria + "Compra");
    // A negative index turns into a very large value here, so the one test against the sheet's
    // size covers both ends.
    const auto i = static_cast<std::size_t>(item.Indice());
    if (imagenCofre && i < hoja.size()) imagenCofre->setSprite(hoja[i]);
    activarCofre(item.Nombre().value_or(""));
}

// Buys the offered item with coins. The item is looked up first, so coins are taken only while it
// is still locked, and it is unlocked only after RemoveCurrency has accepted the price.
void ControlTienda::comprarConMonedas() {
    if (!cj || !cj->itemNoComprados || itemOfrecido.empty()) return;
    const auto& cerrados = *cj->itemNoComprados;
    const auto it =
        std::find_if(cerrados.begin(), cerrados.end(), [&](const ItemIndividual& i) { return i.Nombre() == itemOfrecido; });
    if (it == cerrados.end()) return;
    CurrencyController* monedas = CurrencyController::Instance();
    if (!monedas) {
        Log::error("ControlTienda: no coin balance in the scene; nothing can be bought");
        return;
    }
    if (!monedas->RemoveCurrency(it->Precio())) {
        const auto& textos = IdiomaController::actualOIngles().TEXTOS_TIENDA;
        cj->PonerTextoPanel("panelConfirmacion", textos[7], textos[8], "btnCerrar", {}, false);
        return;
    }
    activarCofre(itemOfrecido);
}

// The common end of a coin purchase, a watched video and the daily gift: a name still in the
// locked list is unlocked and the dialog turns to its granted state.
void ControlTienda::activarCofre(std::string nombreItem) {
    if (nombreItem == "none") {
        if (cj && cj->buttonClick) cj->buttonClick->play();
        if (GameObject* b = GameObject::find("btnComprar")) {
            if (Animator* a = b->getComponent<Animator>()) a->setTrigger("isPressed");
        }
        invoke("activarPanelConfirmacion", 1.0f, [this] { activarPanelConfirmacion(); });
        return;
    }
    if (!cj || !cj->itemNoComprados) return;
    const auto& cerrados = *cj->itemNoComprados;
    const auto it =
        std::find_if(cerrados.begin(), cerrados.end(), [&](const ItemIndividual& i) { return i.Nombre() == nombreItem; });
    if (it == cerrados.end()) {
        // Nothing to grant: the item was unlocked meanwhile or is no catalogue item.
        Log::warning("ControlTienda: \"" + Log::printable(nombreItem) + "\" is not a locked item; nothing is unlocked");
        return;
    }
    // A temporary copy, since erasing from the list would otherwise change the item being
    // compared.
    comprarItemIndividual(ItemIndividual(*it));
    if (cj->surpriseSound) cj->surpriseSound->play();
    if (cj->panelCofre) cj->panelCofre->setActive(true);
    const auto& textos = IdiomaController::actualOIngles().TEXTOS_TIENDA;
    textosDialogo(textos[5], textos[6]);
    mostrarBotonVideo(false);
    if (btnMonedas) btnMonedas->setActive(false);
    if (nombreItem == itemOfrecido) itemOfrecido.clear();
    if (GameObject* p = GameObject::findWithTag("pnlElemento")) p->setActive(false);
}

// Rebuilds the pack panels; "Items" returns at once, and when the store gives no packs the panels
// already shown stay.
void ControlTienda::cargarElementosIndividualesTienda(std::string tipo) {
    if (tipo == "Items") return;
    Log::info("cargar elementos tienda");
    if (!cj) return;
    cj->paquetes = ManejadorDatos::Instance().obtenerPaquetes();
    if (cj->paquetes->empty()) return;
    if (panelPacks) {
        for (GameObject* c : panelPacks->children()) {
            c->setActive(false);
            Engine::current().destroy(*c);
        }
    }
    for (const Paquete& p : *cj->paquetes) {
        if (p.IdCompraGooglePlay().value_or("").find("free") != std::string::npos) continue;
        ponerElementoTienda(p, p.Indice());
    }
}

void ControlTienda::ponerElementoTienda(const Paquete& obj, int indice) {
    if (!cj || !cj->pacCompra || !panelPacks) {
        Log::error("ControlTienda: no pack panel template (pacCompra) or packs list (PanelPacks); the pack is not shown");
        return;
    }
    const std::string id = obj.IdCompraGooglePlay().value_or("");
    GameObject* panel = GameObject::instantiate(*cj->pacCompra, panelPacks);
    panel->setName("panelPack_" + id);
    panel->setActive(true);
    if (GameObject* oculto = panelPacks->child("panelPack_paquete_hidden_quillfern")) oculto->setAsFirstSibling();
    try {
        const auto capas = cj->obtenerSprite("paquete", indice);
        GameObject* imagen = panel->child("Imagen");
        Picture* p = (imagen ? imagen : panel)->getComponent<Picture>();
        if (p && !capas.empty()) p->setSprite(capas.front());
    } catch (const ErrorConfiguracion& e) {
        Log::error(std::string("ControlTienda: no picture for the pack ") + id + " (" + e.what() + ")");
    }
    if (GameObject* b = panel->findInDescendants("btnComprar")) {
        // id is captured by value, as the click comes after this call has ended.
        if (Button* boton = b->getComponent<Button>()) boton->onClick.set([this, id] { comprarPaquete(id); });
    }
    if (obj.Comprado()) {
        panel->setActive(false);
        Engine::current().destroy(*panel);
    }
}

void ControlTienda::comprarPaquete(std::string) {}

// Marks the item as open in the store and moves it between cj's lists. obj must not be an element
// of itemNoComprados, and it must still equal the locked entry, since the erase finds it by
// comparison; callers pass copies taken before the change.
void ControlTienda::comprarItemIndividual(const ItemIndividual& obj) {
    ManejadorDatos::Instance().actualizarItemCompra(obj.Nombre().value_or(""), true);
    if (!cj) return;
    ItemIndividual abierto = obj;
    abierto.Disponible() = true;
    lista(cj->itemsCompra).push_back(abierto);
    auto& cerrados = lista(cj->itemNoComprados);
    cerrados.erase(std::remove(cerrados.begin(), cerrados.end(), obj), cerrados.end());
    ++desbloqueos;
}

void ControlTienda::mostrarBotonVideo(bool visible) {
    if (!adButton) return;
    if (Label* l = adButton->getComponentInChildren<Label>(true)) {
        l->setText(IdiomaController::actualOIngles().TEXTOS_TIENDA[16]);
    }
    adButton->setActive(visible);
}

// A label missing from the dialog is passed over, so the other text still shows.
void ControlTienda::textosDialogo(const std::string& titulo, const std::string& mensaje) {
    if (!cj) return;
    if (Label* l = etiquetaDe(cj->panelCofre, "texto1")) l->setText(titulo);
    if (Label* l = etiquetaDe(cj->panelCofre, "texto2")) l->setText(mensaje);
}

}  // namespace lirabelle
