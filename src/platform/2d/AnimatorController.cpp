/*
 * Builds a state machine from XML in two passes and hands it out as a pointer to const. load looks
 * for a living copy under the path and otherwise gives the file's text to parse, which collects
 * parameters and states first and then resolves transitions against them. State names in
 * transitions become indices here, so a finished controller refers only to states it has. The
 * first problem met ends the parse with null and a message, and no partial controller gets out.
 */
#include "platform/2d/AnimatorController.hpp"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <pugixml.hpp>
#include <sstream>

#include "platform/2d/StateBehaviour.hpp"
#include "platform/core/ComponentRegistry.hpp"

namespace lirabelle {
namespace {

bool parseProperty(std::string_view s, AnimationClip::Property& p) {
    using P = AnimationClip::Property;
    for (P c : {P::Position, P::Scale, P::Rotation, P::Color, P::Active}) {
        if (s == AnimationClip::propertyName(c)) {
            p = c;
            return true;
        }
    }
    return false;
}

// Returns an empty string on success, else the error text. How much of out is filled depends on
// the property: three floats for position and scale, one for rotation and active, four for color.
// The rest keep what the caller's key held.
std::string parseValue(AnimationClip::Property p, std::string_view text, float out[4]) {
    using P = AnimationClip::Property;
    switch (p) {
        case P::Position:
        case P::Scale: {
            Vector3 v;
            std::string e = field_detail::parseVector3(text, v);
            if (!e.empty()) return e;
            out[0] = v.x, out[1] = v.y, out[2] = v.z;
            if (p == P::Scale && std::count(text.begin(), text.end(), ' ') == 0) return "scale takes two or three numbers";
            if (p == P::Scale) {
                // "x y" keeps z at 1
                std::istringstream in{std::string(text)};
                // Counts the numbers again because v alone cannot tell whether z was written: "2
                // 3" gives n = 2 and ends as 2, 3, 1, while "2 3 0" gives n = 3 and keeps its own
                // z.
                int n = 0;
                float t;
                while (in >> t) ++n;
                if (n == 2) out[2] = 1.0f;
            }
            return {};
        }
        case P::Rotation: return field_detail::parseFloat(text, out[0]);
        case P::Color: {
            Color c;
            std::string e = field_detail::parseColor(text, c);
            out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = c.a;
            return e;
        }
        case P::Active: {
            bool b = false;
            std::string e = field_detail::parseBool(text, b);
            out[0] = b ? 1.0f : 0.0f;
            return e;
        }
    }
    return {};
}

}  // namespace

// Gives -1 when no state has the name. parse also calls it on the half-built list, where it sees
// only the states pushed so far.
int AnimatorController::stateIndex(const std::string& name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

const AnimatorController::Parameter* AnimatorController::parameter(const std::string& name) const {
    for (const Parameter& p : parameters_) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

std::shared_ptr<const AnimatorController> AnimatorController::parse(const std::string& xml, const std::string& label,
                                                                    std::string& error) {
    pugi::xml_document doc;
    pugi::xml_parse_result r = doc.load_buffer(xml.data(), xml.size());
    if (!r) {
        error = label + ": " + r.description();
        return nullptr;
    }
    pugi::xml_node root = doc.child("controller");
    if (!root) {
        error = label + ": the root element is not <controller>";
        return nullptr;
    }
    auto c = std::make_shared<AnimatorController>();
    c->name_ = root.attribute("name").as_string();
    int defaults = 0;
    // Transitions are left for the second loop, when every state and parameter is known, so one
    // may name a state declared further down the file.
    for (pugi::xml_node n : root.children()) {
        if (n.type() != pugi::node_element) continue;
        std::string_view tag = n.name();
        std::string name = n.attribute("name").as_string();
        if (tag == "trigger" || tag == "bool") {
            if (name.empty()) {
                error = label + ": a <" + std::string(tag) + "> has no name";
                return nullptr;
            }
            // Triggers and bools share one set of names, since a transition finds its parameter by
            // name alone; a trigger and a bool both called "open" are refused.
            if (c->parameter(name)) {
                error = label + ": parameter \"" + name + "\" is declared twice";
                return nullptr;
            }
            c->parameters_.push_back({name, tag == "trigger", n.attribute("default").as_bool(false)});
        } else if (tag == "state") {
            if (name.empty() || c->stateIndex(name) >= 0) {
                error = label + ": state \"" + name + "\" has no name or is declared twice";
                return nullptr;
            }
            State s;
            s.name = name;
            s.loop = n.attribute("loop").as_bool(false);
            s.speed = n.attribute("speed").as_float(1.0f);
            if (n.attribute("default").as_bool(false)) {
                // The state is pushed only after its parts are read, so the present size is the
                // index it will get: with two states stored, the third records 2. Without any
                // default attribute default_ stays 0, the first state.
                c->default_ = static_cast<int>(c->states_.size());
                ++defaults;
            }
            for (pugi::xml_node part : n.children()) {
                if (part.type() != pugi::node_element) continue;
                std::string_view ptag = part.name();
                std::string where = label + ": state " + name + ": ";
                if (ptag == "behaviour") {
                    std::string type = part.attribute("type").as_string();
                    // Only the type name is kept, but its factory must be found now, so a
                    // behaviour has to be registered before a controller naming it is parsed.
                    if (!StateBehaviour::factory(type)) {
                        error = where + "unknown behaviour \"" + type + "\"";
                        return nullptr;
                    }
                    s.behaviours.push_back(type);
                } else if (ptag == "curve") {
                    AnimationClip::Curve curve;
                    curve.target = part.attribute("target").as_string();
                    std::string prop = part.attribute("property").as_string();
                    if (!parseProperty(prop, curve.property)) {
                        error = where + "unknown property \"" + prop + "\" (position, scale, rotation, color, active)";
                        return nullptr;
                    }
                    for (pugi::xml_node key : part.children("key")) {
                        AnimationClip::Key k;
                        if (!key.attribute("time") || !field_detail::parseFloat(key.attribute("time").as_string(), k.time).empty() ||
                            k.time < 0.0f) {
                            error = where + prop + ": a key has no valid time";
                            return nullptr;
                        }
                        std::string e = parseValue(curve.property, key.attribute("value").as_string(), k.value);
                        if (!e.empty()) {
                            error = where + prop + " key at " + key.attribute("time").as_string() + ": " + e;
                            return nullptr;
                        }
                        curve.keys.push_back(k);
                    }
                    if (curve.keys.empty()) {
                        error = where + prop + ": a curve needs at least one key";
                        return nullptr;
                    }
                    // Keys may be written in any order; the stable sort leaves keys with equal
                    // times in file order.
                    std::stable_sort(curve.keys.begin(), curve.keys.end(),
                                     [](const auto& a, const auto& b) { return a.time < b.time; });
                    s.clip.curves().push_back(std::move(curve));
                } else {
                    error = where + "unknown element <" + std::string(ptag) + ">";
                    return nullptr;
                }
            }
            // Comes after the loop over the parts because the fallback needs the complete clip. A
            // length attribute wins even when it differs from the clip's length, and a negative
            // result becomes 0.
            s.length = n.attribute("length") ? n.attribute("length").as_float(0.0f) : s.clip.length();
            if (s.length < 0.0f) s.length = 0.0f;
            c->states_.push_back(std::move(s));
        } else if (tag != "transition") {
            error = label + ": unknown element <" + std::string(tag) + ">";
            return nullptr;
        }
    }
    // With at least one state, default_ is a valid index even when no state was marked.
    if (c->states_.empty()) {
        error = label + ": no states";
        return nullptr;
    }
    if (defaults > 1) {
        error = label + ": more than one default state";
        return nullptr;
    }
    int index = 0;
    for (pugi::xml_node n : root.children("transition")) {
        ++index;
        std::string where = label + ": transition " + std::to_string(index) + ": ";
        Transition t;
        std::string from = n.attribute("from").as_string("*");
        std::string to = n.attribute("to").as_string();
        // -1 stands both for any state and for a name not found, so the check below compares the
        // text too: from="*" or no from at all passes, while a misspelt state name is an error.
        t.from = from == "*" ? -1 : c->stateIndex(from);
        t.to = c->stateIndex(to);
        if (from != "*" && t.from < 0) {
            error = where + "unknown state \"" + from + "\"";
            return nullptr;
        }
        if (t.to < 0) {
            error = where + "unknown state \"" + to + "\"";
            return nullptr;
        }
        // The trigger attribute is looked at first, so a transition carrying both is stored as a
        // trigger transition and its bool is ignored.
        if (pugi::xml_attribute a = n.attribute("trigger")) {
            t.when = Transition::When::Trigger;
            t.parameter = a.as_string();
            const Parameter* p = c->parameter(t.parameter);
            if (!p || !p->isTrigger) {
                error = where + "\"" + t.parameter + "\" is not a declared trigger";
                return nullptr;
            }
        } else if (pugi::xml_attribute a = n.attribute("bool")) {
            t.when = Transition::When::Bool;
            t.parameter = a.as_string();
            t.value = n.attribute("value").as_bool(true);
            const Parameter* p = c->parameter(t.parameter);
            if (!p || p->isTrigger) {
                error = where + "\"" + t.parameter + "\" is not a declared bool";
                return nullptr;
            }
        } else {
            // With neither attribute the transition belongs to the end of its state, so it needs
            // one named state that can end.
            t.when = Transition::When::End;
            if (t.from < 0) {
                error = where + "a transition from any state needs a trigger or a bool";
                return nullptr;
            }
        }
        c->transitions_.push_back(std::move(t));
    }
    return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::load(const std::string& path, std::string& error) {
    static std::mutex mutex;
    static std::map<std::string, std::weak_ptr<const AnimatorController>> cache;
    // Held through reading and parsing as well, so when two threads ask for the same path at once,
    // the second waits and can share the first one's result.
    std::lock_guard lock(mutex);
    if (auto it = cache.find(path); it != cache.end()) {
        // The cache holds weak pointers and keeps no controller alive: after the last owner lets
        // go, lock gives null and the file is read again.
        if (auto c = it->second.lock()) return c;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": no such animation file";
        return nullptr;
    }
    std::stringstream buf;
    buf << in.rdbuf();
    auto c = parse(buf.str(), path, error);
    // A failure is not stored, so the next call for this path tries the file again.
    if (c) cache[path] = c;
    return c;
}

}  // namespace lirabelle
