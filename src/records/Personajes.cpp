#include "records/Personajes.hpp"

// The scene record has no behaviour of its own; this unit keeps the one-pair-per-class layout.
