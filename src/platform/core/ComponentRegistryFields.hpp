// How each kind of field value is read from its written text, copied with a template and
// followed as an object reference. Included by ComponentRegistry.hpp only.
#pragma once

#include <charconv>
#include <cstdlib>
#include <sstream>

namespace lirabelle {
namespace field_detail {

// For all six an empty result means out was set, and anything else is the error text. Their bodies
// are in ComponentRegistry.cpp; the traits below only pick one by type.
std::string parseInt(std::string_view s, int& out);
std::string parseFloat(std::string_view s, float& out);
std::string parseBool(std::string_view s, bool& out);
std::string parseVector2(std::string_view s, Vector2& out);
std::string parseVector3(std::string_view s, Vector3& out);
std::string parseColor(std::string_view s, Color& out);

// Shared by the kinds that refer to no object: there is nothing to follow, and a copy is plain
// assignment with the CopyMap unused.
template <class V> struct Plain {
    static GameObject* object(const V&) { return nullptr; }
    static void copy(V& dst, const V& src, const CopyMap&) { dst = src; }
};

template <> struct Traits<int> : Plain<int> {
    static constexpr FieldKind kind = FieldKind::Int;
    static std::string parse(std::string_view s, ValueResolver&, int& v) { return parseInt(s, v); }
};
template <> struct Traits<float> : Plain<float> {
    static constexpr FieldKind kind = FieldKind::Float;
    static std::string parse(std::string_view s, ValueResolver&, float& v) { return parseFloat(s, v); }
};
template <> struct Traits<bool> : Plain<bool> {
    static constexpr FieldKind kind = FieldKind::Bool;
    static std::string parse(std::string_view s, ValueResolver&, bool& v) { return parseBool(s, v); }
};
template <> struct Traits<std::string> : Plain<std::string> {
    static constexpr FieldKind kind = FieldKind::Text;
    // Not trimmed and never refused, unlike the numbers: spaces around the text belong to the
    // value.
    static std::string parse(std::string_view s, ValueResolver&, std::string& v) { v = std::string(s); return {}; }
};
template <> struct Traits<Vector2> : Plain<Vector2> {
    static constexpr FieldKind kind = FieldKind::Vector2;
    static std::string parse(std::string_view s, ValueResolver&, Vector2& v) { return parseVector2(s, v); }
};
template <> struct Traits<Vector3> : Plain<Vector3> {
    static constexpr FieldKind kind = FieldKind::Vector3;
    static std::string parse(std::string_view s, ValueResolver&, Vector3& v) { return parseVector3(s, v); }
};
template <> struct Traits<Color> : Plain<Color> {
    static constexpr FieldKind kind = FieldKind::Color;
    static std::string parse(std::string_view s, ValueResolver&, Color& v) { return parseColor(s, v); }
};
template <> struct Traits<SpritePtr> : Plain<SpritePtr> {
    static constexpr FieldKind kind = FieldKind::Sprite;
    static std::string parse(std::string_view s, ValueResolver& r, SpritePtr& v) {
        v = s.empty() ? nullptr : r.sprite(s);
        return {};
    }
};
template <> struct Traits<AudioClipPtr> : Plain<AudioClipPtr> {
    static constexpr FieldKind kind = FieldKind::Sound;
    static std::string parse(std::string_view s, ValueResolver& r, AudioClipPtr& v) {
        // A sound the resolver cannot find ends up null without an error, the same as an empty
        // value.
        v = s.empty() ? nullptr : r.sound(s);
        return {};
    }
};
// Not built on Plain, because a copied pointer must pass through the CopyMap. As a full
// specialization it is chosen for GameObject* ahead of the general T* one below.
template <> struct Traits<GameObject*> {
    static constexpr FieldKind kind = FieldKind::Object;
    static std::string parse(std::string_view s, ValueResolver& r, GameObject*& v) {
        if (s.empty()) { v = nullptr; return {}; }
        v = r.object(s);
        return v ? std::string() : "no object at path \"" + std::string(s) + "\"";
    }
    static GameObject* object(GameObject* v) { return v; }
    static void copy(GameObject*& dst, GameObject* src, const CopyMap& m) { dst = m.map(src); }
};
// A reference to a component of type T on the object at the written path. T may also be
// an interface that components implement: the field then takes the object's first
// component implementing it.
template <class T> requires std::is_base_of_v<Component, T> || std::is_polymorphic_v<T> struct Traits<T*> {
    // Testing the base class needs T to be a complete type, so its header must be included
    // wherever such a field is declared; a forward declaration is not enough.
    static constexpr FieldKind kind = FieldKind::ComponentRef;
    static std::string parse(std::string_view s, ValueResolver& r, T*& v) {
        if (s.empty()) { v = nullptr; return {}; }
        GameObject* o = r.object(s);
        if (!o) return "no object at path \"" + std::string(s) + "\"";
        v = o->getComponent<T>();
        return v ? std::string() : "object \"" + std::string(s) + "\" has no component of the field's type";
    }
    // Finds the Component part of v. An interface such as Colorable does not derive from
    // Component, so only a run-time cast can cross to the Component base of the same object; a
    // null v gives null.
    static const Component* component(T* v) {
        if constexpr (std::is_base_of_v<Component, T>) {
            return v;
        } else {
            return dynamic_cast<const Component*>(v);
        }
    }
    static GameObject* object(T* v) {
        const Component* c = component(v);
        return c ? &c->gameObject() : nullptr;
    }
    static void copy(T*& dst, T* src, const CopyMap& m) {
        if constexpr (std::is_base_of_v<Component, T>) {
            dst = m.mapAs<T>(src);
        } else {
            // The map works on Component pointers, so an interface pointer is cast there and back.
            dst = dynamic_cast<T*>(m.map(dynamic_cast<Component*>(src)));
        }
    }
};
template <> struct Traits<PressAction> {
    static constexpr FieldKind kind = FieldKind::Action;
    // Any written value yields this error; calls are bound through FieldInfo::action instead.
    static std::string parse(std::string_view, ValueResolver&, PressAction&) {
        return "press actions are bound in the connections list";
    }
    static GameObject* object(const PressAction&) { return nullptr; }
    static void copy(PressAction& dst, const PressAction& src, const CopyMap& m) {
        // remap() has to work on the bindings just assigned; in the other order the assignment
        // would overwrite its result.
        dst = src;
        dst.remap(m);
    }
};

// Tells field() whether a member is a std::vector. Item exists only in the matching case, so it
// may be named only in the branch that tested value.
template <class V> struct IsVector : std::false_type {};
template <class V> struct IsVector<std::vector<V>> : std::true_type { using Item = V; };

}  // namespace field_detail

// Builds the FieldInfo of one member, as a list or as a single value, from the Traits of its
// element type. The functions capture the member pointer and cast the component to T unchecked, so
// they may be given only a component of type T or of a class derived from it.
template <class T>
template <class V>
ComponentRegistry::Builder<T>& ComponentRegistry::Builder<T>::field(std::string name, V T::*member) {
    FieldInfo f;
    f.name = std::move(name);
    if constexpr (field_detail::IsVector<V>::value) {
        using Item = typename field_detail::IsVector<V>::Item;
        using Tr = field_detail::Traits<Item>;
        f.kind = Tr::kind;
        f.array = true;
        f.componentType = typeid(Item).name();
        f.assign = [member](Component& c, const std::vector<std::string>& values, ValueResolver& r) -> std::string {
            // Parsed into a separate list and moved in at the end, so an error in one item leaves
            // the field as it was. For a vector of int, the values "4" and "x" return: item 1: "x"
            // is not an integer.
            V list(values.size());
            for (std::size_t i = 0; i < values.size(); ++i) {
                Item item{};
                std::string err = Tr::parse(values[i], r, item);
                if (!err.empty()) return "item " + std::to_string(i) + ": " + err;
                list[i] = std::move(item);
            }
            static_cast<T&>(c).*member = std::move(list);
            return {};
        };
        f.copy = [member](Component& dst, const Component& src, const CopyMap& m) {
            const V& from = static_cast<const T&>(src).*member;
            V& to = static_cast<T&>(dst).*member;
            // The old elements are dropped, then each slot is filled by Tr::copy, so references
            // inside a list are mapped one by one.
            to.clear();
            to.resize(from.size());
            for (std::size_t i = 0; i < from.size(); ++i) Tr::copy(to[i], from[i], m);
        };
        f.objectAt = [member](const Component& c, std::size_t i) -> GameObject* {
            const V& v = static_cast<const T&>(c).*member;
            return i < v.size() ? Tr::object(v[i]) : nullptr;
        };
        f.size = [member](const Component& c) { return (static_cast<const T&>(c).*member).size(); };
    } else {
        using Tr = field_detail::Traits<V>;
        f.kind = Tr::kind;
        f.componentType = typeid(V).name();
        f.assign = [member](Component& c, const std::vector<std::string>& values, ValueResolver& r) -> std::string {
            if (values.size() != 1) return "expects one value";
            // Parsed straight into the member: unlike a list, a reference field whose path is not
            // found ends up null beside the error.
            return Tr::parse(values[0], r, static_cast<T&>(c).*member);
        };
        f.copy = [member](Component& dst, const Component& src, const CopyMap& m) {
            Tr::copy(static_cast<T&>(dst).*member, static_cast<const T&>(src).*member, m);
        };
        f.objectAt = [member](const Component& c, std::size_t i) -> GameObject* {
            return i == 0 ? Tr::object(static_cast<const T&>(c).*member) : nullptr;
        };
        f.size = [](const Component&) -> std::size_t { return 1; };
        // action stays empty for the other kinds, and for a list of press actions too, so it must
        // be tested before it is called.
        if constexpr (std::is_same_v<V, PressAction>) {
            f.action = [member](Component& c) { return &(static_cast<T&>(c).*member); };
        }
    }
    t_.fields.push_back(std::move(f));
    return *this;
}

// Declares an operation with one argument. Arg is A without reference and const, so a method
// taking const std::string& is declared as Text.
template <class T>
template <class A>
ComponentRegistry::Builder<T>& ComponentRegistry::Builder<T>::operation(std::string name, void (T::*fn)(A)) {
    using Arg = std::remove_cvref_t<A>;
    OperationInfo op;
    op.name = std::move(name);
    if constexpr (std::is_same_v<Arg, std::string>) op.argument = ArgumentKind::Text;
    else if constexpr (std::is_same_v<Arg, int>) op.argument = ArgumentKind::Int;
    else if constexpr (std::is_same_v<Arg, float>) op.argument = ArgumentKind::Float;
    else if constexpr (std::is_same_v<Arg, bool>) op.argument = ArgumentKind::Bool;
    else static_assert(sizeof(Arg) == 0, "a bindable operation takes no argument or one text, int, float or bool");
    op.call = [fn](Component& c, const CallArgument& a) {
        // The argument is not converted: unless the variant holds exactly an Arg, the method gets
        // a default value. A float method called with the int 2, or with no argument, receives
        // 0.0.
        const Arg* v = std::get_if<Arg>(&a);
        (static_cast<T&>(c).*fn)(v ? *v : Arg{});
    };
    t_.operations.push_back(std::move(op));
    return *this;
}

}  // namespace lirabelle
