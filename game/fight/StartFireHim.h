#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace game {

// A scene prop that sets the first fighter trigger that touches it on fire.
class StartFireHim : public engine::Component {
 public:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Ref<engine::GameObject> ToFireGO;
  std::vector<engine::Ref<engine::GameObject>> FireGO;
  engine::Vector3 LocalFirePos;
  engine::Ref<engine::GameObject> SpawnFireGO;
  engine::Ref<engine::GameObject> OpponentGO;
  bool NoMoreAction = false;
  engine::Ref<engine::GameObject> SoundGO;
};

}  // namespace game
