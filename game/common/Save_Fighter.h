#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// A component without behaviour; its fields are unused.
class Save_Fighter : public engine::Component {
 public:
  void Check_Type_And_Load() {}

  engine::Ref<engine::GameObject> testObject;
  std::vector<std::string> names;
  std::string text;
};

}  // namespace game
