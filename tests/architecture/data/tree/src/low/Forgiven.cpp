// An upward include that the layers file still allows.
#include "mid/Mid.hpp"
