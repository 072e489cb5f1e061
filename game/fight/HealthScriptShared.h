#pragma once

// The helpers shared by the files of HealthScript.

#include <cmath>
#include <string>

#include "game/fight/FightObjects.h"

namespace game::health_script {

inline std::string Whole(float value) {
  return std::to_string(static_cast<long long>(std::llround(value)));
}

using fight_objects::Enable;
using fight_objects::Show;

}  // namespace game::health_script
