// The record button's controller on a small scene of its own, with a double of the
// animated-GIF recorder on its object: the seconds counter, the progress, the final and the
// failure messages, the blocker and the hidden interface, a press during an encode, and
// notifications sent from a thread of their own.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "languages/IDIOMA.hpp"
#include "languages/IdiomaController.hpp"
#include "pictures/Record.hpp"
#include "platform/autopilot/GifRecorderProbe.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/services/AnimatedGifRecorder.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Picture.hpp"

namespace lirabelle {
namespace {

// The macro has to expand to a string literal, since it is joined to the literal beside it at
// compile time.
const std::filesystem::path kIdiomas = LIRABELLE_SOURCE_DIR "/data/idiomas";

// The texts as the game's rules give them in English.
const std::string kProcesando = "Processing GIF, do not touch any button";
const std::string kGuardado = "File saved on Gallery, it might take a few minutes to show";

// Keeps what it was asked to do; the test sends the notifications itself.
class GrabadorDoble : public Component, public AnimatedGifRecorder {
public:
    // Keeps the callbacks that Record registers; the tests call them through avisos to play the
    // encoder's part.
    void setNotifications(Notifications n) override { avisos = std::move(n); }
    void Record() override {
        ++grabaciones;
        estado = State::Recording;
    }
    void Pause() override {
        ++pausas;
        estado = State::Paused;
    }
    // The number is the count of saves so far, so the first name is grabacion_0.gif, and asking
    // again before a Save gives the same name.
    std::string GenerateFileName() const override { return "grabacion_" + std::to_string(guardados.size()) + ".gif"; }
    // The id returned is the count after the push: 1 for the first save, 2 for the second, which
    // are the ids the tests send back. The state then stays at PreProcessing until Record or Pause
    // is called, however long the test runs.
    int Save(const std::string& nombre) override {
        guardados.push_back(nombre);
        estado = State::PreProcessing;
        return static_cast<int>(guardados.size());
    }
    State state() const override { return estado; }

    Notifications avisos;
    // Atomic, like estado, because a fileSaved notification makes the controller call Record() at
    // once, on the thread that sent it, while the test's main thread is running.
    std::atomic<int> grabaciones{0};
    int pausas = 0;
    std::vector<std::string> guardados;
    std::atomic<State> estado{State::Idle};
};

class RecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setQuiet(true);
        IDIOMA::establecerCarpeta(kIdiomas);
        canvas = GameObject::create("Canvas");
        interfaz = GameObject::create("Interfaz", canvas);
        GameObject* o = GameObject::create("Grabacion", canvas);
        // The recorder and the controller share one object, which is how the controller comes to
        // find it.
        grabador = o->addComponent<GrabadorDoble>();
        record = o->addComponent<Record>();
        bloqueo = GameObject::create("Bloqueo", o);
        bloqueo->setActive(false);
        aviso = GameObject::create("Aviso", o);
        aviso->setActive(false);
        punto = GameObject::create("Punto", aviso);
        punto->addComponent<Picture>();
        punto->setActive(false);
        etiqueta = GameObject::create("Texto", aviso)->addComponent<Label>();
        boton = GameObject::create("btnGrabar", interfaz);
        record->boton = boton;
        record->textoaMostrar = etiqueta;
        record->aviso = aviso;
        record->bloqueo = bloqueo;
        record->punto = punto;
        // The button is a child of interfaz and vanishes with it, while the pill and the blocker
        // hang from Grabacion, outside it, and can still show.
        record->ocultarAlGrabar = {interfaz};
        // The references are all set by now, and this first frame lets the controller hook itself
        // to the recorder before the test body runs.
        paso();
    }

    void paso(float dt = 1.0f / 60.0f) { engine.step(dt); }
    // Frames of dt until t seconds have gone by.
    void durante(float t, float dt = 1.0f / 60.0f) {
        // Adding a half rounds to the nearest frame, so a quotient just under a whole number loses
        // none: 4.1 s at 1/60 s gives 246 frames.
        for (int i = 0, n = static_cast<int>(t / dt + 0.5f); i < n; ++i) paso(dt);
    }
    std::string texto() const { return etiqueta->text; }

    Engine engine;
    GameObject* canvas = nullptr;
    GameObject* interfaz = nullptr;
    GameObject* bloqueo = nullptr;
    GameObject* aviso = nullptr;
    GameObject* punto = nullptr;
    GameObject* boton = nullptr;
    GrabadorDoble* grabador = nullptr;
    Record* record = nullptr;
    Label* etiqueta = nullptr;
};

TEST_F(RecordTest, TheRecorderOnItsObjectGetsTheFourNotifications) {
    EXPECT_EQ(record->m_Recorder, grabador);
    EXPECT_TRUE(grabador->avisos.preProcessingDone);
    EXPECT_TRUE(grabador->avisos.fileSaveProgress);
    EXPECT_TRUE(grabador->avisos.fileSaved);
    EXPECT_TRUE(grabador->avisos.fileSaveFailed);
    EXPECT_FALSE(record->contando);
    EXPECT_TRUE(boton->activeSelf());
}

TEST_F(RecordTest, APressRecordsShowsTheMessageAndHidesTheInterface) {
    // No frame is stepped after the press, so everything checked below has to happen inside the
    // call itself.
    record->empezaraCapturar();
    EXPECT_EQ(grabador->grabaciones, 1);
    EXPECT_EQ(texto(), kProcesando);
    EXPECT_TRUE(record->contando);
    EXPECT_TRUE(aviso->activeSelf());
    EXPECT_TRUE(punto->activeSelf());
    EXPECT_FALSE(interfaz->activeSelf());
    EXPECT_FALSE(bloqueo->activeSelf()) << "the scene stays draggable while it records";
}

TEST_F(RecordTest, TheCounterRisesByOneASecondAndKeepsItsLastValue) {
    record->empezaraCapturar();
    std::vector<std::string> vistos;
    // Six seconds of frames run well past the four-second recording, so a count that went on
    // afterwards would add a fifth second to the list.
    for (int i = 0; i < 6 * 60; ++i) {
        paso();
        // Only changes are kept. The first frame already replaces the processing message with 0,
        // so that message never enters the list, and 4 enters once the timer has passed 3.5 s.
        if (vistos.empty() || vistos.back() != texto()) vistos.push_back(texto());
    }
    // 0 until half a second, then one more each second; at 4 s the recording stops on 4.
    EXPECT_EQ(vistos, (std::vector<std::string>{"0", "1", "2", "3", "4"}));
    EXPECT_FALSE(record->contando);
    ASSERT_EQ(grabador->guardados.size(), 1u);
    EXPECT_EQ(grabador->guardados[0], "grabacion_0.gif") << "saved under a name the recorder made";
    EXPECT_TRUE(interfaz->activeSelf()) << "the interface comes back when the recording stops";
    EXPECT_TRUE(bloqueo->activeSelf()) << "and the blocker takes the presses while it encodes";
    EXPECT_FALSE(punto->activeSelf());
}

struct CasoSegundos {
    float timer;
    int esperado;
};

class SegundosMostrados : public ::testing::TestWithParam<CasoSegundos> {};

TEST_P(SegundosMostrados, TimerModuloSixtyWithHalvesToEven) {
    EXPECT_EQ(Record::segundosMostrados(GetParam().timer), GetParam().esperado) << GetParam().timer;
}

INSTANTIATE_TEST_SUITE_P(Redondeo, SegundosMostrados,
                         ::testing::Values(CasoSegundos{0.0f, 0}, CasoSegundos{0.49f, 0}, CasoSegundos{0.5f, 0},
                                           CasoSegundos{0.51f, 1}, CasoSegundos{1.5f, 2}, CasoSegundos{2.5f, 2},
                                           CasoSegundos{3.5f, 4}, CasoSegundos{59.4f, 59}, CasoSegundos{60.25f, 0},
                                           CasoSegundos{61.5f, 2}));

struct CasoProgreso {
    float fraccion;
    const char* esperado;
};

// WithParamInterface adds only the parameter. RecordTest already derives from ::testing::Test, and
// TestWithParam would bring in a second copy of that base.
class Progreso : public RecordTest, public ::testing::WithParamInterface<CasoProgreso> {};

TEST_P(Progreso, ShownWithTwoDecimalsAndPercentOnceTheFramesArePrepared) {
    record->empezaraCapturar();
    // Just over the four seconds of a recording, so the save has been asked for and the count
    // rests on 4.
    durante(4.1f);
    grabador->avisos.fileSaveProgress(1, GetParam().fraccion);
    paso();
    EXPECT_EQ(texto(), "4") << "the count stays until the frames are prepared";
    // The fraction is not sent again: the one that arrived before the preparation ended is
    // remembered and shows on the next frame.
    grabador->avisos.preProcessingDone();
    paso();
    EXPECT_EQ(texto(), GetParam().esperado);
}

// 0.375 becomes 37.5 and is padded to 37.50, while 0.12345 becomes 12.345 and is rounded to 12.35.
INSTANTIATE_TEST_SUITE_P(Fracciones, Progreso,
                         ::testing::Values(CasoProgreso{0.375f, "37.50%"}, CasoProgreso{0.0f, "0.00%"},
                                           CasoProgreso{1.0f, "100.00%"}, CasoProgreso{0.12345f, "12.35%"}));

TEST_F(RecordTest, TheFinalMessageStaysUntilTheNextRecordingAndTheRecorderIsPaused) {
    record->empezaraCapturar();
    durante(4.1f);
    grabador->avisos.preProcessingDone();
    grabador->avisos.fileSaveProgress(1, 0.5f);
    paso();
    grabador->avisos.fileSaved(1, "/galeria/lirabelle/grabacion_0.gif");
    // Checked before any frame: the restart happens inside the notification, whereas the message
    // and the pause wait for the next paso.
    EXPECT_EQ(grabador->grabaciones, 2) << "the recorder records again when the file is saved";
    paso();
    EXPECT_EQ(texto(), kGuardado);
    // The restart had left the double in Recording, and the frame that shows the message pauses it
    // again.
    EXPECT_EQ(grabador->estado.load(), AnimatedGifRecorder::State::Paused);
    EXPECT_EQ(grabador->pausas, 1);
    // The saved path is cleared once it has been handled, so later frames do not treat the same
    // save as new.
    EXPECT_TRUE(record->m_LastFile().empty());
    EXPECT_FALSE(bloqueo->activeSelf());
    // Three more seconds of frames show that the pause is called once per save and not on each
    // frame.
    durante(3.0f);
    EXPECT_EQ(texto(), kGuardado);
    EXPECT_EQ(grabador->pausas, 1);
    EXPECT_TRUE(aviso->activeSelf());

    // The next press starts over.
    record->empezaraCapturar();
    // The press overwrites the final message at once, and the following frame starts the count
    // from 0.
    EXPECT_EQ(texto(), kProcesando);
    paso();
    EXPECT_EQ(texto(), "0");
}

TEST_F(RecordTest, AFailedSaveShowsItsMessageAndFreesTheControls) {
    record->empezaraCapturar();
    durante(4.1f);
    grabador->avisos.preProcessingDone();
    grabador->avisos.fileSaveProgress(1, 0.25f);
    paso();
    grabador->avisos.fileSaveFailed(1, "No space left on device");
    paso();
    // The expected words come from the English texts in the same folder, and the two checks after
    // the comparison make sure they are neither the success message nor empty.
    const IDIOMA en(IdiomaController::INGLES, kIdiomas);
    EXPECT_EQ(texto(), en.TEXTOS_GIF[2]);
    EXPECT_NE(texto(), kGuardado);
    EXPECT_FALSE(texto().empty());
    EXPECT_FALSE(bloqueo->activeSelf());
    EXPECT_FALSE(record->ocupado());
    // The fraction 0.25 was sent before the failure, so a controller that still showed progress
    // would put 25.00% here.
    durante(1.0f);
    EXPECT_EQ(texto(), en.TEXTOS_GIF[2]) << "no progress shows over it";
    record->empezaraCapturar();
    // The second call comes from this press. Only fileSaved makes the controller restart the
    // recorder by itself, and it was never sent here.
    EXPECT_EQ(grabador->grabaciones, 2) << "a new recording can start";
}

TEST_F(RecordTest, APressWhileItRecordsOrEncodesDoesNothing) {
    record->empezaraCapturar();
    durante(2.0f);
    record->empezaraCapturar();
    EXPECT_EQ(grabador->grabaciones, 1);
    // This makes 4.1 s since the first press but only 2.1 s since the second, so a press that
    // restarted the timer would leave no save yet.
    durante(2.1f);
    ASSERT_EQ(grabador->guardados.size(), 1u) << "the second press scheduled no second save";
    grabador->avisos.preProcessingDone();
    grabador->avisos.fileSaveProgress(1, 0.4f);
    paso();
    record->empezaraCapturar();
    // Closing the pill is refused as well while the encode runs, which is why it is still active
    // at the end.
    record->cerrarAviso();
    // Longer than a whole recording, so a press wrongly accepted would have reached a second save
    // by now.
    durante(5.0f);
    EXPECT_EQ(grabador->grabaciones, 1);
    EXPECT_EQ(grabador->guardados.size(), 1u);
    EXPECT_EQ(grabador->estado.load(), AnimatedGifRecorder::State::PreProcessing);
    EXPECT_EQ(texto(), "40.00%");
    EXPECT_TRUE(aviso->activeSelf());
    EXPECT_TRUE(bloqueo->activeSelf());
}

// The callbacks may run on any thread, but they only leave values behind; the label is written by
// pasoInterfaz, which the main thread calls.
TEST_F(RecordTest, NotificationsFromAnotherThreadReachTheLabelOnlyInTheInterfacePass) {
    record->empezaraCapturar();
    durante(4.1f);
    std::atomic<bool> listo{false};
    std::thread codificador([this, &listo] {
        grabador->avisos.preProcessingDone();
        for (int i = 1; i <= 1000; ++i) grabador->avisos.fileSaveProgress(1, i / 1000.0f);
        grabador->avisos.fileSaved(1, "/galeria/lirabelle/grabacion_0.gif");
        // Set last, so once the loop below sees it, all the notifications have been delivered.
        listo = true;
    });
    // The main thread keeps polling while the other one writes; what it shows is always
    // one of the values the thread sent, never a torn one.
    while (!listo) {
        // Called directly rather than through a frame, so the label is refreshed without the
        // engine's clock moving.
        record->pasoInterfaz();
        const std::string t = texto();
        // The shortest percentage has five characters, as in 0.10% for the first fraction, 1/1000.
        // EXPECT is needed here: an ASSERT would return with the thread still joinable, and
        // destroying it would end the program.
        EXPECT_TRUE(t == "4" || t == kGuardado || (t.size() >= 5 && t.back() == '%')) << t;
    }
    codificador.join();
    // The saved path may have arrived after the loop's last pass, so one more pass is needed
    // before the final message is certain.
    record->pasoInterfaz();
    EXPECT_EQ(texto(), kGuardado) << "shown once the saved path was seen";
    EXPECT_EQ(grabador->grabaciones, 2);

    // With no interface pass the label keeps its words whatever the thread sends.
    record->empezaraCapturar();
    durante(4.1f);
    std::thread otro([this] {
        grabador->avisos.preProcessingDone();
        // The id is 2 because this is the second Save that the double has counted.
        grabador->avisos.fileSaveProgress(2, 0.375f);
    });
    // Joining first makes sure that both notifications have arrived, so the unchanged 4 is not
    // just a matter of timing.
    otro.join();
    EXPECT_EQ(texto(), "4");
    record->pasoInterfaz();
    EXPECT_EQ(texto(), "37.50%");
}

TEST_F(RecordTest, ATapOnThePillPutsTheFinalMessageAway) {
    record->empezaraCapturar();
    durante(4.1f);
    // The end of the preparation was never announced here, yet the final message shows all the
    // same.
    grabador->avisos.fileSaved(1, "/galeria/lirabelle/grabacion_0.gif");
    paso();
    // Nothing is being recorded or encoded any more, so the tap is accepted; it hides the pill and
    // leaves the label's words alone.
    record->cerrarAviso();
    EXPECT_FALSE(aviso->activeSelf());
    EXPECT_EQ(texto(), kGuardado);
}

TEST(RecordSinGrabador, WithoutARecorderTheButtonIsHiddenAndAPressDoesNothing) {
    Log::setQuiet(true);
    Engine engine;
    GameObject* o = GameObject::create("Grabacion");
    GameObject* boton = GameObject::create("btnGrabar");
    Label* etiqueta = GameObject::create("Texto")->addComponent<Label>();
    Record* r = o->addComponent<Record>();
    r->boton = boton;
    r->textoaMostrar = etiqueta;
    // The button is hidden in this first frame, after its reference was set, and not when the
    // component was added.
    engine.step(1.0f / 60.0f);
    EXPECT_FALSE(boton->activeSelf());
    r->empezaraCapturar();
    engine.step(1.0f / 60.0f);
    EXPECT_FALSE(r->contando);
    EXPECT_EQ(etiqueta->text, "");
}

// The stand-in that scripted scenes use, driven by Record frame by frame: the progress rises
// in twentieths to 100.00%, then the saved or the failure message shows.
class RecordConSustituto : public ::testing::TestWithParam<bool> {};

TEST_P(RecordConSustituto, TheProgressRisesThenTheSaveEnds) {
    const bool fallar = GetParam();
    Log::setQuiet(true);
    Engine engine;
    IDIOMA::establecerCarpeta(kIdiomas);
    GameObject* o = GameObject::create("Grabacion");
    auto* sustituto = o->addComponent<GifRecorderProbe>();
    sustituto->fallar = fallar;
    Record* r = o->addComponent<Record>();
    Label* etiqueta = GameObject::create("Texto")->addComponent<Label>();
    r->textoaMostrar = etiqueta;
    engine.step(1.0f / 60.0f);
    r->empezaraCapturar();
    EXPECT_EQ(sustituto->state(), AnimatedGifRecorder::State::Recording);
    std::vector<std::string> vistos;
    // Six seconds leave room for the four of recording, the preparation and the twenty steps of
    // progress.
    for (int i = 0; i < 6 * 60; ++i) {
        engine.step(1.0f / 60.0f);
        // The empty check has to come first, as back() on an empty string is undefined. Counts and
        // messages do not end in a percent sign, so only progress is collected.
        if (!etiqueta->text.empty() && etiqueta->text.back() == '%' && (vistos.empty() || vistos.back() != etiqueta->text))
            vistos.push_back(etiqueta->text);
    }
    ASSERT_FALSE(vistos.empty());
    EXPECT_EQ(vistos.back(), "100.00%");
    EXPECT_EQ(vistos.front(), "0.00%") << "shown from the end of the preparation";
    // From 0 to 20 twentieths there are 21 values, and index 7 is 7/20, or 35.00%.
    EXPECT_EQ(vistos.size(), 21u) << "then a twentieth each frame";
    EXPECT_EQ(vistos[7], "35.00%");
    const IDIOMA en(IdiomaController::INGLES, kIdiomas);
    EXPECT_EQ(etiqueta->text, fallar ? en.TEXTOS_GIF[2] : kGuardado);
    EXPECT_FALSE(r->ocupado());
    EXPECT_EQ(sustituto->state(), fallar ? AnimatedGifRecorder::State::Idle : AnimatedGifRecorder::State::Paused);
}

// Runs the test twice, with false for a save that succeeds and true for one that fails.
INSTANTIATE_TEST_SUITE_P(GuardaOFalla, RecordConSustituto, ::testing::Bool());

}  // namespace
}  // namespace lirabelle
