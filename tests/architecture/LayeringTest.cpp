/*
 * Runs the include checker on the real source tree, on a fixture tree with one example of each
 * fault, and on small layers files written to a temporary folder. The tree tests call run() before
 * reading the problems, while the malformed-file cases only construct the checker, since those
 * faults are found during parsing. Apart from the real tree, expectations compare the whole list,
 * so an extra, missing or reordered problem fails.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "architecture/LayerCheck.hpp"
#include "support/TempDir.hpp"

namespace lirabelle::testing {
namespace {

using Problems = std::vector<std::string>;

// Each problem becomes its own failure, so one run shows every offending include and not just the
// first.
TEST(Layering, EveryIncludeOfTheTreeKeepsTheOrderOfItsLibraries) {
    LayerCheck check(LIRABELLE_SOURCE_DIR, LIRABELLE_SOURCE_DIR "/src/layers.txt");
    check.run();
    for (const std::string& p : check.problems()) ADD_FAILURE() << p;
}

TEST(Layering, AFolderThatIsNotThereIsTold) {
    TempDir dir;
    // Only src/low is created, and it is left empty, so the missing src/mid is the one thing to
    // report.
    std::filesystem::create_directories(dir.path() / "src" / "low");
    std::ofstream(dir.path() / "layers.txt") << "low src/low\nmid src/mid\n";
    LayerCheck check(dir.path(), dir.path() / "layers.txt");
    check.run();
    EXPECT_EQ(check.problems(), Problems{"layers.txt: mid owns no folder src/mid"});
}

// data/tree: low <- secret (only for top) <- inner (src/mid/inner) <- mid <- top.
TEST(Layering, TheFixtureTreeShowsEachKindOfFault) {
    LayerCheck check(LIRABELLE_TEST_DATA_DIR "/tree", LIRABELLE_TEST_DATA_DIR "/tree/layers.txt");
    check.run();
    // The order is that of the sorted paths, with capitals before small letters: Loose.cpp comes
    // before low, and Peek.cpp before inner. The unused allowance is last because it is known only
    // after every file is read.
    const Problems expected{
        "src/Loose.cpp: in no library of layers.txt",
        "src/low/Upward.cpp:2: low includes top (top/Top.hpp), which is above it",
        "src/low/Upward.cpp:3: low includes mid (mid/Mid.hpp), which is above it",
        "src/mid/Peek.cpp:1: mid includes secret (secret/Secret.hpp), which it may not see",
        // The deepest folder owns the file: src/mid/inner is below src/mid.
        "src/mid/inner/Inner.hpp:1: inner includes mid (mid/Mid.hpp), which is above it",
        "layers.txt: src/low/Gone.cpp -> top/Top.hpp is allowed but no longer there",
    };
    // Not listed, so passing: own-library and downward includes, src/low/Forgiven.cpp's allowed
    // upward include, a commented include, a system header, a header the build makes, and
    // top's include of secret, which is for top.
    EXPECT_EQ(check.problems(), expected);
}

// The name becomes the end of the test's name, so it holds letters only; the problems are the full
// expected list, empty for a good file.
struct LayersCase {
    const char* name;
    const char* text;
    Problems problems;
};

class BadLayersFile : public ::testing::TestWithParam<LayersCase> {};

TEST_P(BadLayersFile, IsToldWithItsLine) {
    TempDir dir;
    std::ofstream(dir.path() / "layers.txt") << GetParam().text;
    // run() is not called, so the folders named in the text need not exist.
    const LayerCheck check(dir.path(), dir.path() / "layers.txt");
    EXPECT_EQ(check.problems(), GetParam().problems);
}

INSTANTIATE_TEST_SUITE_P(
    Layering, BadLayersFile,
    ::testing::Values(
        LayersCase{"NoFolder", "low src/low\nmid\n", {"layers.txt:2: the library mid names no folder"}},
        LayersCase{"Twice", "low src/low\n# a comment\nlow src/other\n", {"layers.txt:3: the library low is listed twice"}},
        LayersCase{"OnlyForAnUnknownLibrary", "low src/low only-for nobody\n",
                   {"layers.txt: low is only for nobody, which is not listed"}},
        LayersCase{"AllowanceWithoutArrow", "low src/low\n[being-removed]\nsrc/low/A.cpp mid/B.hpp\n",
                   {"layers.txt:3: expected FILE -> INCLUDE"}},
        LayersCase{"Fine", "include-root src\nlow src/low   # trailing comment\n\nmid src/mid only-for top\ntop src/top\n", {}}),
    [](const ::testing::TestParamInfo<LayersCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace lirabelle::testing
