#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/AnimatorStateMachineListener.h"
#include "engine/animation/AnimatorTransitionIndex.h"

namespace engine {

enum class ParameterAccess { Ok, Missing, WrongType };

// The runtime of a controller: parameter values, the state of each layer, transitions, and
// the events and state changes an update produces. Knows nothing about objects; Animator wraps it.
class AnimatorStateMachine {
 public:
  // Where a layer's clip stands: the current state, and while cross-fading the next one.
  struct Playback {
    int state = -1;
    double time = 0.0;  // seconds since the state started (not wrapped)
    double previousTime = 0.0;
    bool fresh = true;  // the next advance includes its start time
  };

  struct LayerRuntime {
    Playback current;
    Playback next;
    bool inTransition = false;
    float transitionElapsed = 0.0f;
    float transitionDuration = 0.0f;
    float weight = 1.0f;
    std::uint64_t epoch = 0;
    struct Notice {
      bool enter;
      AnimatorStateInfo state;
    };
    std::vector<Notice> pending;
  };

  AnimatorStateMachine() = default;
  explicit AnimatorStateMachine(AnimatorControllerPtr controller);

  // Installs a controller (or none) and resets every value to the controller's defaults.
  void SetController(AnimatorControllerPtr controller);
  const AnimatorControllerPtr& Controller() const { return controller_; }

  // Parameters and states back to their defaults; the default states enter at the next update.
  void Reset();

  void SetListener(AnimatorStateMachineListener* listener) { listener_ = listener; }
  void SetFireEvents(bool fire) { fireEvents_ = fire; }
  bool FireEvents() const { return fireEvents_; }

  // Parameters. Setters and getters report a missing name or a kind mismatch and change nothing.
  ParameterAccess SetInteger(std::string_view name, int value);
  ParameterAccess SetFloat(std::string_view name, float value);
  ParameterAccess SetBool(std::string_view name, bool value);
  ParameterAccess SetTrigger(std::string_view name);
  ParameterAccess ResetTrigger(std::string_view name);
  ParameterAccess GetInteger(std::string_view name, int& out) const;
  ParameterAccess GetFloat(std::string_view name, float& out) const;
  ParameterAccess GetBool(std::string_view name, bool& out) const;  // bools and triggers
  int FindParameter(std::string_view name) const;

  // Layers.
  int LayerCount() const { return static_cast<int>(layers_.size()); }
  int GetLayerIndex(std::string_view layerName) const;
  float GetLayerWeight(int layer) const;
  // Clamped to 0..1; layer 0 stays at 1.
  void SetLayerWeight(int layer, float weight);

  // Jumps to a state at once. layer -1 searches every layer in order. Without a normalized
  // time, a layer already in that state (and not cross-fading) keeps playing it; with one, the
  // state restarts there. Returns false when no such state exists.
  bool Play(std::string_view stateName, int layer = -1, std::optional<float> normalizedTime = std::nullopt);

  // Advances every layer by deltaTime seconds (already scaled by the animator's speed).
  void Update(float deltaTime);

  AnimatorStateInfo GetCurrentStateInfo(int layer) const;
  AnimatorStateInfo GetNextStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  const LayerRuntime* Layer(int layer) const;
  float TransitionBlend(int layer) const;  // 0 at a cross-fade's start, 1 at its end

  // Root displacement of layer 0 over the last update, in the object's own space.
  const std::array<float, 3>& RootMotionDelta() const { return rootDelta_; }

 private:
  // The one path of every parameter setter and getter: find, check the kind, then touch the slot
  // of T (int, float or bool; triggers are bools).
  template <class T>
  ParameterAccess WriteParameter(std::string_view name, bool (*fits)(AnimatorParameterType), T value);
  template <class T>
  ParameterAccess ReadParameter(std::string_view name, bool (*fits)(AnimatorParameterType), T& out) const;

  using Value = AnimatorValue;
  // The transitions of one layer, indexed by the parameter values they wait for.
  struct LayerTransitions {
    AnimatorTransitionIndex anyState;
    std::vector<AnimatorTransitionIndex> states;  // by state index
  };

  const AnimatorStateData* StateData(int layer, int state) const;
  float StateLength(const AnimatorStateData& state) const;
  float StateSpeed(const AnimatorStateData& state) const;
  AnimatorStateInfo MakeInfo(int layer, const Playback& playback) const;
  // Advances a playback; returns false when a listener changed the controller or values.
  bool Advance(int layer, Playback& playback, float deltaTime, std::array<float, 3>* root);
  // The first of the transitions (in list order) that may start now, or null.
  const AnimatorTransition* FirstToStart(const std::vector<AnimatorTransition>& transitions,
                                         const AnimatorTransitionIndex& index, int layer, const Playback& current,
                                         bool anyState);
  bool ExitTimeReached(const AnimatorTransition& transition, int layer, const Playback& playback) const;
  bool EvaluateTransitions(int layer);
  bool StartTransition(int layer, const AnimatorTransition& transition);
  bool Notify(bool enter, int layer, const AnimatorStateInfo& state);
  bool FlushPending(int layer);

  AnimatorControllerPtr controller_;
  AnimatorStateMachineListener* listener_ = nullptr;
  std::vector<Value> values_;
  std::vector<LayerTransitions> transitions_;  // the controller's, by layer
  // The controller's parameters by name (views of the shared controller's names).
  std::unordered_map<std::string_view, int> parameterIndex_;
  std::vector<int> candidates_;  // scratch of FirstToStart
  std::vector<LayerRuntime> layers_;
  std::array<float, 3> rootDelta_{};
  std::uint64_t generation_ = 0;
  bool fireEvents_ = true;
  std::vector<const AnimationEvent*> eventScratch_;
};

}  // namespace engine
