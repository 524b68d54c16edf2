// A scene object: name, tag, active flag, parent and children in sibling order (drawing
// order), a transform, an optional UI rectangle and the components attached to it.
// Owned by its parent (top-level objects by their Scene's root); made and found through
// the static helpers here, destroyed through Engine::destroy at the end of the frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/base/Matrix2D.hpp"
#include "platform/base/Quaternion.hpp"
#include "platform/base/Vector3.hpp"
#include "platform/core/RectTransform.hpp"

namespace lirabelle {

class Component;
class GameObject;
class Scene;

// Original object or component -> its copy, while a template is being copied.
struct CopyMap {
    std::unordered_map<const GameObject*, GameObject*> objects;
    std::unordered_map<const Component*, Component*> components;
    // The copy of a reference into the copied subtree; references outside it stay as they are.
    GameObject* map(GameObject* original) const;
    Component* map(Component* original) const;
    template <class T> T* mapAs(T* original) const { return static_cast<T*>(map(static_cast<Component*>(original))); }
};

class GameObject {
public:
    // ---- Making, copying and finding objects -------------------------------------------
    // A new active object under parent, or at the top of the active scene when parent is null.
    static GameObject* create(std::string name, GameObject* parent = nullptr);
    // Copies a subtree with its components and their declared field values; references
    // inside the subtree point into the copy. The copy keeps the original's name and
    // active flag and becomes the last child of parent (top of the active scene when null).
    static GameObject* instantiate(const GameObject& original, GameObject* parent);

    // First object active in the hierarchy with this name, parents before children,
    // top-level objects in order (the active scene, then the persistent one). A name with
    // '/' is a path: the first active object named by its first step, then children.
    static GameObject* find(std::string_view name);
    static GameObject* findWithTag(std::string_view tag);              // first active one
    static std::vector<GameObject*> findAllWithTag(std::string_view tag);  // active ones

    // ---- Identity and activity ----------------------------------------------------------
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);
    bool destroyPending() const { return destroyPending_; }
    Scene* scene() const { return scene_; }
    // Path from the top of the scene, "Canvas/Panel/Boton" (for log lines and dumps).
    std::string path() const;

    // ---- Tree ---------------------------------------------------------------------------
    GameObject* parent() const;  // null for a top-level object
    void setParent(GameObject* parent, bool keepScenePosition = false);  // null: top level
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* childAt(int index) const { return children_[static_cast<std::size_t>(index)].get(); }
    std::vector<GameObject*> children() const;
    int siblingIndex() const;
    void setSiblingIndex(int index);  // clamped to the sibling range
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    bool isDescendantOf(const GameObject& ancestor) const;  // false for itself

    GameObject* child(std::string_view name) const;  // direct child, hidden ones included
    // Descendant by path of child names, "A/B/C"; hidden ones included.
    GameObject* findPath(std::string_view path) const;
    // First descendant with this name, hidden ones included, breadth-first (parents
    // before children, siblings in order). Not this object itself.
    GameObject* findInDescendants(std::string_view name) const;
    void forEachDescendant(const std::function<void(GameObject&)>& visit);  // depth-first, self first

    // ---- Transform ----------------------------------------------------------------------
    Vector3 localPosition() const;
    // The position as stored; with a rectangle its x and y follow from the rectangle.
    const Vector3& storedLocalPosition() const { return localPosition_; }
    void setLocalPosition(Vector3 p);
    const Quaternion& localRotation() const { return localRotation_; }
    void setLocalRotation(Quaternion q) { localRotation_ = q; }
    const Vector3& localScale() const { return localScale_; }
    void setLocalScale(Vector3 s) { localScale_ = s; }
    Vector3 position() const;  // in scene units, through every parent
    void setPosition(Vector3 scenePosition);
    Quaternion rotation() const;
    Vector3 lossyScale() const;  // scale along the object's own axes, through every parent
    Matrix2D localMatrix() const;
    Matrix2D localToSceneMatrix() const;
    Vector2 sceneToLocal(Vector2 scenePoint) const;

    // ---- UI rectangle -------------------------------------------------------------------
    bool hasRect() const { return rect_ != nullptr; }
    RectTransform* rect() const { return rect_.get(); }
    RectTransform& addRect();  // adds a default rectangle once; later calls return it
    Vector2 rectSize() const;  // actual size: sizeDelta plus the anchors' span of the parent
    Rect localRect() const;    // own rectangle in own units, around the pivot
    Rect sceneRect() const;    // bounding box of the rectangle in scene units

    // ---- Components ---------------------------------------------------------------------
    template <class T, class... Args> T* addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    Component* addComponent(std::unique_ptr<Component> c);
    template <class T> T* getComponent() const {
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    // This object first, then its parents upwards.
    template <class T> T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent()) {
            if (T* t = o->getComponent<T>()) return t;
        }
        return nullptr;
    }
    // This object first, then its descendants depth-first; hidden ones only when asked.
    template <class T> T* getComponentInChildren(bool includeHidden = false) const {
        T* found = nullptr;
        searchComponents([&](Component& c) { return (found = dynamic_cast<T*>(&c)) != nullptr; }, includeHidden);
        return found;
    }
    template <class T> std::vector<T*> getComponentsInChildren(bool includeHidden = false) const {
        std::vector<T*> out;
        searchComponents([&](Component& c) {
            if (auto* t = dynamic_cast<T*>(&c)) out.push_back(t);
            return false;
        }, includeHidden);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

private:
    friend class Scene;
    friend class Engine;
    explicit GameObject(std::string name);

    Component* attach(std::unique_ptr<Component> c);
    void searchComponents(const std::function<bool(Component&)>& stop, bool includeHidden) const;
    void setSceneRecursive(Scene* s);
    void activationChanged(bool wasActive);
    Vector2 anchorReference() const;
    static GameObject* copyTree(const GameObject& original, GameObject* parent, CopyMap& map);

    std::string name_;
    std::string tag_;
    bool active_ = true;
    bool destroyPending_ = false;
    bool isSceneRoot_ = false;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
    std::unique_ptr<RectTransform> rect_;
};

}  // namespace lirabelle
