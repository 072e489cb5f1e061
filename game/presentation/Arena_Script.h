#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Arena choice and dressing. Until the arena choice is built, the scene's one arena is the
// default record "MegaArena", a big arena, dressed for the modes fought in a regular arena; the
// component writes the director's start camera, crowd sets and brawling ring before the
// director starts.
class Arena_Script : public engine::Component {
 public:
  static constexpr const char* DefaultArena = "MegaArena";

  void Awake() override;
  // The mode's place is a regular arena (not a brawling, survival or prison place, nor none).
  static bool DressesRegularArena(const std::string& mode);

  void SetNotInGameCrowd(bool) {}
  void DisableDuringFight(bool) {}

  engine::Ref<engine::GameObject> currentLocation;
  bool bigArena = false;
  engine::Ref<engine::GameObject> FirstStartCam;
  engine::Ref<engine::GameObject> Crowd3D;
  engine::Ref<engine::GameObject> Crowd2D;
  engine::Ref<engine::GameObject> brawlingRing;
};

}  // namespace game
