/*
 * Switches the figure between a fixed close-up of the face and a full-body framing whose scale and
 * height depend on the screen's shape. The body values are worked out at start and again when the
 * screen changes, then applied by PersonajeCuerpo. The button's picture and caption change with
 * each switch, and update keeps the caption in the current language.
 */
#include "tools/ZoomPersonaje.hpp"

#include "languages/IdiomaController.hpp"
#include "platform/base/CanvasScaler.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Picture.hpp"

namespace lirabelle {

namespace {

bool esTelefono(int anchoPx, int altoPx) {
    // A width of zero or less counts as a phone, which also avoids dividing by zero.
    if (anchoPx <= 0) return true;
    return static_cast<float>(altoPx) / static_cast<float>(anchoPx) >= ZoomPersonaje::kProporcionTelefono;
}

}  // namespace

ZoomPersonaje* ZoomPersonaje::Instance() {
    Engine* e = Engine::currentOrNull();
    if (!e) return nullptr;
    if (ZoomPersonaje* z = e->instances().get<ZoomPersonaje>()) return z;
    // Covers calls made before awake has registered the component; the result is null if the scene
    // has no such object.
    GameObject* o = GameObject::find("ControlCapas");
    return o ? o->getComponent<ZoomPersonaje>() : nullptr;
}

float ZoomPersonaje::escalaCuerpoPara(int anchoPx, int altoPx) { return esTelefono(anchoPx, altoPx) ? 0.75f : 0.7f; }

float ZoomPersonaje::alturaCuerpoPara(int anchoPx, int altoPx) { return esTelefono(anchoPx, altoPx) ? 620.0f : 545.0f; }

void ZoomPersonaje::awake() {
    Engine::current().instances().claim(this);
}

void ZoomPersonaje::start() {
    const CanvasScaler& pantalla = Canvas::screen();
    ScalaCuerpo = escalaCuerpoPara(pantalla.screenWidth(), pantalla.screenHeight());
    tamCuerpo = alturaCuerpoPara(pantalla.screenWidth(), pantalla.screenHeight());
    // The scene opens on the full body: the button offers the face from the start.
    if (Engine::current().instances().get<IdiomaController>() || GameObject::find(IdiomaController::NOMBRE_OBJETO)) {
        // Sets only the button's picture and caption; the figure is not moved here.
        ponerCuerpo(false);
    }
}

void ZoomPersonaje::update() {
    if (!textoImg) return;
    const IdiomaController* idioma = Engine::current().instances().get<IdiomaController>();
    if (!idioma) return;
    const std::string& texto = idioma->idiomaActual.FULLBODY_FACE[etiquetaCara_ ? 0 : 1];
    // Checked each frame so that a change of language shows without a new tap; the text is
    // assigned only when it differs.
    if (textoImg->text != texto) textoImg->text = texto;
}

void ZoomPersonaje::ponerCuerpo(bool cara) {
    etiquetaCara_ = cara;
    if (imagen) {
        const std::size_t i = cara ? 1 : 0;
        if (i < imagenes.size()) {
            imagen->sprite = imagenes[i];
        } else {
            Log::error("ZoomPersonaje on " + gameObject().path() + ": imagenes has no picture " + std::to_string(i));
        }
    }
    if (textoImg) {
        // A missing language table costs only the caption: the error is logged and the caller goes
        // on to frame the figure.
        try {
            textoImg->text = IdiomaController::Instance().idiomaActual.FULLBODY_FACE[cara ? 0 : 1];
        } catch (const std::exception& e) {
            Log::error(std::string("ZoomPersonaje: no language table for the zoom label: ") + e.what());
        }
    }
}

void ZoomPersonaje::PersonajeCara() {
    ponerCuerpo(true);
    // True while the face is shown: PersonajeCaraoCuerpo reads it as "the body comes next".
    esCuerpo = true;
    if (!Personaje) {
        Log::error("ZoomPersonaje on " + gameObject().path() + ": Personaje is not set");
        return;
    }
    Personaje->setLocalScale(kEscalaCara);
    Personaje->setLocalPosition(kPosicionCara);
}

void ZoomPersonaje::PersonajeCuerpo() {
    esCuerpo = false;
    ponerCuerpo(false);
    if (!Personaje) {
        Log::error("ZoomPersonaje on " + gameObject().path() + ": Personaje is not set");
        return;
    }
    Personaje->setLocalScale({ScalaCuerpo, ScalaCuerpo, ScalaCuerpo});
    Personaje->setLocalPosition({0.0f, tamCuerpo, 0.0f});
}

void ZoomPersonaje::screenShapeChanged() {
    const CanvasScaler& pantalla = Canvas::screen();
    ScalaCuerpo = escalaCuerpoPara(pantalla.screenWidth(), pantalla.screenHeight());
    tamCuerpo = alturaCuerpoPara(pantalla.screenWidth(), pantalla.screenHeight());
    // A scale equal to kEscalaCara marks the face view, whose framing does not depend on the
    // screen. It is left alone, and the new body values wait for the next PersonajeCuerpo.
    if (!Personaje || Personaje->localScale() == kEscalaCara) return;
    Personaje->setLocalScale({ScalaCuerpo, ScalaCuerpo, ScalaCuerpo});
    Personaje->setLocalPosition({0.0f, tamCuerpo, 0.0f});
}

void ZoomPersonaje::PersonajeCaraoCuerpo() {
    if (esCuerpo) {
        PersonajeCuerpo();
    } else {
        PersonajeCara();
    }
}

}  // namespace lirabelle
