// The registry of shared instances: at most one registered component per type, the
// "Instance" that others reach (the layer table, the intro controller...). Owned by the
// Engine; entries vanish when their component is destroyed. Components register from awake.
#pragma once

#include <typeindex>
#include <unordered_map>

namespace lirabelle {

class Component;

class SharedInstances {
public:
    // Registers c unless another is registered; true when c is (now) the instance.
    template <class T> bool claim(T* c) { return claimRaw(typeid(T), c); }
    // The "a second copy destroys itself" rule: registers c, or, when another instance
    // is already registered, destroys c's object at the end of the frame and returns false.
    template <class T> bool claimOrDestroySelf(T* c) { return claimOrDestroyRaw(typeid(T), c); }
    // Registers c, replacing any earlier instance.
    template <class T> void set(T* c) { map_[typeid(T)] = c; }
    template <class T> T* get() const {
        auto it = map_.find(typeid(T));
        return it == map_.end() ? nullptr : static_cast<T*>(it->second);
    }
    template <class T> void clear(T* c) { clearRaw(typeid(T), c); }

    void forget(const Component* c);  // every entry holding c (its destruction)

private:
    bool claimRaw(std::type_index t, Component* c);
    bool claimOrDestroyRaw(std::type_index t, Component* c);
    void clearRaw(std::type_index t, Component* c);
    std::unordered_map<std::type_index, Component*> map_;
};

}  // namespace lirabelle
