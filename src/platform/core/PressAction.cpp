/*
 * Collects what a press should do and runs it. bind looks an operation up in the component
 * registry and stores its call with a weak handle to the component; set and add store plain
 * callbacks. invoke works from copies of both lists and runs each entry through runContained. A
 * handle leads to a pointer to the component, so a target counts as present if the handle locks
 * and that pointer is not null.
 */
#include "platform/core/PressAction.hpp"

#include "platform/core/Component.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Contained.hpp"

namespace lirabelle {

void PressAction::set(std::function<void()> fn) {
    calls_.clear();
    callbacks_.clear();
    callbacks_.push_back(std::move(fn));
}

void PressAction::add(std::function<void()> fn) { callbacks_.push_back(std::move(fn)); }

bool PressAction::bind(Component& target, std::string_view operation, CallArgument argument) {
    const ComponentType* type = ComponentRegistry::global().typeOf(target);
    const OperationInfo* op = type ? type->operation(operation) : nullptr;
    if (!op) {
        Log::error("cannot bind " + target.typeName() + "." + std::string(operation) + ": no such operation");
        return false;
    }
    ArgumentKind given = kindOf(argument);
    // An argument of kind None passes for any operation, which then gets that argument when
    // invoked. Another kind must match the operation's exactly.
    if (given != op->argument && !(given == ArgumentKind::None)) {
        Log::error("cannot bind " + type->name + "." + op->name + ": it takes " + argumentKindName(op->argument) +
                   ", not " + argumentKindName(given));
        return false;
    }
    calls_.push_back({target.handle(), type->name, op->name, std::move(argument), op->call});
    return true;
}

std::size_t PressAction::unbind(const Component& target, std::string_view operation) {
    const std::size_t antes = calls_.size();
    // A call whose component is gone matches nothing here, so it stays in the list and is not
    // counted.
    std::erase_if(calls_, [&](const BoundCall& c) {
        auto h = c.target.lock();
        return h && *h == &target && c.operation == operation;
    });
    return antes - calls_.size();
}

void PressAction::clear() {
    calls_.clear();
    callbacks_.clear();
}

void PressAction::invoke(const GameObject* source) const {
    // Copies: an action may replace this button's actions while they run.
    std::vector<BoundCall> calls = calls_;
    std::vector<std::function<void()>> callbacks = callbacks_;
    for (const BoundCall& c : calls) {
        auto h = c.target.lock();
        Component* target = h ? *h : nullptr;
        if (!target) {
            Log::warning("press action " + c.componentType + "." + c.operation + " skipped: its component is gone");
            continue;
        }
        runContained("press action " + c.componentType + "." + c.operation, source,
                     [&] { c.call(*target, c.argument); });
    }
    for (const auto& fn : callbacks) runContained("press action", source, fn);
}

bool PressAction::calls(std::string_view componentType, std::string_view operation, const CallArgument* argument) const {
    for (const BoundCall& c : calls_) {
        if (c.componentType == componentType && c.operation == operation && (!argument || c.argument == *argument)) {
            // A matching call whose component is gone does not count; the search goes on.
            auto h = c.target.lock();
            if (h && *h) return true;
        }
    }
    return false;
}

void PressAction::remap(const CopyMap& map) {
    for (BoundCall& c : calls_) {
        auto h = c.target.lock();
        // map returns components outside the copied subtree unchanged, so calls to them keep their
        // target.
        if (h && *h) c.target = map.map(*h)->handle();
    }
}

}  // namespace lirabelle
