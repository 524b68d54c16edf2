#include "platform/autopilot/Autopilot.hpp"

#include "platform/UiFixture.hpp"
#include "platform/autopilot/ControlProbe.hpp"
#include "platform/ui/Label.hpp"

#include <cmath>
#include <limits>

namespace lirabelle {
namespace {

struct Paneles : Component {
    std::vector<GameObject*> paneles;
    GameObject* infoGuardado = nullptr;
};

class AutopilotTest : public testing::UiFixture {
protected:
    AutopilotTest() {
        static const bool registered = [] {
            ComponentRegistry::global().define<Paneles>("Paneles").field("paneles", &Paneles::paneles).field("infoGuardado", &Paneles::infoGuardado);
            return true;
        }();
        (void)registered;
    }
    Autopilot::Resolution fits(const std::string& text) {
        auto ref = AutopilotScript::parseName(text);
        EXPECT_TRUE(ref) << text;
        return ref ? Autopilot::resolve(*ref) : Autopilot::Resolution{};
    }
    GameObject* at(const std::string& text) { return fits(text).object; }
};

TEST_F(AutopilotTest, NamesResolveByPathFieldAndArrayEntry) {
    GameObject* a = box("panelConfirmacion", 100, 100, 10, 10);
    GameObject* deep = box("holder", 100, 100, 10, 10, a);
    GameObject* texto1 = box("texto1", 100, 100, 10, 10, deep);
    GameObject* other = box("texto1", 500, 500, 10, 10);  // a second texto1 elsewhere, later
    GameObject* hiddenPanel = box("panelMenu", 0, 0, 10, 10);
    hiddenPanel->setActive(false);
    auto* p = GameObject::create("ControlJuego", canvas)->addComponent<Paneles>();
    p->paneles = {hiddenPanel, a};
    p->infoGuardado = a;

    EXPECT_TRUE(fits("texto1").ambiguous());  // two shown texto1
    EXPECT_EQ(at("panelConfirmacion/texto1"), texto1);  // anywhere under, not only a child
    EXPECT_EQ(at("@Paneles.infoGuardado/texto1"), texto1);
    EXPECT_EQ(at("@Paneles.paneles[1]"), a);
    EXPECT_EQ(at("@Paneles.paneles[0]"), nullptr);  // hidden: no action can use it
    EXPECT_EQ(at("hidden:@Paneles.paneles[0]"), hiddenPanel);  // but expectations may ask for it
    EXPECT_EQ(at("@Paneles.paneles[2]"), nullptr);
    EXPECT_EQ(at("@Paneles.infoGuardado[0]"), nullptr);  // not an array
    EXPECT_EQ(at("@Paneles.nada"), nullptr);
    EXPECT_EQ(at("@Nadie.paneles[0]"), nullptr);
    EXPECT_EQ(at("panelMenu"), nullptr);
    EXPECT_EQ(at("hidden:panelMenu"), hiddenPanel);
    texto1->setActive(false);
    EXPECT_EQ(at("texto1"), other);
    EXPECT_EQ(at("panelConfirmacion/texto1"), nullptr);
    EXPECT_EQ(at("hidden:panelConfirmacion/texto1"), texto1);

    p->setEnabled(false);  // only an active component's fields count
    EXPECT_EQ(at("@Paneles.infoGuardado"), nullptr);
}

// Two screens built alike: each has a "titulo" and a "btnOk", one screen hidden; the
// dialog on the shown screen holds a second "btnOk" and two same-named rows.
TEST_F(AutopilotTest, ANameFitsOneShownObjectOrIsAnErrorListingWhatFits) {
    GameObject* menu = box("panelMenu", 540, 960, 1080, 1920);
    GameObject* menuTitle = box("titulo", 540, 1800, 400, 80, menu);
    GameObject* menuOk = box("btnOk", 540, 200, 200, 80, menu);
    GameObject* dialog = box("dialogo", 540, 960, 600, 600, menu);
    GameObject* dialogOk = box("btnOk", 540, 800, 200, 80, dialog);
    GameObject* row1 = box("fila", 540, 1000, 500, 60, dialog);
    GameObject* row2 = box("fila", 540, 1100, 500, 60, dialog);
    GameObject* gallery = box("panelGaleria", 540, 960, 1080, 1920);
    GameObject* galleryTitle = box("titulo", 540, 1800, 400, 80, gallery);
    GameObject* galleryOk = box("btnOk", 540, 200, 200, 80, gallery);
    GameObject* galleryNote = box("nota", 540, 300, 200, 80, gallery);
    gallery->setActive(false);
    GameObject* lone = box("aviso", 540, 100, 200, 80);
    lone->setActive(false);

    struct Case {
        const char* name;
        GameObject* object;                      // null: none or ambiguous
        std::vector<GameObject*> candidates;     // in drawing order
    };
    const Case cases[] = {
        {"titulo", menuTitle, {menuTitle}},                       // the hidden screen's title is not seen
        {"panelGaleria/titulo", nullptr, {}},                     // nor through a hidden parent
        {"hidden:titulo", galleryTitle, {galleryTitle}},
        {"hidden:panelGaleria/titulo", galleryTitle, {galleryTitle}},
        {"hidden:panelMenu/titulo", nullptr, {}},                 // shown: not hidden
        {"btnOk", nullptr, {menuOk, dialogOk}},                   // two on the shown screen
        {"panelMenu/btnOk", nullptr, {menuOk, dialogOk}},         // anywhere under, so still two
        {"Canvas/panelMenu/btnOk", menuOk, {menuOk, dialogOk}},   // the full path picks one
        {"dialogo/btnOk", dialogOk, {dialogOk}},
        {"Canvas/panelMenu/dialogo/btnOk", dialogOk, {dialogOk}},
        {"Canvas/dialogo/btnOk", dialogOk, {dialogOk}},           // a shortened path that fits one
        {"Canvas/panelMenu/dialogo/fila", nullptr, {row1, row2}}, // one path, two objects
        {"hidden:btnOk", galleryOk, {galleryOk}},
        {"nota", nullptr, {}},
        {"hidden:nota", galleryNote, {galleryNote}},
        {"aviso", nullptr, {}},
        {"hidden:aviso", lone, {lone}},
        {"panelMenu/nota", nullptr, {}},
        {"nadie", nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Autopilot::Resolution r = fits(c.name);
        EXPECT_EQ(r.object, c.object);
        EXPECT_EQ(r.candidates, c.candidates);
    }
    EXPECT_EQ(Autopilot::pathsOf(fits("btnOk").candidates), "Canvas/panelMenu/btnOk, Canvas/panelMenu/dialogo/btnOk");

    // Showing the other screen and hiding the first swaps what the names see.
    gallery->setActive(true);
    menu->setActive(false);
    EXPECT_EQ(at("titulo"), galleryTitle);
    EXPECT_EQ(at("btnOk"), galleryOk);
    EXPECT_TRUE(fits("hidden:btnOk").ambiguous());
    EXPECT_EQ(at("hidden:Canvas/panelMenu/btnOk"), menuOk);
}

TEST_F(AutopilotTest, TapsLandOnRectanglesAndOnNativePictures) {
    GameObject* b = box("btn", 300, 400, 100, 60);
    b->rect()->pivot = {0, 0};  // the centre is no longer the object's origin
    b->setPosition({300, 400, 0});
    EXPECT_EQ(Autopilot::centreOf(*b), (Vector2{350, 430}));

    GameObject* layer = GameObject::create("ojos", canvas);
    auto* pic = layer->addComponent<Picture>();
    auto s = std::make_shared<Sprite>();
    s->rect = {0, 0, 100, 50};
    s->pivotX = 0;
    s->pivotY = 0;
    pic->sprite = s;
    pic->nativeSize = true;
    layer->setPosition({600, 600, 0});
    EXPECT_EQ(Autopilot::centreOf(*layer), (Vector2{650, 625}));
    GameObject* empty = GameObject::create("empty", canvas);
    empty->setPosition({7, 8, 0});
    EXPECT_EQ(Autopilot::centreOf(*empty), (Vector2{7, 8}));
}

TEST_F(AutopilotTest, DumpListsEveryObjectWithItsState) {
    GameObject* t = box("texto1", 540, 1820, 200, 100, nullptr, false);
    auto* l = t->addComponent<Label>();
    l->text = "say \"hi\"\nthere";
    l->color = {1, 0, 0, 1};
    t->setTag("dialog");
    box("hidden", 0, 0, 10, 10)->setActive(false);
    const std::string json = Autopilot::dumpJson(CanvasScaler(1080, 1920));
    EXPECT_NE(json.find("\"path\": \"Canvas/texto1\", \"tag\": \"dialog\", \"activeSelf\": true"), std::string::npos) << json;
    EXPECT_NE(json.find("\"screenRect\": [440, 50, 200, 100]"), std::string::npos) << json;
    EXPECT_NE(json.find("\"text\": \"say \\\"hi\\\"\\nthere\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"tint\": [1, 0, 0, 1]"), std::string::npos) << json;
    EXPECT_NE(json.find("\"components\": [\"Label\"]"), std::string::npos) << json;
    EXPECT_NE(json.find("\"path\": \"Canvas/hidden\", \"tag\": \"\", \"activeSelf\": false"), std::string::npos) << json;
    // On a tablet the same rectangle is drawn 1.4222 times larger.
    const std::string tablet = Autopilot::dumpJson(CanvasScaler(1536, 2048));
    EXPECT_NE(tablet.find("\"screenRect\": [625.778, "), std::string::npos) << tablet;
}

// A position that is no number is written null: the dump stays JSON that any reader takes.
TEST_F(AutopilotTest, DumpWritesNumbersThatAreNotFiniteAsNull) {
    GameObject* lejos = box("lejos", 0, 0, 10, 10);
    lejos->setLocalPosition({std::nanf(""), std::numeric_limits<float>::infinity(), 0});
    const std::string json = Autopilot::dumpJson(CanvasScaler(1080, 1920));
    EXPECT_NE(json.find("\"localPosition\": [null, null, 0]"), std::string::npos) << json;
    EXPECT_EQ(json.find("nan"), std::string::npos) << json;
    EXPECT_EQ(json.find("inf"), std::string::npos) << json;
}

}  // namespace
}  // namespace lirabelle
