// A fresh, empty folder for one test, removed when the test ends.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace lirabelle::testing {

// Makes a folder under the system's temporary directory whose name joins the running test, the
// process id and a counter, so parallel processes and several instances in one test do not
// collide. It owns that folder, hence no copying: the first copy destroyed would delete the
// other's files.
class TempDir {
public:
    TempDir() {
        static std::atomic<int> counter{0};
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info != nullptr ? std::string(info->test_suite_name()) + "." + info->name() : "test";
        for (char& c : name) {
            // Names of parameterized tests contain '/', which would otherwise split the name into
            // nested folders.
            if (c == '/') c = '_';
        }
        path_ = std::filesystem::temp_directory_path() /
                ("lirabelle-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids are reused, so a killed run may have left a folder of this name.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        // The error_code overload reports failure without throwing, which would end the program in
        // a destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace lirabelle::testing
