/*
 * Places an object's children in rows of equal cells, filling each row from the left and starting
 * at the top. columnsFor() settles the column count, and the rows, the preferred size and the cell
 * positions follow from it. update() compares a signature of children and settings with that of
 * the last layout and lays out again only on a difference.
 */
#include "platform/ui/GridLayout.hpp"

#include <algorithm>
#include <cmath>

namespace lirabelle {
namespace {

std::vector<GameObject*> laidOut(const GameObject& o) {
    std::vector<GameObject*> out;
    for (int i = 0; i < o.childCount(); ++i) {
        GameObject* c = o.childAt(i);
        // Leaves out hidden templates and entries waiting to be destroyed, which would otherwise
        // still take up cells.
        if (c->activeSelf() && !c->destroyPending() && c->hasRect()) out.push_back(c);
    }
    return out;
}

}  // namespace

void GridLayout::setFixedColumnCount(int n) {
    constraint = "FixedColumnCount";
    constraintCount = n;
}

void GridLayout::setFixedRowCount(int n) {
    constraint = "FixedRowCount";
    constraintCount = n;
}

int GridLayout::columnsFor(int n) const {
    if (n <= 0) return 0;
    const int count = std::max(1, constraintCount);
    if (constraint == "FixedColumnCount") return std::min(count, n);
    // Rounded up: 7 children in 3 rows need 3 columns.
    if (constraint == "FixedRowCount") return (n + count - 1) / count;
    const float width = gameObject().hasRect() ? gameObject().localRect().w : 0.0f;
    // The last column needs no spacing after it, so one is added to the room. Width 320, paddings
    // of 10, cells of 90 and spacing 10 give 310 / 100, so 3 columns; the small addition keeps an
    // exact fit from being rounded down.
    const float room = width - paddingLeft - paddingRight + spacing.x;
    const float per = cellSize.x + spacing.x;
    const int fit = per > 0.0f ? static_cast<int>(std::floor(room / per + 0.001f)) : n;
    return std::clamp(fit, 1, n);
}

int GridLayout::rowsFor(int n) const {
    const int cols = columnsFor(n);
    return cols > 0 ? (n + cols - 1) / cols : 0;
}

Vector2 GridLayout::preferredSize() const {
    const int n = static_cast<int>(laidOut(gameObject()).size());
    const int cols = columnsFor(n), rows = rowsFor(n);
    return {paddingLeft + paddingRight + cols * cellSize.x + std::max(0, cols - 1) * spacing.x,
            paddingTop + paddingBottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
}

void GridLayout::layoutNow() {
    GameObject& self = gameObject();
    if (fitContent && self.hasRect()) {
        const Vector2 want = preferredSize();
        RectTransform* r = self.rect();
        // Only an axis whose anchors coincide is resized; on a stretched axis sizeDelta is
        // relative to the parent's size.
        if (r->anchorMin.x == r->anchorMax.x) r->sizeDelta.x = want.x;
        if (r->anchorMin.y == r->anchorMax.y) r->sizeDelta.y = want.y;
    }
    const auto children = laidOut(self);
    const int cols = columnsFor(static_cast<int>(children.size()));
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int col = static_cast<int>(i) % std::max(1, cols);
        const int row = static_cast<int>(i) / std::max(1, cols);
        RectTransform* r = children[i]->rect();
        r->anchorMin = r->anchorMax = {0.0f, 1.0f};
        r->sizeDelta = cellSize;
        const float left = paddingLeft + col * (cellSize.x + spacing.x);
        const float top = paddingTop + row * (cellSize.y + spacing.y);
        // Measured down from the parent's top left corner to the pivot: with no top padding,
        // height 50, spacing 10 and pivot 0.5, row 1 has top 60 and y -85.
        r->anchoredPosition = {left + cellSize.x * r->pivot.x, -(top + cellSize.y * (1.0f - r->pivot.y))};
    }
    // Taken after the resize above, whose new width is part of it; otherwise the next update()
    // would lay out again.
    last_ = signature();
}

GridLayout::Signature GridLayout::signature() const {
    Signature s;
    // Records which children there are and their order, not their positions, so moving a child
    // does not cause a new layout.
    for (GameObject* c : laidOut(gameObject())) s.children.push_back(c);
    s.settings = {cellSize.x, cellSize.y, spacing.x, spacing.y, float(paddingLeft), float(paddingRight),
                  float(paddingTop), float(paddingBottom), float(constraintCount), float(fitContent),
                  constraint == "FixedColumnCount" ? 1.0f : constraint == "FixedRowCount" ? 2.0f : 0.0f,
                  gameObject().hasRect() ? gameObject().localRect().w : 0.0f};
    return s;
}

void GridLayout::update() {
    if (signature() != last_) layoutNow();
}

}  // namespace lirabelle
