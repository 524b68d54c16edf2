/*
 * Drives scroll views and grid layouts through the UI fixture and checks where their content and
 * children end up. The scroll tests start from one view that SetUp builds, move it by setters,
 * drags, wheel steps or a scrollbar, and read the content's top edge. The grid tests build a panel
 * of small boxes, run a frame so that the layout takes effect, and compare each cell's corner or
 * the panel's size with values worked out from cell size, spacing and padding. Scene y grows
 * upwards, so scrolling down the list raises the content.
 */
#include "platform/UiFixture.hpp"
#include "platform/ui/GridLayout.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/Scrollbar.hpp"

namespace lirabelle {
namespace {

// A 400 x 400 viewport centred at (540, 960) over content 400 wide and 1200 tall whose
// top starts aligned with the viewport's top (normalised position (0, 1)).
class ScrollTest : public testing::UiFixture {
protected:
    void SetUp() override {
        view = box("view", 540, 960, 400, 400);
        sv = view->addComponent<ScrollView>();
        // The box is centred at 1160 - 600 = 560, so its top edge lies at 560 + 600 = 1160, level
        // with the viewport's top at 960 + 200.
        content = box("content", 540, 1160 - 600, 400, 1200, view);
        content->rect()->pivot = {0.5f, 1.0f};
        // With the pivot moved to the top centre, the position names the top edge. It is set again
        // so that the content stays where it was, and top() can read it straight from
        // position().y.
        content->setPosition({540, 1160, 0});
        sv->content = content;
        sv->horizontal = false;
        sv->onValueChanged.add([this] { ++changes; });
        frame();
    }
    float top() const { return content->position().y; }
    GameObject* view = nullptr;
    GameObject* content = nullptr;
    ScrollView* sv = nullptr;
    int changes = 0;
};

TEST_F(ScrollTest, NormalisedPositionReadsAndSetsTheContentPlace) {
    EXPECT_NEAR(sv->normalizedPosition().y, 1.0f, 1e-4);
    sv->setVerticalNormalizedPosition(0.0f);  // bottom of the content in view
    // The content can travel 1200 - 400 = 800, so the bottom puts its top edge at 1960 and the
    // middle at 1560.
    EXPECT_NEAR(top(), 1160 + 800, 1e-2);
    sv->setNormalizedPosition({0.0f, 0.5f});
    EXPECT_NEAR(top(), 1160 + 400, 1e-2);
    EXPECT_NEAR(sv->normalizedPosition().y, 0.5f, 1e-4);
    EXPECT_NEAR(sv->normalizedPosition().x, 0.0f, 1e-4);  // fits horizontally
    EXPECT_GE(changes, 2);
}

TEST_F(ScrollTest, DragMovesOnlyAlongEnabledAxesAndInertiaCarriesOn) {
    sv->inertia = true;
    down({540, 900});
    // Five moves of (30, 40) add up to (150, 200) and end at (690, 1100), where the finger is
    // lifted. Only the 200 upwards may show in the content.
    for (int i = 1; i <= 5; ++i) move({540.0f + 30 * i, 900.0f + 40 * i});
    EXPECT_NEAR(content->position().x, 540, 1e-3);  // horizontal scrolling is off
    EXPECT_NEAR(top(), 1160 + 200, 1e-2);
    up({690, 1100});
    const float released = top();
    frames(10);
    EXPECT_GT(top(), released + 10);  // keeps moving after the release
    frames(600);
    const float settled = top();
    frame();
    EXPECT_NEAR(top(), settled, 1e-3);  // and stops
    // Compared exactly: the velocity has to end at zero, not merely become too small to see.
    EXPECT_EQ(sv->velocity(), (Vector2{0, 0}));
}

TEST_F(ScrollTest, ElasticEdgesGiveLessThanTheFingerAndSpringBack) {
    // Without inertia, whatever moves the content after the release is the spring back to the
    // edge.
    sv->inertia = false;
    down({540, 900});
    move({540, 700});  // pulls the content down past its top edge
    // Pulling down lowers the content's top below 1160, so the difference is positive.
    const float pulled = 1160 - top();
    EXPECT_GT(pulled, 0.0f);
    EXPECT_LT(pulled, 200.0f);  // rubber band: less than the 200 the finger moved
    up({540, 700});
    frames(120);
    EXPECT_NEAR(top(), 1160, 0.5);
}

TEST_F(ScrollTest, ClampedContentNeverLeavesTheEdges) {
    sv->movementType = "Clamped";
    drag({540, 900}, {540, 500});
    EXPECT_NEAR(top(), 1160, 1e-2);
    // Three drags of 380 ask for 1140 in all, more than the 800 there is, so the content has to
    // stop at 1160 + 800 = 1960.
    for (int i = 0; i < 3; ++i) drag({540, 770}, {540, 1150});
    frames(200);
    EXPECT_NEAR(top(), 1960, 1e-2);
}

TEST_F(ScrollTest, WheelScrollsWithoutOvershootingAndMovesTheScrollbar) {
    GameObject* bar = box("bar", 760, 960, 20, 400);
    GameObject* handle = box("handle", 760, 960, 20, 20, bar);
    auto* sb = bar->addComponent<Scrollbar>();
    sb->handleRect = handle;
    sv->verticalScrollbar = sb;
    // Called by hand once the bar is assigned, because SetUp has already run a frame with a view
    // that had no bar.
    sv->awake();
    input.wheel({0, -1}, px({540, 960}));  // wheel towards the user: further down the list
    frame();
    EXPECT_NEAR(top(), 1160 + 60, 1e-2);
    EXPECT_NEAR(sb->size, 400.0f / 1200.0f, 1e-3);
    // The value is 1 at the top and 0 at the bottom: 60 of the 800 scrolled gives 1 - 0.075 =
    // 0.925.
    EXPECT_NEAR(sb->value, 1.0f - 60.0f / 800.0f, 1e-3);
    // Five steps at 60 each would be 300 upwards, but only 60 are left to the top edge.
    input.wheel({0, 5}, px({540, 960}));
    frame();
    EXPECT_NEAR(top(), 1160, 1e-2);  // stopped at the top edge
    input.wheel({0, -1}, px({100, 100}));  // not over the view
    frame();
    EXPECT_NEAR(top(), 1160, 1e-2);

    sb->setValue(0.0f);  // dragging the scrollbar scrolls the view
    // No frame runs in between, so the content has to move within setValue itself.
    EXPECT_NEAR(top(), 1960, 1e-2);
}

// ---- Grids ------------------------------------------------------------------------------

class GridTest : public testing::UiFixture {
protected:
    // Builds a panel whose top-left corner is at (100, 1500), the point cell() measures from. The
    // children start as 10 x 10 boxes, so a later size of 100 x 50 can only come from the layout.
    GridLayout* grid(int children, float width = 600) {
        GameObject* g = box("PANEL", 540, 960, width, 800, nullptr, false);
        g->rect()->pivot = {0, 1};
        g->setPosition({100, 1500, 0});
        for (int i = 0; i < children; ++i) box("ojos_" + std::to_string(i), 0, 0, 10, 10, g);
        auto* layout = g->addComponent<GridLayout>();
        layout->cellSize = {100, 50};
        layout->spacing = {10, 20};
        layout->paddingLeft = 5;
        layout->paddingTop = 7;
        return layout;
    }
    // Top-left corner of a child's cell relative to the grid's top-left corner.
    static Vector2 cell(GameObject* c) {
        const Rect r = c->sceneRect();
        // A rect's y is its bottom edge, so y + h is the top; taking it from 1500 gives the
        // distance downwards. A first cell with its top at 1493 gives 7, the top padding.
        return {r.x - 100, 1500 - (r.y + r.h)};
    }
};

TEST_F(GridTest, FixedColumnsFixedRowsAndFlexible) {
    struct Case {
        const char* constraint;
        int count;
        float width;
        int index;
        Vector2 corner;
    };
    // Corners start at the padding (5, 7) and step by 100 + 10 = 110 across and 50 + 20 = 70 down.
    // With five columns, index 5 wraps to column 0 of row 1, at (5, 77). In the flexible cases
    // five cells need 5 + 540 = 545 of the 600, and a sixth would need 655; three need 325 of the
    // 340, and a fourth 435.
    const Case cases[] = {
        {"FixedColumnCount", 5, 600, 0, {5, 7}},
        {"FixedColumnCount", 5, 600, 4, {5 + 4 * 110, 7}},
        {"FixedColumnCount", 5, 600, 5, {5, 7 + 70}},
        {"FixedRowCount", 1, 600, 6, {5 + 6 * 110, 7}},  // one row, however long
        {"FixedRowCount", 2, 600, 4, {5 + 0 * 110, 7 + 70}},  // 7 cells in 2 rows: 4 columns
        {"Flexible", 1, 600, 5, {5, 7 + 70}},  // 600 wide fits 5 columns of 110
        {"Flexible", 1, 340, 3, {5, 7 + 70}},  // 340 fits 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.constraint) + " " + std::to_string(c.count) + " #" + std::to_string(c.index));
        GridLayout* g = grid(7, c.width);
        g->constraint = c.constraint;
        g->constraintCount = c.count;
        frame();
        const Vector2 at = cell(g->gameObject().childAt(c.index));
        EXPECT_NEAR(at.x, c.corner.x, 1e-2);
        EXPECT_NEAR(at.y, c.corner.y, 1e-2);
        EXPECT_EQ(g->gameObject().childAt(c.index)->rectSize(), (Vector2{100, 50}));
        // The next case builds its grid in the same place, so this one is removed and a frame run
        // first.
        engine.destroy(g->gameObject());
        frame();
    }
}

TEST_F(GridTest, RelaidWhenChildrenAreShownHiddenOrAdded) {
    GridLayout* g = grid(3);
    g->setFixedColumnCount(2);
    frame();
    GameObject* third = g->gameObject().childAt(2);
    EXPECT_NEAR(cell(third).y, 7 + 70, 1e-2);
    // A hidden child takes up no cell, so the third child drops from index 2, in row 1, to index
    // 1, in row 0.
    g->gameObject().childAt(0)->setActive(false);
    frame();
    EXPECT_NEAR(cell(third).x, 5 + 110, 1e-2);  // moved up into the free cell
    EXPECT_NEAR(cell(third).y, 7, 1e-2);
    // Two children are showing, so the new one takes index 2: column 0 of row 1.
    GameObject* added = box("ojos_9", 0, 0, 10, 10, &g->gameObject());
    frame();
    EXPECT_NEAR(cell(added).x, 5, 1e-2);
    EXPECT_NEAR(cell(added).y, 7 + 70, 1e-2);
}

TEST_F(GridTest, FitContentGrowsTheGridToItsCells) {
    GridLayout* g = grid(7);
    g->setFixedColumnCount(5);
    g->fitContent = true;
    frame();
    // The panel starts at 600 x 800, so fitting also shrinks it: seven cells in five columns make
    // two rows, giving 545 x 127. No right or bottom padding is set, so none is counted.
    EXPECT_EQ(g->gameObject().rectSize(), (Vector2{5 + 5 * 100 + 4 * 10, 7 + 2 * 50 + 20}));
    g->setFixedRowCount(1);
    frame();
    // One row of seven cells gives 765 x 57, wider than the panel was built.
    EXPECT_EQ(g->gameObject().rectSize(), (Vector2{5 + 7 * 100 + 6 * 10, 7 + 50}));
}

}  // namespace
}  // namespace lirabelle
