/*
 * Keeps the table of the language on show and writes its texts into the scene's fixed labels. At
 * start it registers itself, loads the stored language or falls back to English, sets the selector
 * and then listens to it. A pick in the selector goes to cambiarIdioma, which stores the index,
 * rebuilds the table and refills the labels through the same llenarTextos. Readers elsewhere use
 * actualOIngles, which also answers when the scene has no controller.
 */
#include "languages/IdiomaController.hpp"

#include <stdexcept>

#include "languages/ReceptorIdioma.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/Label.hpp"
#include "records/ManejadorDatos.hpp"

namespace lirabelle {

// Before its start the component is found through its object; its table is then still the empty
// one unless someone has filled it.
IdiomaController& IdiomaController::Instance() {
    Engine& engine = Engine::current();
    if (IdiomaController* c = engine.instances().get<IdiomaController>()) return *c;
    if (GameObject* o = GameObject::find(NOMBRE_OBJETO)) {
        if (IdiomaController* c = o->getComponent<IdiomaController>()) return *c;
    }
    throw std::runtime_error(std::string("IdiomaController: none has started and no active object named \"") +
                             NOMBRE_OBJETO + "\" holds one");
}

void IdiomaController::start() {
    // Comes before anything that can return early, so a controller whose tables fail to load is
    // still the one that Instance finds.
    Engine::current().instances().set(this);

    int idioma = INGLES;
    try {
        idioma = ManejadorDatos::Instance().obtenerIdioma();
    } catch (const std::exception& e) {
        // The stored value stays as it is; the scene shows English until the user picks.
        Log::error(std::string("IdiomaController: the stored language cannot be read (") + e.what() +
                   "); showing English");
    }
    if (idioma < 0 || idioma >= IDIOMA::CANTIDAD) {
        Log::error("IdiomaController: the stored language " + std::to_string(idioma) +
                   " is not one of 0 to 6; showing English");
        idioma = INGLES;
    }
    try {
        // The new table is complete before it is assigned, so a throw leaves the old one
        // untouched.
        idiomaActual = IDIOMA(idioma);
    } catch (const ErrorIdioma& e) {
        Log::error(std::string("IdiomaController: ") + e.what());
        // English was the language that failed, so there is nothing left to fall back to. Leaving
        // here also skips the selector and the labels, which keep the texts of the scene.
        if (idioma == INGLES) return;
        Log::error("IdiomaController: showing English instead");
        idioma = INGLES;
        try {
            idiomaActual = IDIOMA(idioma);
        } catch (const ErrorIdioma& e2) {
            Log::error(std::string("IdiomaController: ") + e2.what());
            return;
        }
    }

    if (idiomaDropDown) {
        // Set before the listener is added, so showing the value does not run cambiarIdioma.
        // Otherwise an unreadable stored language would be overwritten with English at start.
        idiomaDropDown->setValueWithoutNotify(idioma);
        // The selector's event can outlive this controller, so the listener holds a weak handle
        // and does nothing once that has expired.
        std::weak_ptr<Component*> yo = handle();
        Dropdown* selector = idiomaDropDown;
        idiomaDropDown->onValueChanged.add([yo, selector] {
            if (auto h = yo.lock()) static_cast<IdiomaController*>(*h)->cambiarIdioma(selector->value);
        });
    }
    llenarTextos();
}

void IdiomaController::cambiarIdioma(int idioma) {
    if (idioma < 0 || idioma >= IDIOMA::CANTIDAD) {
        Log::error("IdiomaController: language " + std::to_string(idioma) +
                   " is not one of 0 to 6; the language stays as it is");
        return;
    }
    ManejadorDatos::Instance().establecerIDIOMA(idioma);
    try {
        idiomaActual = IDIOMA(idioma);
    } catch (const ErrorIdioma& e) {
        Log::error(std::string("IdiomaController: ") + e.what() + "; the labels keep their texts");
        return;
    }
    llenarTextos();
}

// The caller must pass a maximo no larger than the number of strings behind textos; it is not
// checked here. With 11 labels and a maximo of 9, labels 0 to 8 are written and 9 and 10 are left.
void IdiomaController::llenar(const std::vector<Label*>& etiquetas, const char* campo, std::size_t maximo,
                              const std::string* textos) {
    if (etiquetas.size() > maximo) {
        Log::error("IdiomaController on \"" + gameObject().name() + "\": " + campo + " holds " +
                   std::to_string(etiquetas.size()) + " labels, at most " + std::to_string(maximo) +
                   " have a text; the others are left as they are");
    }
    for (std::size_t i = 0; i < etiquetas.size() && i < maximo; ++i) {
        // A null entry is skipped without shifting the rest, so label i keeps slot i.
        if (etiquetas[i]) etiquetas[i]->setText(textos[i]);
    }
}

void IdiomaController::llenarTextos() {
    llenar(textosBotones, "textosBotones", MAX_BOTONES, idiomaActual.DATOS_DE_LAYOUT_EDITOR.data());
    llenar(textoSettings, "textoSettings", MAX_SETTINGS, idiomaActual.DATOS_DE_CONFIGURACION.data());
    llenar(textoTermsorService, "textoTermsorService", MAX_TERMS, idiomaActual.TERMS_OF_SERVICE.data());
    if (tutorial) tutorial->EstablecerIdiomatutorial(idiomaActual);
}

// The result refers to the live table, whose contents change at a switch, so a caller that must
// notice a switch has to compare idioma().
const IDIOMA& IdiomaController::actualOIngles() {
    // Labels ask every frame: the started controller answers without a walk of the scene.
    if (Engine* engine = Engine::currentOrNull()) {
        if (IdiomaController* c = engine->instances().get<IdiomaController>();
            c && c->gameObject().activeInHierarchy()) {
            return c->idiomaActual;
        }
    }
    // Looking for the object first spares scenes without one the cost of a thrown and caught
    // exception at each call.
    if (GameObject::find(NOMBRE_OBJETO)) {
        try {
            return Instance().idiomaActual;
        } catch (const std::exception&) {
        }
    }
    // Read once, on first need. A failure is kept too, as an empty table, so it is logged once and
    // not at each call.
    static const IDIOMA ingles = [] {
        try {
            return IDIOMA(INGLES);
        } catch (const std::exception& e) {
            Log::error(std::string("IdiomaController: no English text table: ") + e.what());
            return IDIOMA();
        }
    }();
    return ingles;
}

}  // namespace lirabelle
