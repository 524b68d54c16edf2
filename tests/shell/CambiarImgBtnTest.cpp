/*
 * Presses CambiarImgBtn switches on a small hand-made scene and checks two effects together: the
 * picture shown and the mute flag of the audio sources. The switch's object name decides which
 * sounds it controls, and the name of the picture on show decides whether a press turns them off
 * or on. The scene holds two effect sources under "ControlJuego" and one music source on
 * "introController", so each test can also see that the other group is left alone.
 */
#include "shell/CambiarImgBtn.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/2d/AudioSource.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/ui/Picture.hpp"
#include "shell/ComponentesDetalles.hpp"

namespace lirabelle {
namespace {

// Only the name is filled in. That is enough because the switch tells its pictures apart by name,
// so two sprites made separately with the same name count as the same picture.
SpritePtr sprite(const char* nombre) {
    auto s = std::make_shared<Sprite>();
    s->name = nombre;
    return s;
}

// The editor's sound effects (the click on "ControlJuego" and the reward sound under it)
// and the intro controller's music, each an audio source of its own.
class CambiarImgBtnTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setQuiet(true);
        Log::clearLines();
        control = GameObject::create("ControlJuego");
        click = control->addComponent<AudioSource>();
        sorpresa = GameObject::create("SonidoSorpresa", control)->addComponent<AudioSource>();
        intro = GameObject::create("introController");
        musica = intro->addComponent<AudioSource>();
        panel = GameObject::create("panelSettings");
    }
    // The quiet setting belongs to Log itself and not to the fixture, so it has to be put back for
    // the tests that follow.
    void TearDown() override { Log::setQuiet(false); }

    // Builds a switch that starts on: its picture and spOn are separate sprites with the same
    // name. The object hangs from the panel, so hiding the panel hides the switch too.
    CambiarImgBtn* interruptor(const char* nombre, const char* on, const char* off) {
        GameObject* o = GameObject::create(nombre, panel);
        o->addComponent<Picture>()->sprite = sprite(on);
        auto* c = o->addComponent<CambiarImgBtn>();
        c->spOn = sprite(on);
        c->spOff = sprite(off);
        return c;
    }
    // The name of the picture on show, or an empty string when there is no Picture or it has no
    // sprite, so a missing picture fails a comparison instead of crashing.
    static std::string muestra(CambiarImgBtn* c) {
        const Picture* p = c->gameObject().getComponent<Picture>();
        return p && p->sprite ? p->sprite->name : "";
    }

    Engine engine;
    GameObject* control = nullptr;
    GameObject* intro = nullptr;
    GameObject* panel = nullptr;
    AudioSource* click = nullptr;
    AudioSource* sorpresa = nullptr;
    AudioSource* musica = nullptr;
};

struct Caso {
    const char* nombre;
    bool efectos;  // the switch names the sound effects (else the music)
};

class CadaInterruptor : public CambiarImgBtnTest, public ::testing::WithParamInterface<Caso> {};

// One group is muted and the other is not after the first press. With "btn_Click", click and
// sorpresa become muted and musica stays on; with "btn_Musica" it is the reverse. The second press
// must leave all three sounding.
TEST_P(CadaInterruptor, OncePressedMutesWhatItNamesAndTwiceRestoresItAndTheOnPicture) {
    const Caso& c = GetParam();
    CambiarImgBtn* b = interruptor(c.nombre, "encendido", "apagado");

    b->CambiarImagen();
    EXPECT_EQ(muestra(b), "apagado");
    EXPECT_EQ(click->mute, c.efectos);
    EXPECT_EQ(sorpresa->mute, c.efectos);
    EXPECT_EQ(musica->mute, !c.efectos);

    b->CambiarImagen();
    EXPECT_EQ(muestra(b), "encendido");
    EXPECT_FALSE(click->mute);
    EXPECT_FALSE(sorpresa->mute);
    EXPECT_FALSE(musica->mute);
}

// Only the exact name "btn_Click" controls the effects. "btn_Click2" and "Musica" show that a
// longer or unknown name falls to the music.
INSTANTIATE_TEST_SUITE_P(CambiarImgBtn, CadaInterruptor,
                         ::testing::Values(Caso{"btn_Click", true}, Caso{"btn_Musica", false}, Caso{"btn_Click2", false},
                                           Caso{"Musica", false}),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

TEST_F(CambiarImgBtnTest, APictureOtherThanOnTurnsOnAndUnmutes) {
    // Only a picture named like spOn counts as on: anything else is taken as off.
    CambiarImgBtn* b = interruptor("btn_Click", "otra", "apagado");
    // The picture on show is still "otra", so after this it matches neither spOn nor spOff.
    b->spOn = sprite("encendido");
    // Muted beforehand, so that the unmuting can be seen; otherwise the last check would hold even
    // if the press did nothing to the sound.
    click->setMute(true);
    b->CambiarImagen();
    EXPECT_EQ(muestra(b), "encendido");
    EXPECT_FALSE(click->mute);
}

TEST_F(CambiarImgBtnTest, WithoutTheIntroControllerTheMusicSwitchLogsOnceAndStillFlips) {
    engine.destroy(*intro);
    // Carries out the pending destruction now, so that the switch's search cannot still find the
    // controller. The fixture's intro and musica pointers must not be used after this.
    engine.flushDestroyed();
    CambiarImgBtn* b = interruptor("btn_Musica", "encendido", "apagado");
    b->CambiarImagen();
    EXPECT_EQ(muestra(b), "apagado");
    b->CambiarImagen();
    EXPECT_EQ(muestra(b), "encendido");
    const auto lineas = Log::lines();
    // Two presses, yet one line: the missing controller is reported the first time only, while the
    // picture goes on changing with each press.
    EXPECT_EQ(std::count_if(lineas.begin(), lineas.end(),
                            [](const std::string& l) { return l.find("introController") != std::string::npos; }),
              1);
    EXPECT_FALSE(click->mute);
}

// Hiding and showing the panel makes each switch read the real mute state again. The music was
// muted by other means while its switch was hidden, so its picture has to change without a press,
// and the next press has to start from that corrected picture.
TEST_F(CambiarImgBtnTest, ShownAgainTheSwitchShowsWhetherItsSoundIsMuted) {
    CambiarImgBtn* musicaBtn = interruptor("btn_Musica", "musicaSi", "musicaNo");
    CambiarImgBtn* efectos = interruptor("btn_Click", "sonidoSi", "sonidoNo");
    panel->setActive(false);
    // Another screen's switch muted the music meanwhile.
    musica->setMute(true);
    panel->setActive(true);
    EXPECT_EQ(muestra(musicaBtn), "musicaNo");
    EXPECT_EQ(muestra(efectos), "sonidoSi");
    // And pressing it then turns the music back on.
    musicaBtn->CambiarImagen();
    EXPECT_FALSE(musica->mute);
    EXPECT_EQ(muestra(musicaBtn), "musicaSi");
}

}  // namespace
}  // namespace lirabelle
