// Outside every library.
#include "low/Low.hpp"
