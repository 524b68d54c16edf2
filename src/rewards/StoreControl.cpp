/*
 * Shows one of three shop pages at a time and keeps the tabs in line with it. cambiarPantalla
 * turns a name into a page and mostrarPagina does the switch. No current page is stored:
 * marcarPestana reads it back from the pages' active flags, so it has to run after they change.
 */
#include "rewards/StoreControl.hpp"

#include "platform/2d/AudioSource.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "languages/IDIOMA.hpp"
#include "languages/IdiomaController.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ScrollView.hpp"

namespace lirabelle {

StoreControl* StoreControl::Instance() {
    Engine* e = Engine::currentOrNull();
    return e ? e->instances().get<StoreControl>() : nullptr;
}

namespace {

// The marked tab's tint, the skin's pink of a chosen option.
constexpr Color kPestanaMarcada{0.98f, 0.72f, 0.82f, 1.0f};

}  // namespace

void StoreControl::awake() { Engine::current().instances().set(this); }

void StoreControl::onEnable() {
    // Read on each enabling, so a language changed while the shop was closed shows at the next
    // opening.
    const auto& textos = IdiomaController::actualOIngles().TEXTOS_TIENDA;
    for (std::size_t i = 0; i < textosPestanas.size() && i < textos.size(); ++i) {
        if (textosPestanas[i]) textosPestanas[i]->setText(textos[i]);
    }
    if (textoRegalo) textoRegalo->setText(textos[17]);
    marcarPestana();
}

void StoreControl::cambiarPantalla(std::string tipo) {
    // The click sounds before the name is checked, so an unknown name is heard too.
    if (audioClick) audioClick->play();
    GameObject* pagina = tipo == "cofre" ? cofre : tipo == "items" ? items : tipo == "packs" ? pack : nullptr;
    if (!pagina) {
        // A null page has two causes: an unknown name is a warning, a known page not set in the
        // scene an error.
        if (tipo != "cofre" && tipo != "items" && tipo != "packs") {
            Log::warning("StoreControl: no shop page \"" + Log::printable(tipo) + "\"; nothing changes");
        } else {
            Log::error("StoreControl: the shop has no page \"" + tipo + "\" set in the scene");
        }
        return;
    }
    mostrarPagina(pagina);
}

void StoreControl::cambiarPestañaItem(int) {}

void StoreControl::mostrarPagina(GameObject* pagina) {
    // The pages share one scrollbar, so it is handed to the scroll view of the page about to be
    // shown.
    if (ScrollView* s = pagina->getComponentInChildren<ScrollView>(true)) s->verticalScrollbar = scrollbarT;
    for (GameObject* p : {cofre, items, pack}) {
        if (p && p != pagina) p->setActive(false);
    }
    // The category row is switched on its own, in step with the items page.
    if (btnsItems) btnsItems->setActive(pagina == items);
    pagina->setActive(true);
    marcarPestana();
}

void StoreControl::marcarPestana() {
    // Same order as pestanas, since the index pairs them: with the items page active, tab 1 is
    // tinted and tabs 0 and 2 turn white.
    const GameObject* paginas[] = {cofre, items, pack};
    for (std::size_t i = 0; i < pestanas.size() && i < 3; ++i) {
        if (!pestanas[i]) continue;
        const bool marcada = paginas[i] && paginas[i]->activeSelf();
        pestanas[i]->color = marcada ? kPestanaMarcada : Color::white();
    }
}

}  // namespace lirabelle
