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

// Arena choice and dressing.
class Arena_Script : public engine::Component {
 public:
  void SetNotInGameCrowd(bool) {}
  void DisableDuringFight(bool) {}

  engine::Ref<engine::GameObject> currentLocation;
  bool bigArena = false;
  engine::Ref<engine::GameObject> FirstStartCam;
  engine::Ref<engine::GameObject> Crowd3D;
  engine::Ref<engine::GameObject> Crowd2D;
};

}  // namespace game
