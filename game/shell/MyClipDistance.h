#pragma once

#include "engine/core/Component.h"

namespace game {

// Carried by scenes; has no effect on play.
class MyClipDistance : public engine::Component {};

}  // namespace game
