// The figure geometry of the repository's data/figura.xml, read once per test program, for
// the art tests that draw on it (a failed read fails the test that asked first).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Figura.hpp"

namespace lirabelle::testing {

inline const Figura& figura() {
    static const Figura f = [] {
        std::string error;
        auto g = Figura::cargar(std::string(LIRABELLE_SOURCE_DIR) + "/data/figura.xml", error);
        EXPECT_TRUE(g) << error;
        return g ? *g : Figura{};
    }();
    return f;
}

}  // namespace lirabelle::testing
