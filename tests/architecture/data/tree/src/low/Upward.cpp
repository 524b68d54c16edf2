#include "low/Low.hpp"
#include "top/Top.hpp"
#  include   "mid/Mid.hpp"
