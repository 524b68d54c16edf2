/*
 * Reads the two halves of the alignment name separately and searches for the best font size,
 * leaving text measuring to the caller's function. Unknown alignment names fall back to left and
 * upper.
 */
#include "platform/ui/Label.hpp"

#include <algorithm>

namespace lirabelle {

Label::HAlign Label::horizontalAlignment() const {
    if (alignment.ends_with("Center")) return HAlign::Center;
    if (alignment.ends_with("Right")) return HAlign::Right;
    return HAlign::Left;
}

Label::VAlign Label::verticalAlignment() const {
    if (alignment.starts_with("Middle")) return VAlign::Middle;
    if (alignment.starts_with("Lower")) return VAlign::Lower;
    return VAlign::Upper;
}

int Label::bestFitSize(const Measure& measure) const {
    if (!bestFit || !measure) return fontSize;
    const Rect r = hitRect();
    int lo = std::max(1, minFontSize);
    int hi = std::max(lo, maxFontSize);
    auto fits = [&](int size) {
        const Vector2 m = measure(size, r.w);
        return m.x <= r.w + 0.5f && m.y <= r.h + 0.5f;
    };
    if (!fits(lo)) return lo;
    // Binary search for the largest size that fits (fitting shrinks as size grows).
    while (lo < hi) {
        // Rounding up guarantees progress: with lo 10 and hi 11, mid is 11, whereas rounding down
        // would give 10 and repeat forever.
        const int mid = lo + (hi - lo + 1) / 2;
        if (fits(mid)) lo = mid;
        else hi = mid - 1;
    }
    return lo;
}

}  // namespace lirabelle
