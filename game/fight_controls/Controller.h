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
class Animator;
class Image;
class Sprite;
}  // namespace engine

namespace game {

// The player's on-screen fight controls.
class Controller : public engine::Component {
 public:
  void GetAllCams() {}
  void ResetBlock() {}
  void ResetDodge() {}
  // Every hitbox of both fighters off (and both "Attack" 0), or on again.
  void ColliderOff();
  void ColliderON();

  std::vector<std::int32_t> TakeDownList;
  engine::Ref<engine::GameObject> illegalMoveset;
  engine::Ref<engine::GameObject> sideCam;
  engine::Ref<engine::GameObject> backCam;
  engine::Ref<engine::GameObject> allCamsGO;
  bool TutorialBool = false;
  bool YouCanBlockAgain = true;
  bool YouCanDodgeAgain = true;
  engine::Ref<engine::Image> Filling_CD_Dodge;
  engine::Ref<engine::Image> Filling_CD_Block;
  bool BlockingUp = false;
  bool NoPunchesKnockedOn = false;
  std::int32_t ExtraBlockCounter = 0;
  float ExtraBlockTime = 0.0f;
  float ExtraTimeDodgeF = 0.0f;
  engine::Ref<engine::GameObject> GroundBtnGO1;
  engine::Ref<engine::GameObject> GroundBtnGO2;
  std::vector<engine::Ref<engine::GameObject>> Player1Collider;
  std::vector<engine::Ref<engine::GameObject>> Player2Collider;
  engine::Ref<engine::Animator> PlayerAnimator;
  engine::Ref<engine::Animator> OtherPlayerAnimC;
  engine::Ref<engine::GameObject> BlockBtnGO;
};

}  // namespace game
