/*
 * Decides at start whether to ask for a review, then turns a confirmation dialog into that prompt.
 * start() fills in the texts and binds the two buttons, and preguntando_ is true while those
 * bindings are in place. Either answer removes them and records that the prompt is not to be shown
 * again. update() covers the dialog being closed in some other way.
 */
#include "shell/ReviewScript.hpp"

#include "editor/partes/ErrorConfiguracion.hpp"
#include "platform/base/Log.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/services/SystemShell.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "records/ManejadorDatos.hpp"

namespace lirabelle {

namespace {

// The two texts of the prompt are the same in every language.
constexpr const char* PREGUNTA = "Do you like the game";
constexpr const char* PETICION = "Give us a review!";

// Looks below the dialog's "Panel" child for the named object, then for a label on it or its
// children. A missing piece throws, so the returned reference is always valid.
Label& etiqueta(GameObject& dialogo, const char* nombre) {
    GameObject* panel = dialogo.child("Panel");
    GameObject* o = panel ? panel->findInDescendants(nombre) : nullptr;
    Label* l = o ? o->getComponentInChildren<Label>(true) : nullptr;
    if (!l) throw ErrorConfiguracion("ReviewScript: the dialog " + dialogo.path() + " has no label \"" + nombre + "\" under \"Panel\"");
    return *l;
}

}  // namespace

ReviewScript::ReviewScript() : direccionTienda(LIRABELLE_STORE_PAGE) {}

void ReviewScript::start() {
    ManejadorDatos& datos = ManejadorDatos::Instance();
    needReview = datos.mostrarParaEnviarReview();
    Log::info(std::string("can i ask for review ") + (needReview ? "true" : "false"));
    if (!needReview) return;
    // needReview stays true here although no prompt is shown.
    if (datos.mostrarTutorial()) {
        Log::info("ReviewScript: the first-run panels come first; the review prompt waits for a later start");
        return;
    }
    if (!panelConfirmar || !btnAceptar || !btnCerrar) {
        throw ErrorConfiguracion("ReviewScript on \"" + gameObject().name() +
                                 "\": panelConfirmar, btnAceptar and btnCerrar must be set");
    }
    panelConfirmar->setActive(true);
    etiqueta(*panelConfirmar, "texto1").setText(PREGUNTA);
    etiqueta(*panelConfirmar, "texto2").setText(PETICION);
    // These two parts are optional, unlike the panel and buttons checked above.
    if (inputP) inputP->setActive(false);
    if (btnRename) btnRename->setActive(false);
    btnCerrar->onClick.bind(*this, "noPreguntarDenuevo");
    btnAceptar->onClick.bind(*this, "PedirReview");
    preguntando_ = true;
}

void ReviewScript::update() {
    // A dialog hidden without an answer only loses its bindings; nothing is recorded and
    // needReview stays true.
    if (preguntando_ && panelConfirmar && !panelConfirmar->activeInHierarchy()) quitarAcciones();
}

// Clearing preguntando_ first stops update() from calling this again on later frames.
void ReviewScript::quitarAcciones() {
    preguntando_ = false;
    if (btnCerrar) btnCerrar->onClick.unbind(*this, "noPreguntarDenuevo");
    if (btnAceptar) btnAceptar->onClick.unbind(*this, "PedirReview");
}

void ReviewScript::noPreguntarDenuevo() {
    quitarAcciones();
    ManejadorDatos::Instance().NpMostrarEnviarReview();
    needReview = false;
}

void ReviewScript::PedirReview() {
    // The answer is recorded before the page is opened, so the prompt counts as answered even when
    // opening fails.
    noPreguntarDenuevo();
    GameServices* servicios = GameServices::currentOrNull();
    if (!servicios) {
        Log::error("ReviewScript: no system shell to open the store page with");
        return;
    }
    Log::info("ReviewScript: opening the store page " + SystemShell::forLog(direccionTienda));
    if (!servicios->shell().openAddress(direccionTienda)) {
        Log::error("ReviewScript: the store page " + SystemShell::forLog(direccionTienda) + " did not open");
    }
}

}  // namespace lirabelle
