#include "platform/Autopilot.hpp"

#include "platform/ControlProbe.hpp"
#include "platform/Label.hpp"
#include "platform/UiFixture.hpp"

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
    GameObject* at(const std::string& text, bool activeOnly = true) {
        auto ref = AutopilotScript::parseName(text);
        EXPECT_TRUE(ref) << text;
        return ref ? Autopilot::resolve(*ref, activeOnly) : nullptr;
    }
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

    EXPECT_EQ(at("texto1"), texto1);  // first in look-up order
    EXPECT_EQ(at("panelConfirmacion/texto1"), texto1);  // anywhere under, not only a child
    EXPECT_EQ(at("@Paneles.infoGuardado/texto1"), texto1);
    EXPECT_EQ(at("@Paneles.paneles[1]"), a);
    EXPECT_EQ(at("@Paneles.paneles[0]"), nullptr);  // hidden: no action can use it
    EXPECT_EQ(at("@Paneles.paneles[0]", false), hiddenPanel);  // but expectations see it
    EXPECT_EQ(at("@Paneles.paneles[2]"), nullptr);
    EXPECT_EQ(at("@Paneles.infoGuardado[0]"), nullptr);  // not an array
    EXPECT_EQ(at("@Paneles.nada"), nullptr);
    EXPECT_EQ(at("@Nadie.paneles[0]"), nullptr);
    EXPECT_EQ(at("panelMenu"), nullptr);
    EXPECT_EQ(at("panelMenu", false), hiddenPanel);
    texto1->setActive(false);
    EXPECT_EQ(at("texto1"), other);
    EXPECT_EQ(at("panelConfirmacion/texto1"), nullptr);
    EXPECT_EQ(at("panelConfirmacion/texto1", false), texto1);

    p->setEnabled(false);  // only an active component's fields count
    EXPECT_EQ(at("@Paneles.infoGuardado"), nullptr);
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

}  // namespace
}  // namespace lirabelle
