#include "mid/Mid.hpp"
