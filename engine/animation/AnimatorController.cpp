/*
 * Looks up parameters, layers, states and clips by name and checks a controller's data before it
 * is played. Resolve() is the one step that writes: it turns the parameter names held by
 * conditions and state speeds into indices, and stops at the first problem with a message saying
 * where it is. The stored indices are positions in the parameters vector, so Resolve() must run
 * again after parameters are added, removed or reordered.
 */
#include "engine/animation/AnimatorController.h"

namespace engine {

const char* ToString(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Int:
      return "int";
    case AnimatorParameterType::Float:
      return "float";
    case AnimatorParameterType::Bool:
      return "bool";
    case AnimatorParameterType::Trigger:
      return "trigger";
  }
  return "?";
}

// The match is exact, case included, and the first of two equally named states wins.
int AnimatorLayerData::FindState(const std::string& stateName) const {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == stateName) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

int AnimatorController::FindParameter(const std::string& parameterName) const {
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].name == parameterName) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

int AnimatorController::FindLayer(const std::string& layerName) const {
  for (std::size_t i = 0; i < layers.size(); ++i) {
    if (layers[i].name == layerName) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

int AnimatorController::FindClip(const std::string& clipName) const {
  for (std::size_t i = 0; i < clips.size(); ++i) {
    if (clips[i].name == clipName) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// Gives null for an empty state (clip -1) and for an index past the end, so callers must test the
// result. The pointer aims into clips and dangles once that vector reallocates or is destroyed.
const AnimationClip* AnimatorController::ClipOf(const AnimatorStateData& state) const {
  if (state.clip < 0 || static_cast<std::size_t>(state.clip) >= clips.size()) {
    return nullptr;
  }
  return &clips[static_cast<std::size_t>(state.clip)];
}

namespace {

bool ConditionFits(AnimatorConditionMode mode, AnimatorParameterType type) {
  switch (mode) {
    case AnimatorConditionMode::If:
    case AnimatorConditionMode::IfNot:
      return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    case AnimatorConditionMode::Greater:
    case AnimatorConditionMode::Less:
      return type == AnimatorParameterType::Int || type == AnimatorParameterType::Float;
    case AnimatorConditionMode::Equals:
    case AnimatorConditionMode::NotEqual:
      return type == AnimatorParameterType::Int;
  }
  return false;
}

}  // namespace

// A failure leaves the indices written so far in place, so a controller that returned an error may
// be only partly bound.
std::string AnimatorController::Resolve() {
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    // Compares each name with those before it, so a pair is tested once. Names must be unique
    // because FindParameter() stops at the first match and could not reach a second one.
    for (std::size_t j = 0; j < i; ++j) {
      if (parameters[i].name == parameters[j].name) {
        return "duplicate parameter \"" + parameters[i].name + "\"";
      }
    }
  }
  if (layers.empty()) {
    return "a controller needs at least one layer";
  }
  // Serves both state and any-state transitions; where only prefixes the message. The transition
  // is taken by mutable reference because its conditions receive their parameterIndex here.
  auto resolveTransition = [this](AnimatorTransition& transition, const AnimatorLayerData& layer,
                                  const std::string& where) -> std::string {
    // Destinations stay within the layer: with three states, 0 to 2 pass, while 3 and the unset -1
    // fail.
    if (transition.destination < 0 || static_cast<std::size_t>(transition.destination) >= layer.states.size()) {
      return where + ": transition to a missing state";
    }
    if (transition.conditions.empty() && !transition.hasExitTime) {
      return where + ": a transition needs a condition or an exit time";
    }
    if (transition.duration < 0.0f || transition.exitTime < 0.0f) {
      return where + ": negative exit time or duration";
    }
    for (AnimatorCondition& condition : transition.conditions) {
      condition.parameterIndex = FindParameter(condition.parameter);
      if (condition.parameterIndex < 0) {
        return where + ": condition on unknown parameter \"" + condition.parameter + "\"";
      }
      const AnimatorParameterType type = parameters[static_cast<std::size_t>(condition.parameterIndex)].type;
      // A Greater test on a bool parameter, for example, is rejected here.
      if (!ConditionFits(condition.mode, type)) {
        return where + ": condition does not fit the " + ToString(type) + " parameter \"" + condition.parameter + "\"";
      }
    }
    return {};
  };
  for (AnimatorLayerData& layer : layers) {
    if (layer.states.empty()) {
      return "layer \"" + layer.name + "\" has no states";
    }
    if (layer.defaultState < 0 || static_cast<std::size_t>(layer.defaultState) >= layer.states.size()) {
      return "layer \"" + layer.name + "\" has no valid default state";
    }
    for (AnimatorStateData& state : layer.states) {
      const std::string where = "state \"" + state.name + "\" of layer \"" + layer.name + "\"";
      // A negative clip passes as an empty state; with two clips, index 2 fails.
      if (state.clip >= 0 && static_cast<std::size_t>(state.clip) >= clips.size()) {
        return where + ": missing clip";
      }
      // Cleared first so that a repeated call leaves no old index on a state that no longer names
      // a speed parameter.
      state.speedParameterIndex = -1;
      if (!state.speedParameter.empty()) {
        state.speedParameterIndex = FindParameter(state.speedParameter);
        if (state.speedParameterIndex < 0 ||
            parameters[static_cast<std::size_t>(state.speedParameterIndex)].type != AnimatorParameterType::Float) {
          return where + ": speed parameter \"" + state.speedParameter + "\" is not a float parameter";
        }
      }
      for (AnimatorTransition& transition : state.transitions) {
        if (std::string error = resolveTransition(transition, layer, where); !error.empty()) {
          return error;
        }
      }
    }
    for (AnimatorTransition& transition : layer.anyStateTransitions) {
      if (std::string error = resolveTransition(transition, layer, "any state of layer \"" + layer.name + "\"");
          !error.empty()) {
        return error;
      }
    }
  }
  for (const AnimationClip& clip : clips) {
    // The negated comparison also rejects NaN, which a test for length <= 0 would let through.
    if (!(clip.length > 0.0f)) {
      return "clip \"" + clip.name + "\" needs a positive length";
    }
  }
  return {};
}

}  // namespace engine
