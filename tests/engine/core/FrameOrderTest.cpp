/*
 * Pins down the order of work inside one engine frame and what happens when phase hooks are added,
 * removed or throw while frames run. Component methods and hooks append to one shared list, which
 * is compared with the expected sequence after a single step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Static, so it outlives any engine; a test that reads it has to clear it first.
std::vector<std::string>& Order() {
  static std::vector<std::string> order;
  return order;
}

class Phases : public Component {
 public:
  void Start() override { Order().push_back("Start"); }
  void FixedUpdate() override { Order().push_back("FixedUpdate"); }
  void Update() override { Order().push_back("Update"); }
  void LateUpdate() override { Order().push_back("LateUpdate"); }
  void OnDestroy() override { Order().push_back("OnDestroy"); }
};

// One frame with a fixed step: the order every module relies on.
TEST(FrameOrder, PhasesAndHooksRunInTheDocumentedOrder) {
  Order().clear();
  Engine engine;
  // Registers the hooks out of frame order, so the expected sequence cannot come from registration
  // order.
  for (FramePhase phase :
       {FramePhase::EndOfFrame, FramePhase::Animation, FramePhase::Network, FramePhase::Input, FramePhase::Physics}) {
    // Indexed by the enum's numeric value, so the names must stay in the order of the enumerators.
    const char* names[] = {"Physics", "Input", "Network", "Animation", "EndOfFrame"};
    std::string name = names[static_cast<int>(phase)];
    Engine::AddPhaseHook(phase, [name] { Order().push_back("hook:" + name); });
  }
  GameObject* go = GameObject::Create("A");
  go->AddComponent<Phases>();
  // Queued before the first frame, yet the component still gets Start and its updates; OnDestroy
  // comes only after LateUpdate.
  Object::Destroy(go);
  engine.Step(0.02f);
  const std::vector<std::string> expected = {"Start",     "FixedUpdate",    "hook:Physics",   "hook:Input",
                                             "Update",    "hook:Network",   "hook:Animation", "LateUpdate",
                                             "OnDestroy", "hook:EndOfFrame"};
  EXPECT_EQ(expected, Order());
}

TEST(FrameOrder, HooksCanBeRemovedAndAThrowingHookIsContained) {
  Engine engine;
  int calls = 0;
  int id = Engine::AddPhaseHook(FramePhase::Input, [&] { ++calls; });
  Engine::AddPhaseHook(FramePhase::Input, [] { throw std::runtime_error("hook fault"); });
  engine.Step(1.0f / 60.0f);
  Engine::RemovePhaseHook(id);
  engine.Step(1.0f / 60.0f);
  // The one call is from the first frame. The fault thrown by the second hook does not escape
  // Step, and the removed hook is not called in the second frame.
  EXPECT_EQ(1, calls);
}

TEST(FrameOrder, AHookRemovedByAnEarlierHookOfThePhaseIsNotCalled) {
  Engine engine;
  auto owner = std::make_unique<int>(0);  // state a module frees together with its hook
  int later = 0;
  int laterId = 0;
  Engine::AddPhaseHook(FramePhase::Network, [&] {
    Engine::RemovePhaseHook(laterId);
    owner.reset();
  });
  // Reads through owner, which the earlier hook has just emptied, so calling it would dereference
  // null.
  laterId = Engine::AddPhaseHook(FramePhase::Network, [&] { later += *owner; });
  int added = 0;
  Engine::AddPhaseHook(FramePhase::Input, [&] {
    if (added++ == 0) Engine::AddPhaseHook(FramePhase::Input, [&] { ++added; });
  });
  engine.Step(1.0f / 60.0f);
  EXPECT_EQ(0, later);
  EXPECT_EQ(1, added);  // a hook added during its phase runs from the next one on
  engine.Step(1.0f / 60.0f);
  // The second frame adds two: the first hook takes added from 1 to 2, and the hook it registered
  // takes it to 3.
  EXPECT_EQ(3, added);
}

}  // namespace
}  // namespace engine
