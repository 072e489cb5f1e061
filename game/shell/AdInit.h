#pragma once

#include "engine/core/Component.h"

namespace game {

// A placeholder of the advertising set-up: nothing happens at its start or frame.
class AdInit : public engine::Component {};

}  // namespace game
