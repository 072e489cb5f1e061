#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The main menu's one-time information panel about cloud saving.
class SyncPanel : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  // Unless the first-launch pop-ups hold other pop-ups back.
  void Start() override;
  // Shows the panel when the preference "!SyncPanel" is still 0, and sets it to 1.
  void ShowOnce();

  engine::Ref<engine::GameObject> syncPanel;
};

}  // namespace game
