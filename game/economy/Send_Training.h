#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class MethodTable;
}

namespace game {

class Abillity_Script;

// One training button: its press trains the stat it names ("Health", "Power", "Stamina",
// "Speed" or "Defence") on the attribute-training component; any other name does nothing.
class Send_Training : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);
  void Add_training_P();

  engine::Ref<Abillity_Script> trainingScript;
  std::string To_Add_Attribut;
};

}  // namespace game
