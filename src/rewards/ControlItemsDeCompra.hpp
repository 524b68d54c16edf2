// A marker the shop's scene may carry on its item objects; it has no behaviour of its own.
#pragma once

#include "platform/core/Component.hpp"

namespace lirabelle {

class ControlItemsDeCompra : public Component {};

}  // namespace lirabelle
