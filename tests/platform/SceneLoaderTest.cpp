/*
 * Loads scenes from XML into an Engine and checks the objects, fields and press connections that
 * come out, along with the messages logged when a file is broken. Component types have to be
 * registered before a load, since the XML names them by string. A load outside a frame takes
 * effect at once, one asked for during a frame waits for endFrame(), and a background load
 * advances with each step until it may activate. A failed load leaves the current scene standing,
 * which the failure tests check by looking for an object of the scene loaded before.
 */
#include <gtest/gtest.h>

#include "TestComponents.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/media/ResourceStore.hpp"

namespace lirabelle {
namespace {

using testing::Boton;
using testing::Controlador;

// Shared by the two component types below, which the loader creates from their names in the XML. A
// test has to clear it before loading, as it outlives the engine of a single test.
std::vector<std::string> g_order;
class Tabla : public Component {
public:
    void awake() override { g_order.push_back("Tabla.awake"); }
    void start() override { g_order.push_back("Tabla.start"); }
};
class Control : public Component {
public:
    void awake() override { g_order.push_back("Control.awake"); }
    void start() override { g_order.push_back("Control.start"); }
};

class Intro : public Component {
public:
    // The first instance to wake claims the place of its type; a later one finds it taken and
    // destroys itself.
    void awake() override { Engine::current().instances().claimOrDestroySelf(this); }
};

struct SceneLoaderTest : ::testing::Test {
    // The engine gets the resource folder here, while the scene folder is set separately in the
    // body. Registration runs again for each test on the global registry, so defining a name a
    // second time has to be harmless.
    SceneLoaderTest() : engine(EngineConfig{LIRABELLE_TEST_DATA_DIR "/store"}) {
        testing::registerTestComponents();
        ComponentRegistry::global().define<Intro>("Intro");
        Log::setQuiet(true);
        Log::clearLines();
        engine.scenes().setSceneFolder(LIRABELLE_TEST_DATA_DIR "/scenes");
    }
    Engine engine;
};

TEST_F(SceneLoaderTest, ObjectsTransformsAndEveryKindOfFieldAreSet) {
    // On failure the last log line is printed, as it carries the loader's reason. The log may be
    // empty, hence the test before back().
    ASSERT_TRUE(engine.scenes().load("Editor")) << (Log::lines().empty() ? "" : Log::lines().back());
    Scene& s = engine.scenes().active();
    EXPECT_EQ(s.name(), "Editor");
    GameObject* control = s.findPath("Canvas/ControlJuego");
    ASSERT_NE(control, nullptr);
    auto* c = control->getComponent<Controlador>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->max, 7);
    EXPECT_FLOAT_EQ(c->velocidad, 0.5f);
    EXPECT_TRUE(c->activo);
    EXPECT_EQ(c->texto, "hola mundo");
    EXPECT_EQ(c->inicio, (Vector3{1, 2, 3}));
    EXPECT_NEAR(c->tinte.r, 1.0f, 1e-6f);
    // The file's colour channels are bytes, so an alpha of 128 arrives as 128 / 255, about 0.502.
    EXPECT_NEAR(c->tinte.a, 128 / 255.0f, 1e-6f);
    EXPECT_EQ(c->panel, s.findPath("Canvas/Panel"));
    EXPECT_EQ(c->plantilla, s.findPath("Plantillas/Gorro"));  // inactive templates are fine
    ASSERT_NE(c->otro, nullptr);
    // A reference to a component is written as the path of its object; going back through
    // gameObject() shows which object it came from.
    EXPECT_EQ(&c->otro->gameObject(), s.findPath("Canvas/Panel/Segundo"));
    EXPECT_FALSE(c->otro->enabled());
    // Array items keep the order of the file, for references as for the plain numbers below.
    EXPECT_EQ(c->gorros, (std::vector<GameObject*>{s.findPath("Plantillas/Gorro"), s.findPath("Canvas/Panel")}));
    EXPECT_EQ(c->numeros, (std::vector<int>{3, 1, 2}));
    ASSERT_NE(c->icono, nullptr);
    EXPECT_EQ(c->icono->name, "categoria_0");

    GameObject* panel = s.findPath("Canvas/Panel");
    EXPECT_EQ(panel->tag(), "panel");
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(panel->rectSize(), (Vector2{1080, 300}));
    // The expected height is a sum: 960 down from the parent's origin, then 40 up, giving -920.
    EXPECT_NEAR(panel->localPosition().y, -960 + 40, 1e-3f);
    EXPECT_NEAR(panel->localRotation().eulerAngles().z, 90, 1e-3f);
    EXPECT_EQ(panel->localScale(), (Vector3{2, 2, 1}));
    GameObject* segundo = s.findPath("Canvas/Panel/Segundo");
    EXPECT_EQ(segundo->localPosition(), (Vector3{10, 20, -1}));
    EXPECT_EQ(segundo->localRotation(), Quaternion::mirrorY());
}

TEST_F(SceneLoaderTest, ConnectionsBindPressesWithTheirArguments) {
    ASSERT_TRUE(engine.scenes().load("Editor"));
    Scene& s = engine.scenes().active();
    auto* c = s.findPath("Canvas/ControlJuego")->getComponent<Controlador>();
    auto* btn = s.findPath("Canvas/BtnSave")->getComponent<Boton>();
    btn->press();
    // One press runs the bound calls in the order of the connections, each with its own argument
    // or none.
    EXPECT_EQ(c->calls, (std::vector<std::string>{"cambioMenu(save)", "moverItem(1)", "cerrar()"}));
    CallArgument save = std::string("save");
    // Given an argument, calls() wants the method and the argument to match, so "load" below is
    // refused although cambioMenu is bound.
    EXPECT_TRUE(btn->onClick.calls("Controlador", "cambioMenu", &save));
    CallArgument other = std::string("load");
    EXPECT_FALSE(btn->onClick.calls("Controlador", "cambioMenu", &other));
    // Without an argument pointer the method alone decides: moverItem matches although it is bound
    // with 1.
    EXPECT_TRUE(btn->onClick.calls("Controlador", "moverItem"));
}

TEST_F(SceneLoaderTest, LoadingReplacesTheSceneAndKeepsMarkedObjects) {
    ASSERT_TRUE(engine.scenes().load("Editor"));
    GameObject* musica = GameObject::find("Musica");
    ASSERT_NE(musica, nullptr);
    // A marked object lives in the persistent scene and not in the active one, which is why the
    // next load leaves it alone. GameObject::find() still reaches it.
    EXPECT_EQ(musica->scene(), &engine.scenes().persistent());
    ASSERT_TRUE(engine.scenes().load("Start"));
    EXPECT_EQ(GameObject::find("Canvas"), nullptr);
    EXPECT_NE(GameObject::find("StartMenu"), nullptr);
    // The pointer is compared, not just the name: the object has to be the same one, not a copy
    // made by the load.
    EXPECT_EQ(GameObject::find("Musica"), musica);
}

TEST_F(SceneLoaderTest, ASharedInstanceKeptAcrossScenesDestroysTheCopyOfALaterLoad) {
    ASSERT_TRUE(engine.scenes().load("Intro"));
    Intro* first = engine.instances().get<Intro>();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(engine.scenes().load("Start"));
    engine.step(1 / 60.0f);
    // Back to the first scene, as a frame's button would do it.
    engine.beginFrame(1 / 60.0f);
    // Inside a frame this call only asks for the load. The new scene is made in endFrame(), and
    // its second controller is gone again by the time endFrame() returns.
    ASSERT_TRUE(engine.scenes().load("Intro"));
    engine.endFrame();
    EXPECT_EQ(engine.instances().get<Intro>(), first);
    // Both scenes are searched, since a surviving copy could sit in either. The comparison adds 1
    // for each match.
    int copies = 0;
    engine.scenes().persistent().root().forEachDescendant([&](GameObject& o) { copies += o.name() == "introController"; });
    engine.scenes().active().root().forEachDescendant([&](GameObject& o) { copies += o.name() == "introController"; });
    EXPECT_EQ(copies, 1);
    // The self-destruction takes only the duplicate object; the rest of the newly loaded scene
    // stays.
    EXPECT_NE(GameObject::find("LogoPanel"), nullptr);
}

TEST_F(SceneLoaderTest, DeclaredOrderHoldsForAwakeAndStartOfALoadedScene) {
    // The lower start order goes first. Control declares none and yet comes after -5, against the
    // order of the nodes in the text.
    ComponentRegistry::global().define<Tabla>("Tabla").startOrder(-5);
    ComponentRegistry::global().define<Control>("Control");
    g_order.clear();
    // The controller comes first in the file; the table still goes first.
    ASSERT_TRUE(engine.scenes().loadFromText("E", R"(<scene>
        <node name="ControlJuego"><component type="Control"/></node>
        <node name="ControlCapas"><component type="Tabla"/></node></scene>)", "e.xml"));
    engine.step(1 / 60.0f);
    // All awakes come before the first start, and the declared order holds within each of the two
    // rounds.
    EXPECT_EQ(g_order, (std::vector<std::string>{"Tabla.awake", "Control.awake", "Tabla.start", "Control.start"}));
}

TEST_F(SceneLoaderTest, ALoadAskedDuringAFrameHappensAtItsEnd) {
    ASSERT_TRUE(engine.scenes().load("Editor"));
    engine.beginFrame(1 / 60.0f);
    // True here means the request was accepted; the scene has not changed yet, as the next line
    // shows.
    ASSERT_TRUE(engine.scenes().load("Start"));
    EXPECT_NE(GameObject::find("Canvas"), nullptr);  // the running frame still sees its scene
    engine.endFrame();
    EXPECT_EQ(GameObject::find("Canvas"), nullptr);
    EXPECT_NE(GameObject::find("StartMenu"), nullptr);
}

TEST_F(SceneLoaderTest, BackgroundLoadHoldsAtNineTenthsUntilAllowed) {
    ASSERT_TRUE(engine.scenes().load("Start"));
    // A small budget of objects per frame stretches the load over several steps, so that its
    // progress can be watched.
    engine.scenes().setObjectsPerFrame(2);
    auto load = engine.scenes().loadAsync("Editor");
    load->setAllowActivation(false);
    std::vector<float> seen;
    // The bound of 40 steps makes a load that is stuck fail the checks below and not hang the
    // test.
    for (int i = 0; i < 40 && load->progress() < 0.9f; ++i) {
        engine.step(1 / 60.0f);
        seen.push_back(load->progress());
    }
    ASSERT_GE(seen.size(), 3u);  // spread over several frames
    // Progress may stand still between two frames but must not go back.
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    // Further steps must not move a load that is complete but not yet allowed to activate.
    engine.step(1 / 60.0f);
    engine.step(1 / 60.0f);
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_NE(GameObject::find("StartMenu"), nullptr);  // still the old scene
    load->setAllowActivation(true);
    // Once allowed, a single step swaps the scenes and finishes the load.
    engine.step(1 / 60.0f);
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(GameObject::find("StartMenu"), nullptr);
    EXPECT_NE(GameObject::find("Canvas"), nullptr);
}

TEST_F(SceneLoaderTest, MissingSceneFailsAndKeepsTheCurrentOne) {
    ASSERT_TRUE(engine.scenes().load("Start"));
    EXPECT_FALSE(engine.scenes().load("NoExiste"));
    EXPECT_TRUE(Log::contains("NoExiste.xml: no such scene file"));
    EXPECT_NE(GameObject::find("StartMenu"), nullptr);
    auto load = engine.scenes().loadAsync("NoExiste");
    // A background load reports a missing file through its handle, read here after one step, where
    // load() returns false directly.
    engine.step(0.1f);
    EXPECT_TRUE(load->failed());
}

struct BrokenCase {
    const char* label;
    const char* body;       // inside <scene>...</scene>
    const char* wantError;  // a part of the logged error
};

// Each case breaks one thing in a small scene. In the messages nodes and connections are counted
// from 1 but array items from 0: with the items "A" and "X" the first resolves, and the error
// names item 1. Objects are named by their full path, as in P/A for a child.
TEST_F(SceneLoaderTest, BrokenFilesFailWithTheFileObjectAndFieldNamed) {
    const BrokenCase cases[] = {
        {"unknown component", R"(<node name="A"><component type="Nada"/></node>)", "roto.xml: object A: unknown component \"Nada\""},
        {"unknown field", R"(<node name="A"><component type="Controlador"><field name="maximo" value="1"/></component></node>)",
         "roto.xml: object A: Controlador.maximo: unknown field"},
        {"bad integer", R"(<node name="P"/><node name="A" parent="P"><component type="Controlador"><field name="max" value="diez"/></component></node>)",
         "object P/A: Controlador.max: \"diez\" is not an integer"},
        {"missing reference", R"(<node name="A"><component type="Controlador"><field name="panel" value="Canvas/Nada"/></component></node>)",
         "object A: Controlador.panel: no object at path \"Canvas/Nada\""},
        {"reference without the component", R"(<node name="B"/><node name="A"><component type="Controlador"><field name="otro" value="B"/></component></node>)",
         "Controlador.otro: object \"B\" has no component"},
        {"array item", R"(<node name="A"><component type="Controlador"><field name="gorros"><item value="A"/><item value="X"/></field></component></node>)",
         "Controlador.gorros: item 1: no object at path \"X\""},
        {"unknown parent", R"(<node name="A" parent="Nadie"/>)", "object A: parent \"Nadie\" is not an earlier object"},
        {"unnamed node", R"(<node/>)", "node 1 has no name"},
        {"bad colour", R"(<node name="A"><component type="Controlador"><field name="tinte" value="rojo"/></component></node>)",
         "Controlador.tinte: \"rojo\" is not a colour"},
        {"bad transform", R"(<node name="A"><transform position="1 x"/></node>)", "object A: transform:"},
        {"unknown operation", R"(<node name="A"><component type="Boton"/><component type="Controlador"/></node>
            <connections><connect from="A" to="A" method="Controlador.volar"/></connections>)",
         "connection 1: Controlador has no operation \"volar\""},
        {"wrong argument kind", R"(<node name="A"><component type="Boton"/><component type="Controlador"/></node>
            <connections><connect from="A" to="A" method="Controlador.moverItem" text="uno"/></connections>)",
         "connection 1: Controlador.moverItem takes int, not text"},
        {"target without the component", R"(<node name="A"><component type="Boton"/></node>
            <connections><connect from="A" to="A" method="Controlador.cerrar"/></connections>)",
         "connection 1: object A has no component Controlador"},
        {"source without a press action", R"(<node name="A"><component type="Controlador"/></node>
            <connections><connect from="A" to="A" method="Controlador.cerrar"/></connections>)",
         "object A has no press action \"onClick\""},
        {"missing connection source", R"(<node name="A"/><connections><connect from="B" to="A" method="Controlador.cerrar"/></connections>)",
         "connection 1: no object at from=\"B\""},
        {"two arguments", R"(<node name="A"><component type="Boton"/><component type="Controlador"/></node>
            <connections><connect from="A" to="A" method="Controlador.moverItem" int="1" text="x"/></connections>)",
         "at most one argument"},
        {"press action as a field", R"(<node name="A"><component type="Boton"><field name="onClick" value="x"/></component></node>)",
         "Boton.onClick: press actions are bound in the connections list"},
        {"keep a child", R"(<node name="A"/><node name="B" parent="A" dontDestroyOnLoad="true"/>)", "only top-level objects"},
    };
    for (const auto& tc : cases) {
        // A good scene is loaded before each case, so that there is something to keep. The log is
        // emptied after that load, leaving only lines from the broken text.
        ASSERT_TRUE(engine.scenes().load("Start"));
        Log::clearLines();
        std::string xml = std::string("<scene>") + tc.body + "</scene>";
        // The last argument is only the file name to put in messages; the scene comes from the
        // string.
        EXPECT_FALSE(engine.scenes().loadFromText("Roto", xml, "roto.xml")) << tc.label;
        EXPECT_TRUE(Log::contains(tc.wantError)) << tc.label << "\n  log: " << (Log::lines().empty() ? "" : Log::lines().back());
        EXPECT_NE(GameObject::find("StartMenu"), nullptr) << tc.label;
    }
}

TEST_F(SceneLoaderTest, MalformedXmlNamesTheLine) {
    // The open node is noticed at the closing scene tag, which stands on the third line. The next
    // text is well-formed XML and fails only on the name of its root.
    EXPECT_FALSE(engine.scenes().loadFromText("Roto", "<scene>\n<node name=\"A\">\n</scene>", "roto.xml"));
    EXPECT_TRUE(Log::contains("roto.xml: line 3"));
    EXPECT_FALSE(engine.scenes().loadFromText("Roto", "<escena/>", "roto.xml"));
    EXPECT_TRUE(Log::contains("the root element is not <scene>"));
}

TEST_F(SceneLoaderTest, MissingSpriteGetsThePlaceholderAndAWarning) {
    // A missing sprite does not fail the load, unlike a missing object: the field gets the
    // placeholder and the scene still runs.
    ASSERT_TRUE(engine.scenes().loadFromText("S", R"(<scene><node name="A"><component type="Controlador">
        <field name="icono" value="Sprites/nada"/></component></node></scene>)", "s.xml"));
    auto* c = GameObject::find("A")->getComponent<Controlador>();
    EXPECT_TRUE(ResourceStore::isPlaceholder(c->icono));
    EXPECT_TRUE(Log::contains("WARNING: missing resource: Sprites/nada"));
}

TEST_F(SceneLoaderTest, IncludedPartsAddTheirObjectsAndConnectionsInPlace) {
    ASSERT_TRUE(engine.scenes().load("ConPartes")) << (Log::lines().empty() ? "" : Log::lines().back());
    Scene& s = engine.scenes().active();
    GameObject* panel = s.findPath("Canvas/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getComponent<Controlador>()->max, 3);
    // The field points at an object that a later part brings in, so references cannot be settled
    // until all parts are read.
    EXPECT_EQ(panel->getComponent<Controlador>()->panel, s.findPath("Canvas/Otro"));  // set by a later part
    EXPECT_EQ(panel->getComponent<Controlador>()->texto, "desde la parte");
    ASSERT_NE(s.findPath("Canvas/Panel/Fin"), nullptr);  // the scene's later nodes see the part's objects
    // Index 1 means one child stands before this one: the part's objects take their place at the
    // include, ahead of the scene's later nodes.
    EXPECT_EQ(s.findPath("Canvas/Panel/Fin")->siblingIndex(), 1);
    s.findPath("Canvas/Panel/Boton")->getComponent<Boton>()->press();
    // The connections of a part bind just like those of the scene itself.
    EXPECT_EQ(panel->getComponent<Controlador>()->calls, (std::vector<std::string>{"moverItem(2)", "cerrar()"}));
}

// Errors inside a part carry the part's path, while a bad include or a bad set names what the
// including scene asked for.
TEST_F(SceneLoaderTest, BrokenPartsFailNamingThePartFile) {
    const std::pair<const char*, const char*> cases[] = {
        {"ParteRota", "partes/rota.xml: object Canvas/Mal: Controlador.max: \"diez\" is not an integer"},
        {"ParteFuera", "include file=\"../Start.xml\" is not a plain path inside the scene folder"},
        {"ParteFalta", "partes/nada.xml: no such scene file"},
        {"AjusteSinObjeto", "AjusteSinObjeto.xml: set Canvas/Nada: no object at this path"},
        {"AjusteSinComponente", "AjusteSinComponente.xml: set Canvas: the object has no component \"Controlador\""},
        {"AjusteCampo", "AjusteCampo.xml: set Canvas/A: Controlador.maximo: unknown field"},
    };
    for (const auto& [scene, want] : cases) {
        ASSERT_TRUE(engine.scenes().load("Start"));
        Log::clearLines();
        // The whole load fails when one part does; nothing of the including scene may replace
        // Start.
        EXPECT_FALSE(engine.scenes().load(scene)) << scene;
        EXPECT_TRUE(Log::contains(want)) << scene << "\n  log: " << (Log::lines().empty() ? "" : Log::lines().back());
        EXPECT_NE(GameObject::find("StartMenu"), nullptr) << scene;
    }
}

TEST_F(SceneLoaderTest, ARectWithoutPositionSitsOnItsAnchorsWhateverItsPivot) {
    ASSERT_TRUE(engine.scenes().loadFromText("R", R"(<scene>
        <node name="Canvas"><rect size="1080 1920"/></node>
        <node name="Barra" parent="Canvas"><rect anchorMin="0 1" anchorMax="1 1" pivot="0.5 1" size="0 120"/></node>
        <node name="Boton" parent="Canvas/Barra"><rect anchor="0 0.5" pivot="0 0.5" size="100 100"/></node>
    </scene>)", "r.xml"));
    // An offset of zero puts the pivot on the anchor. The bar's pivot lies on its top edge and its
    // anchors on the canvas's top, so it hangs from there; a default taken from the centre would
    // give an offset of its own.
    EXPECT_EQ(GameObject::find("Barra")->rect()->anchoredPosition, (Vector2{0, 0}));
    EXPECT_EQ(GameObject::find("Boton")->rect()->anchoredPosition, (Vector2{0, 0}));
}

}  // namespace
}  // namespace lirabelle
