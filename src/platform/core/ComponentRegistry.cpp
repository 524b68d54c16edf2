/*
 * Keeps the declared component types and reads field values written as text. add() owns the
 * entries and indexes them by C++ type and by name; the find functions use those indexes and
 * return null for an unknown type. The field_detail parsers do the reading for the field setters:
 * each ignores blanks around the value and returns an empty string on success or a message on
 * failure.
 */
#include "platform/core/ComponentRegistry.hpp"

#include <cmath>
#include <cstdio>

namespace lirabelle {

const char* fieldKindName(FieldKind k) {
    switch (k) {
        case FieldKind::Int: return "int";
        case FieldKind::Float: return "float";
        case FieldKind::Bool: return "bool";
        case FieldKind::Text: return "text";
        case FieldKind::Vector2: return "vector2";
        case FieldKind::Vector3: return "vector3";
        case FieldKind::Color: return "color";
        case FieldKind::Object: return "object";
        case FieldKind::ComponentRef: return "component";
        case FieldKind::Sprite: return "sprite";
        case FieldKind::Sound: return "sound";
        case FieldKind::Action: return "action";
    }
    return "?";
}

// Scans in declaration order and returns the first match, so if inherits() brought in a field of
// the same name, whichever was added first wins.
const FieldInfo* ComponentType::field(std::string_view n) const {
    for (const FieldInfo& f : fields) {
        if (f.name == n) return &f;
    }
    return nullptr;
}

const OperationInfo* ComponentType::operation(std::string_view n) const {
    for (const OperationInfo& o : operations) {
        if (o.name == n) return &o;
    }
    return nullptr;
}

ComponentRegistry& ComponentRegistry::global() {
    // Allocated once and never deleted, so it can still be asked while static objects are
    // destroyed at exit.
    static ComponentRegistry* registry = new ComponentRegistry();
    return *registry;
}

ComponentType& ComponentRegistry::add(std::string name, std::type_index type) {
    for (auto& t : types_) {
        if (t->name == name || t->type == type) {
            // The old keys go first, since the new declaration may change the name or the type.
            // The entry is then reset in place: ComponentType pointers handed out earlier stay
            // valid, but its fields and operations start empty.
            byType_.erase(t->type);
            byName_.erase(t->name);
            *t = ComponentType{};
            t->name = std::move(name);
            t->type = type;
            byType_[type] = t.get();
            byName_[t->name] = t.get();
            return *t;
        }
    }
    types_.push_back(std::make_unique<ComponentType>());
    types_.back()->name = std::move(name);
    types_.back()->type = type;
    // The indexes hold plain pointers, which survive the growth of types_ because each entry has
    // its own allocation.
    byType_[type] = types_.back().get();
    byName_[types_.back()->name] = types_.back().get();
    return *types_.back();
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

// Matches the exact type: an undeclared subclass is not found through its base.
const ComponentType* ComponentRegistry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<const ComponentType*> ComponentRegistry::all() const {
    std::vector<const ComponentType*> out;
    for (auto& t : types_) out.push_back(t.get());
    return out;
}

namespace field_detail {
namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Splits on spaces or commas into at most n numbers; false when a piece is not a number.
bool floats(std::string_view s, float* out, int minCount, int maxCount, int& count) {
    // In "1, 0.5" the pieces are "1", an empty one between comma and space, and "0.5"; empty
    // pieces are skipped, so count ends at 2.
    count = 0;
    s = trim(s);
    while (!s.empty()) {
        std::size_t end = s.find_first_of(" ,\t");
        std::string_view piece = s.substr(0, end);
        if (!piece.empty()) {
            // Checked before the write, because out has room for maxCount numbers only.
            if (count == maxCount) return false;
            float v = 0;
            if (!parseFloat(piece, v).empty()) return false;
            out[count++] = v;
        }
        if (end == std::string_view::npos) break;
        s.remove_prefix(end + 1);
    }
    return count >= minCount;
}

}  // namespace

std::string parseInt(std::string_view s, int& out) {
    s = trim(s);
    // from_chars stops at the first character it cannot use, so r.ptr must have reached the end:
    // "12px" and "1.5" are refused.
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return "\"" + std::string(s) + "\" is not an integer";
    return {};
}

std::string parseFloat(std::string_view s, float& out) {
    s = trim(s);
    // strtof needs a terminated string, which a view does not promise. An overflow such as "1e99"
    // gives infinity and is refused below; out changes only on success.
    std::string text(s);
    char* end = nullptr;
    float v = std::strtof(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(v)) return "\"" + text + "\" is not a number";
    out = v;
    return {};
}

std::string parseBool(std::string_view s, bool& out) {
    s = trim(s);
    if (s == "true" || s == "1") { out = true; return {}; }
    if (s == "false" || s == "0") { out = false; return {}; }
    return "\"" + std::string(s) + "\" is not true or false";
}

std::string parseVector2(std::string_view s, Vector2& out) {
    float v[2];
    int n = 0;
    if (!floats(s, v, 2, 2, n)) return "\"" + std::string(s) + "\" is not two numbers";
    out = {v[0], v[1]};
    return {};
}

std::string parseVector3(std::string_view s, Vector3& out) {
    // The third number is optional: "3 4" gives (3, 4, 0).
    float v[3] = {0, 0, 0};
    int n = 0;
    if (!floats(s, v, 2, 3, n)) return "\"" + std::string(s) + "\" is not two or three numbers";
    out = {v[0], v[1], v[2]};
    return {};
}

std::string parseColor(std::string_view s, Color& out) {
    s = trim(s);
    if (!s.empty() && s.front() == '#') {
        std::string_view hex = s.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return "\"" + std::string(s) + "\" is not #RRGGBB or #RRGGBBAA";
        unsigned v = 0;
        auto r = std::from_chars(hex.data(), hex.data() + hex.size(), v, 16);
        if (r.ec != std::errc() || r.ptr != hex.data() + hex.size()) return "\"" + std::string(s) + "\" is not a web colour";
        // Six digits get an opaque alpha: "#FF8000" becomes 0xFF8000FF, that is red 1, green
        // 128/255, blue 0, alpha 1.
        if (hex.size() == 6) v = (v << 8) | 0xFFu;
        out = {((v >> 24) & 0xFF) / 255.0f, ((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f};
        return {};
    }
    // Alpha stays 1 when only three numbers are written.
    float v[4] = {0, 0, 0, 1};
    int n = 0;
    if (!floats(s, v, 3, 4, n)) return "\"" + std::string(s) + "\" is not a colour (r g b [a] from 0 to 1, or #RRGGBBAA)";
    out = {v[0], v[1], v[2], v[3]};
    return {};
}

}  // namespace field_detail
}  // namespace lirabelle
