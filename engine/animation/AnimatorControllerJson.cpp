/*
 * Turns controller JSON into an AnimatorController, failing on the first fault it meets. Parse
 * reads parameters, then clips, then layers, because a state looks its clip up by name in the
 * controller built so far. Small typed getters sit under the Read functions; they take a text
 * saying where in the file they are, so an error names the clip, state or layer at fault. Errors
 * travel as exceptions inside this code and leave Parse as a message in the Result, with no
 * controller beside it.
 */
#include "engine/animation/AnimatorControllerJson.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

using Json = nlohmann::json;

// A private type for faults in the content of the file, so that Parse can turn them into a Result
// without catching unrelated runtime errors.
struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The noreturn mark lets callers use it as a last branch: ReadMode ends in a call to it and needs
// no return value after it.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw FormatError(where + ": " + what);
}

// Rejects a misspelt key instead of letting it fall back to a default unnoticed: "lenght" in a
// clip is an error, not a clip of length 1. The Read functions for objects call it first, which
// also settles that the value is an object.
void CheckKeys(const Json& object, const std::string& where, std::initializer_list<const char*> allowed) {
  if (!object.is_object()) {
    Fail(where, "expected an object");
  }
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (std::none_of(allowed.begin(), allowed.end(), [&](const char* key) { return it.key() == key; })) {
      Fail(where, "unknown key \"" + it.key() + "\"");
    }
  }
}

// The pointer leads into the parsed tree and is good as long as that tree lives. A key written
// with the value null is still found, so the getters report a wrong type for it rather than use
// the fallback.
const Json* Find(const Json& object, const char* key) {
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

// The fallback counts only when required is false and the key is absent. An empty string in the
// file is accepted as a value, even for a required key.
std::string GetString(const Json& object, const char* key, const std::string& where, bool required = true,
                      const std::string& fallback = {}) {
  const Json* value = Find(object, key);
  if (!value) {
    if (required) {
      Fail(where, std::string("missing \"") + key + "\"");
    }
    return fallback;
  }
  if (!value->is_string()) {
    Fail(where, std::string("\"") + key + "\" must be a string");
  }
  return value->get<std::string>();
}

float GetNumber(const Json& object, const char* key, const std::string& where, float fallback) {
  const Json* value = Find(object, key);
  if (!value) {
    return fallback;
  }
  if (!value->is_number()) {
    Fail(where, std::string("\"") + key + "\" must be a number");
  }
  // Read as a double so that the range can be tested before narrowing. The limit lies well inside
  // what a float holds, so the cast cannot give infinity, and the negated test also turns NaN
  // away.
  const double number = value->get<double>();
  if (!(number > -1e30 && number < 1e30)) {
    Fail(where, std::string("\"") + key + "\" is out of range");
  }
  return static_cast<float>(number);
}

bool GetBool(const Json& object, const char* key, const std::string& where, bool fallback) {
  const Json* value = Find(object, key);
  if (!value) {
    return fallback;
  }
  if (!value->is_boolean()) {
    Fail(where, std::string("\"") + key + "\" must be true or false");
  }
  return value->get<bool>();
}

const Json& GetArray(const Json& object, const char* key, const std::string& where) {
  // A missing array reads as an empty one, so callers can loop without a test. It is static
  // because the function returns a reference, which must outlive the call.
  static const Json empty = Json::array();
  const Json* value = Find(object, key);
  if (!value) {
    return empty;
  }
  if (!value->is_array()) {
    Fail(where, std::string("\"") + key + "\" must be an array");
  }
  return *value;
}

// The type decides which value field is filled and which kind of default is accepted; the other
// value fields keep their initial values.
AnimatorParameter ReadParameter(const Json& json, const std::string& where) {
  CheckKeys(json, where, {"name", "type", "default"});
  AnimatorParameter parameter;
  parameter.name = GetString(json, "name", where);
  const std::string type = GetString(json, "type", where);
  const Json* value = Find(json, "default");
  if (type == "int") {
    parameter.type = AnimatorParameterType::Int;
    if (value) {
      // The JSON library keeps 3 and 3.0 apart, so 3.0 is refused here.
      if (!value->is_number_integer()) {
        Fail(where, "the default of an int parameter must be a whole number");
      }
      // Fetched in a wider type so that 2147483648 is reported as out of range instead of wrapping
      // to a negative int.
      const auto number = value->get<long long>();
      if (number < INT32_MIN || number > INT32_MAX) {
        Fail(where, "default out of range");
      }
      parameter.intValue = static_cast<int>(number);
    }
  } else if (type == "float") {
    parameter.type = AnimatorParameterType::Float;
    parameter.floatValue = GetNumber(json, "default", where, 0.0f);
  } else if (type == "bool") {
    parameter.type = AnimatorParameterType::Bool;
    parameter.boolValue = GetBool(json, "default", where, false);
  } else if (type == "trigger") {
    parameter.type = AnimatorParameterType::Trigger;
    // A trigger starts unset, so even "default": false is an error.
    if (value) {
      Fail(where, "a trigger has no default");
    }
  } else {
    Fail(where, "unknown parameter type \"" + type + "\"");
  }
  return parameter;
}

// Serves both curves and root motion. An empty array gives an empty list here; ReadClip refuses
// that for a curve but accepts it for root motion.
std::vector<ClipKey> ReadKeys(const Json& keys, const std::string& where) {
  if (!keys.is_array()) {
    Fail(where, "keys must be an array");
  }
  std::vector<ClipKey> out;
  for (const Json& key : keys) {
    // The size is tested before the elements, and both before the reads below, which index
    // positions 0 to 3.
    if (!key.is_array() || key.size() != 4 ||
        !std::all_of(key.begin(), key.end(), [](const Json& v) { return v.is_number(); })) {
      Fail(where, "each key is [time, x, y, z]");
    }
    ClipKey clipKey;
    clipKey.time = key[0].get<float>();
    for (std::size_t i = 0; i < 3; ++i) {
      clipKey.value[i] = key[i + 1].get<float>();
    }
    // Equal times pass, so two keys may share a moment: times 0, 0.5, 0.5 are accepted, while 0,
    // 0.5, 0.4 fail.
    if (!out.empty() && clipKey.time < out.back().time) {
      Fail(where, "keys must be in time order");
    }
    out.push_back(clipKey);
  }
  return out;
}

AnimationClip ReadClip(const Json& json, const std::string& where) {
  CheckKeys(json, where, {"name", "length", "loop", "events", "curves", "rootMotion"});
  AnimationClip clip;
  clip.name = GetString(json, "name", where);
  // Built once the name is known, so that later messages say which clip is wrong.
  const std::string here = where + " \"" + clip.name + "\"";
  clip.length = GetNumber(json, "length", here, 1.0f);
  // The state machine divides playback time by this length, so zero must not get through.
  if (!(clip.length > 0.0f)) {
    Fail(here, "length must be positive");
  }
  clip.loop = GetBool(json, "loop", here, false);
  for (const Json& eventJson : GetArray(json, "events", here)) {
    const std::string eventWhere = here + " event";
    CheckKeys(eventJson, eventWhere, {"time", "function", "int", "float", "string"});
    AnimationEvent animationEvent;
    // Needs the length read above. An event at 1.4 in a clip of length 1 is moved to 1, where
    // playback can still reach it; a negative time becomes 0.
    animationEvent.time = std::clamp(GetNumber(eventJson, "time", eventWhere, 0.0f), 0.0f, clip.length);
    animationEvent.functionName = GetString(eventJson, "function", eventWhere);
    // The argument field holds one kind, so a second argument would overwrite the first. Counting
    // them turns that into an error.
    int arguments = 0;
    if (const Json* value = Find(eventJson, "int")) {
      if (!value->is_number_integer()) {
        Fail(eventWhere, "\"int\" must be a whole number");
      }
      animationEvent.argument = AnimationEventArgument::Int;
      animationEvent.intParameter = value->get<int>();
      ++arguments;
    }
    if (Find(eventJson, "float")) {
      animationEvent.argument = AnimationEventArgument::Float;
      animationEvent.floatParameter = GetNumber(eventJson, "float", eventWhere, 0.0f);
      ++arguments;
    }
    if (Find(eventJson, "string")) {
      animationEvent.argument = AnimationEventArgument::String;
      animationEvent.stringParameter = GetString(eventJson, "string", eventWhere);
      ++arguments;
    }
    if (arguments > 1) {
      Fail(eventWhere, "an event takes at most one argument");
    }
    clip.events.push_back(std::move(animationEvent));
  }
  // Events may stand in any order in the file. The stable sort keeps the file order among events
  // with the same time, and so the order in which they fire.
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  for (const Json& curveJson : GetArray(json, "curves", here)) {
    const std::string curveWhere = here + " curve";
    CheckKeys(curveJson, curveWhere, {"path", "property", "keys"});
    ClipTrack track;
    // The path may be left out, which gives an empty one; the property and the keys are required.
    track.path = GetString(curveJson, "path", curveWhere, false);
    const std::string property = GetString(curveJson, "property", curveWhere);
    if (property == "localPosition") {
      track.property = ClipTrackProperty::LocalPosition;
    } else if (property == "localEulerAngles") {
      track.property = ClipTrackProperty::LocalEulerAngles;
    } else {
      Fail(curveWhere, "unknown property \"" + property + "\"");
    }
    const Json* keys = Find(curveJson, "keys");
    if (!keys) {
      Fail(curveWhere, "missing \"keys\"");
    }
    track.keys = ReadKeys(*keys, curveWhere);
    if (track.keys.empty()) {
      Fail(curveWhere, "a curve needs at least one key");
    }
    clip.tracks.push_back(std::move(track));
  }
  if (const Json* root = Find(json, "rootMotion")) {
    clip.rootMotion = ReadKeys(*root, here + " rootMotion");
  }
  return clip;
}

AnimatorConditionMode ReadMode(const std::string& mode, const std::string& where) {
  if (mode == "if") return AnimatorConditionMode::If;
  if (mode == "ifNot") return AnimatorConditionMode::IfNot;
  if (mode == "greater") return AnimatorConditionMode::Greater;
  if (mode == "less") return AnimatorConditionMode::Less;
  if (mode == "equals") return AnimatorConditionMode::Equals;
  if (mode == "notEqual") return AnimatorConditionMode::NotEqual;
  Fail(where, "unknown condition mode \"" + mode + "\"");
}

// Needs the names of the layer's states already in place, since the destination is stored as an
// index into them. Conditions keep the parameter by name, and an unknown name is not noticed here.
AnimatorTransition ReadTransition(const Json& json, const AnimatorLayerData& layer, const std::string& where,
                                  bool anyState) {
  // The key canTransitionToSelf is accepted for any-state transitions alone. On a state's own
  // transition it is an unknown key, and the read further down then yields false.
  if (anyState) {
    CheckKeys(json, where,
              {"to", "conditions", "hasExitTime", "exitTime", "duration", "offset", "canTransitionToSelf"});
  } else {
    CheckKeys(json, where, {"to", "conditions", "hasExitTime", "exitTime", "duration", "offset"});
  }
  AnimatorTransition transition;
  const std::string to = GetString(json, "to", where);
  transition.destination = layer.FindState(to);
  if (transition.destination < 0) {
    Fail(where, "transition to unknown state \"" + to + "\"");
  }
  for (const Json& conditionJson : GetArray(json, "conditions", where)) {
    CheckKeys(conditionJson, where + " condition", {"parameter", "mode", "threshold"});
    AnimatorCondition condition;
    condition.parameter = GetString(conditionJson, "parameter", where + " condition");
    condition.mode = ReadMode(GetString(conditionJson, "mode", where + " condition"), where + " condition");
    condition.threshold = GetNumber(conditionJson, "threshold", where + " condition", 0.0f);
    transition.conditions.push_back(std::move(condition));
  }
  transition.hasExitTime = GetBool(json, "hasExitTime", where, false);
  // Counted in passes of the source state, so the default 1 means the end of the first pass. It
  // has an effect just when hasExitTime is set.
  transition.exitTime = GetNumber(json, "exitTime", where, 1.0f);
  transition.duration = GetNumber(json, "duration", where, 0.0f);
  transition.offset = GetNumber(json, "offset", where, 0.0f);
  transition.canTransitionToSelf = GetBool(json, "canTransitionToSelf", where, false);
  return transition;
}

StateBehaviourData ReadBehaviour(const Json& json, const std::string& where) {
  CheckKeys(json, where, {"type", "values"});
  StateBehaviourData behaviour;
  behaviour.type = GetString(json, "type", where);
  if (const Json* values = Find(json, "values")) {
    if (!values->is_object()) {
      Fail(where, "\"values\" must be an object");
    }
    for (auto it = values->begin(); it != values->end(); ++it) {
      const Json& value = it.value();
      // The order of the tests matters: is_number is also true for whole numbers, so integers must
      // be picked out first. With this order 3 is stored as an int and 3.0 as a float.
      if (value.is_boolean()) {
        behaviour.values[it.key()] = value.get<bool>();
      } else if (value.is_number_integer()) {
        behaviour.values[it.key()] = value.get<int>();
      } else if (value.is_number()) {
        behaviour.values[it.key()] = value.get<float>();
      } else if (value.is_string()) {
        behaviour.values[it.key()] = value.get<std::string>();
      } else {
        Fail(where, "value \"" + it.key() + "\" must be a bool, number or string");
      }
    }
  }
  return behaviour;
}

// Works in two passes over the states, the second for transitions. The controller must already
// hold its clips, while the layer itself is added by the caller afterwards.
AnimatorLayerData ReadLayer(const Json& json, const AnimatorController& controller, const std::string& where) {
  CheckKeys(json, where, {"name", "weight", "defaultState", "ikPass", "states", "anyState"});
  AnimatorLayerData layer;
  layer.name = GetString(json, "name", where);
  const std::string here = where + " \"" + layer.name + "\"";
  layer.defaultWeight = GetNumber(json, "weight", here, 1.0f);
  layer.ikPass = GetBool(json, "ikPass", here, false);
  const Json& states = GetArray(json, "states", here);
  // First pass: names, so that transitions may point forward.
  for (const Json& stateJson : states) {
    CheckKeys(stateJson, here + " state",
              {"name", "clip", "speed", "speedParameter", "loop", "transitions", "behaviours"});
    AnimatorStateData state;
    state.name = GetString(stateJson, "name", here + " state");
    // Checked before the state is added, or it would find itself. Names must be unique within a
    // layer because transitions and the default state refer to them.
    if (layer.FindState(state.name) >= 0) {
      Fail(here, "duplicate state \"" + state.name + "\"");
    }
    const std::string stateWhere = here + " state \"" + state.name + "\"";
    // A state may have no clip: a missing or empty name skips the lookup, and the state machine
    // then gives the state a length of one second.
    const std::string clip = GetString(stateJson, "clip", stateWhere, false);
    if (!clip.empty()) {
      state.clip = controller.FindClip(clip);
      if (state.clip < 0) {
        Fail(stateWhere, "unknown clip \"" + clip + "\"");
      }
    }
    state.speed = GetNumber(stateJson, "speed", stateWhere, 1.0f);
    state.speedParameter = GetString(stateJson, "speedParameter", stateWhere, false);
    // A state that does not mention "loop" takes the setting of its clip, and false without a
    // clip. An explicit value wins, so a looping clip can be played once.
    const bool clipLoops = state.clip >= 0 && controller.clips[static_cast<std::size_t>(state.clip)].loop;
    state.loop = GetBool(stateJson, "loop", stateWhere, clipLoops);
    for (const Json& behaviourJson : GetArray(stateJson, "behaviours", stateWhere)) {
      state.behaviours.push_back(ReadBehaviour(behaviourJson, stateWhere + " behaviour"));
    }
    layer.states.push_back(std::move(state));
  }
  // The first pass added one state per JSON entry in the same order, so index i means the same
  // state in both lists.
  for (std::size_t i = 0; i < states.size(); ++i) {
    const std::string stateWhere = here + " state \"" + layer.states[i].name + "\"";
    std::vector<AnimatorTransition> transitions;
    for (const Json& transitionJson : GetArray(states[i], "transitions", stateWhere)) {
      transitions.push_back(ReadTransition(transitionJson, layer, stateWhere + " transition", false));
    }
    layer.states[i].transitions = std::move(transitions);
  }
  for (const Json& transitionJson : GetArray(json, "anyState", here)) {
    layer.anyStateTransitions.push_back(ReadTransition(transitionJson, layer, here + " any-state transition", true));
  }
  // An absent key leaves the default index of AnimatorLayerData in place, while a name that is
  // given must exist in this layer.
  if (Find(json, "defaultState")) {
    const std::string defaultState = GetString(json, "defaultState", here);
    layer.defaultState = layer.FindState(defaultState);
    if (layer.defaultState < 0) {
      Fail(here, "unknown default state \"" + defaultState + "\"");
    }
  }
  return layer;
}

}  // namespace

AnimatorControllerJson::Result AnimatorControllerJson::Parse(std::string_view text, std::string_view controllerName) {
  Result result;
  // The last argument turns parse exceptions off; broken text gives a discarded value instead,
  // which is tested before the tree is used.
  Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) {
    result.error = "not valid JSON";
    return result;
  }
  try {
    CheckKeys(json, "controller", {"name", "parameters", "clips", "layers"});
    auto controller = std::make_shared<AnimatorController>();
    // The caller's name for the controller stands in when the file has none.
    controller->name = GetString(json, "name", "controller", false, std::string(controllerName));
    for (const Json& parameter : GetArray(json, "parameters", "controller")) {
      controller->parameters.push_back(ReadParameter(parameter, "parameter"));
    }
    for (const Json& clipJson : GetArray(json, "clips", "controller")) {
      AnimationClip clip = ReadClip(clipJson, "clip");
      // Looked up before the clip is added, for the same reason as with states: afterwards the
      // search would find the new clip itself.
      if (controller->FindClip(clip.name) >= 0) {
        Fail("clip \"" + clip.name + "\"", "duplicate clip");
      }
      controller->clips.push_back(std::move(clip));
    }
    for (const Json& layerJson : GetArray(json, "layers", "controller")) {
      AnimatorLayerData layer = ReadLayer(layerJson, *controller, "layer");
      if (controller->FindLayer(layer.name) >= 0) {
        Fail("layer \"" + layer.name + "\"", "duplicate layer");
      }
      controller->layers.push_back(std::move(layer));
    }
    // Runs after the layers are in, because the readers stored condition and speed parameters as
    // names only. A message from it fails the whole parse.
    if (std::string error = controller->Resolve(); !error.empty()) {
      result.error = error;
      return result;
    }
    // The one place where the result gets its controller, so each earlier exit leaves it null.
    result.controller = std::move(controller);
  } catch (const FormatError& error) {
    // Catches what the library throws by itself, for instance when a value is asked for in a type
    // it cannot give, so that such a fault also ends as a message.
    result.error = error.what();
  } catch (const Json::exception& error) {
    result.error = error.what();
  }
  return result;
}

}  // namespace engine
