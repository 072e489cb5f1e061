#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Shows an object when the scene starts.
class EnableOnStart : public engine::Component {
 public:
  void Start() override {
    if (engine::GameObject* object = objectToEnable.Get()) object->SetActive(true);
  }

  engine::Ref<engine::GameObject> objectToEnable;
};

}  // namespace game
