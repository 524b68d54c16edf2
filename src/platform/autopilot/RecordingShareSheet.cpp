/*
 * Keeps each request with its file's bytes copied at once; an unreadable file still counts as
 * shared, with no bytes.
 */
#include "platform/autopilot/RecordingShareSheet.hpp"

#include <fstream>
#include <iterator>

namespace lirabelle {

bool RecordingShareSheet::share(const ShareRequest& request) {
    if (!available_) return false;
    Shared s{request, {}};
    std::ifstream in(request.filePath, std::ios::binary);
    if (in) s.fileBytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    shared_.push_back(std::move(s));
    return true;
}

}  // namespace lirabelle
