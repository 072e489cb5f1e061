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

// The intro skip.
class SkipScript : public engine::Component {
 public:
  engine::Ref<engine::GameObject> BtnGO;
  std::vector<engine::Ref<engine::GameObject>> skipBtns;
  void SkipIntro() {}
  engine::Ref<engine::GameObject> SkipToFightBtn;
  // The place's start camera (the arena dressing sets it).
  engine::Ref<engine::GameObject> StartCam;
};

}  // namespace game
