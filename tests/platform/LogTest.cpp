/*
 * Drives the static Log with quiet mode on and a temporary file set, then compares the lines kept
 * in memory with those in the file. Quiet mode and stored lines outlive a test, so they are
 * cleared first and restored last.
 */
#include "platform/base/Log.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace lirabelle {

TEST(LogTest, KeepsLinesWithTheirLevelAndWritesTheFile) {
    Log::setQuiet(true);
    Log::clearLines();
    auto path = std::filesystem::temp_directory_path() / "lirabelle_log_test.txt";
    std::filesystem::remove(path);
    Log::setFile(path.string());
    Log::info("first");
    Log::error("second");
    Log::setFile("");

    auto lines = Log::lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "INFO: first");
    EXPECT_EQ(lines[1], "ERROR: second");
    EXPECT_TRUE(Log::contains("seco"));
    EXPECT_FALSE(Log::contains("third"));

    std::ifstream in(path);
    std::string a, b;
    std::getline(in, a);
    std::getline(in, b);
    EXPECT_EQ(a, "INFO: first");
    EXPECT_EQ(b, "ERROR: second");
    Log::setQuiet(false);
}

}  // namespace lirabelle

namespace lirabelle {

TEST(LogTest, PrintableEscapesControlCharactersAndCuts) {
    // The result is exactly 10 characters, equal to the limit: two plain letters plus two escapes
    // of four.
    EXPECT_EQ(Log::printable("a\nb\x7f", 10), "a\\x0ab\\x7f");
    EXPECT_EQ(Log::printable("abcdef", 3), "abc");
    EXPECT_EQ(Log::printable("caf\xc3\xa9"), "caf\xc3\xa9");
}

}  // namespace lirabelle
