/*
 * Carries one GIF recording from the button press to its final message. The press marks the
 * component busy, starts the recorder and schedules CapturarGif four seconds later, which gives
 * the controls back, raises the blocker and asks for the save. The recorder's notifications leave
 * progress and results in shared members instead of touching the label. update passes by
 * pasoInterfaz each frame, which turns those members into text, pauses the recorder and frees the
 * button.
 */
#include "pictures/Record.hpp"

#include <cmath>
#include <cstdio>
#include <memory>

#include "languages/IDIOMA.hpp"
#include "languages/IdiomaController.hpp"
#include "pictures/PNGUploader.hpp"
#include "platform/base/DataFolder.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/Label.hpp"

namespace lirabelle {

void Record::start() {
    contando = false;
    timer = 0.0f;
    // carpeta serves the log line alone; the recorder is not given it.
    std::string carpeta;
    if (GameServices* s = GameServices::currentOrNull(); s && !s->dataDir().empty())
        carpeta = s->dataDir().string();
    else
        carpeta = DataFolder::defaultRoot().string();
    Log::info("Record: data folder " + Log::printable(carpeta));
    m_Recorder = gameObject().getComponent<AnimatedGifRecorder>();
    if (!m_Recorder) {
        Log::warning("Record: no animated-GIF recorder on \"" + Log::printable(gameObject().name()) +
                   "\"; the record button is hidden");
        mostrar(boton, false);
        return;
    }
    AnimatedGifRecorder::Notifications n;
    n.preProcessingDone = [this] { OnProcessingDone(); };
    n.fileSaveProgress = [this](int id, float f) { OnFileSaveProgress(id, f); };
    n.fileSaved = [this](int id, const std::string& p) { OnFileSaved(id, p); };
    n.fileSaveFailed = [this](int id, const std::string& e) { OnFileSaveFailed(id, e); };
    m_Recorder->setNotifications(std::move(n));
}

// The callbacks set in start hold this pointer, so they are replaced by empty ones before the
// component goes. With m_Recorder null, a later CapturarGif skips the save.
void Record::onDestroy() {
    if (m_Recorder) m_Recorder->setNotifications({});
    m_Recorder = nullptr;
}

void Record::empezaraCapturar() {
    if (!m_Recorder) {
        Log::error("Record: no animated-GIF recorder; nothing is recorded");
        return;
    }
    // ocupado_ stays true until pasoInterfaz handles a result, so it covers the encoding as well
    // as the four seconds of recording.
    if (ocupado_) {
        Log::info("Record: a recording or its encoding is still running; the press is ignored");
        return;
    }
    ocupado_ = true;
    {
        // A result left from before is dropped ahead of the new start; otherwise the next
        // interface pass would take it for this recording's and free the button early.
        std::lock_guard<std::mutex> l(cerrojo_);
        ultimoArchivo_.clear();
        error_.clear();
        fallo_ = false;
    }
    m_IsSaving = false;
    m_Progress = 0.0f;
    m_Recorder->Record();
    if (textoaMostrar) textoaMostrar->setText(texto(0));
    mostrar(aviso ? aviso : (textoaMostrar ? &textoaMostrar->gameObject() : nullptr), true);
    mostrar(punto, true);
    ocultarControles();
    timer = 0.0f;
    contando = true;
    invoke("CapturarGif", SEGUNDOS, [this] { CapturarGif(); });
}

void Record::CapturarGif() {
    Log::info("Empezar a capturar");
    contando = false;
    mostrar(punto, false);
    // The controls return before bloqueo goes up, so they are visible again but covered while the
    // file is encoded.
    devolverControles();
    mostrar(bloqueo, true);
    m_Progress = 0.0f;
    if (m_Recorder) m_Recorder->Save(m_Recorder->GenerateFileName());
}

void Record::OnProcessingDone() { m_IsSaving = true; }

// The value arrives as a fraction: 0.375 is stored as 37.5 and shown as 37.50%.
void Record::OnFileSaveProgress(int, float percent) { m_Progress = percent * 100.0f; }

// Leaves the path for pasoInterfaz, which takes a non-empty path as the sign of success.
void Record::OnFileSaved(int, const std::string& filepath) {
    {
        std::lock_guard<std::mutex> l(cerrojo_);
        ultimoArchivo_ = filepath;
    }
    m_IsSaving = false;
    if (m_Recorder) m_Recorder->Record();
}

void Record::OnFileSaveFailed(int, const std::string& error) {
    {
        std::lock_guard<std::mutex> l(cerrojo_);
        error_ = error;
        // The flag is separate from the text so that a failure with an empty reason still reaches
        // the interface pass.
        fallo_ = true;
    }
    m_IsSaving = false;
}

std::string Record::m_LastFile() const {
    std::lock_guard<std::mutex> l(cerrojo_);
    return ultimoArchivo_;
}

void Record::update() {
    if (contando) {
        timer += Engine::current().clock().deltaTime();
        if (textoaMostrar) textoaMostrar->setText(std::to_string(segundosMostrados(timer)));
        if (punto) {
            // One pulse a second: the dot fades to a third and back.
            if (auto* g = punto->getComponent<Graphic>())
                g->color.a = 0.66f + 0.34f * std::cos(timer * 6.2831853f);
        }
    }
    // Runs outside the counting branch because results arrive after contando has gone false.
    pasoInterfaz();
}

void Record::pasoInterfaz() {
    // Written before the result is read, so when both are present in one frame the final message
    // replaces the percentage.
    if (m_IsSaving && textoaMostrar) textoaMostrar->setText(textoProgreso(m_Progress));
    std::string archivo, error;
    bool fallo;
    {
        // Path, flag and reason are taken and cleared under one lock, so a result is handled once.
        // Logging and label changes follow after the lock is released and do not hold up the
        // encoder's thread.
        std::lock_guard<std::mutex> l(cerrojo_);
        archivo.swap(ultimoArchivo_);
        fallo = fallo_;
        fallo_ = false;
        error.swap(error_);
    }
    // A path wins over a failure found in the same pass. Either branch lifts the blocker and
    // clears ocupado_, which lets the button and cerrarAviso respond again.
    if (!archivo.empty()) {
        Log::info("Record: GIF saved as " + Log::printable(archivo));
        if (textoaMostrar) textoaMostrar->setText(texto(1));
        if (m_Recorder) m_Recorder->Pause();
        mostrar(bloqueo, false);
        ocupado_ = false;
    } else if (fallo) {
        Log::error("Record: the GIF was not saved: " + Log::printable(error));
        if (textoaMostrar) textoaMostrar->setText(texto(2));
        if (m_Recorder) m_Recorder->Pause();
        mostrar(bloqueo, false);
        ocupado_ = false;
    }
}

// 2.5 gives 2 and 3.5 gives 4. 61.2 wraps to 1, while 59.7 gives 60 because the rounding follows
// the modulo.
int Record::segundosMostrados(float t) {
    return static_cast<int>(std::nearbyint(std::fmod(t, 60.0f)));  // default rounding: to even
}

std::string Record::textoProgreso(float porcentaje) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f%%", static_cast<double>(porcentaje));
    return b;
}

// Tries the current language, then English; an empty entry or an exception moves on to the next
// source, and an empty string is the last resort. Slot 0 is shown on the press, 1 after a save and
// 2 after a failure.
std::string Record::texto(std::size_t ranura) const {
    try {
        const auto& t = IdiomaController::Instance().idiomaActual.TEXTOS_GIF;
        if (!t[ranura].empty()) return t[ranura];
    } catch (const std::exception& e) {
        Log::warning(std::string("Record: no language controller (") + e.what() + "); texts in English");
    }
    try {
        const IDIOMA ingles(IdiomaController::INGLES);
        if (!ingles.TEXTOS_GIF[ranura].empty()) return ingles.TEXTOS_GIF[ranura];
    } catch (const std::exception& e) {
        Log::error(std::string("Record: no text table: ") + e.what());
    }
    return {};
}

void Record::cerrarAviso() {
    if (ocupado_) return;
    mostrar(aviso ? aviso : (textoaMostrar ? &textoaMostrar->gameObject() : nullptr), false);
}

void Record::mostrar(GameObject* o, bool visible) {
    if (o) o->setActive(visible);
}

void Record::ocultarControles() {
    ocultados_.clear();
    for (GameObject* o : ocultarAlGrabar) {
        if (o && o->activeSelf()) {
            o->setActive(false);
            ocultados_.push_back(o);
        }
    }
    // What a picture leaves out stays out of the recorded frames too, but for this
    // recording's own pill and blocker.
    ocultadosPorEtiqueta_.clear();
    for (GameObject* o : GameObject::findAllWithTag(PNGUploader::ETIQUETA_FUERA_DE_FOTO)) {
        // An object without components stays visible: its weak handle would come from the first
        // component, so nothing could bring it back later.
        if (o == &gameObject() || o->isDescendantOf(gameObject()) || o->components().empty()) continue;
        o->setActive(false);
        ocultadosPorEtiqueta_.push_back(o->components().front()->handle());
    }
}

void Record::devolverControles() {
    for (GameObject* o : ocultados_) o->setActive(true);
    ocultados_.clear();
    for (const auto& h : ocultadosPorEtiqueta_) {
        // A handle that no longer locks belonged to a destroyed component, and its object is
        // passed over.
        if (auto c = h.lock()) (*c)->gameObject().setActive(true);
    }
    ocultadosPorEtiqueta_.clear();
}

}  // namespace lirabelle
