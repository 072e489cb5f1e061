#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Keeps the frames-per-second counter object ("FPS_CounterGO", tagged "FPS") across scenes: a
// second copy destroys itself; on every scene load the first child (the display) is taken and
// shown only while "Options_FPSSettings" is 2.
class FPSCounterKeeper : public engine::Component {
 public:
  static constexpr const char* ObjectName = "FPS_CounterGO";
  static constexpr const char* Tag = "FPS";

  void Awake() override;
  void OnDestroy() override;
  // What a scene load does to the display.
  void SceneLoaded();

  // The display, the object's first child.
  engine::Ref<engine::GameObject> fpsHUD;

 private:
  int listener_ = 0;
};

}  // namespace game
