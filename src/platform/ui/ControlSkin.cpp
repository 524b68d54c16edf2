/*
 * Reads a look file into sprites, colours and sizes, and works out which of those looks a given
 * object in a UI tree should wear. load reads the file and passes its text to parse, which builds
 * a complete skin or returns nothing and puts the first problem in error. roleOf then classifies
 * an object from its own components first and from nearby parent controls second. The number of a
 * Role ties the parts together: it indexes both the role names and the sprites.
 */
#include "platform/ui/ControlSkin.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/core/GameObject.hpp"
#include "platform/media/ResourceStore.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/Picture.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/Scrollbar.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/TextField.hpp"
#include "platform/ui/Toggle.hpp"

namespace lirabelle {
namespace {

using Role = ControlSkin::Role;

// Indexed by the number of the Role, so the order must follow the enum. The assertion below
// catches a missing or extra name, but not two that are swapped.
constexpr const char* kRoleNames[] = {"none",          "button",       "buttonPressed",  "panel",
                                      "dialog",        "item",         "itemSelected",   "field",
                                      "sliderBackground", "sliderFill", "sliderHandle",  "switchOff",
                                      "switchOn",      "checkOff",     "checkOn",        "scrollbarTrack",
                                      "scrollbarHandle", "toggleMark"};
static_assert(std::size(kRoleNames) == static_cast<std::size_t>(Role::Count));

// How far up a fill, handle or mark may sit below the control that names it.
constexpr int kControlDepth = 3;

// Succeeds only on exactly n numbers: for n = 4, both "1 1 1" and "1 1 1 1 1" fail. On failure out
// may be partly filled, so callers read into a temporary first.
bool parseFloats(const char* text, float* out, int n) {
    std::istringstream in(text);
    for (int i = 0; i < n; ++i) {
        if (!(in >> out[i])) return false;
    }
    std::string rest;
    return !(in >> rest);
}

}  // namespace

// Look values for a skin that was not read from a file; a successful parse replaces each of them.
ControlSkin::ControlSkin() {
    look_.text = Color::white();
    look_.placeholder = Color{1.0f, 1.0f, 1.0f, 0.5f};
    look_.disabled = Color::white();
    look_.caret = Color::white();
    look_.selection = Color{1.0f, 1.0f, 1.0f, 0.3f};
    look_.scrollbarTrack = Color::clear();
    look_.scrollbarHandle = Color{1.0f, 1.0f, 1.0f, 0.6f};
    look_.caretWidth = 3.0f;
    look_.scrollbarThickness = 10.0f;
    look_.switchAspect = 1.3f;
}

// The role must be below Count, since it indexes the table directly.
const char* ControlSkin::roleName(Role role) { return kRoleNames[static_cast<std::size_t>(role)]; }

// Decides which roles a look file must supply a sprite for. Scrollbar track and handle have
// colours in the look instead, and a toggle mark is not given a sprite by the skin.
bool ControlSkin::hasPicture(Role role) {
    return role != Role::None && role != Role::ScrollbarTrack && role != Role::ScrollbarHandle &&
           role != Role::ToggleMark && role != Role::Count;
}

std::optional<ControlSkin> ControlSkin::load(const std::string& lookFile, ResourceStore& store, std::string& error) {
    // Binary mode keeps the bytes as they are in the file, so the offset in a parse error points
    // at the right place.
    std::ifstream in(lookFile, std::ios::binary);
    if (!in) {
        error = lookFile + ": cannot read the look file";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), lookFile, store, error);
}

std::optional<ControlSkin> ControlSkin::parse(const std::string& xml, const std::string& fileLabel,
                                              ResourceStore& store, std::string& error) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        error = fileLabel + ": " + parsed.description() + " at byte " + std::to_string(parsed.offset);
        return std::nullopt;
    }
    const pugi::xml_node root = doc.child("skin");
    if (!root) {
        error = fileLabel + ": no <skin> element";
        return std::nullopt;
    }
    // as_string gives empty text for an absent attribute, so a missing sheet and an empty one end
    // in the same error.
    const std::string sheet = root.attribute("sheet").as_string();
    if (sheet.empty()) {
        error = fileLabel + ": <skin> names no sheet";
        return std::nullopt;
    }

    ControlSkin skin;
    // Walks the roles rather than the file's elements, so a missing picture is an error while an
    // element with an unknown role is ignored. If a role is listed twice, the first one counts.
    for (std::size_t i = 1; i < static_cast<std::size_t>(Role::Count); ++i) {
        const Role role = static_cast<Role>(i);
        if (!hasPicture(role)) continue;
        const pugi::xml_node node = root.find_child_by_attribute("picture", "role", kRoleNames[i]);
        if (!node) {
            error = fileLabel + ": no picture for the role \"" + kRoleNames[i] + "\"";
            return std::nullopt;
        }
        const std::string name = node.attribute("sprite").as_string();
        // An absent sprite name skips the store and shares the error of a sprite the sheet does
        // not have.
        SpritePtr s = name.empty() ? nullptr : store.loadSprite(sheet, name);
        if (!s) {
            error = fileLabel + ": the role \"" + kRoleNames[i] + "\" names the picture \"" + name +
                    "\", which the sheet " + sheet + " lacks";
            return std::nullopt;
        }
        skin.sprites_[i] = std::move(s);
    }

    // Like size below, writes out only once the value has passed, and otherwise sets error and
    // returns false.
    auto colour = [&](const char* name, Color& out) {
        const pugi::xml_node node = root.find_child_by_attribute("colour", "name", name);
        float v[4];
        if (!node) {
            error = fileLabel + ": no colour \"" + name + "\"";
            return false;
        }
        // The range test is written as a negation so that a NaN, which fails every comparison, is
        // refused too.
        if (!parseFloats(node.attribute("value").as_string(), v, 4) ||
            std::any_of(v, v + 4, [](float f) { return !(f >= 0.0f && f <= 1.0f); })) {
            error = fileLabel + ": the colour \"" + name + "\" is not four numbers from 0 to 1";
            return false;
        }
        out = Color{v[0], v[1], v[2], v[3]};
        return true;
    };
    auto size = [&](const char* name, float& out) {
        const pugi::xml_node node = root.find_child_by_attribute("size", "name", name);
        if (!node) {
            error = fileLabel + ": no size \"" + name + "\"";
            return false;
        }
        float v = 0.0f;
        if (!parseFloats(node.attribute("value").as_string(), &v, 1) || !(v > 0.0f && v < 1000.0f)) {
            error = fileLabel + ": the size \"" + name + "\" is not a positive number";
            return false;
        }
        out = v;
        return true;
    };
    Look& l = skin.look_;
    // The chain stops at the first entry that fails, so error describes that one and is not
    // overwritten by later ones.
    if (!colour("text", l.text) || !colour("placeholder", l.placeholder) || !colour("disabled", l.disabled) ||
        !colour("caret", l.caret) || !colour("selection", l.selection) ||
        !colour("scrollbarTrack", l.scrollbarTrack) || !colour("scrollbarHandle", l.scrollbarHandle) ||
        !size("caretWidth", l.caretWidth) || !size("scrollbarThickness", l.scrollbarThickness) ||
        !size("switchAspect", l.switchAspect)) {
        return std::nullopt;
    }
    return skin;
}

// The order of the tests decides for objects with several components: a toggle wins over a button,
// and both over the other controls. The object's own components come before its parents, so a
// control nested in another keeps its own role.
ControlSkin::Role ControlSkin::roleOf(const GameObject& o) const {
    if (auto* t = o.getComponent<Toggle>()) {
        const Vector2 size = o.hasRect() ? o.rectSize() : Vector2{1.0f, 1.0f};
        // Wide toggles are switches, others check boxes. With an aspect of 1.3 and a height of 50
        // the limit is a width of 65, so 80 x 50 is a switch and 60 x 50 a check box. An object
        // without a rectangle counts as 1 x 1, and zero height gives a check box.
        const bool isSwitch = size.y > 0.0f && size.x >= size.y * look_.switchAspect;
        if (isSwitch) return t->isOn ? Role::SwitchOn : Role::SwitchOff;
        return t->isOn ? Role::CheckOn : Role::CheckOff;
    }
    if (auto* b = o.getComponent<Button>()) {
        // A drop-down's entries are buttons; the chosen one is highlighted.
        int depth = 0;
        // Looks at up to four ancestors, starting with the parent.
        for (const GameObject* p = o.parent(); p && depth < 4; p = p->parent(), ++depth) {
            if (auto* d = p->getComponent<Dropdown>()) {
                const auto& items = d->items();
                const auto at = std::find(items.begin(), items.end(), &o);
                // A button under the drop-down that is not one of its entries is treated as an
                // ordinary button.
                if (at == items.end()) break;
                // The position in items is compared with value, counting from zero: with value 2
                // the third entry is the selected one.
                return at - items.begin() == d->value ? Role::ItemSelected : Role::Item;
            }
        }
        // A button held down while not interactable keeps its normal look.
        return b->isPressed() && b->isInteractable() ? Role::ButtonPressed : Role::Button;
    }
    if (o.getComponent<Dropdown>() || o.getComponent<TextField>()) return Role::Field;
    if (o.getComponent<Slider>()) return Role::SliderBackground;
    if (o.getComponent<Scrollbar>()) return Role::ScrollbarTrack;
    if (o.getComponent<ScrollView>()) return Role::Panel;
    int depth = 0;
    // Up to three ancestors are tried, nearest first. Lying below a control is not enough: the
    // object must be the very one the control points to, otherwise the climb goes on.
    for (const GameObject* p = o.parent(); p && depth < kControlDepth; p = p->parent(), ++depth) {
        if (auto* s = p->getComponent<Slider>()) {
            if (s->fillRect == &o) return Role::SliderFill;
            if (s->handleRect == &o) return Role::SliderHandle;
        }
        if (auto* sb = p->getComponent<Scrollbar>()) {
            if (sb->handleRect == &o) return Role::ScrollbarHandle;
        }
        if (auto* t = p->getComponent<Toggle>()) {
            // A skinned toggle's own picture shows its state; a toggle with a picture of
            // its own shows its mark as the scene draws it.
            const Picture* back = t->targetGraphic ? t->targetGraphic : p->getComponent<Picture>();
            // A mark whose toggle has no background picture at all also gets None.
            if (t->graphic == &o) return back && !back->activeSprite() ? Role::ToggleMark : Role::None;
        }
        if (auto* d = p->getComponent<Dropdown>()) {
            if (d->listTemplate == &o) return Role::Panel;
        }
    }
    // None tells the caller that no role applies, as for a plain label or picture outside these
    // controls.
    return Role::None;
}

}  // namespace lirabelle
