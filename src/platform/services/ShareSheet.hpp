// The system share sheet: one file with a subject, a text and a sheet title. An
// interface: DesktopShareSheet hands the file to the desktop's default handler,
// RecordingShareSheet keeps what was shared. The picture capture's "send" calls it.
#pragma once

#include <string>

namespace lirabelle {

struct ShareRequest {
    std::string subject;
    std::string text;
    std::string filePath;
    std::string title;
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    // False (logged) when nothing could be shown.
    virtual bool share(const ShareRequest& request) = 0;
};

}  // namespace lirabelle
