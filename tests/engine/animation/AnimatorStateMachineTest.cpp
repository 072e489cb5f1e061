/*
 * Drives AnimatorStateMachine with hand-picked time steps and checks states, parameters, events
 * and root motion. Most tests share a fixture in which a Recorder listens to the machine and turns
 * its callbacks into short strings; Step advances the machine and hands back what was logged since
 * the last call. Parameters are set before an update and take effect in it. A separate long run
 * compares the machine with PlainModel, a simple scan of the same controller that is given the
 * same parameter changes.
 */
#include "engine/animation/AnimatorStateMachine.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/animation/AnimatorTestControllers.h"

namespace engine {
namespace {

using test::kFighterController;
using test::ParseController;

// Logs callbacks as text such as "enter:0:idle" or "event:0:AttackFunction(1)", so that a whole
// sequence can be compared at once. It registers itself as the machine's listener and keeps a
// reference to the machine.
class Recorder : public AnimatorStateMachineListener {
 public:
  explicit Recorder(AnimatorStateMachine& machine) : machine_(machine) { machine_.SetListener(this); }

  void OnStateEnter(int layer, const AnimatorStateInfo& state) override { Record("enter", layer, state); }
  void OnStateExit(int layer, const AnimatorStateInfo& state) override { Record("exit", layer, state); }
  void OnAnimationEvent(int layer, const AnimationEvent& animationEvent) override {
    std::string text = "event:" + std::to_string(layer) + ":" + animationEvent.functionName;
    if (animationEvent.argument == AnimationEventArgument::Int) {
      text += "(" + std::to_string(animationEvent.intParameter) + ")";
    }
    log.push_back(text);
    // Runs after the event is logged, so a handler that changes the machine still leaves its own
    // event in the log ahead of what follows.
    if (onEvent) {
      onEvent(animationEvent);
    }
  }

  // Swapping leaves the log empty, so callbacks from one step do not show up in the result of the
  // next.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(log);
    return out;
  }

  std::vector<std::string> log;
  std::function<void(const AnimationEvent&)> onEvent;

 private:
  void Record(const char* kind, int layer, const AnimatorStateInfo& state) {
    // The layer passed beside the state must agree with the one inside it.
    EXPECT_EQ(state.layer, layer);
    log.push_back(std::string(kind) + ":" + std::to_string(layer) + ":" + state.name);
  }

  AnimatorStateMachine& machine_;
};

class StateMachineTest : public ::testing::Test {
 protected:
  StateMachineTest() : machine(ParseController(kFighterController)), recorder(machine) {}

  // Steps n frames of dt seconds and returns everything recorded.
  std::vector<std::string> Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) {
      machine.Update(dt);
    }
    // Also clears the log, which is why tests call Step even when they ignore the result.
    return recorder.Take();
  }

  std::string State(int layer = 0) const { return machine.GetCurrentStateInfo(layer).name; }

  // Must stay declared before recorder: members are initialised in declaration order, and the
  // recorder's constructor already calls SetListener on the machine.
  AnimatorStateMachine machine;
  Recorder recorder;
};

// The states can be queried before the first update, but their enter callbacks wait for it. Layers
// report in index order, and an event at time 0 follows the enter of its own state.
TEST_F(StateMachineTest, DefaultStatesEnterOnFirstUpdateAndTimeZeroEventFires) {
  EXPECT_EQ(State(0), "idle");
  EXPECT_EQ(State(1), "New State");
  EXPECT_EQ(State(2), "NoBlock");
  EXPECT_EQ(Step(1, 0.0f),
            (std::vector<std::string>{"enter:0:idle", "event:0:IdleStart", "enter:1:New State", "enter:2:NoBlock"}));
  EXPECT_TRUE(Step(1, 0.0f).empty()) << "a zero step does not repeat the start event";
}

TEST_F(StateMachineTest, ParametersHaveDefaultsAndReportMissingOrMismatchedNames) {
  int attack = -1;
  float idle = 0.0f;
  bool block = true;
  EXPECT_EQ(machine.GetInteger("Attack", attack), ParameterAccess::Ok);
  EXPECT_EQ(attack, 0);
  EXPECT_EQ(machine.GetFloat("IdleFloat", idle), ParameterAccess::Ok);
  EXPECT_FLOAT_EQ(idle, 0.5f);
  EXPECT_EQ(machine.GetBool("BlockUp", block), ParameterAccess::Ok);
  EXPECT_FALSE(block);

  EXPECT_EQ(machine.SetInteger("Attack", 7), ParameterAccess::Ok);
  EXPECT_EQ(machine.SetFloat("IdleFloat", 0.75f), ParameterAccess::Ok);
  EXPECT_EQ(machine.SetBool("BlockUp", true), ParameterAccess::Ok);
  machine.GetInteger("Attack", attack);
  machine.GetFloat("IdleFloat", idle);
  machine.GetBool("BlockUp", block);
  EXPECT_EQ(attack, 7);
  EXPECT_FLOAT_EQ(idle, 0.75f);
  EXPECT_TRUE(block);

  EXPECT_EQ(machine.SetInteger("Nope", 1), ParameterAccess::Missing);
  EXPECT_EQ(machine.SetFloat("Attack", 1.0f), ParameterAccess::WrongType);
  // A trigger can be read with GetBool but not written with SetBool.
  EXPECT_EQ(machine.SetBool("Dodge1", true), ParameterAccess::WrongType) << "triggers are set with SetTrigger";
  EXPECT_EQ(machine.SetTrigger("BlockUp"), ParameterAccess::WrongType);
  // This failed get overwrites the local variable with 0. The parameter itself still holds 7,
  // which is why it is read again below.
  EXPECT_EQ(machine.GetInteger("IdleFloat", attack), ParameterAccess::WrongType);
  EXPECT_EQ(attack, 0) << "a failed get yields the zero value";
  machine.GetInteger("Attack", attack);
  EXPECT_EQ(attack, 7) << "a mismatched set changes nothing";
}

// A parameter's index by name is the first of that name in the controller's list, as a scan
// finds it; a name the controller lacks (or a part, or more, of a name) finds none.
TEST(StateMachineParameters, FoundByNameAsAScanOfTheList) {
  // Works on a copy of the parsed controller, because a parameter is about to be appended to its
  // list.
  auto controller = std::make_shared<AnimatorController>(*ParseController(kFighterController));
  // The twin repeats the last parameter's name with another type at a higher index, so a lookup
  // that let later entries replace earlier ones would answer with the wrong index.
  AnimatorParameter twin = controller->parameters.back();
  twin.type = AnimatorParameterType::Bool;
  controller->parameters.push_back(twin);  // a second parameter of the same name
  AnimatorStateMachine machine(controller);
  // Near misses: an empty name, a prefix, a trailing space and another letter case, followed by a
  // name that is simply absent.
  std::vector<std::string> names = {"", "Attac", "Attack ", "attack", "NoSuchParameter"};
  for (const AnimatorParameter& parameter : controller->parameters) names.push_back(parameter.name);
  for (const std::string& name : names) {
    int scanned = -1;
    // Stops at the first match, which sets the expected index for the doubled name.
    for (std::size_t i = 0; i < controller->parameters.size() && scanned < 0; ++i) {
      if (controller->parameters[i].name == name) scanned = static_cast<int>(i);
    }
    EXPECT_EQ(scanned, machine.FindParameter(name)) << "\"" << name << "\"";
  }
  EXPECT_EQ(-1, AnimatorStateMachine().FindParameter("Attack")) << "without a controller";
}

// set changes parameters on a freshly reset machine; layer0 and layer2 are the states expected
// after one further update of 0.02 s.
struct TransitionCase {
  const char* name;
  std::function<void(AnimatorStateMachine&)> set;
  const char* layer0;
  const char* layer2;
};

TEST_F(StateMachineTest, ConditionsPickTheTransition) {
  const std::vector<TransitionCase> cases = {
      {"nothing set stays idle", [](AnimatorStateMachine&) {}, "idle", "NoBlock"},
      {"Attack 1 jabs", [](AnimatorStateMachine& m) { m.SetInteger("Attack", 1); }, "LeftJab", "NoBlock"},
      {"Attack 4 starts a cross-fade; idle is still current",
       [](AnimatorStateMachine& m) { m.SetInteger("Attack", 4); }, "idle", "NoBlock"},
      {"Attack 2 has no transition", [](AnimatorStateMachine& m) { m.SetInteger("Attack", 2); }, "idle", "NoBlock"},
      {"BlockUp raises the guard on its own layer", [](AnimatorStateMachine& m) { m.SetBool("BlockUp", true); }, "idle",
       "Block"},
      {"any state wins over the state's own transitions",
       [](AnimatorStateMachine& m) {
         m.SetInteger("Attack", 1);
         // Both conditions hold now, the jab's on idle and the dodge's on any state, and the dodge
         // has to win.
         m.SetTrigger("Dodge1");
       },
       "Dodge", "NoBlock"},
  };
  for (const TransitionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset undoes the previous case's parameters and states, and the zero-length update enters
    // the default states before the case sets its own.
    machine.Reset();
    machine.Update(0.0f);
    c.set(machine);
    machine.Update(0.02f);
    EXPECT_EQ(State(0), c.layer0);
    EXPECT_EQ(State(2), c.layer2);
  }
}

TEST_F(StateMachineTest, TriggerWaitsUntilATransitionUsesItThenIsConsumed) {
  Step(1, 0.0f);
  bool set = false;
  machine.SetTrigger("Unused");
  machine.SetTrigger("Dodge1");
  Step(1, 0.02f);
  EXPECT_EQ(State(), "Dodge");
  machine.GetBool("Dodge1", set);
  EXPECT_FALSE(set) << "the taken transition consumed its trigger";
  machine.GetBool("Unused", set);
  EXPECT_TRUE(set) << "a trigger no transition used stays set";

  // While in Dodge the any-state transition to Dodge itself is not allowed, so a new trigger waits.
  machine.SetTrigger("Dodge1");
  Step(1, 0.02f);
  machine.GetBool("Dodge1", set);
  EXPECT_TRUE(set);
  EXPECT_EQ(State(), "Dodge");
  // 30 steps of 0.02 s make 0.6 s. The state is Dodge again afterwards, but it is a second one, as
  // the consumed trigger below shows.
  Step(30, 0.02f);  // Dodge ends at its exit time, back to idle, then the waiting trigger fires
  EXPECT_EQ(State(), "Dodge");
  machine.GetBool("Dodge1", set);
  EXPECT_FALSE(set);

  machine.SetTrigger("Dodge1");
  machine.ResetTrigger("Dodge1");
  // 0.8 s is time enough for the running Dodge to end, after which nothing is left to start
  // another.
  Step(40, 0.02f);
  EXPECT_EQ(State(), "idle") << "a reset trigger starts nothing";
}

TEST_F(StateMachineTest, ExitTimeEndsANonLoopingStrikeAfterItsLength) {
  Step(1, 0.0f);
  machine.SetInteger("Attack", 1);
  // A transition without a fade exits and enters within one update. The 0.1 s of that update is
  // not credited to the jab, so seven more steps bring it to 0.7 s.
  EXPECT_EQ(Step(1, 0.1f), (std::vector<std::string>{"exit:0:idle", "enter:0:LeftJab"}));
  // Without this the jab would start again as soon as idle is current.
  machine.SetInteger("Attack", 0);
  // 0.8 s clip: at 0.7 s still playing, crossing 0.8 leaves it.
  Step(7, 0.1f);
  EXPECT_EQ(State(), "LeftJab");
  EXPECT_NEAR(machine.GetCurrentStateInfo(0).normalizedTime, 0.7f / 0.8f, 1e-4);
  const auto log = Step(1, 0.1f);
  EXPECT_EQ(State(), "idle");
  // The event at the clip's end fires before the exit, although both happen in the same step.
  EXPECT_EQ(log, (std::vector<std::string>{"event:0:EndOfAttack", "exit:0:LeftJab", "enter:0:idle"}));
}

TEST_F(StateMachineTest, CrossFadeKeepsTheSourceCurrentUntilItEnds) {
  Step(1, 0.0f);
  machine.SetInteger("Attack", 4);
  EXPECT_EQ(Step(1, 0.05f), (std::vector<std::string>{"enter:0:RightCross"}));
  EXPECT_TRUE(machine.IsInTransition(0));
  EXPECT_EQ(State(), "idle");
  EXPECT_EQ(machine.GetNextStateInfo(0).name, "RightCross");
  Step(1, 0.1f);
  EXPECT_TRUE(machine.IsInTransition(0));
  EXPECT_NEAR(machine.TransitionBlend(0), 0.5f, 1e-5);
  EXPECT_EQ(Step(1, 0.1f), (std::vector<std::string>{"exit:0:idle"}));
  EXPECT_FALSE(machine.IsInTransition(0));
  EXPECT_EQ(State(), "RightCross");
  EXPECT_NEAR(machine.GetCurrentStateInfo(0).normalizedTime, 0.2f, 1e-5) << "the destination played during the fade";
  // Once the fade has ended there is no next state, and the query gives an empty name.
  EXPECT_EQ(machine.GetNextStateInfo(0).name, "");
}

// Uses three machines on one controller whose exit point lies at 0.5 of a one-second loop. The
// first finds the condition true while already past the point, the second jumps over it in one
// step, and the third passed it in an earlier loop.
TEST_F(StateMachineTest, LoopingExitTimeBelowOneComesBackEveryPass) {
  auto controller = ParseController(R"({
      "parameters": [{"name": "Go", "type": "bool"}],
      "clips": [{"name": "Loop", "length": 1.0, "loop": true}],
      "layers": [{"name": "L", "states": [
        {"name": "A", "clip": "Loop", "transitions": [
          {"to": "B", "hasExitTime": true, "exitTime": 0.5, "conditions": [{"parameter": "Go", "mode": "if"}]}]},
        {"name": "B"}]}]})");
  AnimatorStateMachine loop(controller);
  loop.Update(0.0f);
  loop.Update(0.3f);
  loop.SetBool("Go", true);
  loop.Update(0.1f);  // 0.4: before the exit point
  EXPECT_EQ(loop.GetCurrentStateInfo(0).name, "A");
  loop.SetBool("Go", false);
  loop.Update(0.2f);  // 0.6: past it, but the condition is false
  loop.SetBool("Go", true);
  loop.Update(0.3f);  // 0.9: still past the point in this pass
  EXPECT_EQ(loop.GetCurrentStateInfo(0).name, "B");

  // The step from 0.4 to 1.2 ends only 0.2 into the second pass, so looking at the end position
  // alone would miss the exit point.
  AnimatorStateMachine jump(controller);
  jump.Update(0.0f);
  jump.SetBool("Go", true);
  jump.Update(0.4f);
  EXPECT_EQ(jump.GetCurrentStateInfo(0).name, "A");
  jump.Update(0.8f);  // 1.2: the point 0.5 was passed within this step
  EXPECT_EQ(jump.GetCurrentStateInfo(0).name, "B");

  // Passing the point in the first loop gives no credit in the second: at 1.3 the loop stands at
  // 0.3 and has to reach 0.5 again.
  AnimatorStateMachine later(controller);
  later.Update(0.0f);
  later.Update(1.2f);  // point passed with the condition false
  later.SetBool("Go", true);
  later.Update(0.1f);  // 1.3: before this pass's point
  EXPECT_EQ(later.GetCurrentStateInfo(0).name, "A");
  later.Update(0.3f);  // 1.6
  EXPECT_EQ(later.GetCurrentStateInfo(0).name, "B");
}

TEST_F(StateMachineTest, LoopEventsFireOncePerPassWhateverTheStepSize) {
  auto count = [](const std::vector<std::string>& log, const std::string& name) {
    return std::count(log.begin(), log.end(), name);
  };
  // The start event is expected at 0, 1, 2 and 3 s and the middle one at 0.5, 1.5 and 2.5 s,
  // whatever the step.
  for (float dt : {0.01f, 0.02f, 0.1f, 0.25f, 0.5f, 1.0f}) {
    SCOPED_TRACE(dt);
    machine.Reset();
    // The rounded frame count ends each run at about 3.0 to 3.1 s, past the third wrap and well
    // before the middle event at 3.5 s.
    const int frames = static_cast<int>(std::lround(3.05f / dt));
    const auto log = Step(frames, dt);  // 3 s of a 1 s loop: start, wraps at 1, 2, 3
    EXPECT_EQ(count(log, "event:0:IdleStart"), 4);
    EXPECT_EQ(count(log, "event:0:IdleMid"), 3);
  }
  machine.Reset();
  // 3.6 s covers the middle of four passes, at 0.5, 1.5, 2.5 and 3.5 s.
  EXPECT_EQ(count(Step(1, 3.6f), "event:0:IdleMid"), 4) << "one step across several passes fires every pass";
}

TEST_F(StateMachineTest, SpeedParameterScalesPlayAndEvents) {
  Step(1, 0.0f);
  machine.SetFloat("Speed", 2.0f);
  auto log = Step(1, 0.25f);  // 0.5 s of clip time
  EXPECT_EQ(log, (std::vector<std::string>{"event:0:IdleMid"}));
  EXPECT_NEAR(machine.GetCurrentStateInfo(0).normalizedTime, 0.5f, 1e-5);
  // At speed 0 no clip time passes, so ten further steps neither fire events nor move the state.
  machine.SetFloat("Speed", 0.0f);
  EXPECT_TRUE(Step(10, 0.25f).empty());
  machine.SetFloat("Speed", 0.5f);
  log = Step(1, 1.0f);  // 0.5 -> 1.0 : the wrap's start event
  EXPECT_EQ(log, (std::vector<std::string>{"event:0:IdleStart"}));
  machine.SetFloat("Speed", -1.0f);
  EXPECT_TRUE(Step(1, 1.0f).empty()) << "negative speed holds the clip";
  // normalizedTime keeps counting across loops: after one full pass it reads 1.0 and does not fall
  // back to 0.
  EXPECT_NEAR(machine.GetCurrentStateInfo(0).normalizedTime, 1.0f, 1e-5);
}

TEST_F(StateMachineTest, EventsOfAZeroWeightLayerDoNotFire) {
  Step(1, 0.0f);
  // The layer's weight is 0 here. Its states still change and report enter and exit, but the Hurt
  // event stays silent.
  ASSERT_TRUE(machine.Play("Hit", 1));
  EXPECT_EQ(Step(1, 0.2f), (std::vector<std::string>{"exit:1:New State", "enter:1:Hit"}));
  // The explicit time 0 restarts the clip, so the next step runs over the Hurt event once more,
  // this time with a weight above 0.
  machine.Play("Hit", 1, 0.0f);
  machine.SetLayerWeight(1, 0.35f);
  const auto log = Step(1, 0.2f);
  EXPECT_NE(std::find(log.begin(), log.end(), "event:1:Hurt"), log.end());
  // The weight stays at 0.35, so the silence that follows comes from this switch and not from the
  // layer.
  machine.SetFireEvents(false);
  machine.Play("Hit", 1, 0.0f);
  const auto silent = Step(1, 0.2f);
  EXPECT_EQ(std::find(silent.begin(), silent.end(), "event:1:Hurt"), silent.end());
}

TEST_F(StateMachineTest, PlayJumpsAtOnceAndRestartsOnlyWithATime) {
  Step(1, 0.0f);
  EXPECT_TRUE(machine.Play("LeftJab"));
  EXPECT_EQ(State(), "LeftJab") << "the state query sees the new state before the next update";
  Step(1, 0.2f);
  EXPECT_TRUE(machine.Play("LeftJab"));
  // 0.2 s of the 0.8 s clip is 0.25. Play without a time on the state that is already current
  // leaves it where it is.
  EXPECT_NEAR(machine.GetCurrentStateInfo(0).normalizedTime, 0.25f, 1e-5) << "playing the current state keeps it";
  EXPECT_TRUE(machine.Play("LeftJab", 0, 0.5f));
  EXPECT_NEAR(machine.GetCurrentStateInfo(0).normalizedTime, 0.5f, 1e-5);
  // A restart counts as leaving and entering the same state, and the callbacks arrive with the
  // next update rather than inside Play.
  EXPECT_EQ(Step(1, 0.0f), (std::vector<std::string>{"exit:0:LeftJab", "enter:0:LeftJab"}));
  EXPECT_TRUE(machine.Play("Block"));  // found on layer 2 by the search
  EXPECT_EQ(State(2), "Block");
  // Naming a layer confines the search to it, and layer 0 has no state called Block.
  EXPECT_FALSE(machine.Play("Block", 0));
  EXPECT_FALSE(machine.Play("Nowhere"));
  EXPECT_FALSE(machine.Play("idle", 9));
}

TEST_F(StateMachineTest, EventHandlerThatPlaysAnotherStateWins) {
  Step(1, 0.0f);
  machine.SetInteger("Attack", 1);
  // The zero-length step enters the jab before the handler is set, so the next step plays it from
  // its beginning.
  Step(1, 0.0f);
  recorder.onEvent = [this](const AnimationEvent& e) {
    if (e.functionName == "AttackFunction") {
      machine.Play("Dodge", 0, 0.0f);
    }
  };
  // Reaches AttackFunction, whose handler plays Dodge from 0. Dodge still stands at 0 afterwards,
  // so the rest of the step is not carried over into it.
  Step(1, 0.35f);
  EXPECT_EQ(State(), "Dodge");
  EXPECT_NEAR(machine.GetCurrentStateInfo(0).normalizedTime, 0.0f, 1e-6);
}

TEST_F(StateMachineTest, EventsOfAStateLeftByAnEventHandlerStopFiring) {
  auto count = [](const std::vector<std::string>& log, const std::string& name) {
    return std::count(log.begin(), log.end(), name);
  };
  Step(1, 0.0f);
  machine.SetInteger("Attack", 1);
  Step(1, 0.0f);
  // The condition is cleared so that the jab cannot start again and add further events to the
  // counts.
  machine.SetInteger("Attack", 0);
  recorder.onEvent = [this](const AnimationEvent& e) {
    if (e.functionName == "AttackFunction") machine.Play("Dodge", 0, 0.0f);
  };
  auto log = Step(1, 0.85f);  // one step over both of the jab's events
  EXPECT_EQ(count(log, "event:0:AttackFunction(1)"), 1);
  EXPECT_EQ(count(log, "event:0:EndOfAttack"), 0) << "the jab was left before its end";
  EXPECT_EQ(State(), "Dodge");

  // Same rule for a loop: the handler leaves idle at its first middle event, so the passes at 1.5,
  // 2.5 and 3.5 s that belong to the same step stay silent.
  machine.Reset();
  recorder.onEvent = [this](const AnimationEvent& e) {
    if (e.functionName == "IdleMid") machine.Play("Dodge", 0, 0.0f);
  };
  log = Step(1, 3.6f);  // a long step over several passes of the idle loop
  EXPECT_EQ(count(log, "event:0:IdleMid"), 1);
  EXPECT_EQ(State(), "Dodge");
}

TEST_F(StateMachineTest, ControllerSwapInsideAnEventStopsTheUpdateSafely) {
  Step(1, 0.0f);
  auto other = ParseController(R"({"layers": [{"name": "Only", "states": [{"name": "Pose"}]}]})");
  // The handler replaces the three-layer controller with one of a single layer while the update is
  // still under way. The update has to stop there, since the layers and clips it was working
  // through no longer belong to the machine.
  recorder.onEvent = [&](const AnimationEvent&) { machine.SetController(other); };
  // 0.6 s carries idle past its event at 0.5 s, which triggers the swap.
  Step(1, 0.6f);
  EXPECT_EQ(machine.LayerCount(), 1);
  EXPECT_EQ(State(), "Pose");
}

TEST_F(StateMachineTest, StateInfoAnswersNameAndFullPathAndLayerQueries) {
  // Taken before any update: the default states can already be queried.
  const AnimatorStateInfo info = machine.GetCurrentStateInfo(0);
  EXPECT_TRUE(info.IsName("idle"));
  EXPECT_TRUE(info.IsName("Base Layer.idle"));
  // A full path must match whole. A shortened state name fails, and so does a path without the dot
  // between layer and state.
  EXPECT_FALSE(info.IsName("Base Layer.idl"));
  EXPECT_FALSE(info.IsName("Base Layeridle"));
  EXPECT_FALSE(info.IsName("Switch"));
  EXPECT_TRUE(info.loop);
  EXPECT_FLOAT_EQ(info.length, 1.0f);
  EXPECT_EQ(machine.GetLayerIndex("Guard"), 2);
  EXPECT_EQ(machine.GetLayerIndex("Nope"), -1);
  // A layer index out of range gives an info that matches no name, not even the empty one.
  EXPECT_FALSE(machine.GetCurrentStateInfo(7).IsName(""));
  EXPECT_FLOAT_EQ(machine.GetLayerWeight(1), 0.0f);
  // Weights are clamped to the range 0 to 1, so 3 becomes 1 and -1 becomes 0.
  machine.SetLayerWeight(1, 3.0f);
  EXPECT_FLOAT_EQ(machine.GetLayerWeight(1), 1.0f);
  machine.SetLayerWeight(1, -1.0f);
  EXPECT_FLOAT_EQ(machine.GetLayerWeight(1), 0.0f);
  machine.SetLayerWeight(0, 0.25f);
  EXPECT_FLOAT_EQ(machine.GetLayerWeight(0), 1.0f) << "the base layer keeps full weight";
}

TEST_F(StateMachineTest, ResetBringsParametersStatesAndWeightsBack) {
  Step(1, 0.0f);
  machine.SetInteger("Attack", 1);
  machine.SetTrigger("Unused");
  // Each of these lines changes a different kind of state, and the checks after Reset cover them
  // all: an int, a trigger, a weight and a bool that moves layer 2.
  machine.SetLayerWeight(1, 0.5f);
  machine.SetBool("BlockUp", true);
  Step(3, 0.1f);
  ASSERT_EQ(State(), "LeftJab");
  machine.Reset();
  int attack = -1;
  bool trigger = true;
  machine.GetInteger("Attack", attack);
  machine.GetBool("Unused", trigger);
  EXPECT_EQ(attack, 0);
  EXPECT_FALSE(trigger);
  EXPECT_EQ(State(), "idle");
  EXPECT_EQ(State(2), "NoBlock");
  EXPECT_FLOAT_EQ(machine.GetLayerWeight(1), 0.0f);
  EXPECT_FLOAT_EQ(machine.GetCurrentStateInfo(0).normalizedTime, 0.0f);
  const auto log = Step(1, 0.0f);
  EXPECT_EQ(log.front(), "enter:0:idle") << "the default state enters again";
}

// A plain model of a controller's parameters and layers: every transition tested in order.
struct PlainModel {
  // One parameter's value. type tells which member counts: i for ints, f for floats, b for both
  // flags and triggers.
  struct Slot {
    AnimatorParameterType type;
    int i = 0;
    float f = 0.0f;
    bool b = false;
  };
  std::vector<Slot> values;  // by parameter index
  std::vector<int> current;  // by layer

  // Tests one condition against the stored values. The index has to be filled in already, as the
  // name is not looked up here.
  bool Holds(const AnimatorCondition& c) const {
    const Slot& v = values[static_cast<std::size_t>(c.parameterIndex)];
    // Ints are compared as floats for Greater and Less, so an int of 2 is greater than a threshold
    // of 1.5 although Equals would round that threshold to 2.
    const float number = v.type == AnimatorParameterType::Int ? static_cast<float>(v.i) : v.f;
    switch (c.mode) {
      case AnimatorConditionMode::If:
        return v.b;
      case AnimatorConditionMode::IfNot:
        return !v.b;
      case AnimatorConditionMode::Greater:
        return number > c.threshold;
      case AnimatorConditionMode::Less:
        return number < c.threshold;
      case AnimatorConditionMode::Equals:
        // lround rounds halves away from zero, so the thresholds 1.5, 2.0 and 2.4 all equal an int
        // of 2.
        return v.i == static_cast<int>(std::lround(c.threshold));
      case AnimatorConditionMode::NotEqual:
        return v.i != static_cast<int>(std::lround(c.threshold));
    }
    return false;
  }
  // All conditions have to hold together; an empty list would hold at once.
  bool Holds(const AnimatorTransition& t) const {
    return std::all_of(t.conditions.begin(), t.conditions.end(), [&](const AnimatorCondition& c) { return Holds(c); });
  }
  // One update of every layer in order: the first any-state transition that holds (and does not
  // lead back to the current state unless it may), else the first of the state's own, starts and
  // uses up the triggers it tests.
  void Update(const AnimatorController& controller) {
    // The layers share one set of values, so a trigger used up by layer 0 is already gone when
    // layer 1 is tested in the same update.
    for (std::size_t l = 0; l < controller.layers.size(); ++l) {
      const AnimatorLayerData& layer = controller.layers[l];
      const AnimatorTransition* start = nullptr;
      for (const AnimatorTransition& t : layer.anyStateTransitions) {
        // A barred return to the current state is skipped and the scan goes on, so a later
        // any-state transition can still start.
        if ((t.destination != current[l] || t.canTransitionToSelf) && Holds(t)) {
          start = &t;
          break;
        }
      }
      if (start == nullptr) {
        // Reached only when no any-state transition started. A state's own transition may lead
        // back to itself without asking the flag.
        for (const AnimatorTransition& t : layer.states[static_cast<std::size_t>(current[l])].transitions) {
          if (Holds(t)) {
            start = &t;
            break;
          }
        }
      }
      if (start == nullptr) continue;
      current[l] = start->destination;
      // Only triggers are cleared; a bool that was tested keeps its value and can start the
      // transition again.
      for (const AnimatorCondition& c : start->conditions) {
        Slot& v = values[static_cast<std::size_t>(c.parameterIndex)];
        if (v.type == AnimatorParameterType::Trigger) v.b = false;
      }
    }
  }
};

// Transitions start exactly as a scan of every transition in order would start them: two layers
// of many any-state and state transitions on flags, triggers, ints (several equal to a rounded
// number on one parameter) and floats, under a long run of parameter changes.
TEST(StateMachineTransitions, StartAsAPlainScanOfEveryTransition) {
  // The fixed seed makes the run repeat exactly, so a reported step can be reproduced. Inserting
  // or removing a call to next changes everything drawn after it.
  unsigned seed = 5;
  auto next = [&seed](unsigned n) {
    // Unsigned arithmetic wraps by definition. The upper bits are used because the low bits of
    // such a generator repeat after short periods.
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % n);
  };
  auto controller = std::make_shared<AnimatorController>();
  controller->name = "Scan";
  const std::vector<std::pair<std::string, AnimatorParameterType>> parameters = {
      {"I0", AnimatorParameterType::Int},     {"I1", AnimatorParameterType::Int},
      {"F0", AnimatorParameterType::Float},   {"B0", AnimatorParameterType::Bool},
      {"B1", AnimatorParameterType::Bool},    {"T0", AnimatorParameterType::Trigger},
      {"T1", AnimatorParameterType::Trigger},
  };
  PlainModel model;
  for (const auto& [name, type] : parameters) {
    AnimatorParameter parameter;
    parameter.name = name;
    parameter.type = type;
    controller->parameters.push_back(parameter);
    // Slots are added in the same order as the parameters, because the model finds them by
    // parameter index.
    model.values.push_back({type});
  }
  // 1.5, 2.0 and 2.4 round to the same whole number, which puts several equal tests on one int
  // value.
  const float thresholds[] = {-1.0f, 0.0f, 1.0f, 1.5f, 2.0f, 2.4f, 3.0f};
  auto condition = [&]() {
    AnimatorCondition c;
    const auto& [name, type] = parameters[static_cast<std::size_t>(next(static_cast<unsigned>(parameters.size())))];
    c.parameter = name;
    c.threshold = thresholds[next(7)];
    using Mode = AnimatorConditionMode;
    switch (type) {
      case AnimatorParameterType::Int: {
        // Equals stands twice, which makes it two draws in five. The modes have to fit the
        // parameter's type, hence the switch.
        const Mode modes[] = {Mode::Equals, Mode::Equals, Mode::NotEqual, Mode::Greater, Mode::Less};
        c.mode = modes[next(5)];
        break;
      }
      case AnimatorParameterType::Float:
        c.mode = next(2) == 0 ? Mode::Greater : Mode::Less;
        break;
      default:
        // Covers bools and triggers. One draw in four asks for an unset flag, which holds without
        // anything having been set.
        c.mode = next(4) == 0 ? Mode::IfNot : Mode::If;
        break;
    }
    return c;
  };
  constexpr int kStates = 6;
  auto transition = [&]() {
    AnimatorTransition t;
    t.destination = next(kStates);
    t.canTransitionToSelf = next(3) == 0;
    // One to three conditions; those only on unset flags, inequalities and floats are tested
    // on every update.
    for (int n = 1 + next(3); n > 0; --n) t.conditions.push_back(condition());
    return t;
  };
  for (int l = 0; l < 2; ++l) {
    AnimatorLayerData layer;
    layer.name = "L" + std::to_string(l);
    for (int s = 0; s < kStates; ++s) {
      AnimatorStateData state;
      state.name = "S" + std::to_string(s);
      state.loop = true;
      for (int n = next(5); n > 0; --n) state.transitions.push_back(transition());
      layer.states.push_back(state);
    }
    // Thirty any-state transitions per layer make it common for several to hold at once, so the
    // order of the scan matters.
    for (int n = 0; n < 30; ++n) layer.anyStateTransitions.push_back(transition());
    controller->layers.push_back(layer);
    model.current.push_back(0);
  }
  // Must run before the machine or the model reads the controller: the conditions above carry only
  // a parameter's name, while the model looks values up by index. An empty string means no error.
  ASSERT_EQ("", controller->Resolve());
  AnimatorStateMachine machine(controller);
  int changes = 0;
  for (int step = 0; step < 3000; ++step) {
    // Between zero and two writes, so some updates run with unchanged parameters and must still
    // agree.
    for (int writes = next(3); writes > 0; --writes) {
      const std::size_t p = static_cast<std::size_t>(next(static_cast<unsigned>(parameters.size())));
      const std::string& name = parameters[p].first;
      PlainModel::Slot& v = model.values[p];
      switch (parameters[p].second) {
        case AnimatorParameterType::Int:
          // Gives -1 to 3, the range the thresholds span.
          v.i = next(5) - 1;
          machine.SetInteger(name, v.i);
          break;
        case AnimatorParameterType::Float:
          // Gives -1.0 to 3.0 in steps of 0.5, so a value often lies exactly on a threshold, where
          // Greater and Less must both fail.
          v.f = static_cast<float>(next(9)) * 0.5f - 1.0f;
          machine.SetFloat(name, v.f);
          break;
        case AnimatorParameterType::Bool:
          v.b = next(2) == 0;
          machine.SetBool(name, v.b);
          break;
        case AnimatorParameterType::Trigger:
          // The model's flag is changed together with the machine's trigger, so both sides go into
          // the update with the same values.
          v.b = next(3) != 0;
          if (v.b) {
            machine.SetTrigger(name);
          } else {
            machine.ResetTrigger(name);
          }
          break;
      }
    }
    const std::vector<int> before = model.current;
    model.Update(*controller);
    // The length of the step plays no part in the comparison: the model has no clock, and the
    // transitions built above set no exit time or fade.
    machine.Update(0.05f);
    for (int l = 0; l < 2; ++l) {
      ASSERT_EQ(model.current[static_cast<std::size_t>(l)], machine.GetCurrentStateInfo(l).stateIndex)
          << "layer " << l << " at step " << step;
      if (model.current[static_cast<std::size_t>(l)] != before[static_cast<std::size_t>(l)]) ++changes;
    }
    for (const char* trigger : {"T0", "T1"}) {
      bool set = false;
      machine.GetBool(trigger, set);
      // T0 and T1 stand at index 5 and 6 of the parameter list. Comparing them shows when the
      // machine reached the right state but used up the wrong trigger.
      const std::size_t p = trigger[1] == '0' ? 5 : 6;
      ASSERT_EQ(model.values[p].b, set) << trigger << " at step " << step;
    }
  }
  // The run went through many states.
  EXPECT_GT(changes, 500);
}

// The root moves 2 units along z in each one-second pass. Fifteen steps of 0.1 s cover 1.5 s and
// so add up to 3, with one wrap on the way that must not count as a jump back.
TEST(StateMachineRootMotion, DeltaFollowsTheRootCurveAcrossLoopWraps) {
  auto controller = ParseController(R"({
      "clips": [{"name": "Walk", "length": 1.0, "loop": true, "rootMotion": [[0, 0, 0, 0], [1, 0, 0, 2]]}],
      "layers": [{"name": "L", "states": [{"name": "Walk", "clip": "Walk"}]}]})");
  AnimatorStateMachine machine(controller);
  float z = 0.0f;
  for (int i = 0; i < 15; ++i) {
    machine.Update(0.1f);
    z += machine.RootMotionDelta()[2];
  }
  EXPECT_NEAR(z, 3.0f, 1e-4);
  // A single step from 1.5 to 4.0 s crosses several wraps and still gives 2.5 * 2 = 5.
  machine.Update(2.5f);
  EXPECT_NEAR(machine.RootMotionDelta()[2], 5.0f, 1e-4);
}

// A machine built without a controller has no layers. Parameters answer Missing, Play fails, and
// both an update and a state query are allowed.
TEST(StateMachineWithoutController, EverythingIsAQuietNoOp) {
  AnimatorStateMachine machine;
  int value = 5;
  EXPECT_EQ(machine.SetInteger("Attack", 1), ParameterAccess::Missing);
  EXPECT_EQ(machine.GetInteger("Attack", value), ParameterAccess::Missing);
  EXPECT_FALSE(machine.Play("idle"));
  machine.Update(1.0f);
  EXPECT_EQ(machine.LayerCount(), 0);
  EXPECT_EQ(machine.GetCurrentStateInfo(0).name, "");
}

}  // namespace
}  // namespace engine
