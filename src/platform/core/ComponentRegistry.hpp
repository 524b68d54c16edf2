// The component types known by name: how to make one, the fields a scene file or a
// template copy may set, the operations buttons and delayed calls may bind to (each with
// its argument kind), and the start order. One global registry; each subsystem declares
// its types once at start-up (register*Components), the scene loader and copies read it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/base/Color.hpp"
#include "platform/base/Vector2.hpp"
#include "platform/base/Vector3.hpp"
#include "platform/core/CallArgument.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/PressAction.hpp"
#include "platform/media/AudioClip.hpp"
#include "platform/media/Sprite.hpp"

namespace lirabelle {

enum class FieldKind { Int, Float, Bool, Text, Vector2, Vector3, Color, Object, ComponentRef, Sprite, Sound, Action };
const char* fieldKindName(FieldKind k);

// What a field value written as text refers to, resolved while a scene file loads.
class ValueResolver {
public:
    virtual ~ValueResolver() = default;
    virtual GameObject* object(std::string_view path) = 0;  // null when missing
    virtual SpritePtr sprite(std::string_view path) = 0;     // a placeholder when missing
    virtual AudioClipPtr sound(std::string_view path) = 0;   // null when missing
};

struct FieldInfo {
    std::string name;
    FieldKind kind;
    bool array = false;
    std::string componentType;  // for ComponentRef: the C++ type's name, for messages
    // Sets the field from its written values (exactly one unless array); "" or an error.
    std::function<std::string(Component&, const std::vector<std::string>&, ValueResolver&)> assign;
    std::function<void(Component& copy, const Component& original, const CopyMap&)> copy;
    // For Object and ComponentRef fields: the object held at index (0 unless array).
    std::function<GameObject*(const Component&, std::size_t)> objectAt;
    std::function<std::size_t(const Component&)> size;
    // For Action fields: the press action the connections list binds calls into.
    std::function<PressAction*(Component&)> action;
};

struct OperationInfo {
    std::string name;
    ArgumentKind argument = ArgumentKind::None;
    std::function<void(Component&, const CallArgument&)> call;
};

struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> make;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    int startOrder = 0;  // lower starts (and awakes, within one batch) first

    const FieldInfo* field(std::string_view n) const;
    const OperationInfo* operation(std::string_view n) const;
};

namespace field_detail {
template <class V> struct Traits;  // defined in ComponentRegistryFields.hpp
}

class ComponentRegistry {
public:
    static ComponentRegistry& global();

    template <class T> class Builder {
    public:
        explicit Builder(ComponentType& t) : t_(t) {}
        template <class V> Builder& field(std::string name, V T::*member);
        Builder& operation(std::string name, void (T::*fn)()) {
            t_.operations.push_back({std::move(name), ArgumentKind::None,
                                     [fn](Component& c, const CallArgument&) { (static_cast<T&>(c).*fn)(); }});
            return *this;
        }
        template <class A> Builder& operation(std::string name, void (T::*fn)(A));
        Builder& startOrder(int order) { t_.startOrder = order; return *this; }
        // Takes over every field and operation declared for a base type.
        template <class B> Builder& inherits() {
            static_assert(std::is_base_of_v<B, T>);
            if (const ComponentType* b = ComponentRegistry::global().find(typeid(B))) {
                t_.fields.insert(t_.fields.end(), b->fields.begin(), b->fields.end());
                t_.operations.insert(t_.operations.end(), b->operations.begin(), b->operations.end());
            }
            return *this;
        }

    private:
        ComponentType& t_;
    };

    // Declares T under name (again: replaces the earlier declaration).
    template <class T> Builder<T> define(std::string name) {
        ComponentType& t = add(std::move(name), typeid(T));
        if constexpr (std::is_default_constructible_v<T>) {
            t.make = [] { return std::unique_ptr<Component>(new T()); };
        }
        return Builder<T>(t);
    }

    const ComponentType* find(std::string_view name) const;
    const ComponentType* find(std::type_index type) const;
    const ComponentType* typeOf(const Component& c) const { return find(typeid(c)); }
    std::vector<const ComponentType*> all() const;

private:
    ComponentType& add(std::string name, std::type_index type);
    std::vector<std::unique_ptr<ComponentType>> types_;
    std::unordered_map<std::type_index, ComponentType*> byType_;  // asked for every lifecycle call
    std::unordered_map<std::string, ComponentType*> byName_;
};

}  // namespace lirabelle

#include "platform/core/ComponentRegistryFields.hpp"
