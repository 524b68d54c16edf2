/*
 * Loads the editor scene through EscenaEditor, presses the two sound switches of its settings
 * panel, and checks the mute flag of the audio sources found in the scene and the picture that
 * each switch shows. The effects switch must reach all of those sources, while the music switch
 * must reach none of them. Each test loads the scene afresh, so a mute left by one cannot reach
 * the other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/2d/AudioSource.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/ui/Picture.hpp"
#include "shell/CambiarImgBtn.hpp"
#include "support/EscenaEditor.hpp"

namespace lirabelle {
namespace {

// The settings panel of the editor scene as the game ships it.
class AjustesEditorTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so the tests never search a scene that
    // failed to load.
    void SetUp() override { ASSERT_TRUE(editor.cargar()); }
    // Walks the components of each descendant of the active scene's root, so an object with two
    // audio sources contributes both.
    std::vector<AudioSource*> fuentes() {
        std::vector<AudioSource*> todas;
        editor.engine().scenes().active().root().forEachDescendant([&](GameObject& o) {
            for (const auto& c : o.components()) {
                if (auto* a = dynamic_cast<AudioSource*>(c.get())) todas.push_back(a);
            }
        });
        return todas;
    }
    testing::EscenaEditor editor;
};

TEST_F(AjustesEditorTest, TheSoundsSwitchMutesEverySoundTheEditorPlaysAndTurnsThemBackOn) {
    auto* sonidos = editor.componente<CambiarImgBtn>("Canvas/panelSettings/Panel/btn_Click");
    ASSERT_NE(sonidos, nullptr);
    const auto todas = fuentes();
    // Guards the loops below, which would pass without checking anything if the list were empty.
    ASSERT_GE(todas.size(), 2u) << "the click and the reward sound";
    sonidos->CambiarImagen();
    for (AudioSource* a : todas) EXPECT_TRUE(a->mute) << a->gameObject().path();
    EXPECT_EQ(sonidos->gameObject().getComponent<Picture>()->sprite->name, "sonidoNo");
    sonidos->CambiarImagen();
    for (AudioSource* a : todas) EXPECT_FALSE(a->mute) << a->gameObject().path();
    EXPECT_EQ(sonidos->gameObject().getComponent<Picture>()->sprite->name, "sonidoSi");
}

TEST_F(AjustesEditorTest, TheMusicSwitchLeavesTheEditorsSoundsAlone) {
    auto* musica = editor.componente<CambiarImgBtn>("Canvas/panelSettings/Panel/btn_Musica");
    ASSERT_NE(musica, nullptr);
    musica->CambiarImagen();
    EXPECT_EQ(musica->gameObject().getComponent<Picture>()->sprite->name, "musicaNo");
    for (AudioSource* a : fuentes()) EXPECT_FALSE(a->mute) << a->gameObject().path();
}

}  // namespace
}  // namespace lirabelle
