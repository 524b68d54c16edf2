/*
 * Checks that includes between libraries run one way only. The constructor reads the layers file
 * into an ordered list in which a library's position is its rank, lowest first, together with the
 * include roots and the allowed exceptions. run() then gathers the source files under the listed
 * top folders, finds each one's owner and has its includes compared by rank and by the only-for
 * lists. Faults of both stages are appended to the same problem list instead of being thrown, so
 * the caller constructs, runs and then reads that list. Allowances are marked as they are met,
 * which is why the unused ones can be told only at the end.
 */
#include "architecture/LayerCheck.hpp"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace lirabelle::testing {
namespace fs = std::filesystem;

namespace {

// Runs of blanks count as one separator, so a blank line gives an empty list.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string s; in >> s;) w.push_back(s);
    return w;
}

// The quoted path of an #include "..." line; empty for any other line.
std::string includedPath(const std::string& line) {
    // Blanks are skipped before and after the '#', so '#  include   "mid/Mid.hpp"' is read as
    // well. A line that starts with // fails here because its first character is a slash.
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return {};
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return {};
    const std::size_t open = line.find_first_not_of(" \t", i + 7);
    // An include in angle brackets ends here, so system headers are never judged.
    if (open == std::string::npos || line[open] != '"') return {};
    const std::size_t close = line.find('"', open + 1);
    if (close == std::string::npos) return {};
    return line.substr(open + 1, close - open - 1);
}

// The slash after the folder is what keeps sibling names apart: src/middle/A.cpp starts with
// src/mid, but its character 7 is 'd', so it is not under src/mid.
bool under(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

}  // namespace

LayerCheck::LayerCheck(fs::path root, const fs::path& layersFile)
    : root_(std::move(root)), layersName_(layersFile.filename().string()) {
    std::ifstream in(layersFile);
    if (!in) {
        problems_.push_back(layersFile.string() + ": cannot be read");
        return;
    }
    bool inAllowances = false;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const std::string where = layersName_ + ":" + std::to_string(number) + ": ";
        // The comment is cut before the line is split, so a line with nothing but a comment is
        // skipped like a blank one, yet it still counts in the line number.
        if (const std::size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        const std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        // From this marker on, lines are read as allowances and no longer as libraries. An
        // include-root line is tested before that, so it is accepted in either part.
        if (w.size() == 1 && w[0] == "[being-removed]") {
            inAllowances = true;
            continue;
        }
        if (w.size() == 2 && w[0] == "include-root") {
            includeRoots_.push_back(w[1]);
            continue;
        }
        if (inAllowances) {
            if (w.size() != 3 || w[1] != "->") {
                problems_.push_back(where + "expected FILE -> INCLUDE");
                continue;
            }
            allowances_.push_back({w[0], w[2]});
            continue;
        }
        Library lib;
        lib.name = w[0];
        // Words before only-for are folders and words after it are library names: "mid src/mid
        // only-for top" gives the folder src/mid and the single permitted user top.
        bool only = false;
        for (std::size_t i = 1; i < w.size(); ++i) {
            if (w[i] == "only-for") {
                only = true;
            } else if (only) {
                lib.onlyFor.push_back(w[i]);
            } else {
                lib.folders.push_back(w[i]);
            }
        }
        // A library without folders is left out of the list, so it takes no rank.
        if (lib.folders.empty()) {
            problems_.push_back(where + "the library " + lib.name + " names no folder");
            continue;
        }
        for (const Library& l : libraries_) {
            if (l.name == lib.name) problems_.push_back(where + "the library " + lib.name + " is listed twice");
        }
        libraries_.push_back(std::move(lib));
    }
    // This waits until the whole file is read, because only-for usually names a library listed
    // further down, as in "mid src/mid only-for top" followed by "top src/top".
    for (const Library& l : libraries_) {
        for (const std::string& o : l.onlyFor) {
            if (std::none_of(libraries_.begin(), libraries_.end(), [&](const Library& x) { return x.name == o; }))
                problems_.push_back(layersName_ + ": " + l.name + " is only for " + o + ", which is not listed");
        }
    }
}

// Returns null when no library holds the path. The pointer is into libraries_, which does not
// change after construction.
const LayerCheck::Library* LayerCheck::ownerOf(const std::string& relativePath) const {
    // The deepest folder wins: editor/partes is not editor.
    const Library* best = nullptr;
    // Both src/mid (7 characters) and src/mid/inner (13) hold src/mid/inner/Inner.hpp; the longer
    // one wins whatever order they are listed in.
    std::size_t bestLength = 0;
    for (const Library& l : libraries_) {
        for (const std::string& f : l.folders) {
            if (under(relativePath, f) && f.size() > bestLength) {
                best = &l;
                bestLength = f.size();
            }
        }
    }
    return best;
}

// The rank is the distance from the start of the vector, so the pointer must come from libraries_
// itself and not from a copy.
int LayerCheck::indexOf(const Library* l) const { return static_cast<int>(l - libraries_.data()); }

// The include is matched as it is written in the source, not as the file it resolves to. A match
// also marks the allowance as used, which run() reads at the end.
bool LayerCheck::allowed(const std::string& file, const std::string& include) {
    for (Allowance& a : allowances_) {
        if (a.file == file && a.include == include) {
            a.used = true;
            return true;
        }
    }
    return false;
}

void LayerCheck::checkFile(const fs::path& file, const std::string& relative, const Library& owner) {
    std::ifstream in(file);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const std::string path = includedPath(line);
        if (path.empty()) continue;
        // Beside the file (the art generator's own headers), else from an include root.
        std::string target;
        if (fs::exists(file.parent_path() / path)) {
            // An include may climb with "..", so it is brought to the same root-relative form that
            // ownerOf() compares with the folders.
            target = fs::relative(fs::weakly_canonical(file.parent_path() / path), root_).generic_string();
        } else {
            for (const std::string& r : includeRoots_) {
                // The first root that has the file wins, so the order of the include-root lines
                // matters. With the root src, mid/Mid.hpp becomes src/mid/Mid.hpp.
                if (fs::exists(root_ / r / path)) {
                    target = r + "/" + path;
                    break;
                }
            }
        }
        if (target.empty()) continue;  // made by the build, or not ours
        const Library* to = ownerOf(target);
        if (!to || to == &owner) continue;
        std::string why;
        // Rank is tested before the only-for list, so an include that breaks both rules is told
        // once, as reaching above.
        if (indexOf(to) > indexOf(&owner)) {
            why = "which is above it";
        } else if (!to->onlyFor.empty() &&
                   std::find(to->onlyFor.begin(), to->onlyFor.end(), owner.name) == to->onlyFor.end()) {
            why = "which it may not see";
        } else {
            continue;
        }
        // Allowances are looked up only for an include that breaks a rule. One written for a
        // permitted include therefore stays unused and is reported by run().
        if (allowed(relative, path)) continue;
        problems_.push_back(relative + ":" + std::to_string(number) + ": " + owner.name + " includes " + to->name +
                            " (" + path + "), " + why);
    }
}

// Results are added to what the constructor found, so this is meant to be called once per object;
// a second call would list the same faults again.
void LayerCheck::run() {
    std::set<std::string> tops;
    for (const Library& l : libraries_) {
        for (const std::string& f : l.folders) {
            // A renamed folder would otherwise leave its files outside the check unnoticed.
            if (!fs::is_directory(root_ / f)) problems_.push_back(layersName_ + ": " + l.name + " owns no folder " + f);
            // Only the first part of the folder is kept: src/platform/base gives src. Scanning
            // from there also finds files that no library owns, and the set keeps a shared top
            // from being scanned twice.
            tops.insert(f.substr(0, f.find('/')));
        }
    }
    std::vector<std::string> files;
    for (const std::string& top : tops) {
        if (!fs::is_directory(root_ / top)) continue;
        for (const auto& e : fs::recursive_directory_iterator(root_ / top)) {
            const std::string ext = e.path().extension().string();
            if (e.is_regular_file() && (ext == ".cpp" || ext == ".hpp" || ext == ".h"))
                files.push_back(fs::relative(e.path(), root_).generic_string());
        }
    }
    // Directory iteration has no fixed order, so the paths are sorted to give the same list of
    // problems on every run.
    std::sort(files.begin(), files.end());
    for (const std::string& f : files) {
        const Library* owner = ownerOf(f);
        if (!owner) {
            // Without an owner there is no rank to compare, so the includes of this file are not
            // looked at.
            problems_.push_back(f + ": in no library of " + layersName_);
            continue;
        }
        checkFile(root_ / f, f, *owner);
    }
    for (const Allowance& a : allowances_) {
        if (!a.used) problems_.push_back(layersName_ + ": " + a.file + " -> " + a.include + " is allowed but no longer there");
    }
}

}  // namespace lirabelle::testing
