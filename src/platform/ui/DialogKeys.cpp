#include "platform/ui/DialogKeys.hpp"
