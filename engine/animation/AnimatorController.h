#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorParameter.h"

namespace engine {

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// A test on one parameter. If/IfNot test bools and triggers; Greater/Less ints and floats;
// Equals/NotEqual ints.
struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0.0f;
  int parameterIndex = -1;  // filled by AnimatorController::Resolve
};

struct AnimatorTransition {
  int destination = -1;  // state index within the layer
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;             // normalized time of the source state
  float duration = 0.0f;             // seconds of cross-fade
  float offset = 0.0f;               // normalized start time of the destination
  bool canTransitionToSelf = false;  // any-state transitions only
};

// A value set on a state behaviour in the controller data.
using BehaviourValue = std::variant<bool, int, float, std::string>;

struct StateBehaviourData {
  std::string type;
  std::map<std::string, BehaviourValue> values;
};

struct AnimatorStateData {
  std::string name;
  int clip = -1;  // index into the controller's clips, -1 for an empty state
  float speed = 1.0f;
  std::string speedParameter;    // float parameter multiplying the speed, or empty
  int speedParameterIndex = -1;  // filled by AnimatorController::Resolve
  bool loop = false;
  std::vector<AnimatorTransition> transitions;
  std::vector<StateBehaviourData> behaviours;
};

struct AnimatorLayerData {
  std::string name;
  float defaultWeight = 1.0f;
  int defaultState = 0;
  bool ikPass = false;
  std::vector<AnimatorStateData> states;
  std::vector<AnimatorTransition> anyStateTransitions;

  int FindState(const std::string& stateName) const;
};

// A loaded controller: parameters with defaults, layers of states and transitions, and the
// clips its states play. Shared, read-only once built; each animator keeps its own values.
class AnimatorController {
 public:
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayerData> layers;
  std::vector<AnimationClip> clips;

  int FindParameter(const std::string& parameterName) const;
  int FindLayer(const std::string& layerName) const;
  int FindClip(const std::string& clipName) const;
  const AnimationClip* ClipOf(const AnimatorStateData& state) const;

  // Binds parameter names to indices and checks references and kinds. Returns an empty
  // string when the controller is usable, else what is wrong with it.
  std::string Resolve();
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
