// What a button does when pressed: bound calls (component + operation + argument, from
// the scene file or code) and plain callbacks, run in the order added, each one contained
// so that one failing call does not stop the others. Stored by the Button control.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/CallArgument.hpp"

namespace lirabelle {

class Component;
class GameObject;
struct CopyMap;
struct OperationInfo;

class PressAction {
public:
    struct BoundCall {
        std::weak_ptr<Component*> target;  // empty once the component is destroyed
        std::string componentType;
        std::string operation;
        CallArgument argument;
        // The operation's call, copied so that it does not depend on the registry entry.
        std::function<void(Component&, const CallArgument&)> call;
    };

    // "Set from code": every earlier action is dropped and fn becomes the only one.
    void set(std::function<void()> fn);
    // Added in addition to the actions already there.
    void add(std::function<void()> fn);
    // Binds target's registered operation; false (and logged) when the operation is
    // unknown or takes another kind of argument.
    bool bind(Component& target, std::string_view operation, CallArgument argument = {});
    // Drops the bound calls of target's operation (a step that added itself takes itself
    // back); every other action stays. Returns how many were dropped.
    std::size_t unbind(const Component& target, std::string_view operation);
    void clear();
    bool empty() const { return calls_.empty() && callbacks_.empty(); }

    // Runs every action; source is the pressed object, named in error lines.
    void invoke(const GameObject* source) const;

    const std::vector<BoundCall>& boundCalls() const { return calls_; }
    std::size_t callbackCount() const { return callbacks_.size(); }
    // Whether a bound call is Type.operation with this argument (any argument when null).
    bool calls(std::string_view componentType, std::string_view operation, const CallArgument* argument = nullptr) const;
    // After a template copy: bound calls to components inside the copy follow it.
    void remap(const CopyMap& map);

private:
    // Bound calls first, then callbacks, each in the order added; set() keeps only one.
    std::vector<BoundCall> calls_;
    std::vector<std::function<void()>> callbacks_;
};

}  // namespace lirabelle
