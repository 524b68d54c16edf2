// Declares the engine's own component types to the process's registry before any test of
// the program runs, as the program entry does before the game loads a scene. Linked into
// every test program by lirabelle_test_suite.
#include <gtest/gtest.h>

#include "platform/core/ComponentRegistry.hpp"
#include "platform/ui/PlatformComponents.hpp"

namespace lirabelle {
namespace {

class PlatformComponentsEnvironment : public ::testing::Environment {
public:
    void SetUp() override { registerPlatformComponents(ComponentRegistry::global()); }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new PlatformComponentsEnvironment);

}  // namespace
}  // namespace lirabelle
