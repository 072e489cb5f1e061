#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/common/Transcript.h"
#include "tests/engine/core/support/HeadlessTest.h"
#include "tests/game/support/TempStores.h"

namespace gametest {

// A headless engine with fresh stores; counters are built on text objects as the scenes do.
class EconomyTest : public engine::HeadlessTest {
 protected:
  // A text object carrying the component T, started by one frame.
  template <class T>
  T* Counter(const std::string& name = "Counter") {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->AddComponent<engine::Text>();
    return object->AddComponent<T>();
  }
  static std::string Shown(engine::Component* counter) {
    return counter->GetGameObject().GetComponent<engine::Text>()->GetText();
  }
  static const std::vector<std::string>& Lines() { return game::Transcript::Current().Lines(); }

  TempStores stores;
};

}  // namespace gametest
