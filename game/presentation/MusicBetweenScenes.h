#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// One music loop across scenes: a scene with music makes the kept loop "LoopSound(Clone)" from
// the template when there is none (an existing loop plays on), a scene without music removes
// it; a loop is muted while "Options_MusicSetting" is 1.
class MusicBetweenScenes : public engine::Component {
 public:
  // The shipped loop template: an object "LoopSound" with a looping, playing music source.
  static constexpr const char* TemplatePath = "Music/LoopSound";
  static void RegisterTemplate();

  void Awake() override;

  bool MusicLoopSceneBool = true;
  engine::Ref<engine::GameObject> InstantiateGO;
};

}  // namespace game
