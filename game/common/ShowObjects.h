#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Hides one list of objects, then shows another; an object in both ends shown.
class ShowObjects : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  void Show();

  std::vector<engine::Ref<engine::GameObject>> ShowObjectsGO;
  std::vector<engine::Ref<engine::GameObject>> HideObjectsGO;
};

}  // namespace game
