/*
 * Gives animator tests a way to turn controller JSON into a controller, plus a sample text to feed
 * it. The sample stays as text until a test passes it to the parse helper, which reports bad JSON
 * as a test failure. Within the sample, Attack equal to 1 leads from idle to LeftJab and 4 leads
 * to RightCross, and the AttackFunction events of those clips carry the same two numbers. Both
 * definitions are inline, so several test sources can include the header without clashing at link
 * time.
 */
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/animation/AnimatorControllerJson.h"

namespace engine::test {

// A failed parse marks the test as failed but does not stop it, so the caller goes on with
// whatever controller the result holds.
inline AnimatorControllerPtr ParseController(const std::string& text) {
  AnimatorControllerJson::Result result = AnimatorControllerJson::Parse(text);
  // The parser's message is printed only on failure. ASSERT_TRUE would not compile here, because
  // it returns without a value and this function must return a pointer.
  EXPECT_TRUE(result) << result.error;
  return result.controller;
}

// A small fighter-like controller: an idle loop, two strikes chosen by "Attack", a trigger
// dodge from any state, a hit layer and an empty guard layer.
inline const char* kFighterController = R"json({
  "name": "TestFighter",
  "parameters": [
    {"name": "Attack", "type": "int", "default": 0},
    {"name": "BlockUp", "type": "bool"},
    {"name": "Speed", "type": "float", "default": 1.0},
    {"name": "IdleFloat", "type": "float", "default": 0.5},
    {"name": "Dodge1", "type": "trigger"},
    {"name": "Unused", "type": "trigger"}
  ],
  "clips": [
    {"name": "Idle", "length": 1.0, "loop": true,
     "events": [{"time": 0.0, "function": "IdleStart"}, {"time": 0.5, "function": "IdleMid", "float": 0.5}]},
    {"name": "LeftJab", "length": 0.8,
     "events": [{"time": 0.3, "function": "AttackFunction", "int": 1},
                {"time": 0.8, "function": "EndOfAttack"}]},
    {"name": "RightCross", "length": 1.0,
     "events": [{"time": 0.4, "function": "AttackFunction", "int": 4}]},
    {"name": "Dodge", "length": 0.5, "events": [{"time": 0.25, "function": "Dodged", "string": "left"}]},
    {"name": "Hit", "length": 0.4, "events": [{"time": 0.1, "function": "Hurt"}]}
  ],
  "layers": [
    {"name": "Base Layer", "defaultState": "idle",
     "anyState": [
       {"to": "Dodge", "conditions": [{"parameter": "Dodge1", "mode": "if"}]}
     ],
     "states": [
       {"name": "idle", "clip": "Idle", "speedParameter": "Speed",
        "transitions": [
          {"to": "LeftJab", "conditions": [{"parameter": "Attack", "mode": "equals", "threshold": 1}]},
          {"to": "RightCross", "conditions": [{"parameter": "Attack", "mode": "equals", "threshold": 4}], "duration": 0.2}
        ]},
       {"name": "LeftJab", "clip": "LeftJab",
        "transitions": [{"to": "idle", "hasExitTime": true, "exitTime": 1.0}]},
       {"name": "RightCross", "clip": "RightCross",
        "transitions": [{"to": "idle", "hasExitTime": true, "exitTime": 0.9, "duration": 0.1}]},
       {"name": "Dodge", "clip": "Dodge",
        "transitions": [{"to": "idle", "hasExitTime": true}]}
     ]},
    {"name": "Hits", "weight": 0.0,
     "states": [
       {"name": "New State"},
       {"name": "Hit", "clip": "Hit"}
     ]},
    {"name": "Guard", "defaultState": "NoBlock",
     "states": [
       {"name": "Block", "transitions": [{"to": "NoBlock", "conditions": [{"parameter": "BlockUp", "mode": "ifNot"}]}]},
       {"name": "NoBlock", "transitions": [{"to": "Block", "conditions": [{"parameter": "BlockUp", "mode": "if"}]}]}
     ]}
  ]
})json";

}  // namespace engine::test
