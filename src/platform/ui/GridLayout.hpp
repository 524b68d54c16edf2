// Lays its active children out in a grid of equal cells from the top-left corner, row by
// row: a fixed column count, a fixed row count, or as many columns as fit. Relaid when
// its children or settings change (checked every frame, or at once with layoutNow());
// with fitContent its own rectangle grows to hold every cell (scroll view content).
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.hpp"

namespace lirabelle {

class GridLayout : public Component {
public:
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f, 0.0f};
    int paddingLeft = 0;
    int paddingRight = 0;
    int paddingTop = 0;
    int paddingBottom = 0;
    std::string constraint = "Flexible";  // Flexible, FixedColumnCount or FixedRowCount
    int constraintCount = 1;
    bool fitContent = false;

    void setFixedColumnCount(int n);
    void setFixedRowCount(int n);
    // Columns and rows for n cells with the current settings and rectangle.
    int columnsFor(int n) const;
    int rowsFor(int n) const;
    // The size the grid needs for its current active children.
    Vector2 preferredSize() const;
    void layoutNow();

    void start() override { layoutNow(); }
    void update() override;

private:
    // What the last layout was made from: the laid-out children and the settings.
    struct Signature {
        std::vector<const GameObject*> children;
        std::vector<float> settings;
        friend bool operator==(const Signature&, const Signature&) = default;
    };
    Signature signature() const;
    Signature last_;
};

}  // namespace lirabelle
