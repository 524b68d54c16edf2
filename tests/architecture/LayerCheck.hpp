// Reads the one-way order of the libraries (a layers file) and the #include "..." lines of
// every source file under the folders it names, and lists each include that reaches a
// library above its own or one it may not see, and each file outside every library. The
// architecture tests run it on the real tree and on small fixture trees.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lirabelle::testing {

class LayerCheck {
public:
    struct Library {
        std::string name;
        std::vector<std::string> folders;  // relative to the root, e.g. "src/platform/base"
        std::vector<std::string> onlyFor;  // when not empty: the only libraries that may see it
    };

    // Reads the layers file; a malformed line is one problem of problems().
    LayerCheck(std::filesystem::path root, const std::filesystem::path& layersFile);

    // Scans every .cpp, .hpp and .h file under the libraries' top folders ("src", "art").
    void run();

    const std::vector<Library>& libraries() const { return libraries_; }
    // One line per problem: "FILE:LINE: LIB includes OTHER (PATH), which is above it".
    const std::vector<std::string>& problems() const { return problems_; }

private:
    struct Allowance {
        std::string file;
        std::string include;
        bool used = false;
    };

    const Library* ownerOf(const std::string& relativePath) const;
    int indexOf(const Library* l) const;
    void checkFile(const std::filesystem::path& file, const std::string& relative, const Library& owner);
    bool allowed(const std::string& file, const std::string& include);

    std::filesystem::path root_;
    std::string layersName_;
    std::vector<Library> libraries_;
    std::vector<std::string> includeRoots_;  // folders that includes are written from
    std::vector<Allowance> allowances_;
    std::vector<std::string> problems_;
};

}  // namespace lirabelle::testing
