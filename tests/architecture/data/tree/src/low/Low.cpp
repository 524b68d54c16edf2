#include "low/Low.hpp"

#include <vector>

#include "generated/Version.hpp"  // made by the build: not in the tree
// #include "top/Top.hpp" is a comment
