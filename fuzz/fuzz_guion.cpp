// Feeds arbitrary text to the autopilot's script reader. A bad line must be refused with
// an error naming its line; a crash or a sanitizer report is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/autopilot/AutopilotScript.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    const std::string texto(reinterpret_cast<const char*>(datos), tamano);
    const lirabelle::AutopilotScript s = lirabelle::AutopilotScript::parse(texto);
    int lineas = 1;
    for (char c : texto) lineas += c == '\n';
    for (const lirabelle::ScriptError& e : s.errors()) {
        if (e.line < 1 || e.line > lineas || e.message.empty()) std::abort();
    }
    for (const lirabelle::ScriptLine& l : s.lines()) {
        if (l.number < 1 || l.number > lineas) std::abort();
    }
    return 0;
}
