#include "platform/Log.hpp"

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
