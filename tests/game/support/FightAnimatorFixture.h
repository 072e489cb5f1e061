/*
 * Assembles an animator controller in code, so fight tests need no animation asset. Parameters are
 * added in three groups by type, then layers in index order, and the finished controller is
 * resolved once before it is returned. Parameter and state names are plain strings, so they must
 * match the ones used in lookups letter for letter, odd spellings included.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace gametest {

// A small fighter controller with the fight's parameters and the layer states the controls,
// the computer opponent and the ending test: layer 0 strikes and end poses, layer 1 and 2
// "New State" (layer 2 also the ground poses), layer 4 "NoBlock", layer 5 "Layer5Idle". No transitions: tests set
// states with Animator::Play.
inline engine::AnimatorControllerPtr FightController() {
  using engine::AnimatorParameterType;
  auto c = std::make_shared<engine::AnimatorController>();
  c->name = "FightTest";
  // A name listed in the wrong group would exist but with another type than the code setting it
  // expects.
  for (const char* name : {"Attack", "KO", "EndingInt", "DodgeInt", "Block", "GroundInt", "Passiv"}) {
    c->parameters.push_back({name, AnimatorParameterType::Int});
  }
  for (const char* name :
       {"BlockUp", "StopFightBool", "Injured", "ForwardBool", "BackwardBool", "LeftBool", "RightBool", "StartFight",
        "StepForward", "StepBackward", "StepLeft", "StepRight", "BigStepForward", "BigStepBackward", "BigStepLeft",
        "BigStepRight", "BigStepBackwardSkilled"}) {
    c->parameters.push_back({name, AnimatorParameterType::Bool});
  }
  for (const char* name : {"DodgeStart", "BreakDodge", "Dodge1", "Dodge2", "Dodge3"}) {
    c->parameters.push_back({name, AnimatorParameterType::Trigger});
  }
  // Appends one layer, so its index is simply the number of layers added before it.
  auto layer = [&](const std::string& name, std::vector<std::string> states) {
    engine::AnimatorLayerData data;
    data.name = name;
    for (const std::string& s : states) {
      engine::AnimatorStateData state;
      state.name = s;
      data.states.push_back(state);
    }
    c->layers.push_back(data);
  };
  std::vector<std::string> base = {"idle",
                                   "LeftJab",
                                   "LeftHook",
                                   "LeftUppercut",
                                   "LeftJabBody",
                                   "LeftHookBody",
                                   "RightUppercutBody",
                                   "SittingDazedKO",
                                   "CONFIDENT ENDING",
                                   "FinalIdleEnding_Winner",
                                   "FinalIdleEnding_Looser"};
  // Adds "Fence VICTORY 0" to "Fence VICTORY 7", bringing the base layer to 19 states.
  for (int i = 0; i < 8; ++i) base.push_back("Fence VICTORY " + std::to_string(i));
  // The order of these six calls fixes the indices 0 to 5. "New State" occurs in three layers, so
  // a state's name alone does not identify it.
  layer("Base", base);
  layer("Dodge", {"New State", "Dodging"});
  layer("Hits", {"New State", "Hit", "IdleAttacker", "Ground_RightJab", "GroundLeftJab", "IdleDefender",
                 "RightPunchDefender", "LeftPunchDefender"});
  // Holds index 3; without it "Guard" would slip from 4 to 3 and "Supers" from 5 to 4.
  layer("Layer3", {"New State"});
  layer("Guard", {"NoBlock", "Block"});
  layer("Supers", {"Layer5Idle", "Super"});
  // Comes last so that it covers every parameter and layer added above.
  c->Resolve();
  return c;
}

}  // namespace gametest
