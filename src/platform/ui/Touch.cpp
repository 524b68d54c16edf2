/*
 * Gives the lower-case word for a touch phase.
 */
#include "platform/ui/Touch.hpp"

namespace lirabelle {

const char* touchPhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return "began";
        case TouchPhase::Moved: return "moved";
        case TouchPhase::Stationary: return "stationary";
        case TouchPhase::Ended: return "ended";
        case TouchPhase::Cancelled: return "cancelled";
    }
    // Reached only by a value outside the listed phases, which would otherwise leave the function
    // without a result.
    return "?";
}

}  // namespace lirabelle
