/*
 * Drives an Animator through small JSON controllers in fixed 0.02 s steps and checks what reaches
 * components, bones and logs. The test components and behaviours append a text line to one shared
 * call list, so a comparison with an expected list checks order as well as content. The fixture
 * builds a fighter with one hand and clears that list; Frames then steps the engine and hands over
 * what was recorded. Expected times follow from the frame count: a parameter set between frames
 * takes effect in the next step, which enters the new state at time 0, and later steps advance it.
 * The closing tests build their own engines.
 */
#include "engine/animation/Animator.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/AnimatorIKReceiver.h"
#include "engine/animation/AnimatorStateListener.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "tests/engine/animation/AnimatorTestControllers.h"

namespace engine {
namespace {

// The list is a function-local static, so it outlives a single test. A test that compares its
// contents has to clear it after setup, as the fixture and the swap tests do.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// Curve and root motion keys are written as time, x, y, z. An Attack value of 4 leads from idle to
// RightCross, and the exit-time transition leads back when the 0.5 s clip ends, which is 25 frames
// of 0.02 s. EndOfAttack sits exactly on that end, so it has to fire although the state is left at
// the same moment. Block is a second layer at half weight whose default state has no clip.
const char* kBoxer = R"json({
  "name": "Boxer",
  "parameters": [
    {"name": "Attack", "type": "int"},
    {"name": "IdleFloat2", "type": "float"},
    {"name": "BlockUp", "type": "bool"}
  ],
  "clips": [
    {"name": "Idle", "length": 1.0, "loop": true,
     "events": [{"time": 0.5, "function": "CheckDistance", "float": 1.85}]},
    {"name": "RightCross", "length": 0.5,
     "events": [{"time": 0.2, "function": "AttackFunction", "int": 4},
                {"time": 0.3, "function": "Rotation_TO_Fix", "string": "KOFront"},
                {"time": 0.5, "function": "EndOfAttack"}],
     "curves": [{"path": "RightHand", "property": "localPosition",
                 "keys": [[0, 0.3, 1.4, 0.2], [0.2, 0.3, 1.4, 0.9], [0.5, 0.3, 1.4, 0.2]]}],
     "rootMotion": [[0, 0, 0, 0], [0.5, 0, 0, 0.25]]},
    {"name": "Guard", "length": 1.0, "loop": true,
     "curves": [{"path": "RightHand", "property": "localPosition", "keys": [[0, 0.1, 1.6, 0.1]]},
                {"path": "Head", "property": "localEulerAngles", "keys": [[0, 0, 90, 0]]}]}
  ],
  "layers": [
    {"name": "Base Layer", "defaultState": "idle",
     "states": [
       {"name": "idle", "clip": "Idle",
        "behaviours": [{"type": "TestForward", "values": {"_name": "idle", "ResetDistance": true}}],
        "transitions": [{"to": "RightCross", "conditions": [{"parameter": "Attack", "mode": "equals", "threshold": 4}]}]},
       {"name": "RightCross", "clip": "RightCross",
        "behaviours": [{"type": "TestForward", "values": {"_name": "cross"}}, {"type": "NotRegistered"}],
        "transitions": [{"to": "idle", "hasExitTime": true}]}
     ]},
    {"name": "Block", "weight": 0.5, "defaultState": "NoBlock",
     "states": [
       {"name": "NoBlock", "transitions": [{"to": "Guard", "conditions": [{"parameter": "BlockUp", "mode": "if"}]}]},
       {"name": "Guard", "clip": "Guard"}
     ]}
  ]
})json";

// Takes the clip events the way the fighter's attack component does.
class FighterEvents : public Component {
 public:
  // Clip events find their method by the text given here, which need not match the C++ name, as
  // the last but one entry shows. The parameter type of the method decides which value of the
  // event it receives.
  static void RegisterMethods(MethodTable& table) {
    table.Add("AttackFunction", &FighterEvents::AttackFunction);
    table.Add("EndOfAttack", &FighterEvents::EndOfAttack);
    table.Add("CheckDistance", &FighterEvents::CheckDistance);
    table.Add("Rotation_TO_Fix", &FighterEvents::RotationToFix);
    table.Add("SlowFlash", &FighterEvents::SlowFlash);
  }

  void AttackFunction(int id) { Note("AttackFunction(" + std::to_string(id) + ")"); }
  // Clearing Attack here keeps the strike from repeating: with the value still 4, idle would meet
  // its transition condition again as soon as the clip had ended.
  void EndOfAttack() {
    Note("EndOfAttack");
    GetComponent<Animator>()->SetInteger("Attack", 0);
  }
  // std::to_string prints six decimals, so 1.85 becomes "1.850000" and the first four characters
  // give "1.85".
  void CheckDistance(float needed) { Note("CheckDistance(" + std::to_string(needed).substr(0, 4) + ")"); }
  void RotationToFix(const std::string& name) { Note("Rotation_TO_Fix(" + name + ")"); }
  // A coroutine: the part before the first co_await runs as soon as the routine is started, the
  // rest over later frames. With frames = 2 the closing note comes within the next three frames.
  Routine SlowFlash(int frames) {
    Note("flash on");
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    Note("flash off");
  }

  std::string label = "input";

 private:
  // Puts the object's current name in front of the call, which lets a test tell an instantiated
  // copy from its source.
  void Note(const std::string& call) { Calls().push_back(GetGameObject().Name() + "." + label + "." + call); }
};

// Registers a method name that FighterEvents also registers, to show that one event reaches
// several components on the same object.
class SecondListener : public Component {
 public:
  static void RegisterMethods(MethodTable& table) { table.Add("EndOfAttack", &SecondListener::EndOfAttack); }
  void EndOfAttack() { Calls().push_back("second.EndOfAttack"); }
};

// Records state entries and exits under the name configured in the JSON, so two instances of the
// type can be told apart in the list.
class TestForward : public StateMachineBehaviour {
 public:
  // The values come from the controller's JSON. The "cross" instance gives no ResetDistance, and
  // its expected entry line has no ".reset" suffix, so a missing bool has to read as false.
  void Configure(const StateBehaviourData& data) override {
    name_ = GetString(data, "_name");
    reset_ = GetBool(data, "ResetDistance");
  }
  void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override {
    Calls().push_back("behaviour.enter." + name_ + "." + state.name + "." + std::to_string(layer) +
                      (reset_ ? ".reset" : ""));
    // Writes a parameter from inside the callback, which gives the tests a visible trace of idle
    // having been entered: IdleFloat2 becomes 0.75.
    if (reset_) animator.SetFloat("IdleFloat2", 0.75f);
  }
  void OnStateExit(Animator&, const AnimatorStateInfo& state, int) override {
    Calls().push_back("behaviour.exit." + name_ + "." + state.name);
  }

 private:
  std::string name_;
  bool reset_ = false;
};

// Hears the same changes as TestForward, but as a component on the animator's object. Both write
// to the same list, which exposes the order of behaviour and listener calls.
class StateLog : public Component, public AnimatorStateListener {
 public:
  void OnAnimatorStateEnter(Animator&, const AnimatorStateInfo& state, int layer) override {
    Calls().push_back("listener.enter." + state.name + "." + std::to_string(layer));
  }
  void OnAnimatorStateExit(Animator&, const AnimatorStateInfo& state, int) override {
    Calls().push_back("listener.exit." + state.name);
  }
};

class AnimatorTest : public ::testing::Test {
 protected:
  // The behaviour type is registered before the controller is parsed and set, so that the name
  // "TestForward" in the JSON can be resolved. The hand's rest position equals the first key of
  // the strike curve, and the tests later compare against it. The list is cleared last, so setup
  // leaves nothing in it.
  AnimatorTest() {
    StateMachineBehaviour::Register<TestForward>("TestForward");
    controller = test::ParseController(kBoxer);
    fighter = GameObject::Create("Fighter");
    hand = GameObject::Create("RightHand");
    hand->GetTransform().SetParent(&fighter->GetTransform(), false);
    hand->GetTransform().SetLocalPosition({0.3f, 1.4f, 0.2f});
    events = fighter->AddComponent<FighterEvents>();
    animator = fighter->AddComponent<Animator>();
    animator->SetController(controller);
    Calls().clear();
  }
  // The registration is by name and not tied to the engine member, so it is taken back here.
  ~AnimatorTest() override { StateMachineBehaviour::Unregister("TestForward"); }

  // Frames of 0.02 s; returns the calls they made.
  std::vector<std::string> Frames(int count) {
    // Swapping with an empty vector returns everything recorded since the last call, including
    // calls made between frames, and leaves the shared list empty. Frames(0) therefore collects
    // without advancing time.
    for (int i = 0; i < count; ++i) engine.Step(0.02f);
    std::vector<std::string> out;
    out.swap(Calls());
    return out;
  }
  // Keeps the calls that contain the given text anywhere, in their original order.
  static std::vector<std::string> Only(const std::vector<std::string>& calls, const std::string& part) {
    std::vector<std::string> out;
    for (const std::string& call : calls) {
      if (call.find(part) != std::string::npos) out.push_back(call);
    }
    return out;
  }
  std::string State(int layer = 0) const { return animator->GetCurrentAnimatorStateInfo(layer).name; }

  // The raw pointers below refer to objects created while this engine exists; the fixture never
  // deletes them itself.
  Engine engine;
  AnimatorControllerPtr controller;
  GameObject* fighter = nullptr;
  GameObject* hand = nullptr;
  FighterEvents* events = nullptr;
  Animator* animator = nullptr;
};

// Sixty frames are 1.2 s: one to enter the strike, 25 to play it, and the rest in idle, long
// enough to pass its event at 0.5 s once but not to reach it again in the next loop.
TEST_F(AnimatorTest, ClipEventsCallTheRegisteredMethodsWithTheirArgument) {
  auto* second = fighter->AddComponent<SecondListener>();
  second->SetEnabled(false);
  Frames(1);
  animator->SetInteger("Attack", 4);
  const auto calls = Only(Frames(60), ".");
  EXPECT_EQ(Only(calls, "Fighter."),
            (std::vector<std::string>{"Fighter.input.AttackFunction(4)", "Fighter.input.Rotation_TO_Fix(KOFront)",
                                      "Fighter.input.EndOfAttack", "Fighter.input.CheckDistance(1.85)"}));
  EXPECT_EQ(Only(calls, "second."), (std::vector<std::string>{"second.EndOfAttack"}))
      << "disabled components take events too";
  EXPECT_EQ(animator->GetInteger("Attack"), 0) << "the end event cleared the attack";
  EXPECT_EQ(State(), "idle");
}

TEST_F(AnimatorTest, AnEventTakesTheValueOfTheMethodsKindAndStartsRoutines) {
  // An event carrying a float, sent to a method that takes an int, passes the event's int (0).
  animator->FireEvent({0.0f, "AttackFunction", AnimationEventArgument::Float, 0, 2.5f, ""});
  // A routine method is started and runs on.
  animator->FireEvent({0.0f, "SlowFlash", AnimationEventArgument::Int, 2, 0.0f, ""});
  // No frame has run yet, so both entries were made inside FireEvent itself: the int method got 0
  // and not 2.5, and the routine ran up to its first wait.
  EXPECT_EQ(Only(Frames(0), "Fighter."),
            (std::vector<std::string>{"Fighter.input.AttackFunction(0)", "Fighter.input.flash on"}));
  EXPECT_EQ(Only(Frames(3), "Fighter."), (std::vector<std::string>{"Fighter.input.flash off"}));
}

// The two identical events must leave a single warning. With firing switched off, the strike still
// has 60 frames to play, yet none of its events may arrive.
TEST_F(AnimatorTest, AnEventWithoutReceiverWarnsOnceAndFireEventsOffSilencesClips) {
  LogCapture log;
  animator->FireEvent({0.0f, "Nobody", AnimationEventArgument::None, 0, 0.0f, ""});
  animator->FireEvent({0.0f, "Nobody", AnimationEventArgument::None, 0, 0.0f, ""});
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains("Nobody"));

  animator->SetFireEvents(false);
  animator->SetInteger("Attack", 4);
  EXPECT_TRUE(Only(Frames(60), "input.").empty());
}

// Idle is 1 s long, so normalized time equals seconds played. Ten frames give 0.2, a time scale of
// 0 adds nothing, and ten unscaled frames bring it to 0.4. At speed 0.05, ten more add 10 * 0.02 *
// 0.05 = 0.01, giving 0.41.
TEST_F(AnimatorTest, FrameLoopUsesScaledTimeUnlessToldUnscaled) {
  Frames(10);
  const float before = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
  EXPECT_NEAR(before, 0.2f, 1e-4f);
  Time::SetTimeScale(0.0f);
  Frames(10);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, before);
  animator->SetUpdateMode(Animator::UpdateMode::UnscaledTime);
  Frames(10);
  // The scale has to be back at 1 before normal mode is measured again, since a scale of 0 would
  // hide the effect of the speed.
  Time::SetTimeScale(1.0f);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-4f);
  animator->SetUpdateMode(Animator::UpdateMode::Normal);
  animator->SetSpeed(0.05f);
  Frames(10);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.41f, 1e-4f);
  animator->SetEnabled(false);
  animator->SetKeepStateOnDisable(true);
  Frames(10);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.41f, 1e-4f) << "disabled: no play";
}

// Toggling the object off and on resets state and parameters at once, with no frame in between.
// With keep-state set, toggling the component leaves both the strike and its Attack value in
// place.
TEST_F(AnimatorTest, DeactivatedAnimatorStartsFromItsDefaultsUnlessKeepingState) {
  Frames(1);
  animator->SetBool("BlockUp", true);
  animator->SetInteger("Attack", 4);
  Frames(3);
  ASSERT_EQ(State(), "RightCross");
  fighter->SetActive(false);
  fighter->SetActive(true);
  EXPECT_EQ(State(), "idle");
  EXPECT_FALSE(animator->GetBool("BlockUp"));
  EXPECT_EQ(animator->GetInteger("Attack"), 0);

  animator->SetKeepStateOnDisable(true);
  animator->SetInteger("Attack", 4);
  Frames(3);
  animator->SetEnabled(false);
  animator->SetEnabled(true);
  EXPECT_EQ(State(), "RightCross");
  EXPECT_EQ(animator->GetInteger("Attack"), 4);
}

TEST_F(AnimatorTest, StrikeCurveMovesTheHandAndTheRestPoseComesBack) {
  Frames(1);
  animator->SetInteger("Attack", 4);
  Frames(1);  // enters the strike
  ASSERT_EQ(State(), "RightCross");
  Frames(10);  // 0.2 s into the clip: full reach
  EXPECT_NEAR(hand->GetTransform().LocalPosition().z, 0.9f, 1e-4f);
  Frames(5);
  // Halfway through the checks the clip stands at 0.3 s, a third of the way from the key at 0.2 s
  // to the one at 0.5 s. Linear interpolation from 0.9 down to 0.2 gives about 0.667.
  EXPECT_NEAR(hand->GetTransform().LocalPosition().z, 0.9f - 0.7f * (0.1f / 0.3f), 1e-4f);
  animator->SetInteger("Attack", 0);
  // Only 0.2 s of the strike is left, so 20 frames finish it and go well into idle. Idle has no
  // curve for the hand, so the position must come from the stored rest pose and not from the last
  // strike sample.
  Frames(20);
  EXPECT_EQ(State(), "idle");
  EXPECT_TRUE(hand->GetTransform().LocalPosition() == Vector3(0.3f, 1.4f, 0.2f)) << "idle does not animate the hand";

  // The guard layer at weight 0.5 pulls the hand half way to its pose.
  GameObject* head = GameObject::Create("Head");
  // The head hangs below the hand while the guard curve names just "Head", so binding has to find
  // a bone that is not a direct child of the animator's object.
  head->GetTransform().SetParent(&hand->GetTransform(), false);
  animator->Rebind();  // binds the new head bone
  animator->SetBool("BlockUp", true);
  Frames(2);
  ASSERT_EQ(State(1), "Guard");
  // Midway between the rest pose (0.3, 1.4, 0.2) and the guard key (0.1, 1.6, 0.1). The head
  // likewise turns 45 of its 90 degrees. At weight 1 below, the guard key applies in full.
  EXPECT_TRUE(hand->GetTransform().LocalPosition() == Vector3(0.2f, 1.5f, 0.15f));
  EXPECT_NEAR(head->GetTransform().LocalEulerAngles().y, 45.0f, 1e-3f);
  animator->SetLayerWeight(1, 1.0f);
  Frames(1);
  EXPECT_TRUE(hand->GetTransform().LocalPosition() == Vector3(0.1f, 1.6f, 0.1f));
}

TEST_F(AnimatorTest, RebindResetsParametersAndBindsANewBody) {
  Frames(1);
  animator->SetInteger("Attack", 4);
  animator->SetFloat("IdleFloat2", 3.0f);
  Frames(8);
  // Eight frames are one to enter and seven to play, so the clip is at 0.14 s and z is about 0.69.
  // This proves the old hand was being driven before it is destroyed.
  ASSERT_GT(hand->GetTransform().LocalPosition().z, 0.3f);
  // The body is swapped for another model with its own hand.
  Object::DestroyImmediate(hand);
  GameObject* newHand = GameObject::Create("RightHand");
  newHand->GetTransform().SetParent(&fighter->GetTransform(), false);
  newHand->GetTransform().SetLocalPosition({0.25f, 1.3f, 0.25f});
  // The new hand must already be in place under the fighter, because Rebind is what connects the
  // curves to it.
  animator->Rebind();
  EXPECT_EQ(animator->GetInteger("Attack"), 0);
  // Zero rather than 0.75: Rebind has returned the parameters to their defaults, and idle's entry
  // callback, which writes 0.75, has not run yet.
  EXPECT_FLOAT_EQ(animator->GetFloat("IdleFloat2"), 0.0f);
  EXPECT_EQ(State(), "idle");
  animator->SetInteger("Attack", 4);
  Frames(11);  // the strike enters, then 0.2 s of it
  EXPECT_NEAR(newHand->GetTransform().LocalPosition().z, 0.9f, 1e-4f) << "the curve drives the new hand";
}

// Unlike Rebind, SetAvatar keeps the state, its time and the parameters. Six frames put the strike
// at 0.1 s and five more at 0.2 s, where the curve peaks. The new hand sits one level deeper,
// under the model, and must still be found.
TEST_F(AnimatorTest, TakingAModelsAvatarBindsItsBonesAndKeepsPlaying) {
  Frames(1);
  animator->SetInteger("Attack", 4);
  Frames(6);
  ASSERT_EQ(State(), "RightCross");
  // The look is rebuilt: the old model goes, a new one with its own hand comes under the fighter.
  Object::DestroyImmediate(hand);
  GameObject* model = GameObject::Create("Model");
  model->GetTransform().SetParent(&fighter->GetTransform(), false);
  GameObject* newHand = GameObject::Create("RightHand");
  newHand->GetTransform().SetParent(&model->GetTransform(), false);
  animator->SetAvatar("BaseModelAvatar");
  EXPECT_EQ(animator->Avatar(), "BaseModelAvatar");
  Frames(5);
  EXPECT_EQ(State(), "RightCross") << "the strike goes on";
  EXPECT_EQ(animator->GetInteger("Attack"), 4);
  EXPECT_NEAR(newHand->GetTransform().LocalPosition().z, 0.9f, 1e-4f) << "0.2 s in: the new hand is at full reach";
}

TEST_F(AnimatorTest, ControllerSwapStartsTheNewOneAndOldParametersWarn) {
  Frames(3);
  auto other = test::ParseController(R"({"name": "Referee",
    "parameters": [{"name": "Count", "type": "bool"}],
    "layers": [{"name": "Base", "states": [{"name": "Standing"}, {"name": "Counting"}]}]})");
  animator->SetController(other);
  // The new controller's default state can be read right after the swap, before any frame has run.
  EXPECT_EQ(State(), "Standing");
  EXPECT_EQ(animator->LayerCount(), 1);
  animator->SetBool("Count", true);
  EXPECT_TRUE(animator->GetBool("Count"));
  LogCapture log;
  animator->SetInteger("Attack", 4);
  animator->SetInteger("Attack", 5);
  animator->SetFloat("Count", 1.0f);
  animator->Play("Nowhere");
  animator->SetLayerWeight(3, 1.0f);
  // The two Attack calls share one warning. The wrong parameter type, the unknown state and the
  // layer index out of range add one each.
  EXPECT_EQ(log.Count(LogLevel::Warning), 4u);
  EXPECT_TRUE(log.Contains("\"Attack\" does not exist"));
  EXPECT_TRUE(log.Contains("\"Count\" is not a float parameter"));
  animator->Play("Counting");
  // Play takes effect without a frame, and the failed Play before it did not get in the way.
  EXPECT_EQ(State(), "Counting");
  EXPECT_TRUE(hand->GetTransform().LocalPosition() == Vector3(0.3f, 1.4f, 0.2f));
}

// The capture starts before the controller is parsed and set, so the warning about the
// unregistered behaviour type is caught. That entry is passed over, while the TestForward beside
// it in the same state still works.
TEST_F(AnimatorTest, StateBehavioursAndListenersHearEntriesAndExits) {
  fighter->AddComponent<StateLog>();
  LogCapture log;
  std::string text = kBoxer;
  text.replace(text.find("\"Boxer\""), 7, "\"Boxer2\"");  // a fresh name: the warning is once per controller
  animator->SetController(test::ParseController(text));
  auto calls = Frames(1);
  EXPECT_EQ(Only(calls, "enter"), (std::vector<std::string>{"behaviour.enter.idle.idle.0.reset",
                                                            "listener.enter.idle.0", "listener.enter.NoBlock.1"}));
  EXPECT_FLOAT_EQ(animator->GetFloat("IdleFloat2"), 0.75f);
  EXPECT_TRUE(log.Contains("unknown state behaviour \"NotRegistered\""));
  animator->SetInteger("Attack", 4);
  calls = Frames(1);
  // One frame holds the whole change: the old state's exits come before the new state's entries,
  // and within each the behaviour is called before the listener.
  EXPECT_EQ(Only(calls, "."),
            (std::vector<std::string>{"behaviour.exit.idle.idle", "listener.exit.idle",
                                      "behaviour.enter.cross.RightCross.0", "listener.enter.RightCross.0"}));
}

TEST_F(AnimatorTest, RootMotionMovesTheObjectOnlyWhenApplied) {
  // The clip moves 0.25 along its own z axis. A turn of 90 degrees about y maps z to world x, so
  // the expected position is x = 0.25 with z near 0.
  fighter->GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
  Frames(1);
  animator->SetInteger("Attack", 4);
  Frames(30);  // the strike plays out (0.5 s)
  ASSERT_EQ(State(), "idle");
  // The first strike played to its end without root motion applied, so the object must not have
  // moved. The second strike then starts from the origin and its full 0.25 can be read directly.
  EXPECT_TRUE(fighter->GetTransform().Position() == Vector3::Zero());
  animator->SetApplyRootMotion(true);
  animator->SetInteger("Attack", 4);
  Frames(30);
  EXPECT_NEAR(fighter->GetTransform().Position().x, 0.25f, 1e-3f) << "forward along the fighter's facing";
  EXPECT_NEAR(fighter->GetTransform().Position().z, 0.0f, 1e-4f);
}

// The copy shares the controller but needs its own parameters, state and event receivers. Only the
// copy's Attack is set, so the source has to stay in idle and record no strike.
TEST_F(AnimatorTest, InstantiatedCopyCallsItsOwnComponents) {
  Frames(1);
  GameObject* copy = Object::Instantiate(fighter);
  copy->SetName("Copy");
  auto* copyAnimator = copy->GetComponent<Animator>();
  ASSERT_NE(copyAnimator, nullptr);
  EXPECT_EQ(copyAnimator->Controller(), controller);
  copyAnimator->SetInteger("Attack", 4);
  const auto calls = Frames(20);
  EXPECT_FALSE(Only(calls, "Copy.input.AttackFunction(4)").empty());
  EXPECT_TRUE(Only(calls, "Fighter.input.AttackFunction").empty());
  EXPECT_EQ(State(), "idle");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The look-at rule of an animated character: weights and target set in each IK pass.
class LookAtRule : public Component, public AnimatorIKReceiver {
 public:
  void OnAnimatorIK(int layer) override {
    auto* animator = GetComponent<Animator>();
    animator->SetLookAtWeight(0.8f, 1.0f, 0.5f, 0.25f, 1.0f);
    // The target is relative to the body: for an avatar at (1, 0, 0) turned 90 degrees about y,
    // the offset (0, 0.5, 1) becomes (1, 0.5, 0), which gives (2, 0.5, 0).
    animator->SetLookAtPosition(animator->BodyPosition() + animator->BodyRotation() * Vector3(0, 0.5f, 1));
    layers.push_back(layer);
  }
  std::vector<int> layers;
};

// The layers at index 0 and 2 ask for the IK pass and the middle one does not, so a single step
// calls the rule with 0 and then 2. A disabled rule is left out, unlike clip events, which
// disabled components still receive.
TEST(AnimatorIK, LayersMarkedForTheIKPassCallTheRule) {
  Engine engine;
  GameObject* avatar = GameObject::Create("Avatar");
  avatar->GetTransform().SetPosition({1, 0, 0});
  avatar->GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
  auto* rule = avatar->AddComponent<LookAtRule>();
  auto* animator = avatar->AddComponent<Animator>();
  animator->SetController(test::ParseController(R"({"layers": [
    {"name": "Base", "ikPass": true, "states": [{"name": "Idle"}]},
    {"name": "Face", "states": [{"name": "Still"}]},
    {"name": "Eyes", "ikPass": true, "states": [{"name": "Open"}]}]})"));
  engine.Step(0.02f);
  EXPECT_EQ(rule->layers, (std::vector<int>{0, 2}));
  EXPECT_FLOAT_EQ(animator->GetLookAtWeights().weight, 0.8f);
  EXPECT_FLOAT_EQ(animator->GetLookAtWeights().eyes, 0.25f);
  EXPECT_TRUE(animator->LookAtPosition() == Vector3(2, 0.5f, 0));
  rule->SetEnabled(false);
  engine.Step(0.02f);
  EXPECT_EQ(rule->layers.size(), 2u) << "a disabled rule sits the pass out";
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Swaps its animator's controller from inside its own state callback.
class SwapOnEnter : public StateMachineBehaviour {
 public:
  // Static because the animator gets its behaviours through the registered type name, so a test
  // has no instance to hand the controller to. Tests set it before the first step and reset it at
  // the end to release the reference.
  static inline AnimatorControllerPtr next;
  void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
    animator.SetController(next);
    // Writing to a member after SetController relies on the running behaviour outliving the
    // controller it came from until the callback returns.
    marker_ = 7;  // still alive after the swap
    Calls().push_back("swapped " + std::to_string(marker_));
  }

 private:
  int marker_ = 0;
};

TEST(AnimatorSwap, AStateCallbackMaySwapTheController) {
  Engine engine;
  StateMachineBehaviour::Register<SwapOnEnter>("SwapOnEnter");
  SwapOnEnter::next =
      test::ParseController(R"({"name": "Next", "layers": [{"name": "L", "states": [{"name": "After"}]}]})");
  GameObject* referee = GameObject::Create("Ref");
  auto* animator = referee->AddComponent<Animator>();
  animator->SetController(test::ParseController(
      R"({"name": "First", "layers": [{"name": "L", "states": [{"name": "Before", "behaviours": [{"type": "SwapOnEnter"}]}]}]})"));
  // Entry callbacks run in the step and not in SetController, so clearing here loses nothing. The
  // second step shows that the swap happens once and that the new controller keeps running.
  Calls().clear();
  engine.Step(0.02f);
  engine.Step(0.02f);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"swapped 7"}));
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "After");
  StateMachineBehaviour::Unregister("SwapOnEnter");
  SwapOnEnter::next.reset();
}

// Three behaviours sit on the state that is entered, the first and last of the same type. Once the
// first has swapped the controller, the state they belong to is gone, so the list must hold one
// entry and not three.
TEST(AnimatorSwap, ASwapByTheFirstOfSeveralBehavioursLeavesTheRestUncalled) {
  Engine engine;
  StateMachineBehaviour::Register<SwapOnEnter>("SwapOnEnter");
  StateMachineBehaviour::Register<SwapOnEnter>("AlsoSwapOnEnter");
  SwapOnEnter::next =
      test::ParseController(R"({"name": "Next", "layers": [{"name": "L", "states": [{"name": "After"}]}]})");
  GameObject* referee = GameObject::Create("Ref");
  auto* animator = referee->AddComponent<Animator>();
  animator->SetController(test::ParseController(R"({"name": "First", "layers": [{"name": "L", "states": [
      {"name": "Before", "behaviours": [{"type": "SwapOnEnter"}, {"type": "AlsoSwapOnEnter"}, {"type": "SwapOnEnter"}]}]}]})"));
  Calls().clear();
  engine.Step(0.02f);
  engine.Step(0.02f);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"swapped 7"}));
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "After");
  StateMachineBehaviour::Unregister("SwapOnEnter");
  StateMachineBehaviour::Unregister("AlsoSwapOnEnter");
  SwapOnEnter::next.reset();
}

// Two engines in one process: each frame advances only the animators of its own engine.
TEST(AnimatorTwoEnginesTest, EachEngineAdvancesOnlyItsOwnAnimators) {
  const AnimatorControllerPtr controller = test::ParseController(kBoxer);
  auto animatorIn = [&](Engine& engine) {
    // Objects are created in the current engine, so this has to come before GameObject::Create for
    // the animator to belong to the intended one.
    engine.MakeCurrent();
    Animator* animator = GameObject::Create("Fighter")->AddComponent<Animator>();
    animator->SetController(controller);
    return animator;
  };
  Engine first;
  Animator* firstAnimator = animatorIn(first);
  Engine second;
  Animator* secondAnimator = animatorIn(second);
  // The second engine was made current last, yet stepping the first must advance the first's
  // animator. Ten steps against one give 0.2 and 0.02; any crossover would show up in either
  // value.
  for (int i = 0; i < 10; ++i) first.Step(0.02f);
  second.Step(0.02f);
  EXPECT_NEAR(firstAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-4f);
  EXPECT_NEAR(secondAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.02f, 1e-4f);
}

}  // namespace
}  // namespace engine
