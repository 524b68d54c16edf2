// The start-up scenes' components on small scenes over the built resource store: the
// loading screen's percentage and its held-back switch, a loading screen whose scene does
// not load, the music switch, the intro controller's one shared copy and its music across
// scene changes, the editor's way back to the start screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "editor/colaboradores/SalidaAlInicio.hpp"
#include "platform/2d/AudioSource.hpp"
#include "platform/autopilot/RecordingShell.hpp"
#include "platform/autopilot/ScriptedPermissions.hpp"
#include "platform/autopilot/ScriptedServices.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneLoad.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/services/Permissions.hpp"
#include "platform/services/PreferenceStore.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Picture.hpp"
#include "records/ManejadorDatos.hpp"
#include "shell/GameComponents.hpp"
#include "shell/Loading.hpp"
#include "shell/StartScript.hpp"
#include "shell/introScript.hpp"
#include "shell/oGamesManager.hpp"
#include "support/TempDir.hpp"

namespace lirabelle::testing {
namespace {

// One engine step. The waits below are frame counts, so 30 frames are half a second and 60 are one
// second.
constexpr float kFrame = 1.0f / 60.0f;

TEST(TextoPorcentaje, CutsTextsLongerThanFourCharactersToTheirFirstThree) {
    struct Case {
        float p;
        const char* texto;
    };
    // The cut works on the finished text, not on the number, so nothing is rounded and the percent
    // sign goes with the excess digits. Traced for 0.455: "45.5%" has five characters and becomes
    // "45.", while 0.5 gives "50%" and stays. 0.8999 ends as "89.", not as 90. A full bar gives
    // "100%", exactly four characters, so the tests further down can expect it uncut.
    const Case casos[] = {
        {0.0f, "0%"},     {0.05f, "5%"},    {0.45f, "45%"},   {0.455f, "45."},
        {0.123f, "12."},  {0.5f, "50%"},    {0.8999f, "89."}, {0.07f, "7%"},
    };
    for (const Case& c : casos) {
        SCOPED_TRACE(c.p);
        EXPECT_EQ(Loading::textoPorcentaje(c.p), c.texto);
    }
}

// An engine over the built resource store with the game's components, the stand-in
// services and a fresh preference store; scenes of the test's own in a temporary folder.
class InicioFixture : public ::testing::Test {
protected:
    // Registration comes before any scene loads, because the scenes below name their components by
    // type. The services and the empty store are in place by then too, for whatever the components
    // ask of them in their first frames.
    void SetUp() override {
        Log::setQuiet(true);
        Log::clearLines();
        registerGameComponents(ComponentRegistry::global());
        servicios.installInto(engine);
        store = std::make_unique<PreferenceStore>(datos.path());
        ManejadorDatos::configurar(*store, nullptr);
    }
    void TearDown() override { Log::setQuiet(false); }

    // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
    // closed before the scene loader opens it. Writing a name again replaces the earlier file,
    // which lets one test build the loading screen several times with different targets.
    void escribir(const std::string& nombre, const std::string& xml) {
        std::ofstream(escenas.path() / (nombre + ".xml")) << xml;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step(kFrame);
    }
    // A loading screen from the test's folder, its percentage and bar set.
    void cargarPantalla(const std::string& destino) {
        engine.scenes().setSceneFolder(escenas.path().string());
        // destino is spliced into the sceneToLoad field as it stands, so an empty string gives a
        // field without a value, one of the cases tested below. Mensaje starts inactive, so a
        // message found active later was turned on by the screen.
        escribir("Pantalla", R"(<scene>
  <node name="Canvas"><rect size="1080 1920"/><component type="Canvas"/></node>
  <node name="Porcentaje" parent="Canvas"><component type="Label"/></node>
  <node name="Barra" parent="Canvas"><component type="Picture"/></node>
  <node name="Mensaje" parent="Canvas" active="false"><component type="Label"/></node>
  <node name="Loading" parent="Canvas">
    <component type="Loading">
      <field name="sceneToLoad" value=")" + destino + R"("/>
      <field name="percentText" value="Canvas/Porcentaje"/>
      <field name="progressImage" value="Canvas/Barra"/>
      <field name="mensaje" value="Canvas/Mensaje"/>
    </component>
  </node>
</scene>)");
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(engine.scenes().load("Pantalla"));
        frames(1);
    }
    // Looks the label up afresh and dereferences it unchecked, so it may be called only while the
    // loading screen is the active scene. barra() has the same precondition.
    std::string porcentaje() { return GameObject::find("Porcentaje")->getComponent<Label>()->text; }
    float barra() { return GameObject::find("Barra")->getComponent<Picture>()->fillAmount; }

    // Members are destroyed from the last to the first: the store goes before the engine, and both
    // go before the two folders that hold their files.
    TempDir escenas;
    TempDir datos;
    Engine engine{EngineConfig{LIRABELLE_ASSETS_DIR}};
    GameServices servicios{scriptedServices};
    std::unique_ptr<PreferenceStore> store;
};

TEST_F(InicioFixture, TheLoadedSceneWaitsUntilTheLoadStopsAtNineTenthsAndThenReplacesTheScreen) {
    std::string destino = "<scene>\n";
    for (int i = 0; i < 40; ++i) destino += "  <node name=\"N" + std::to_string(i) + "\"/>\n";
    escribir("Destino", destino + "</scene>\n");
    // At four objects a frame the forty nodes need about ten frames, which leaves part-way
    // percentages to observe. The limit has to be set before the screen starts the load.
    engine.scenes().setObjectsPerFrame(4);
    cargarPantalla("Destino");

    std::vector<std::string> vistos;
    int cuadros = 0;
    // The cap of 200 frames turns a load that hangs into a failed assertion below instead of an
    // endless loop.
    while (engine.scenes().active().name() == "Pantalla" && cuadros++ < 200) {
        frames(1);
        // The step itself may have switched scenes, and then the label is gone, so the scene's
        // name is checked again before the label is read.
        if (engine.scenes().active().name() == "Pantalla") vistos.push_back(porcentaje());
    }
    ASSERT_EQ(engine.scenes().active().name(), "Destino");
    ASSERT_GE(vistos.size(), 3u);
    // Part-way the label never claims the end; the last frame of the screen shows it whole.
    for (std::size_t i = 0; i + 1 < vistos.size(); ++i) EXPECT_NE(vistos[i], "100%") << "frame " << i;
    EXPECT_EQ(vistos.back(), "100%");
    EXPECT_NE(GameObject::find("N39"), nullptr);
}

TEST_F(InicioFixture, HeldBackAtNineTenthsTheScreenShowsTheWholeBarAndLetsTheSceneIn) {
    escribir("Destino", "<scene><node name=\"Llegada\"/></scene>");
    cargarPantalla("Destino");
    Loading* pantalla = GameObject::find("Loading")->getComponent<Loading>();
    ASSERT_NE(pantalla->carga(), nullptr);
    // Until the screen allows it, the load may not switch.
    EXPECT_FALSE(pantalla->carga()->allowActivation() && pantalla->carga()->progress() < 0.9f);
    // Goes frame by frame to stop in the very frame that reaches 0.9; a fixed count could run past
    // it into the new scene.
    for (int i = 0; i < 60 && pantalla->carga()->progress() < 0.9f; ++i) frames(1);
    // The frame the load stops at 0.9 still shows the screen, full: the switch waits for it.
    ASSERT_EQ(engine.scenes().active().name(), "Pantalla");
    EXPECT_EQ(porcentaje(), "100%");
    EXPECT_FLOAT_EQ(barra(), 1.0f);
    // The screen fills its label and bar and gives the permission in the same frame, so 100% is on
    // show before the switch, which takes effect in the frames that follow.
    EXPECT_TRUE(pantalla->carga()->allowActivation());
    frames(2);
    EXPECT_EQ(engine.scenes().active().name(), "Destino");
}

TEST_F(InicioFixture, ASceneToLoadThatDoesNotLoadIsALoggedSetUpErrorAndAMessageNotAHang) {
    // The file exists but its node has no name, so it is found and then refused.
    escribir("Roto", "<scene><node/></scene>");
    struct Case {
        const char* escena;
        const char* enElRegistro;
    };
    // Three different failures: no such file, a file that is refused, and an empty field. The
    // first two name the scene in the log, the last names the field to fill in.
    const Case casos[] = {
        {"NoHayTal", "\"NoHayTal\" as the scene to load"},
        {"Roto", "\"Roto\" as the scene to load"},
        {"", "no scene to load (field \"sceneToLoad\")"},
    };
    for (const Case& c : casos) {
        SCOPED_TRACE(c.escena);
        Log::clearLines();
        cargarPantalla(c.escena);
        frames(30);
        EXPECT_EQ(engine.scenes().active().name(), "Pantalla");
        EXPECT_TRUE(Log::contains(c.enElRegistro));
        GameObject* mensaje = GameObject::find("Mensaje");
        ASSERT_NE(mensaje, nullptr);
        EXPECT_TRUE(mensaje->activeSelf());
        // English, the table of a fresh store: data/idiomas/en.xml, TEXTOS_INICIO slot 8.
        EXPECT_EQ(mensaje->getComponent<Label>()->text, "The next screen could not be loaded.");
    }
}

// An intro controller of the test's own, its music on the built store's music clip.
const char* kIntro = R"(<scene>
  <node name="Canvas"><rect size="1080 1920"/><component type="Canvas"/></node>
  <node name="LogoPanel" parent="Canvas"/>
  <node name="introController" dontDestroyOnLoad="true">
    <component type="AudioSource">
      <field name="clip" value="Sounds/musica"/>
      <field name="loop" value="true"/>
    </component>
    <component type="introScript">
      <field name="ad" value="introController"/>
      <field name="esperaInicio" value="0.5"/>
    </component>
  </node>
</scene>)";

// oGamesManager refers to pnlOGames, a node declared further down, so references have to be
// resolved after the nodes are built. spOn and spOff name two sprites of one sheet, and the part
// after the colon is what interruptor() returns. Jugar takes its text from slot 0 of the current
// language.
const char* kInicio = R"(<scene>
  <node name="Canvas"><rect size="1080 1920"/><component type="Canvas"/></node>
  <node name="panelMenu" parent="Canvas" active="false"/>
  <node name="btnMusica" parent="Canvas"><component type="Picture"/></node>
  <node name="StartScript" parent="Canvas">
    <component type="StartScript">
      <field name="panelMenu" value="Canvas/panelMenu"/>
      <field name="imagenMusica" value="Canvas/btnMusica"/>
      <field name="spOn" value="Sprites/ui/skin:toggleSi"/>
      <field name="spOff" value="Sprites/ui/skin:toggleNo"/>
    </component>
    <component type="oGamesManager"><field name="pnlOGames" value="Canvas/pnlOGames"/></component>
  </node>
  <node name="pnlOGames" parent="Canvas" active="false"/>
  <node name="Jugar" parent="Canvas">
    <component type="Label"/>
    <component type="TextoInicio"><field name="ranura" value="0"/></component>
  </node>
</scene>)";

class IntroFixture : public InicioFixture {
protected:
    // The base comes first, as it registers the components these scenes name. The intro leads to a
    // scene called "Start", so that file name is fixed; "Otra" is a neutral place with no
    // controller and no music of its own.
    void SetUp() override {
        InicioFixture::SetUp();
        engine.scenes().setSceneFolder(escenas.path().string());
        escribir("Intro", kIntro);
        escribir("Start", kInicio);
        escribir("Otra", "<scene><node name=\"Vacio\"/></scene>");
    }
    // Reaches the music through the controller's shared instance and not through the scene, so it
    // still works after the intro scene is gone. Null when there is no controller.
    AudioSource* musica() {
        introScript* intro = introScript::Instance();
        return intro ? intro->ad : nullptr;
    }
    StartScript* inicio() { return GameObject::find("StartScript")->getComponent<StartScript>(); }
    std::string interruptor() { return GameObject::find("btnMusica")->getComponent<Picture>()->spriteName(); }
};

TEST_F(IntroFixture, TheMusicPlaysThroughEverySceneChangeOnTheOneController) {
    ASSERT_TRUE(engine.scenes().load("Intro"));
    frames(2);
    // The first pointer is kept for comparison: a controller rebuilt in a later scene could play
    // music just as well, and only its address tells the two apart.
    introScript* intro = introScript::Instance();
    ASSERT_NE(intro, nullptr);
    ASSERT_NE(musica(), nullptr);
    EXPECT_TRUE(musica()->isPlaying());
    for (const char* escena : {"Start", "Otra", "Start"}) {
        SCOPED_TRACE(escena);
        ASSERT_TRUE(engine.scenes().load(escena));
        frames(3);
        EXPECT_EQ(engine.scenes().active().name(), escena);
        EXPECT_EQ(introScript::Instance(), intro);
        ASSERT_NE(musica(), nullptr);
        EXPECT_TRUE(musica()->isPlaying());
    }
}

TEST_F(IntroFixture, ASecondIntroControllerDestroysItsOwnObject) {
    ASSERT_TRUE(engine.scenes().load("Intro"));
    frames(2);
    introScript* primero = introScript::Instance();
    ASSERT_NE(primero, nullptr);
    // The intro scene again (its copy comes with its own object and music).
    ASSERT_TRUE(engine.scenes().load("Intro"));
    frames(3);
    EXPECT_EQ(introScript::Instance(), primero);
    int copias = 0;
    // A kept object sits under the persistent root, a freshly loaded one under the active scene's
    // root. Both are searched, because a surplus copy could remain in either. The node has no
    // parent in kIntro, so looking at the direct children is enough.
    for (GameObject* o : engine.scenes().persistent().root().children())
        if (o->name() == "introController") ++copias;
    EXPECT_EQ(copias, 1);
    std::vector<GameObject*> enLaEscena;
    for (GameObject* o : engine.scenes().active().root().children())
        if (o->name() == "introController") enLaEscena.push_back(o);
    EXPECT_TRUE(enLaEscena.empty());
    EXPECT_TRUE(musica()->isPlaying());
}

TEST_F(IntroFixture, TheStoragePermissionIsAskedWhenMissingAndNotWaitedFor) {
    struct Case {
        bool concedido;
        std::size_t pedidos;
    };
    for (const Case c : {Case{false, 1}, Case{true, 0}}) {
        SCOPED_TRACE(c.concedido);
        Engine otro{EngineConfig{LIRABELLE_ASSETS_DIR}};
        GameServices s{scriptedServices};
        s.installInto(otro);
        // Set before the load, because the controller has checked the permission by the end of its
        // first frame: a missing one leads to one request, a granted one to none.
        StandIns(s).permissions->set(Permissions::kWriteStorage, c.concedido);
        otro.scenes().setSceneFolder(escenas.path().string());
        ASSERT_TRUE(otro.scenes().load("Intro"));
        otro.step(kFrame);
        EXPECT_EQ(StandIns(s).permissions->requests().size(), c.pedidos);
        // The intro goes on without the answer.
        introScript::Instance()->endAnimation();
        for (int i = 0; i < 60; ++i) otro.step(kFrame);
        EXPECT_EQ(otro.scenes().active().name(), "Start");
    }
}

TEST_F(IntroFixture, TheEndOfTheLogoHidesItAndTheStartScreenFollowsAfterTheWait) {
    ASSERT_TRUE(engine.scenes().load("Intro"));
    frames(1);
    introScript* intro = introScript::Instance();
    EXPECT_TRUE(intro->fjoin);
    intro->endAnimation();
    EXPECT_FALSE(intro->fjoin);
    EXPECT_FALSE(GameObject::find("Canvas")->findInDescendants("LogoPanel")->activeSelf());
    frames(15);  // a quarter of the half-second wait
    EXPECT_EQ(engine.scenes().active().name(), "Intro");
    // These make 45 frames in total, 0.75 s, which is past the 0.5 s of esperaInicio.
    frames(30);
    EXPECT_EQ(engine.scenes().active().name(), "Start");
}

TEST_F(IntroFixture, ATapThatLeavesTheIntroInTheFrameTheLogoEndsLeavesNoSecondTripPending) {
    ASSERT_TRUE(engine.scenes().load("Intro"));
    frames(1);
    introScript* intro = introScript::Instance();
    // closeApp goes to the start scene at once, while endAnimation sets off the same trip after a
    // 0.5 s wait. With both in one frame that wait has to be dropped, or it would pull the player
    // back later.
    intro->closeApp();      // the tap on the intro
    intro->endAnimation();  // the logo's last state, in the same frame
    frames(1);
    ASSERT_EQ(engine.scenes().active().name(), "Start");
    ASSERT_TRUE(engine.scenes().load("Otra"));  // the player has gone on
    // Sixty frames are twice the wait, so a trip left pending would have replaced "Otra" by now.
    frames(60);
    EXPECT_EQ(engine.scenes().active().name(), "Otra");
}

TEST_F(IntroFixture, TheStartScreenSpeaksTheLanguageStoredWhenItOpens) {
    // The play button's word, TEXTOS_INICIO slot 0 of data/idiomas/ja.xml and es.xml.
    struct Case {
        int idioma;
        const char* jugar;
    };
    // Language 0 comes last, after two others, so PLAY shows that the stored value was read again
    // and not that the default was left untouched.
    for (const Case c : {Case{6, "プレイ"}, Case{1, "JUGAR"}, Case{0, "PLAY"}}) {
        SCOPED_TRACE(c.idioma);
        ManejadorDatos::Instance().establecerIDIOMA(c.idioma);  // as the editor's selector stores it
        ASSERT_TRUE(engine.scenes().load("Start"));
        frames(1);
        EXPECT_EQ(GameObject::find("Jugar")->getComponent<Label>()->text, c.jugar);
    }
}

TEST_F(IntroFixture, TheMusicSwitchPressedTwiceRestoresTheMusicAndItsOnPicture) {
    ASSERT_TRUE(engine.scenes().load("Intro"));
    frames(1);
    ASSERT_TRUE(engine.scenes().load("Start"));
    frames(2);
    StartScript* s = inicio();
    EXPECT_TRUE(s->isPlaying);
    EXPECT_EQ(interruptor(), "toggleSi");
    // The press changes three things that have to agree: muted goes with isPlaying false and
    // toggleNo, unmuted with isPlaying true and toggleSi.
    s->musicControl();
    EXPECT_TRUE(musica()->mute);
    EXPECT_FALSE(s->isPlaying);
    EXPECT_EQ(interruptor(), "toggleNo");
    s->musicControl();
    EXPECT_FALSE(musica()->mute);
    EXPECT_TRUE(s->isPlaying);
    EXPECT_EQ(interruptor(), "toggleSi");
    EXPECT_TRUE(musica()->isPlaying());
}

TEST_F(IntroFixture, MusicMutedElsewhereIsShownOffOnTheStartScreenAndOnePressBringsItBack) {
    ASSERT_TRUE(engine.scenes().load("Intro"));
    frames(1);
    musica()->setMute(true);  // the editor's own switch
    ASSERT_TRUE(engine.scenes().load("Start"));
    frames(2);
    StartScript* s = inicio();
    // The start screen takes its state from the source when it opens. If it assumed the music was
    // on, the press below would mute what is already muted and a second one would be needed.
    EXPECT_FALSE(s->isPlaying);
    EXPECT_EQ(interruptor(), "toggleNo");
    s->musicControl();
    EXPECT_FALSE(musica()->mute);
    EXPECT_EQ(interruptor(), "toggleSi");
}

TEST_F(IntroFixture, TheMenuTogglesAndTheOtherGamesPanelOpensClosesAndOpensOnlyItsWebPage) {
    ASSERT_TRUE(engine.scenes().load("Start"));
    frames(1);
    StartScript* s = inicio();
    GameObject* menu = GameObject::find("Canvas")->findInDescendants("panelMenu");
    s->showMenu();
    EXPECT_TRUE(menu->activeSelf());
    s->showMenu();
    EXPECT_FALSE(menu->activeSelf());

    oGamesManager* otros = GameObject::find("StartScript")->getComponent<oGamesManager>();
    otros->abrirPnlOGames();
    EXPECT_TRUE(otros->pnlOGames->activeSelf());
    otros->CerrarPnlOGames();
    EXPECT_FALSE(otros->pnlOGames->activeSelf());
    otros->abrirJuego();
    RecordingShell* shell = StandIns(servicios).shell;
    ASSERT_NE(shell, nullptr);
    // One address in total, so opening and closing the panel opened nothing by themselves.
    ASSERT_EQ(shell->opened().size(), 1u);
    EXPECT_TRUE(SystemShell::isWebAddress(shell->opened()[0]));
    EXPECT_NE(shell->opened()[0].find("harborlight"), std::string::npos);
    s->exitApp();
    EXPECT_TRUE(shell->quitRequested());
}

TEST_F(IntroFixture, TheEditorsWayBackFindsTheIntroControllerKeptAcrossScenes) {
    ASSERT_TRUE(engine.scenes().load("Intro"));
    frames(1);
    ASSERT_TRUE(engine.scenes().load("Otra"));
    frames(1);
    // By now "Otra" has replaced the intro scene, so the search starts at the persistent root,
    // where the kept controller lives.
    SalidaAlInicio* salida = engine.scenes().persistent().root().getComponentInChildren<SalidaAlInicio>(true);
    ASSERT_NE(salida, nullptr);
    // This way back has no wait: one frame later the start scene is active.
    salida->closeApp();
    frames(1);
    EXPECT_EQ(engine.scenes().active().name(), "Start");
}

}  // namespace
}  // namespace lirabelle::testing
