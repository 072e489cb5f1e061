#pragma once

#include "engine/core/Component.h"
#include "engine/core/MethodTable.h"

namespace game {

// A green highlight flash on its own image: full at once, gone after `endtimeF` seconds; a
// new flash restarts it.
class HighLightIt : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table) { table.Add("HighLigtIt", &HighLightIt::HighLigtIt); }
  void HighLigtIt();
  void Update() override;

  float timerF = 0.0f;
  float endtimeF = 0.75f;
  bool StartBool = false;
};

}  // namespace game
