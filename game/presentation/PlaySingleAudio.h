#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

// The shared success sound of stores and menus.
class PlaySingleAudio : public engine::Component {
 public:
  void SucessSound() {}
  void SucessSoundRandom() {}
};

}  // namespace game
