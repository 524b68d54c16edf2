/*
 * Builds a Scene from XML in three phases that share one Work: create the objects with their
 * components, set the component fields, then apply the set elements and connect the press actions.
 * The XML is parsed and its elements are collected before the first phase; step then advances one
 * phase per call, and finish hands the scene over. The order matters because fields and
 * connections find objects by path and may name ones declared further down. The first error ends
 * the load with a message for the caller.
 */
#include "platform/core/SceneLoader.hpp"

#include <cctype>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/media/Audio.hpp"
#include "platform/media/ResourceStore.hpp"

namespace lirabelle {
namespace {

// 64 MiB, or 67,108,864 bytes. readFile applies it to the scene file and to each included part
// separately, not to their sum.
constexpr std::size_t kMaxSceneFileBytes = 64u << 20;

// The state of one load, carried between steps behind a shared_ptr to void. nodes, connectionLists
// and sets hold pugixml handles that point into doc or parts, so those documents must live as long
// as the handles are used. Each of these lists has a list of file names beside it, and collect
// pushes to both together to keep their indexes equal.
struct Work {
    std::string label;  // the file, for error lines
    std::string folder;  // where included part files are looked up; empty: no includes
    // Not owned. It must outlive the load, since sprites and sounds are fetched through it while
    // fields are set.
    Engine* engine = nullptr;
    pugi::xml_document doc;
    // Held by pointer so that a document keeps its address when the vector grows; the collected
    // handles refer into it.
    std::vector<std::unique_ptr<pugi::xml_document>> parts;  // included part files
    std::vector<pugi::xml_node> nodes;
    std::vector<std::string> nodeFiles;  // per node, the file it came from
    std::vector<pugi::xml_node> connectionLists;
    std::vector<std::string> connectionFiles;
    std::vector<pugi::xml_node> sets;  // <set> elements, applied after the nodes
    std::vector<std::string> setFiles;
    std::vector<GameObject*> objects;  // built so far, in node order
    // components[i][k] belongs to the k-th component element of nodes[i]. configureObjects relies
    // on this match.
    std::vector<std::vector<Component*>> components;  // per node, in file order
    // Null when begin could not read the file, and again once finish has moved it out.
    std::unique_ptr<Scene> scene;
    // Index of the next node to create; the phase is over when it equals nodes.size(). configured
    // does the same for the second phase.
    std::size_t created = 0;
    std::size_t configured = 0;
    bool connected = false;
    std::string error;  // set by begin() when the file cannot be read
};

// Turns the text of a field into the thing it refers to. Object paths start at the root of the
// scene being built, not at the active scene.
class Resolver : public ValueResolver {
public:
    explicit Resolver(Work& w) : w_(w) {}
    GameObject* object(std::string_view path) override { return w_.scene->root().findPath(path); }
    SpritePtr sprite(std::string_view path) override {
        // The first colon splits the text: "ui/icons:star" calls loadSprite with "ui/icons" and
        // "star". A null result becomes the placeholder, so a sprite that cannot be found does not
        // end the load.
        std::size_t colon = path.find(':');
        ResourceStore& store = w_.engine->resources();
        if (colon == std::string_view::npos) return store.loadSpriteOrPlaceholder(path);
        SpritePtr s = store.loadSprite(path.substr(0, colon), path.substr(colon + 1));
        return s ? s : ResourceStore::placeholder();
    }
    AudioClipPtr sound(std::string_view path) override { return w_.engine->audio().loadClip(path); }

private:
    Work& w_;
};

std::string lineOf(const std::string& text, std::ptrdiff_t offset) {
    int line = 1;
    for (std::ptrdiff_t i = 0; i < offset && i < static_cast<std::ptrdiff_t>(text.size()); ++i) line += text[i] == '\n';
    return std::to_string(line);
}

// Declared ahead of its body because collect reads part files with it.
bool readFile(const std::string& path, std::string& out, std::string& error);

// A part file is named relative to the scene's folder, by plain names only, so a scene
// cannot reach files outside the scene folder.
bool validPartName(const std::string& file) {
    if (file.empty() || file.front() == '/' || file.back() == '/') return false;
    // Checks the name one step at a time. For "parts/menu.xml" the steps are "parts" (0 to 5) and
    // "menu.xml" (6 to 14); start then becomes 15, past the size of 14, and the loop ends. "a//b"
    // fails on its empty step and "a/../b" on its "..".
    std::size_t start = 0;
    while (start <= file.size()) {
        std::size_t end = file.find('/', start);
        if (end == std::string::npos) end = file.size();
        std::string_view step(file.data() + start, end - start);
        if (step.empty() || step == "." || step == "..") return false;
        // Backslash, colon and space are outside this set, so a name holding one of them is
        // refused.
        for (char c : step)
            if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
        start = end + 1;
    }
    return true;
}

// Adds the nodes and connections of one element list (<scene> or an included <part>).
bool collect(Work& w, const pugi::xml_node& root, const std::string& label, bool allowIncludes) {
    // Elements are gathered in reading order, and an include is expanded where it stands. The
    // nodes of a part therefore come after those above the include and before those below it,
    // which decides what counts as an earlier object when parents are looked up.
    for (pugi::xml_node n : root.children()) {
        if (n.type() != pugi::node_element) continue;
        std::string_view tag = n.name();
        if (tag == "node") {
            w.nodes.push_back(n);
            w.nodeFiles.push_back(label);
        } else if (tag == "connections") {
            w.connectionLists.push_back(n);
            w.connectionFiles.push_back(label);
        } else if (tag == "set") {
            w.sets.push_back(n);
            // A part is collected with allowIncludes false, so an include inside it ends up in the
            // unknown element branch. Includes are one level deep and cannot form a loop.
            w.setFiles.push_back(label);
        } else if (tag == "include" && allowIncludes) {
            std::string file = n.attribute("file").as_string();
            if (!validPartName(file)) {
                w.error = label + ": include file=\"" + file + "\" is not a plain path inside the scene folder";
                return false;
            }
            if (w.folder.empty()) {
                w.error = label + ": include \"" + file + "\": this scene has no folder to include from";
                return false;
            }
            std::string path = w.folder + "/" + file, xml;
            if (!readFile(path, xml, w.error)) return false;
            auto doc = std::make_unique<pugi::xml_document>();
            // load_buffer parses its own copy of the text, so xml may go out of scope while the
            // document lives on in w.parts.
            pugi::xml_parse_result r = doc->load_buffer(xml.data(), xml.size());
            if (!r) {
                w.error = path + ": line " + lineOf(xml, r.offset) + ": " + r.description();
                return false;
            }
            pugi::xml_node part = doc->child("part");
            if (!part) {
                w.error = path + ": the root element is not <part>";
                return false;
            }
            // Moving the pointer leaves the document where it is, so part remains valid for the
            // call below.
            w.parts.push_back(std::move(doc));
            if (!collect(w, part, path, false)) return false;
        } else {
            w.error = label + ": unknown element <" + std::string(tag) + "> in <" + root.name() + ">";
            return false;
        }
    }
    return true;
}

// Returns a Work even on failure, with its error set; the first step then reports it. Without a
// folder, as when loading from text, an include is an error.
std::shared_ptr<Work> open(const std::string& name, const std::string& xml, const std::string& label, Engine& engine,
                           const std::string& folder = {}) {
    auto w = std::make_shared<Work>();
    w->label = label;
    w->folder = folder;
    w->engine = &engine;
    w->scene = std::make_unique<Scene>(name);
    pugi::xml_parse_result r = w->doc.load_buffer(xml.data(), xml.size());
    if (!r) {
        w->error = label + ": line " + lineOf(xml, r.offset) + ": " + r.description();
        return w;
    }
    pugi::xml_node root = w->doc.child("scene");
    if (!root) {
        w->error = label + ": the root element is not <scene>";
        return w;
    }
    // The result can be ignored because collect leaves its message in w->error.
    collect(*w, root, label, true);
    return w;
}

std::string nodeLabel(const Work& w, const pugi::xml_node& n, GameObject* o) {
    // The index comes from the address of n, so n must be a reference to an element of w.nodes. A
    // copy of the handle would give a meaningless index.
    std::size_t i = static_cast<std::size_t>(&n - w.nodes.data());
    const std::string& file = i < w.nodeFiles.size() ? w.nodeFiles[i] : w.label;
    return file + ": object " + (o ? o->path() : std::string(n.attribute("name").as_string()));
}

// Applies the attributes that are present and leaves the others at the object's current values.
// The parse functions return an empty string on success, and their message otherwise goes to err.
bool applyTransform(const pugi::xml_node& t, GameObject& o, std::string& err) {
    Vector3 v;
    if (pugi::xml_attribute a = t.attribute("position")) {
        if (!(err = field_detail::parseVector3(a.as_string(), v)).empty()) return false;
        o.setLocalPosition(v);
    }
    if (pugi::xml_attribute a = t.attribute("depth")) {
        float z = 0;
        if (!(err = field_detail::parseFloat(a.as_string(), z)).empty()) return false;
        // Replaces z alone: position "10 20 5" with depth "-3" ends as 10, 20, -3. This has to
        // come after position, which would overwrite it.
        Vector3 p = o.localPosition();
        o.setLocalPosition({p.x, p.y, z});
    }
    if (pugi::xml_attribute a = t.attribute("rotation")) {
        std::string s = a.as_string();
        float z = 0;
        // A single number is a turn about z; text that does not parse as one number is read as
        // three Euler angles.
        if (field_detail::parseFloat(s, z).empty()) {
            o.setLocalRotation(Quaternion::eulerZ(z));
        } else {
            if (!(err = field_detail::parseVector3(s, v)).empty()) return false;
            o.setLocalRotation(Quaternion::euler(v.x, v.y, v.z));
        }
    }
    // Read after rotation, so it wins when both are given.
    if (pugi::xml_attribute a = t.attribute("quaternion")) {
        float q[4];
        std::istringstream in(a.as_string());
        if (!(in >> q[0] >> q[1] >> q[2] >> q[3])) {
            err = "quaternion \"" + std::string(a.as_string()) + "\" is not four numbers";
            return false;
        }
        o.setLocalRotation({q[0], q[1], q[2], q[3]});
    }
    if (pugi::xml_attribute a = t.attribute("scale")) {
        if (!(err = field_detail::parseVector3(a.as_string(), v)).empty()) return false;
        // Text without a space or comma is a lone number, such as "2". It is refused here rather
        // than taken as a uniform scale.
        if (std::string_view(a.as_string()).find_first_of(" ,") == std::string_view::npos) {
            err = "scale \"" + std::string(a.as_string()) + "\" is not two or three numbers";
            return false;
        }
        // "x y" keeps z at 1.
        int count = 0;
        std::istringstream in(a.as_string());
        float tmp;
        while (in >> tmp) ++count;
        if (count == 2) v.z = 1.0f;
        o.setLocalScale(v);
    }
    return true;
}

bool applyRect(const pugi::xml_node& r, GameObject& o, std::string& err) {
    RectTransform& rt = o.addRect();
    // A new rectangle takes the object's position against the default anchors; here the
    // file's values replace it, and an omitted position means 0 0.
    rt.anchoredPosition = {};
    // Each attribute is parsed straight into its member. One that is left out keeps what addRect
    // gave, such as a size of 100 by 100 on a new rectangle.
    struct { const char* attr; Vector2* out; } parts[] = {
        {"anchorMin", &rt.anchorMin}, {"anchorMax", &rt.anchorMax}, {"pivot", &rt.pivot}, {"size", &rt.sizeDelta},
        {"position", &rt.anchoredPosition}};
    for (auto& p : parts) {
        if (pugi::xml_attribute a = r.attribute(p.attr)) {
            err = field_detail::parseVector2(a.as_string(), *p.out);
            if (!err.empty()) {
                err = std::string(p.attr) + ": " + err;
                return false;
            }
        }
    }
    // Shorthand for both anchors meeting at one point. It is read last, so it replaces anchorMin
    // and anchorMax if they are given too.
    if (pugi::xml_attribute a = r.attribute("anchor")) {
        Vector2 v;
        if (!(err = field_detail::parseVector2(a.as_string(), v)).empty()) return false;
        rt.anchorMin = rt.anchorMax = v;
    }
    return true;
}

// Builds up to `budget` objects (names, tags, activity, transforms).
bool createObjects(Work& w, std::size_t budget, std::string& error) {
    // w.created keeps the place between calls. With 10 nodes and a budget of 4, three calls build
    // 4, 4 and 2. A failing node returns before the increment with its object perhaps already
    // made, so the load must end there.
    for (; w.created < w.nodes.size() && budget > 0; ++w.created, --budget) {
        const pugi::xml_node& n = w.nodes[w.created];
        std::string name = n.attribute("name").as_string();
        if (name.empty()) {
            // The number starts at 1 and runs over the nodes of the scene and its parts together,
            // not within the named file.
            error = w.nodeFiles[w.created] + ": node " + std::to_string(w.created + 1) + " has no name";
            return false;
        }
        // Paths use '/' to separate names, so an object with one in its name could not be reached
        // by findPath.
        if (name.find('/') != std::string::npos) {
            error = w.nodeFiles[w.created] + ": object name \"" + name + "\" contains '/'";
            return false;
        }
        // The root is passed explicitly, since a null parent would make create put the object into
        // the active scene.
        GameObject* parent = &w.scene->root();
        if (pugi::xml_attribute pa = n.attribute("parent"); pa && *pa.as_string()) {
            // Searches the tree as built so far, which is why a parent has to be declared before
            // its children.
            parent = w.scene->root().findPath(pa.as_string());
            if (!parent) {
                error = w.nodeFiles[w.created] + ": object " + name + ": parent \"" + pa.as_string() + "\" is not an earlier object";
                return false;
            }
        }
        GameObject* o = GameObject::create(name, parent);
        w.objects.push_back(o);
        o->setTag(n.attribute("tag").as_string());
        o->setActive(n.attribute("active").as_bool(true));
        if (n.attribute("dontDestroyOnLoad").as_bool(false)) {
            // parent() is null for an object directly below the scene's root, so a non-null result
            // means it is nested.
            if (o->parent()) {
                error = nodeLabel(w, n, o) + ": only top-level objects can outlive their scene";
                return false;
            }
            w.scene->keepOnLoad(*o);
        }
        std::string err;
        // The rectangle goes first: with one, the local x and y follow from it, and the depth
        // attribute reads them back when it sets z.
        if (pugi::xml_node r = n.child("rect"); r && !applyRect(r, *o, err)) {
            error = nodeLabel(w, n, o) + ": rect: " + err;
            return false;
        }
        if (pugi::xml_node t = n.child("transform"); t && !applyTransform(t, *o, err)) {
            error = nodeLabel(w, n, o) + ": transform: " + err;
            return false;
        }
        for (pugi::xml_node c : n.children()) {
            std::string_view tag = c.name();
            // Text and XML comments are passed over by the type check, but a misspelt element
            // stops the load instead of being ignored.
            if (c.type() == pugi::node_element && tag != "rect" && tag != "transform" && tag != "component") {
                error = nodeLabel(w, n, o) + ": unknown element <" + std::string(tag) + ">";
                return false;
            }
        }
        // Components exist before any field is set, so references may point forwards.
        std::vector<Component*> comps;
        for (pugi::xml_node c : n.children("component")) {
            std::string typeName = c.attribute("type").as_string();
            const ComponentType* type = ComponentRegistry::global().find(typeName);
            if (!type || !type->make) {
                error = nodeLabel(w, n, o) + ": unknown component \"" + typeName + "\"";
                return false;
            }
            Component* comp = o->addComponent(type->make());
            comp->setEnabled(c.attribute("enabled").as_bool(true));
            comps.push_back(comp);
        }
        // Pushed for a node without components too, as an empty list, to keep the index equal to
        // the node's.
        w.components.push_back(std::move(comps));
    }
    return true;
}

// Sets the <field> children of one component element on comp; prefix names the object.
bool applyFields(Work& w, Resolver& resolver, const pugi::xml_node& c, const ComponentType& type, Component& comp,
                 const std::string& prefix, std::string& error) {
    const std::string typeName = type.name;
    for (pugi::xml_node f : c.children()) {
        if (f.type() != pugi::node_element) continue;
        std::string fieldName = f.attribute("name").as_string();
        // Only built for an error line: this runs for every field of the file.
        auto where = [&] { return prefix + ": " + typeName + "." + fieldName + ": "; };
        if (std::string_view(f.name()) != "field") {
            error = prefix + ": " + typeName + ": unknown element <" + f.name() + ">";
            return false;
        }
        const FieldInfo* info = type.field(fieldName);
        if (!info) {
            error = where() + "unknown field";
            return false;
        }
        std::vector<std::string> values;
        if (info->array) {
            if (f.attribute("value")) {
                error = where() + "an array field takes <item value=\"...\"/> children";
                return false;
            }
            // No item children give an empty list, which is still assigned. An item without a
            // value attribute adds an empty string.
            for (pugi::xml_node item : f.children("item")) values.push_back(item.attribute("value").as_string());
        } else {
            if (!f.attribute("value")) {
                error = where() + "no value";
                return false;
            }
            values.push_back(f.attribute("value").as_string());
        }
        // assign converts the text and stores it in comp, using the resolver for references; it
        // returns an empty string on success.
        std::string err = info->assign(comp, values, resolver);
        if (!err.empty()) {
            error = where() + err;
            return false;
        }
    }
    return true;
}

bool configureObjects(Work& w, std::size_t budget, std::string& error) {
    // This pass starts after createObjects has gone through all nodes, so a field may refer to an
    // object or component declared later in the file.
    Resolver resolver(w);
    const ComponentRegistry& registry = ComponentRegistry::global();
    for (; w.configured < w.nodes.size() && budget > 0; ++w.configured, --budget) {
        const pugi::xml_node& n = w.nodes[w.configured];
        GameObject* o = w.objects[w.configured];
        std::size_t index = 0;
        for (pugi::xml_node c : n.children("component")) {
            // Not checked for null because createObjects has already refused unknown types. index
            // advances over the same component elements that filled the list there, in the same
            // order.
            const ComponentType* type = registry.find(c.attribute("type").as_string());
            Component* comp = w.components[w.configured][index++];
            if (!applyFields(w, resolver, c, *type, *comp, nodeLabel(w, n, o), error)) return false;
        }
    }
    return true;
}

// <set object="PATH" component="TYPE"> sets more fields of a component that an earlier
// node declared, so that a part file can hand its objects to a controller declared
// elsewhere. Applied after every node is configured.
bool applySets(Work& w, std::string& error) {
    Resolver resolver(w);
    // Runs in reading order, so when two set elements give the same field the later one is applied
    // last, and both come after the node's own value. The budget does not apply: all of them run
    // in one step.
    for (std::size_t i = 0; i < w.sets.size(); ++i) {
        const pugi::xml_node& s = w.sets[i];
        std::string path = s.attribute("object").as_string(), typeName = s.attribute("component").as_string();
        std::string prefix = w.setFiles[i] + ": set " + path;
        GameObject* o = w.scene->root().findPath(path);
        if (!o) {
            error = prefix + ": no object at this path";
            return false;
        }
        const ComponentType* type = ComponentRegistry::global().find(typeName);
        Component* comp = nullptr;
        // An unknown type leaves comp null and gets the same error as a missing component. Types
        // are compared by registry entry, and the first match on the object is used when it has
        // several.
        if (type)
            for (auto& c : o->components())
                if (ComponentRegistry::global().typeOf(*c) == type) {
                    comp = c.get();
                    break;
                }
        if (!comp) {
            error = prefix + ": the object has no component \"" + typeName + "\"";
            return false;
        }
        if (!applyFields(w, resolver, s, *type, *comp, prefix, error)) return false;
    }
    return true;
}

bool connect(Work& w, std::string& error) {
  for (std::size_t l = 0; l < w.connectionLists.size(); ++l) {
    // Counts the elements of one list from 1 and starts again with the next list, so an error line
    // needs the file name as well.
    int index = 0;
    for (pugi::xml_node c : w.connectionLists[l].children()) {
        if (c.type() != pugi::node_element) continue;
        ++index;
        std::string where = w.connectionFiles[l] + ": connection " + std::to_string(index) + ": ";
        if (std::string_view(c.name()) != "connect") {
            error = where + "unknown element <" + std::string(c.name()) + ">";
            return false;
        }
        std::string fromPath = c.attribute("from").as_string();
        // A connection without a signal attribute uses the field "onClick".
        std::string signal = c.attribute("signal").as_string("onClick");
        std::string toPath = c.attribute("to").as_string();
        std::string method = c.attribute("method").as_string();
        GameObject* from = w.scene->root().findPath(fromPath);
        if (!from) {
            error = where + "no object at from=\"" + fromPath + "\"";
            return false;
        }
        PressAction* action = nullptr;
        // Takes the first component of the object that has a press action field under this name.
        // Fields of that name without an action are passed over.
        for (auto& comp : from->components()) {
            const ComponentType* t = ComponentRegistry::global().typeOf(*comp);
            const FieldInfo* f = t ? t->field(signal) : nullptr;
            if (f && f->action) {
                action = f->action(*comp);
                break;
            }
        }
        if (!action) {
            error = where + "object " + from->path() + " has no press action \"" + signal + "\"";
            return false;
        }
        GameObject* to = w.scene->root().findPath(toPath);
        if (!to) {
            error = where + "no object at to=\"" + toPath + "\"";
            return false;
        }
        // Splits at the first dot: "Panel.open" gives the component type "Panel" and the operation
        // "open".
        std::size_t dot = method.find('.');
        if (dot == std::string::npos) {
            error = where + "method \"" + method + "\" is not Component.operation";
            return false;
        }
        std::string typeName = method.substr(0, dot), opName = method.substr(dot + 1);
        const ComponentType* type = ComponentRegistry::global().find(typeName);
        if (!type) {
            error = where + "unknown component \"" + typeName + "\"";
            return false;
        }
        Component* target = nullptr;
        for (auto& comp : to->components()) {
            if (ComponentRegistry::global().typeOf(*comp) == type) {
                target = comp.get();
                break;
            }
        }
        if (!target) {
            error = where + "object " + to->path() + " has no component " + typeName;
            return false;
        }
        const OperationInfo* op = type->operation(opName);
        if (!op) {
            error = where + typeName + " has no operation \"" + opName + "\"";
            return false;
        }
        CallArgument arg;
        // Counts the argument attributes found. Two or more are refused below, so arg is used with
        // at most one value written to it.
        int given = 0;
        std::string err;
        if (pugi::xml_attribute a = c.attribute("text")) { arg = std::string(a.as_string()); ++given; }
        if (pugi::xml_attribute a = c.attribute("int")) {
            int v = 0;
            err = field_detail::parseInt(a.as_string(), v);
            arg = v;
            ++given;
        }
        if (pugi::xml_attribute a = c.attribute("float")) {
            float v = 0;
            err = field_detail::parseFloat(a.as_string(), v);
            arg = v;
            ++given;
        }
        if (pugi::xml_attribute a = c.attribute("bool")) {
            bool v = false;
            err = field_detail::parseBool(a.as_string(), v);
            arg = v;
            ++given;
        }
        if (!err.empty()) {
            error = where + method + ": " + err;
            return false;
        }
        if (given > 1) {
            error = where + method + ": at most one argument";
            return false;
        }
        // The kinds have to be the same; nothing is converted here. Without an argument attribute
        // the check is skipped, and bind accepts an argument of kind None for any operation.
        if (given == 1 && kindOf(arg) != op->argument) {
            error = where + method + " takes " + argumentKindName(op->argument) + ", not " + argumentKindName(kindOf(arg));
            return false;
        }
        // The operation and a given argument's kind were checked above, where the error can name
        // the file and connection. Bound calls run in the order added, so the order of connect
        // elements is the order on a press.
        action->bind(*target, opName, arg);
    }
  }
    return true;
}

float progressOf(const Work& w) {
    // Each node counts twice, once created and once configured, and the last phase counts once.
    // Four nodes make a total of 9: 4/9 after creation, 8/9 after configuration, 1 when connected.
    // The extra 1 also avoids a division by zero for a scene without nodes.
    std::size_t total = w.nodes.size() * 2 + 1;
    return static_cast<float>(w.created + w.configured + (w.connected ? 1 : 0)) / static_cast<float>(total);
}

bool readFile(const std::string& path, std::string& out, std::string& error) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        error = path + ": no such scene file";
        return false;
    }
    // Opening at the end makes tellg give the size. If it fails it returns -1, which becomes a
    // huge unsigned value and is refused as too large.
    auto size = static_cast<std::size_t>(in.tellg());
    if (size > kMaxSceneFileBytes) {
        error = path + ": scene file too large";
        return false;
    }
    out.resize(size);
    in.seekg(0);
    in.read(out.data(), static_cast<std::streamsize>(size));
    return true;
}

}  // namespace

std::shared_ptr<void> SceneLoader::begin(const std::string& name, const std::string& path, Engine& engine) {
    std::string xml, error;
    if (!readFile(path, xml, error)) {
        // This Work has neither engine nor scene. That holds up because step returns on the error
        // before using them.
        auto w = std::make_shared<Work>();
        w->error = error;
        return w;
    }
    std::size_t slash = path.find_last_of('/');
    return open(name, xml, path, engine, slash == std::string::npos ? std::string(".") : path.substr(0, slash));
}

// Advances the load and returns its progress, or -1 with error filled in. work must come from
// begin or open, as it is cast back to Work unchecked. After -1 the load is over and should not be
// stepped again.
float SceneLoader::step(std::shared_ptr<void>& work, int objects, std::string& error) {
    auto* w = static_cast<Work*>(work.get());
    if (!w) {
        error = "no scene is being loaded";
        return -1.0f;
    }
    if (!w->error.empty()) {
        error = w->error;
        return -1.0f;
    }
    // Zero or a negative count still handles one object, so repeated calls always move forward.
    std::size_t budget = objects > 0 ? static_cast<std::size_t>(objects) : 1;
    // One call stays within one phase, even if budget is left when its last node is done. A scene
    // without nodes goes straight to the last phase.
    if (w->created < w->nodes.size()) {
        if (!createObjects(*w, budget, error)) return -1.0f;
    } else if (w->configured < w->nodes.size()) {
        if (!configureObjects(*w, budget, error)) return -1.0f;
    } else if (!w->connected) {
        // Sets come before connections, and both need the objects and components of the earlier
        // phases. They are done together in a single call.
        if (!applySets(*w, error) || !connect(*w, error)) return -1.0f;
        w->connected = true;
    }
    return progressOf(*w);
}

std::unique_ptr<Scene> SceneLoader::finish(std::shared_ptr<void>& work) {
    auto* w = static_cast<Work*>(work.get());
    // Moves the scene out before work is released. Call this once step has returned 1; earlier it
    // would hand over a partly built scene. Null work gives null.
    std::unique_ptr<Scene> s = w ? std::move(w->scene) : nullptr;
    work.reset();
    return s;
}

// Builds a whole scene in one go: every step with no object budget.
std::unique_ptr<Scene> SceneLoader::completar(std::shared_ptr<void> work, std::string& error) {
    for (;;) {
        // The budget exceeds the node count of any file within the size limit, so a scene with
        // nodes takes three rounds, one per phase. On failure null is returned and the partly
        // built scene goes with the Work.
        float p = step(work, 1 << 30, error);
        if (p < 0.0f) return nullptr;
        if (p >= 1.0f) return finish(work);
    }
}

std::unique_ptr<Scene> SceneLoader::loadText(const std::string& name, const std::string& xml, const std::string& fileLabel,
                                             Engine& engine, std::string& error) {
    // No folder is passed, so text with an include element fails with an error under fileLabel.
    return completar(open(name, xml, fileLabel, engine), error);
}

std::unique_ptr<Scene> SceneLoader::loadFile(const std::string& name, const std::string& path, Engine& engine,
                                             std::string& error) {
    return completar(begin(name, path, engine), error);
}

}  // namespace lirabelle
