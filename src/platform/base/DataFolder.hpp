// The game's private data folder (thumbnails, the share file, the picked background,
// the preference database, the log). Files are addressed by plain names that the game
// gives; a name that could reach outside the folder is refused and logged. Owned by the
// application; the pictures subsystem and the preference store use it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lirabelle {

class DataFolder {
public:
    // Creates the folder when missing (a failure is logged; later writes then fail).
    explicit DataFolder(std::filesystem::path root);

    // $XDG_DATA_HOME/lirabelle, else ~/.local/share/lirabelle, else ./lirabelle-data.
    static std::filesystem::path defaultRoot();

    const std::filesystem::path& root() const { return root_; }

    // A plain file name: not empty, at most 255 bytes, not "." or "..", and free of
    // '/', '\\', NUL and other control characters. Names of characters typed by the
    // user go through here too, so anything else (spaces, accents, scripts) is fine.
    static bool isSafeName(std::string_view name);
    // The file's path inside the folder, or none (logged) for an unsafe name.
    std::optional<std::filesystem::path> pathOf(std::string_view name) const;

    // Replaces the file as a whole: written beside it, then renamed over it, so a
    // failure leaves the old file intact.
    bool write(std::string_view name, std::span<const uint8_t> bytes) const;
    // None when missing, unreadable or larger than maxBytes (logged except "missing").
    std::optional<std::vector<uint8_t>> read(std::string_view name, std::uintmax_t maxBytes = 256u << 20) const;
    bool exists(std::string_view name) const;
    bool remove(std::string_view name) const;

private:
    std::filesystem::path root_;
};

}  // namespace lirabelle
