#include "secret/Secret.hpp"
