#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/ui/PlatformComponents.hpp"

namespace lirabelle {
namespace {

struct Extra : Component {
    int value = 0;
};

// The engine's types that the game's scene files name.
const char* const kEngineTypes[] = {"Animator", "AudioSource", "Canvas", "Picture", "Label", "TabletRect", "LandscapeRect"};

// A registry knows nothing of the engine until told, and telling it again (the game's and
// the probes' registration both do) keeps every declaration as it stands, those made in
// between included.
TEST(PlatformComponentsTest, DeclaredOnlyWhenAskedAndDeclaringAgainKeepsEveryType) {
    ComponentRegistry r;
    for (const char* name : kEngineTypes) EXPECT_EQ(r.find(name), nullptr) << name;

    registerPlatformComponents(r);
    for (const char* name : kEngineTypes) {
        const ComponentType* t = r.find(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_EQ(r.find(t->type), t) << name;
    }
    r.define<Extra>("Extra").field("value", &Extra::value);
    std::map<std::string, std::pair<const ComponentType*, size_t>> before;
    for (const ComponentType* t : r.all()) before[t->name] = {t, t->fields.size()};

    registerPlatformComponents(r);
    std::map<std::string, std::pair<const ComponentType*, size_t>> after;
    for (const ComponentType* t : r.all()) after[t->name] = {t, t->fields.size()};
    EXPECT_EQ(after, before);
    ASSERT_NE(r.find("Extra"), nullptr);
    EXPECT_NE(r.find("Extra")->field("value"), nullptr);
}

}  // namespace
}  // namespace lirabelle
