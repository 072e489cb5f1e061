#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"

namespace engine {

class Animator;

// A behaviour attached to a state in the controller data ("behaviours" of a state). Each
// animator gets its own instance per state, configured from the state's values.
class StateMachineBehaviour {
 public:
  using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

  virtual ~StateMachineBehaviour() = default;

  // Called once after creation with the values set on the state.
  virtual void Configure(const StateBehaviourData& /*data*/) {}
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layerIndex*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layerIndex*/) {}

  // Behaviour types by the name the controller files use.
  static void Register(std::string typeName, Factory factory);
  template <class T>
  static void Register(std::string typeName) {
    Register(std::move(typeName), [] { return std::unique_ptr<StateMachineBehaviour>(std::make_unique<T>()); });
  }
  static void Unregister(std::string_view typeName);
  // A new configured instance, or null for an unregistered type.
  static std::unique_ptr<StateMachineBehaviour> Create(const StateBehaviourData& data);

  // Reading values set on the state; a missing value or one of another kind gives the fallback.
  static bool GetBool(const StateBehaviourData& data, const std::string& key, bool fallback = false);
  static int GetInt(const StateBehaviourData& data, const std::string& key, int fallback = 0);
  static float GetFloat(const StateBehaviourData& data, const std::string& key, float fallback = 0.0f);
  static std::string GetString(const StateBehaviourData& data, const std::string& key, std::string fallback = {});
};

}  // namespace engine
