#pragma once

#include "engine/core/Component.h"

namespace game {

// Carried by scenes; has no effect on play.
class RepairScript : public engine::Component {};

}  // namespace game
