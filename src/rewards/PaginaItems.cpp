/*
 * Builds the category row and the item cards from the two item lists of the editor controller,
 * reached through tienda. The row is built once, on the first enabling with a controller, while
 * the cards are thrown away and rebuilt on each enabling, category choice or unlock. Pressing a
 * locked card hands its name to ControlTienda::comprar; when an unlock later raises desbloqueos
 * there, update notices and redraws. Names carry data here: a row button's name holds its category
 * and a card's name is its item.
 */
#include "rewards/PaginaItems.hpp"

#include <algorithm>
#include <vector>

#include "editor/ControlJuego.hpp"
#include "editor/botonSeleccion.hpp"
#include "editor/partes/ListasCategorias.hpp"
#include "platform/2d/AudioSource.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/media/ResourceStore.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Picture.hpp"
#include "records/ManejadorDatos.hpp"
#include "rewards/ControlTienda.hpp"
#include "tools/moverCapa.hpp"

namespace lirabelle {

namespace {

// Every catalogue item of a category, unlocked or not, in sheet order.
std::vector<ItemIndividual> itemsDe(const ControlJuego& cj, const std::string& categoria) {
    std::vector<ItemIndividual> out;
    // Both lists are merged and then sorted by index, so a card keeps its place when its item
    // moves from one list to the other: unlocked 2 and 5 with locked 0 and 3 give 0, 2, 3, 5. The
    // result holds copies, which is why the cards are rebuilt after an unlock.
    for (const auto* l : {&cj.itemsCompra, &cj.itemNoComprados}) {
        if (!*l) continue;
        for (const ItemIndividual& i : **l) {
            if (i.Categoria() == categoria) out.push_back(i);
        }
    }
    std::sort(out.begin(), out.end(), [](const ItemIndividual& a, const ItemIndividual& b) { return a.Indice() < b.Indice(); });
    return out;
}

void vaciar(GameObject* o) {
    if (!o) return;
    for (GameObject* c : o->children()) Engine::current().destroy(*c);
}

}  // namespace

void PaginaItems::onEnable() {
    if (!tienda || !tienda->cj) {
        Log::error("PaginaItems: no ControlTienda with an editor controller; the items page stays empty");
        return;
    }
    // The item lists have to be filled before the first enabling, because the row is not built
    // again.
    if (!filaLlena_) llenarFila();
    llenarTarjetas();
}

void PaginaItems::update() {
    // Compares for difference, so several unlocks between two frames cost one rebuild;
    // llenarTarjetas records the new count.
    if (tienda && tienda->desbloqueos != desbloqueosVistos_) llenarTarjetas();
}

void PaginaItems::llenarFila() {
    filaLlena_ = true;
    if (!fila) return;
    botonSeleccion* botones = botonSeleccion::Instance();
    for (const std::string& c : ManejadorDatos::categoriasCompra()) {
        // A category without items in either list gets no button, and so cannot become the
        // starting category below.
        if (itemsDe(*tienda->cj, c).empty()) continue;
        GameObject* b = GameObject::create("btnItems_" + c, fila);
        b->addRect().sizeDelta = {104, 104};
        Picture* p = b->addComponent<Picture>();
        p->preserveAspect = true;
        if (botones) p->setSprite(botones->devolverBotonSeleccionado(c, false));
        // c is captured by copy because the callback outlives the loop.
        b->addComponent<Button>()->onClick.set([this, c] { elegirCategoria(c); });
        if (categoriaActual.empty()) categoriaActual = c;
    }
}

void PaginaItems::elegirCategoria(std::string categoria) {
    categoriaActual = std::move(categoria);
    if (tienda && tienda->cj && tienda->cj->buttonClick) tienda->cj->buttonClick->play();
    llenarTarjetas();
}

void PaginaItems::llenarTarjetas() {
    if (fila) {
        botonSeleccion* botones = botonSeleccion::Instance();
        for (GameObject* b : fila->children()) {
            // Cuts the prefix given in llenarFila, "btnItems_boca" to "boca", so the row may hold
            // only buttons named that way.
            const std::string c = b->name().substr(std::string("btnItems_").size());
            if (Picture* p = b->getComponent<Picture>(); p && botones) {
                p->setSprite(botones->devolverBotonSeleccionado(c, c == categoriaActual));
            }
        }
    }
    // Recorded before the early return; otherwise update would call this again on every frame when
    // there is no list or category to fill.
    desbloqueosVistos_ = tienda ? tienda->desbloqueos : 0;
    if (!contenido || categoriaActual.empty()) return;
    vaciar(contenido);
    // For "boca" this loads "Sprites/boca/bocaCompra"; an item's index picks its sprite from that
    // sheet.
    const auto hoja =
        Engine::current().resources().loadAll("Sprites/" + categoriaActual + "/" + categoriaActual + "Compra");
    for (const ItemIndividual& item : itemsDe(*tienda->cj, categoriaActual)) {
        const std::string nombre = item.Nombre().value_or("");
        GameObject* t = GameObject::create(nombre, contenido);
        t->addRect().sizeDelta = {200, 200};
        Picture* fondo = t->addComponent<Picture>();
        fondo->sprite = Engine::current().resources().loadSprite("Sprites/ui/skin", "botonItem");
        fondo->sliced = true;
        GameObject* imagen = GameObject::create("Imagen", t);
        imagen->addRect().sizeDelta = {170, 170};
        Picture* p = imagen->addComponent<Picture>();
        p->preserveAspect = true;
        // The picture covers most of the card, so it takes no pointer hits and leaves the press to
        // the card's button.
        p->raycastTarget = false;
        // A negative index turns into a huge unsigned value, so the one size test below covers
        // both ends and such a card simply gets no picture.
        const auto i = static_cast<std::size_t>(item.Indice());
        if (i < hoja.size()) p->setSprite(hoja[i]);
        if (!item.Disponible() && candado) {
            // The lock is a copy, so the template stays unchanged for the next card.
            GameObject* c = GameObject::instantiate(*candado, t);
            c->setName("Candado");
            c->setActive(true);
            if (Label* precio = c->getComponentInChildren<Label>(true)) precio->setText(std::to_string(item.Precio()));
        }
        // The item is copied into the callback; the card can be held by pointer because the button
        // sits on that same card.
        t->addComponent<Button>()->onClick.set([this, item, t] { pulsarTarjeta(item, *t); });
    }
}

void PaginaItems::pulsarTarjeta(const ItemIndividual& item, GameObject& tarjeta) {
    ControlJuego* cj = tienda ? tienda->cj : nullptr;
    if (!cj) return;
    const std::string nombre = item.Nombre().value_or("");
    // The controller's current list decides, not item.Disponible(), since the card's copy dates
    // from when the card was built.
    const bool abierto = cj->itemsCompra && std::find(cj->itemsCompra->begin(), cj->itemsCompra->end(), item) !=
                                                 cj->itemsCompra->end();
    if (!abierto) {
        tienda->comprar(nombre);
        return;
    }
    // The "Compra" form of the category choice reads the item from the pressed control's
    // name, which is the card's.
    if (EventSystem* e = EventSystem::current(); e && e->selectedObject() != &tarjeta) {
        Log::warning("PaginaItems: the card " + nombre + " is not the selected control; the item is not worn");
        return;
    }
    // A pet, like every sticker category, has no part on the figure: it goes on the scene
    // as the sticker browser's item of that name would.
    const std::string categoria = item.Categoria().value_or("");
    // Sticker categories are tested first, then those with a layer on the figure. Only these two
    // branches reach cerrar; the last one returns and leaves the shop open.
    if (ListasCategorias::esDrag(categoria)) {
        cj->CrearDragables(categoria);
    } else if (const moverCapa* capas = moverCapa::Instance(); capas && capas->nombrelayer.count(categoria)) {
        cj->CambiarItem(categoria + "Compra");
    } else {
        // Some locked sets (hair locks, masks) have no part of their own on the figure:
        // the item is the player's, and the card stays as it is.
        Log::info("PaginaItems: " + nombre + " is unlocked; the figure has no part \"" + categoria + "\" to wear it on");
        return;
    }
    cj->cerrar();
}

}  // namespace lirabelle
