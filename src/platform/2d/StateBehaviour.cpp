/*
 * Keeps one process-wide table of behaviour factories by name; defining a name again replaces its
 * factory, and looking up an unknown one gives null.
 */
#include "platform/2d/StateBehaviour.hpp"

#include <map>

namespace lirabelle {
namespace {

std::map<std::string, StateBehaviour::Factory, std::less<>>& factories() {
    // Built on first call, so define also works during static initialisation.
    static std::map<std::string, StateBehaviour::Factory, std::less<>> f;
    return f;
}

}  // namespace

void StateBehaviour::define(std::string name, Factory factory) { factories()[std::move(name)] = std::move(factory); }

const StateBehaviour::Factory* StateBehaviour::factory(std::string_view name) {
    auto it = factories().find(name);
    return it == factories().end() ? nullptr : &it->second;
}

}  // namespace lirabelle
