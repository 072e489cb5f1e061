#pragma once

#include "engine/core/Component.h"

namespace game {

// One hitbox of a fighter (a hand or a low leg).
class HitScript : public engine::Component {};

}  // namespace game
