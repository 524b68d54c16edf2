/*
 * Keeps whole files under plain names in one folder. Names are checked by isSafeName before they
 * become paths, through pathOf in write, read and remove. The file-system calls take an
 * error_code, so their failures come back as false or no value instead of exceptions.
 */
#include "platform/base/DataFolder.hpp"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <system_error>

#include "platform/base/Log.hpp"
#include "platform/base/UserFolders.hpp"

namespace lirabelle {
namespace fs = std::filesystem;

DataFolder::DataFolder(fs::path root) : root_(std::move(root)) {
    std::error_code ec;
    fs::create_directories(root_, ec);
    if (ec) Log::error("data folder: cannot create " + root_.string() + ": " + ec.message());
}

fs::path DataFolder::defaultRoot() {
    if (auto dir = UserFolders::gameData()) return *dir;
    // Relative, so this last resort depends on the working directory.
    return fs::path("lirabelle-data");
}

bool DataFolder::isSafeName(std::string_view name) {
    if (name.empty() || name.size() > 255 || name == "." || name == "..") return false;
    // Read as unsigned, since UTF-8 bytes from 0x80 up would be negative in a signed char and be
    // refused as control characters.
    for (unsigned char ch : name) {
        if (ch < 0x20 || ch == 0x7f || ch == '/' || ch == '\\') return false;
    }
    return true;
}

std::optional<fs::path> DataFolder::pathOf(std::string_view name) const {
    if (!isSafeName(name)) {
        Log::error("data folder: refused the file name \"" + Log::printable(name, 80) + "\"");
        return std::nullopt;
    }
    // The u8string marks the bytes as UTF-8 for the path constructor.
    return root_ / fs::path(std::u8string(name.begin(), name.end()));
}

bool DataFolder::write(std::string_view name, std::span<const uint8_t> bytes) const {
    const auto path = pathOf(name);
    if (!path) return false;
    // A short temporary name: the final one may already use the whole length allowed.
    const fs::path temp = root_ / (".write-" + std::to_string(std::hash<std::string_view>{}(name)) + ".part");
    {
        // The enclosing block closes the stream before the rename. The explicit flush brings out
        // errors such as a full disk while the old file is still in place.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())) ||
            !out.flush()) {
            Log::error("data folder: cannot write " + path->string());
            std::error_code ec;
            fs::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    // Both names lie in the same folder, so the rename replaces the old file in one step without
    // copying.
    fs::rename(temp, *path, ec);
    if (ec) {
        Log::error("data folder: cannot replace " + path->string() + ": " + ec.message());
        // This overwrites ec, so the message has to be logged first.
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

std::optional<std::vector<uint8_t>> DataFolder::read(std::string_view name, std::uintmax_t maxBytes) const {
    const auto path = pathOf(name);
    if (!path) return std::nullopt;
    std::error_code ec;
    if (!fs::is_regular_file(*path, ec)) return std::nullopt;
    const auto size = fs::file_size(*path, ec);
    // The size is checked before the buffer is allocated, so an oversized file costs no memory.
    if (ec || size > maxBytes) {
        Log::error("data folder: " + path->string() + " is unreadable or too large");
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(static_cast<std::size_t>(size));
    std::ifstream in(*path, std::ios::binary);
    // Fewer bytes than the measured size count as a failure; an empty file reads as an empty
    // vector.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        Log::error("data folder: cannot read " + path->string());
        return std::nullopt;
    }
    return bytes;
}

bool DataFolder::exists(std::string_view name) const {
    // Checked directly and not through pathOf, so asking about an unsafe name logs nothing.
    if (!isSafeName(name)) return false;
    std::error_code ec;
    return fs::is_regular_file(root_ / fs::path(std::u8string(name.begin(), name.end())), ec);
}

bool DataFolder::remove(std::string_view name) const {
    const auto path = pathOf(name);
    if (!path) return false;
    std::error_code ec;
    // Also false when there was no such file.
    return fs::remove(*path, ec);
}

}  // namespace lirabelle
