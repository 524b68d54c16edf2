// The record button's controller: records a few seconds of what the camera shows through the
// animated-GIF recorder on its own object, and keeps one label informed (the seconds, the
// encoding's progress, the final message). One per editor scene (data/scenes/editor/grabar.xml);
// the record button calls empezaraCapturar; the recorder calls the notifications.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/services/AnimatedGifRecorder.hpp"

namespace lirabelle {

class Label;

class Record : public Component {
public:
    static constexpr float SEGUNDOS = 4.0f;  // of recording before it is saved

    // ---- Set in the scene ---------------------------------------------------------------
    // The record button, hidden when there is no recorder to drive.
    GameObject* boton = nullptr;
    Label* textoaMostrar = nullptr;
    // The label's pill, shown from the press until the recording starts again; null: the label's object.
    GameObject* aviso = nullptr;
    // Shown while the frames are prepared and encoded, so that no other control takes a press.
    GameObject* bloqueo = nullptr;
    // The pulsing dot beside the counter while it records.
    GameObject* punto = nullptr;
    // Hidden while it records, so that no control is recorded or pressed; each comes back
    // only if it was shown.
    std::vector<GameObject*> ocultarAlGrabar;

    // ---- State ---------------------------------------------------------------------------
    AnimatedGifRecorder* m_Recorder = nullptr;
    bool contando = false;
    float timer = 0.0f;
    // The recorder's notifications may run on its encoder's thread: these three are shared
    // with it (atomics, and the path under a lock); the label changes only on the main thread.
    std::atomic<bool> m_IsSaving{false};
    std::atomic<float> m_Progress{0.0f};

    void start() override;
    void update() override;
    void onDestroy() override;

    // The record button. Ignored while a recording or its encoding runs.
    void empezaraCapturar();
    void CapturarGif();
    void OnProcessingDone();
    void OnFileSaveProgress(int id, float percent);
    void OnFileSaved(int id, const std::string& filepath);
    void OnFileSaveFailed(int id, const std::string& error);
    // A tap on the pill once the final or failure message shows puts it away; the label
    // keeps its words.
    void cerrarAviso();
    // The interface pass: the progress, then the final or the failure message.
    void pasoInterfaz();

    std::string m_LastFile() const;
    // From the press until the final or failure message.
    bool ocupado() const { return ocupado_; }

    // The counter's whole seconds: timer modulo 60, a half to the even neighbour.
    static int segundosMostrados(float timer);
    // "37.50%" for 37.5.
    static std::string textoProgreso(float porcentaje);

private:
    std::string texto(std::size_t ranura) const;
    void ocultarControles();
    void devolverControles();
    void mostrar(GameObject* o, bool visible);

    mutable std::mutex cerrojo_;
    std::string ultimoArchivo_;  // m_LastFile
    std::string error_;          // the failed save's reason, until the interface pass shows it
    bool fallo_ = false;
    bool ocupado_ = false;
    std::vector<GameObject*> ocultados_;
    // Objects kept out of pictures (the tap effect) hidden while recording, by weak handle:
    // a fading copy may go meanwhile.
    std::vector<std::weak_ptr<Component*>> ocultadosPorEtiqueta_;
};

}  // namespace lirabelle
