#include "platform/ui/Tooltip.hpp"
