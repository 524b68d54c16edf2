/*
 * Checks an address by its text alone, with no lookup: length, scheme, start of the host, then
 * each byte; it also shortens addresses for the log.
 */
#include "platform/services/SystemShell.hpp"

#include "platform/base/Log.hpp"

#include <cctype>
#include <string>

namespace lirabelle {

bool SystemShell::isWebAddress(std::string_view address) {
    if (address.size() > 4096) return false;
    std::string_view rest;
    auto startsWithNoCase = [&](std::string_view prefix) {
        if (address.size() < prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            // Only the address is lowered, so prefixes must be given in lower case. The cast keeps
            // bytes above 0x7f valid for tolower.
            if (std::tolower(static_cast<unsigned char>(address[i])) != prefix[i]) return false;
        }
        rest = address.substr(prefix.size());
        return true;
    };
    if (!startsWithNoCase("https://") && !startsWithNoCase("http://")) return false;
    // With no delimiter, find_first_of gives npos and substr takes all of rest as the host.
    const std::size_t hostEnd = rest.find_first_of("/?#");
    const std::string_view host = rest.substr(0, hostEnd);
    if (host.empty() || host.front() == '@' || host.front() == ':' || host.front() == '.') return false;
    for (unsigned char ch : address) {
        if (ch <= 0x20 || ch == 0x7f || ch == '"' || ch == '\'' || ch == '<' || ch == '>' || ch == '\\' ||
            ch == '`') {
            return false;
        }
    }
    return true;
}

std::string SystemShell::forLog(std::string_view address) { return Log::printable(address, 200); }

}  // namespace lirabelle
