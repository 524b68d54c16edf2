// The shop's pages: each tab shows its own page and hides the other two, the category row
// belongs to the items page only, the shown page's scroll view takes the shop's one
// scrollbar, and a name that is no page changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "RecompensasFixture.hpp"
#include "platform/ui/Picture.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/Scrollbar.hpp"
#include "rewards/StoreControl.hpp"

namespace lirabelle::testing {
namespace {

// A bare shop built on the coin-bar fixture: three pages that each hold a scroll view, the
// category row, one scrollbar and three tab pictures, with the StoreControl's fields assigned by
// hand in place of a loaded scene. The base SetUp must run first, as it builds the coin bar and
// steps the engine once.
class StoreControlTest : public RecompensasFixture {
protected:
    void SetUp() override {
        RecompensasFixture::SetUp();
        tienda = GameObject::create("tienda");
        auto pagina = [&](const char* nombre) {
            GameObject* p = GameObject::create(nombre, tienda);
            GameObject* vista = GameObject::create("Scroll View", p);
            vista->addRect();
            vista->addComponent<ScrollView>();
            return p;
        };
        cofre = pagina("cofre");
        items = pagina("items");
        // The page object is called "pack", but the name that cambiarPantalla takes for it is
        // "packs"; the test of wrong names relies on this difference.
        packs = pagina("pack");
        fila = GameObject::create("btnsItems", tienda);
        GameObject* barra = GameObject::create("Scrollbar", tienda);
        barra->addRect();
        scrollbar = barra->addComponent<Scrollbar>();
        control = tienda->addComponent<StoreControl>();
        control->cofre = cofre;
        control->items = items;
        control->pack = packs;
        control->btnsItems = fila;
        control->scrollbarT = scrollbar;
        // The order of the tabs matters: index 0 is the chest, 1 the items and 2 the packs, the
        // same order as the marcadas array in EachTabShowsItsPageAlone.
        for (const char* nombre : {"pestanaCofre", "pestanaItems", "pestanaPacks"}) {
            control->pestanas.push_back(GameObject::create(nombre, tienda)->addComponent<Picture>());
        }
        // Runs a frame only after the fields are assigned, so the control's first frame already
        // sees its pages, row, scrollbar and tabs.
        paso();
    }
    // Passing true also searches inactive objects, which is needed because the tests ask for the
    // scroll view of hidden pages and use the result without a null check.
    ScrollView* vista(GameObject* p) { return p->getComponentInChildren<ScrollView>(true); }

    GameObject* tienda = nullptr;
    GameObject* cofre = nullptr;
    GameObject* items = nullptr;
    GameObject* packs = nullptr;
    GameObject* fila = nullptr;
    Scrollbar* scrollbar = nullptr;
    StoreControl* control = nullptr;
};

// The name given to cambiarPantalla and which of the three pages and the category row must be
// active afterwards.
struct CasoPagina {
    const char* tipo;
    bool cofre, items, packs, fila;
};

class Paginas : public StoreControlTest, public ::testing::WithParamInterface<CasoPagina> {};

TEST_P(Paginas, EachTabShowsItsPageAlone) {
    const CasoPagina& c = GetParam();
    // From every starting page, including all three shown at once.
    for (const char* antes : {"cofre", "items", "packs", ""}) {
        // The empty name is not sent to the control. It stands for the start where the three pages
        // and the row are all switched on directly, a state that no tab produces.
        if (*antes) {
            control->cambiarPantalla(antes);
        } else {
            for (GameObject* p : {cofre, items, packs, fila}) p->setActive(true);
        }
        // Clears what the previous page change left, so the scrollbar found below can only come
        // from the call under test. Without this, going from "items" to "items" would pass even if
        // nothing were assigned.
        for (GameObject* p : {cofre, items, packs}) vista(p)->verticalScrollbar = nullptr;
        control->cambiarPantalla(c.tipo);
        EXPECT_EQ(cofre->activeSelf(), c.cofre) << antes;
        EXPECT_EQ(items->activeSelf(), c.items) << antes;
        EXPECT_EQ(packs->activeSelf(), c.packs) << antes;
        EXPECT_EQ(fila->activeSelf(), c.fila) << antes;
        GameObject* mostrada = c.cofre ? cofre : c.items ? items : packs;
        EXPECT_EQ(vista(mostrada)->verticalScrollbar, scrollbar) << antes;
        // Only the shown page's tab is marked.
        const bool marcadas[] = {c.cofre, c.items, c.packs};
        for (int i = 0; i < 3; ++i) {
            // An unmarked tab must be exactly white and the marked one any other colour. For
            // "packs", tabs 0 and 1 are white and tab 2 is not.
            EXPECT_EQ(control->pestanas[i]->color == Color::white(), !marcadas[i]) << antes << " tab " << i;
        }
    }
    EXPECT_EQ(StoreControl::Instance(), control);
}

INSTANTIATE_TEST_SUITE_P(Tienda, Paginas,
                         ::testing::Values(CasoPagina{"cofre", true, false, false, false},
                                           CasoPagina{"items", false, true, false, true},
                                           CasoPagina{"packs", false, false, true, false}),
                         [](const ::testing::TestParamInfo<CasoPagina>& i) { return std::string(i.param.tipo); });

// The match is exact: a capital letter, the object's own name "pack" or a trailing space all fail
// it. The page is not reset between names, so the items page has to survive the whole list.
TEST_F(StoreControlTest, ANameThatIsNoPageChangesNothing) {
    control->cambiarPantalla("items");
    for (const char* tipo : {"Items", "pack", "", "chest", "cofre "}) {
        control->cambiarPantalla(tipo);
        EXPECT_FALSE(cofre->activeSelf()) << tipo;
        EXPECT_TRUE(items->activeSelf()) << tipo;
        EXPECT_FALSE(packs->activeSelf()) << tipo;
        EXPECT_TRUE(fila->activeSelf()) << tipo;
    }
}

// Starts from the packs page, where a wrongly handled index would show up as the items page or its
// category row becoming active.
TEST_F(StoreControlTest, TheItemTabOperationDoesNothing) {
    control->cambiarPantalla("packs");
    control->cambiarPestañaItem(2);
    EXPECT_TRUE(packs->activeSelf());
    EXPECT_FALSE(items->activeSelf());
    EXPECT_FALSE(fila->activeSelf());
}

}  // namespace
}  // namespace lirabelle::testing
