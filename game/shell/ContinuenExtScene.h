#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

// The transit scene "EmptyScene": unloads assets no longer in use, then after 0.3 s loads the
// multiplayer opponent search (preference "Send_Multiplayer" 1, which it consumes) or the fight.
class ContinuenExtScene : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  void Start() override;
  engine::Routine DelayLoading();
  engine::Routine StartLoading();

  std::string NextSceneString;
};

}  // namespace game
