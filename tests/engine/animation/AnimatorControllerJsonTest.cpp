/*
 * Parses controller JSON and checks both sides of the contract: the data a good file turns into,
 * and the reason given for a bad one. The first test reads the shared fighter controller, the
 * second a small inline file with curves, root motion and behaviours, and the last runs a table of
 * faulty texts. Names in the JSON become indices into the parsed lists, which is why many checks
 * compare numbers.
 */
#include "engine/animation/AnimatorControllerJson.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/animation/AnimatorTestControllers.h"

namespace engine {
namespace {

// The expected counts and indices follow the order of the entries in kFighterController, so
// inserting a parameter, clip, state or transition there shifts them.
TEST(AnimatorControllerJson, ReadsEveryPartOfTheFormat) {
  auto controller = test::ParseController(test::kFighterController);
  ASSERT_TRUE(controller);
  EXPECT_EQ(controller->name, "TestFighter");
  ASSERT_EQ(controller->parameters.size(), 6u);
  EXPECT_EQ(controller->parameters[2].type, AnimatorParameterType::Float);
  EXPECT_FLOAT_EQ(controller->parameters[2].floatValue, 1.0f);
  EXPECT_EQ(controller->parameters[4].type, AnimatorParameterType::Trigger);
  ASSERT_EQ(controller->layers.size(), 3u);
  const AnimatorLayerData& base = controller->layers[0];
  // defaultState is an index into the layer's states, not a name.
  EXPECT_EQ(base.states[static_cast<std::size_t>(base.defaultState)].name, "idle");
  EXPECT_TRUE(base.states[0].loop) << "a state loops like its clip unless told";
  EXPECT_FALSE(base.states[1].loop);
  // Index 2 is the float parameter checked above, whose default of 1.0 leaves the playing speed
  // unchanged.
  EXPECT_EQ(base.states[0].speedParameterIndex, 2);
  ASSERT_EQ(base.states[0].transitions.size(), 2u);
  const AnimatorTransition& cross = base.states[0].transitions[1];
  // The destination, too, is an index into the states of the same layer.
  EXPECT_EQ(cross.destination, 2);
  EXPECT_FLOAT_EQ(cross.duration, 0.2f);
  EXPECT_EQ(cross.conditions[0].mode, AnimatorConditionMode::Equals);
  EXPECT_EQ(cross.conditions[0].parameterIndex, 0);
  // Here the default is the second state, so the parser cannot simply be taking the first one of a
  // layer.
  EXPECT_EQ(controller->layers[2].defaultState, 1);
  EXPECT_FLOAT_EQ(controller->layers[1].defaultWeight, 0.0f);

  const AnimationClip& jab = controller->clips[1];
  ASSERT_EQ(jab.events.size(), 2u);
  EXPECT_EQ(jab.events[0].functionName, "AttackFunction");
  EXPECT_EQ(jab.events[0].argument, AnimationEventArgument::Int);
  EXPECT_EQ(jab.events[0].intParameter, 1);
  // An event without any argument key reads as None, which keeps it distinct from an event that
  // passes 0.
  EXPECT_EQ(jab.events[1].argument, AnimationEventArgument::None);
  EXPECT_EQ(controller->clips[0].events[1].argument, AnimationEventArgument::Float);
  EXPECT_EQ(controller->clips[3].events[0].stringParameter, "left");
}

TEST(AnimatorControllerJson, ReadsCurvesRootMotionAndBehaviours) {
  auto controller = test::ParseController(R"({
      "clips": [{"name": "Jab", "length": 0.5,
                 "events": [{"time": 0.4, "function": "B"}, {"time": 0.1, "function": "A"}, {"time": 9, "function": "C"}],
                 "curves": [{"path": "LeftHand", "property": "localPosition", "keys": [[0, 0, 1, 0.2], [0.2, 0, 1, 0.8]]},
                            {"path": "LeftHand", "property": "localEulerAngles", "keys": [[0, 0, 90, 0]]}],
                 "rootMotion": [[0, 0, 0, 0], [0.5, 0, 0, 0.1]]}],
      "layers": [{"name": "Base", "states": [
        {"name": "Jab", "clip": "Jab", "behaviours": [
          {"type": "PunchesReset", "values": {"_name": "Jab", "enter": true, "weight": 2, "scale": 0.5}}]}]}]})");
  ASSERT_TRUE(controller);
  const AnimationClip& clip = controller->clips[0];
  ASSERT_EQ(clip.events.size(), 3u);
  EXPECT_EQ(clip.events[0].functionName, "A") << "events are kept in time order";
  EXPECT_FLOAT_EQ(clip.events[2].time, 0.5f) << "an event past the end moves to the end";
  ASSERT_EQ(clip.tracks.size(), 2u);
  EXPECT_EQ(clip.tracks[1].property, ClipTrackProperty::LocalEulerAngles);
  // 0.1 lies halfway between the keys at 0 and 0.2, so z is 0.2 + 0.5 * (0.8 - 0.2) = 0.5. Times
  // before the first key or after the last take that key's value, as the next two checks show.
  EXPECT_FLOAT_EQ(clip.tracks[0].Sample(0.1f)[2], 0.5f);
  EXPECT_FLOAT_EQ(clip.tracks[0].Sample(-1.0f)[2], 0.2f);
  EXPECT_FLOAT_EQ(clip.tracks[0].Sample(3.0f)[2], 0.8f);
  EXPECT_TRUE(clip.HasRootMotion());
  const StateBehaviourData& behaviour = controller->layers[0].states[0].behaviours[0];
  EXPECT_EQ(behaviour.type, "PunchesReset");
  // The values are variants whose type follows the JSON: 2 is stored as an int and 0.5 as a float.
  // std::get throws on any other type, so these lines check the kind as well as the value.
  EXPECT_EQ(std::get<std::string>(behaviour.values.at("_name")), "Jab");
  EXPECT_EQ(std::get<bool>(behaviour.values.at("enter")), true);
  EXPECT_EQ(std::get<int>(behaviour.values.at("weight")), 2);
  EXPECT_FLOAT_EQ(std::get<float>(behaviour.values.at("scale")), 0.5f);
}

// One faulty text and the reason it must give. Only a part of the message is compared, so the
// wording around it may change.
struct BadCase {
  const char* what;
  const char* json;
  const char* expect;  // a part of the error text
};

// Some texts have no layers at all and yet expect another reason, such as the unknown key "layer",
// the parameter type "long" or the clip of length 0. Those faults must therefore be reported ahead
// of the missing layers, and a change in the order of the parser's checks would show up here.
TEST(AnimatorControllerJson, RejectsBadFilesWithAClearReason) {
  const std::vector<BadCase> cases = {
      {"not JSON", "{", "not valid JSON"},
      {"no layers", R"({"parameters": []})", "at least one layer"},
      {"unknown top key", R"({"layer": []})", "unknown key \"layer\""},
      {"typo in a transition",
       R"({"layers": [{"name": "L", "states": [{"name": "A", "transitions": [{"to": "A", "exitime": 1}]}]}]})",
       "unknown key \"exitime\""},
      {"transition to a missing state",
       R"({"layers": [{"name": "L", "states": [{"name": "A", "transitions": [{"to": "B", "hasExitTime": true}]}]}]})",
       "unknown state \"B\""},
      {"transition with nothing to wait for",
       R"({"layers": [{"name": "L", "states": [{"name": "A", "transitions": [{"to": "A"}]}]}]})",
       "condition or an exit time"},
      {"condition on a missing parameter",
       R"({"layers": [{"name": "L", "states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "X", "mode": "if"}]}]}]}]})",
       "unknown parameter \"X\""},
      {"equals on a float", R"({"parameters": [{"name": "F", "type": "float"}],
           "layers": [{"name": "L", "states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "F", "mode": "equals", "threshold": 1}]}]}]}]})",
       "does not fit the float parameter"},
      {"if on an int", R"({"parameters": [{"name": "I", "type": "int"}],
           "layers": [{"name": "L", "states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "I", "mode": "if"}]}]}]}]})",
       "does not fit the int parameter"},
      {"unknown mode", R"({"parameters": [{"name": "I", "type": "int"}],
           "layers": [{"name": "L", "states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "I", "mode": "between"}]}]}]}]})",
       "unknown condition mode"},
      {"duplicate state", R"({"layers": [{"name": "L", "states": [{"name": "A"}, {"name": "A"}]}]})",
       "duplicate state"},
      {"duplicate parameter",
       R"({"parameters": [{"name": "P", "type": "int"}, {"name": "P", "type": "bool"}], "layers": [{"name": "L", "states": [{"name": "A"}]}]})",
       "duplicate parameter"},
      {"unknown parameter type", R"({"parameters": [{"name": "P", "type": "long"}]})", "unknown parameter type"},
      {"trigger with a default", R"({"parameters": [{"name": "P", "type": "trigger", "default": true}]})",
       "no default"},
      {"int default not whole", R"({"parameters": [{"name": "P", "type": "int", "default": 1.5}]})", "whole number"},
      {"zero-length clip", R"({"clips": [{"name": "C", "length": 0}]})", "length must be positive"},
      {"event with two arguments",
       R"({"clips": [{"name": "C", "events": [{"function": "F", "int": 1, "string": "x"}]}]})", "at most one argument"},
      {"keys out of order",
       R"({"clips": [{"name": "C", "curves": [{"path": "H", "property": "localPosition", "keys": [[0.5,0,0,0],[0.1,0,0,0]]}]}]})",
       "time order"},
      {"short key",
       R"({"clips": [{"name": "C", "curves": [{"path": "H", "property": "localPosition", "keys": [[0.5,0,0]]}]}]})",
       "[time, x, y, z]"},
      {"unknown curve property",
       R"({"clips": [{"name": "C", "curves": [{"path": "H", "property": "scale", "keys": [[0,1,1,1]]}]}]})",
       "unknown property"},
      {"state with a missing clip", R"({"layers": [{"name": "L", "states": [{"name": "A", "clip": "Nope"}]}]})",
       "unknown clip"},
      {"speed parameter not a float",
       R"({"parameters": [{"name": "S", "type": "int"}], "layers": [{"name": "L", "states": [{"name": "A", "speedParameter": "S"}]}]})",
       "not a float parameter"},
      {"bad default state", R"({"layers": [{"name": "L", "defaultState": "Z", "states": [{"name": "A"}]}]})",
       "unknown default state"},
      {"wrong value kind", R"({"layers": [{"name": "L", "weight": "full", "states": [{"name": "A"}]}]})",
       "must be a number"},
      {"self transition flag outside any state",
       R"({"layers": [{"name": "L", "states": [{"name": "A", "transitions": [{"to": "A", "hasExitTime": true, "canTransitionToSelf": true}]}]}]})",
       "unknown key \"canTransitionToSelf\""},
  };
  for (const BadCase& c : cases) {
    // Names the case in a failure's message, since all cases share the same two checks.
    SCOPED_TRACE(c.what);
    AnimatorControllerJson::Result result = AnimatorControllerJson::Parse(c.json);
    // A failed result converts to false. EXPECT, unlike ASSERT, lets the remaining cases run after
    // a failure.
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find(c.expect), std::string::npos) << result.error;
  }
}

}  // namespace
}  // namespace engine
