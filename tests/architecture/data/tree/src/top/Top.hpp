#pragma once
#include "low/Low.hpp"
#include "mid/Mid.hpp"
#include "secret/Secret.hpp"
