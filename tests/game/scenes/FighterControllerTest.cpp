#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/common/BodyModels.h"
#include "game/common/FighterStats.h"
#include "game/common/Fighting_Styles.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/fight/HealthScript.h"
#include "game/fight/InputScript.h"
#include "game/fight/LookAtScript.h"
#include "game/fight_controls/AICombat.h"
#include "game/fight_controls/Tackle.h"
#include "game/modes/Tutorial_Send.h"
#include "game/scenes/GameSetup.h"
#include "tests/engine/core/support/HeadlessTest.h"

using engine::GameObject;

namespace {

// Hears the fighter clips' events the way the fight's input component does.
class EventSpy : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table) {
    table.Add("AttackFunction", &EventSpy::AttackFunction);
    table.Add("EndOfAttack", &EventSpy::EndOfAttack);
    table.Add("EndOfHitTrigger", &EventSpy::Ignore);
    table.Add("SendDodge", &EventSpy::SendDodge);
    table.Add("EndOfPassiv", &EventSpy::EndOfPassiv);
    table.Add("CancledDodge", &EventSpy::Ignore);
    table.Add("EndOfMovement", &EventSpy::EndOfMovement);
    table.Add("KnockDown_SoundF", &EventSpy::Ignore);
  }
  void AttackFunction(int id) {
    calls.push_back("AttackFunction " + std::to_string(id));
    strikeAt = Now();
  }
  void EndOfAttack() {
    calls.push_back("EndOfAttack");
    GetGameObject().GetComponent<engine::Animator>()->SetInteger("Attack", 0);
  }
  void SendDodge(int kind) { calls.push_back("SendDodge " + std::to_string(kind)); }
  void EndOfPassiv() {
    calls.push_back("EndOfPassiv");
    GetGameObject().GetComponent<engine::Animator>()->SetInteger("Passiv", 0);
  }
  void EndOfMovement() {
    for (const char* step : {"StepForward", "StepBackward", "StepLeft", "StepRight", "BigStepForward",
                             "BigStepBackward", "BigStepLeft", "BigStepRight", "BigStepBackwardSkilled"}) {
      GetGameObject().GetComponent<engine::Animator>()->SetBool(step, false);
    }
  }
  void Ignore() {}
  static float Now() { return static_cast<float>(engine::Time::GameTime()); }

  std::vector<std::string> calls;
  float strikeAt = 0.0f;
};

class FighterControllerTest : public engine::HeadlessTest {
 protected:
  FighterControllerTest() {
    fighter = GameObject::Create("Fighter");
    game::BodyModels::Build(*GameObject::Create("Model"), "Base");
    GameObject::Find("Model")->GetTransform().SetParent(&fighter->GetTransform(), false);
    animator = fighter->AddComponent<engine::Animator>();
    EXPECT_TRUE(animator->LoadController("NewBoxerAC 1"));
    spy = fighter->AddComponent<EventSpy>();
    StepFrame();
  }
  std::string State(int layer) const { return animator->GetCurrentAnimatorStateInfo(layer).name; }
  engine::Transform& Bone(const char* name) const {
    return *game::TransformDeepChildExtension::FindDeepChild(fighter->GetTransform(), name);
  }

  GameObject* fighter;
  engine::Animator* animator;
  EventSpy* spy;
};

TEST_F(FighterControllerTest, TheLayersRestInTheStatesTheFightQueries) {
  ASSERT_EQ(animator->LayerCount(), 9);
  EXPECT_EQ(State(0), "idle");
  EXPECT_EQ(State(1), "New State");
  EXPECT_EQ(State(2), "New State");
  EXPECT_EQ(State(3), "New State");
  EXPECT_EQ(State(4), "NoBlock");
  EXPECT_EQ(State(5), "Layer5Idle");
  for (const char* parameter : {"Attack",
                                "Passiv",
                                "KO",
                                "EndingInt",
                                "SubmissionInt",
                                "GroundInt",
                                "IdleInt",
                                "Block",
                                "DodgeInt",
                                "BlockUp",
                                "Injured",
                                "StartFight",
                                "StopFightBool",
                                "PlayerAhead",
                                "ExitBool",
                                "IdleFloat",
                                "IdleFloat2",
                                "Speed",
                                "MovementSpeed",
                                "distance",
                                "Dodge1",
                                "GettingUpContinue",
                                "GettingUpFail",
                                "CelebrationPunch",
                                "RejectTacle",
                                "SlamAttacker",
                                "GroundClinchTop",
                                "GRHammerLeft",
                                "KneebarDefender"}) {
    EXPECT_TRUE(animator->HasParameter(parameter)) << parameter;
  }
}

struct AttackCase {
  int id;
  const char* bone;
  const char* firstEvent;
};

// Each attack id plays its clip on the attack layer: the strike calls AttackFunction with the
// id while the armed limb reaches out, the clip's end calls EndOfAttack.
TEST_F(FighterControllerTest, AttackClipsStrikeWithTheArmedLimbAndEnd) {
  const AttackCase cases[] = {
      {1, "mixamorig:LeftForeArm", "SendDodge 1"},           {5, "mixamorig:RightForeArm", "SendDodge 2"},
      {9, "mixamorig:LeftForeArm", "AttackFunction 9"},      {14, "mixamorig:RightForeArm", "AttackFunction 14"},
      {110, "mixamorig:RightForeArm", "AttackFunction 110"}, {118, "mixamorig:RightLeg", "AttackFunction 118"}};
  for (const AttackCase& c : cases) {
    SCOPED_TRACE(c.id);
    spy->calls.clear();
    const float start = EventSpy::Now();
    animator->SetInteger("Attack", c.id);
    StepFrames(5);
    EXPECT_EQ(State(3), "Attack" + std::to_string(c.id));
    float reach = 0.0f;
    StepUntil(
        [&] {
          reach = std::max(reach, Bone(c.bone).LocalPosition().z);
          return !spy->calls.empty() && spy->calls.back() == "EndOfAttack";
        },
        3.0f);
    ASSERT_FALSE(spy->calls.empty());
    EXPECT_EQ(spy->calls.front(), c.firstEvent);
    EXPECT_NE(std::find(spy->calls.begin(), spy->calls.end(), "AttackFunction " + std::to_string(c.id)),
              spy->calls.end());
    EXPECT_EQ(spy->calls.back(), "EndOfAttack");
    EXPECT_GT(reach, 0.6f) << "the limb reaches out";
    EXPECT_GT(spy->strikeAt - start, 0.2f);
    StepFrames(5);
    EXPECT_EQ(State(3), "New State");
  }
}

TEST_F(FighterControllerTest, SpecialStrikesPlayTheirSuperPunchClip) {
  animator->SetInteger("Attack", 213);
  StepFrames(5);
  EXPECT_EQ(State(3), "Attack113");
}

// The computer writes an attack id every frame when it may strike whenever its animator allows:
// the running blow still reaches its strike and its end, and the next one starts after it.
TEST_F(FighterControllerTest, ABlowRewrittenEveryFrameStillStrikesAndEnds) {
  bool left = false;
  auto strikeEveryFrame = [&] {
    animator->SetInteger("Attack", left ? 1 : 4);
    left = !left;
  };
  for (int frame = 0; frame < 180; ++frame) {
    strikeEveryFrame();
    StepFrame();
  }
  int strikes = 0;
  int ends = 0;
  for (const std::string& call : spy->calls) {
    if (call.rfind("AttackFunction", 0) == 0) ++strikes;
    if (call == "EndOfAttack") ++ends;
  }
  // 3 s of blows of 0.6 s each: every one strikes and ends.
  EXPECT_GE(strikes, 4);
  EXPECT_GE(ends, strikes - 1);
}

TEST_F(FighterControllerTest, ReactionsKnockOutsGuardAndGettingUpHaveTheirStates) {
  animator->SetInteger("Passiv", 40);
  StepFrames(5);
  EXPECT_EQ(State(1), "Passiv40");
  ASSERT_TRUE(StepUntil([&] { return State(1) == "New State"; }, 2.0f)) << "EndOfPassiv clears it";

  animator->SetBool("BlockUp", true);
  StepFrames(5);
  EXPECT_EQ(State(4), "BlockUp");
  animator->SetBool("BlockUp", false);
  StepFrames(8);
  EXPECT_EQ(State(4), "NoBlock");

  animator->SetTrigger("Dodge2");
  StepFrames(5);
  EXPECT_EQ(State(1), "Dodge2");

  animator->SetLayerWeight(5, 1.0f);
  animator->Play("getting_up", 5);
  StepFrames(5);
  animator->SetTrigger("GettingUpContinue");
  StepFrames(10);
  EXPECT_EQ(State(5), "GetUp");

  for (int ko : {1, 6, 21, 999}) {
    animator->SetInteger("KO", ko);
    StepFrames(5);
    EXPECT_EQ(State(0), "KO" + std::to_string(ko));
    animator->SetInteger("KO", 0);
    StepSeconds(0.5f);
    EXPECT_EQ(State(0), "idle");
  }
  for (const char* state :
       {"PlayerSitting", "Drinking", "Sitting2", "VictoryJump", "WarmingUp2", "StartAnimation", "Taunt Audience"}) {
    animator->Play(state, 0);
    StepFrame();
    EXPECT_EQ(State(0), state);
  }
}

// Every state the fight code plays by name on a fighter's animator, with the layer it is played
// on (-1: the first layer that has it). Keep this beside the code's Play calls: a name missing
// from the controller only logs a warning in the game, and the fighter keeps its old pose.
struct PlayedState {
  std::string name;
  int layer;
};

std::vector<PlayedState> StatesTheFightPlays() {
  std::vector<PlayedState> states = {// The director: intros, warm-ups, breaks, the winner's jump.
                                     {"StartAnimation", -1},
                                     {"WarmingUp2", -1},
                                     {"WarmingUpP1", -1},
                                     {"WarmingUpP2", -1},
                                     {"PlayerSitting", -1},
                                     {"Drinking", -1},
                                     {"Sitting2", -1},
                                     {"VictoryJump", -1},
                                     // The set-up: the opponent's idle and taunt.
                                     {"idle", -1},
                                     {"Taunt Audience", -1},
                                     // Attack execution: a dodged attack is cut off.
                                     {"ExitAnim", -1},
                                     // The damage code: getting up after a knock-down.
                                     {"getting_up", -1},
                                     {"Layer5Idle", -1},
                                     // The ending.
                                     {"SittingDazedKO", 0},
                                     {"CONFIDENT ENDING", 0},
                                     {"FinalIdleEnding_Looser", 0},
                                     {"FinalIdleEnding_Winner", 0},
                                     // The forced end of the ground game.
                                     {"NoAttack", -1}};
  for (int n = 0; n < 8; ++n) states.push_back({"Fence VICTORY " + std::to_string(n), 0});
  // A corner's walk-on plays a taunt drawn from its style's list.
  game::GameSetup::RegisterContent();
  for (int style = 0; style < 8; ++style) {
    const std::string name = game::FighterStats::StyleString(static_cast<game::FighterStats::FightingStyle>(style));
    const auto* record = engine::Resources::Load<game::Fighting_Styles>("Styles/" + name);
    EXPECT_NE(record, nullptr) << name;
    if (record == nullptr) continue;
    for (const std::string& taunt : record->Taunts) states.push_back({taunt, -1});
  }
  return states;
}

// The grappling layer's states that the fight's code queries (the computer's ground decisions,
// the ground finish, the dodge and guard code).
TEST_F(FighterControllerTest, EveryGrapplingStateTheFightQueriesIsOnLayerTwo) {
  const auto& layer = animator->Controller()->layers[2];
  for (const char* state : {"New State", "IdleAttacker", "IdleDefender", "RightPunchDefender", "LeftPunchDefender",
                            "Ground_RightJab", "GroundLeftJab", "ClinchIdleDefnder"}) {
    EXPECT_GE(layer.FindState(state), 0) << state;
  }
}

// Every event of every clip is answered by a component the fighters carry.
TEST_F(FighterControllerTest, EveryClipEventIsAnswered) {
  const engine::MethodTable* tables[] = {&engine::ComponentType::Of<game::InputScript>().methods,
                                         &engine::ComponentType::Of<game::HealthScript>().methods,
                                         &engine::ComponentType::Of<game::Tackle>().methods,
                                         &engine::ComponentType::Of<game::LookAtScript>().methods,
                                         &engine::ComponentType::Of<game::AICombat>().methods,
                                         &engine::ComponentType::Of<game::Tutorial_Send>().methods};
  for (const auto& clip : animator->Controller()->clips) {
    for (const auto& event : clip.events) {
      bool answered = false;
      for (const engine::MethodTable* table : tables) {
        answered = answered || table->Find(event.functionName) != nullptr;
      }
      EXPECT_TRUE(answered) << clip.name << ": " << event.functionName;
    }
  }
}

TEST_F(FighterControllerTest, EveryStateTheFightPlaysByNameExists) {
  engine::LogCapture log;
  for (const PlayedState& played : StatesTheFightPlays()) {
    SCOPED_TRACE(played.name);
    const auto& layers = animator->Controller()->layers;
    int layer = played.layer;
    for (int i = 0; layer < 0 && i < static_cast<int>(layers.size()); ++i) {
      if (layers[static_cast<std::size_t>(i)].FindState(played.name) >= 0) layer = i;
    }
    ASSERT_GE(layer, 0) << "no layer has the state";
    ASSERT_GE(layers[static_cast<std::size_t>(layer)].FindState(played.name), 0) << "not on layer " << layer;
    animator->Play(played.name, played.layer);
    StepFrame();
    EXPECT_EQ(State(layer), played.name);
  }
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "Animator on"));
}

}  // namespace

// Each step carries the fighter by root motion in its own space (here turned round, as the
// computer's fighter stands) and leaves it at rest back in "idle".
TEST_F(FighterControllerTest, StepsMoveTheFighterByTheirDistance) {
  struct Case {
    const char* step;
    float right, forward;
  } cases[] = {
      {"StepForward", 0.0f, 0.4f},  {"StepBackward", 0.0f, -0.4f},  {"StepLeft", -0.4f, 0.0f},
      {"StepRight", 0.4f, 0.0f},    {"BigStepForward", 0.0f, 0.8f}, {"BigStepBackward", 0.0f, -0.8f},
      {"BigStepLeft", -0.8f, 0.0f}, {"BigStepRight", 0.8f, 0.0f},   {"BigStepBackwardSkilled", 0.0f, -1.1f},
  };
  animator->SetApplyRootMotion(true);
  engine::Transform& t = fighter->GetTransform();
  t.SetRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
  for (const Case& c : cases) {
    t.SetPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    animator->SetBool(c.step, true);
    StepSeconds(0.1f);  // past the cross-fade
    EXPECT_EQ(State(0), c.step);
    StepSeconds(0.9f);
    EXPECT_EQ(State(0), "idle") << c.step;
    EXPECT_FALSE(animator->GetBool(c.step)) << c.step;
    // Turned round, the fighter's right is the world's -x and its forward the world's -z.
    EXPECT_NEAR(t.Position().x, -c.right, 0.06f) << c.step;
    EXPECT_NEAR(t.Position().z, -c.forward, 0.06f) << c.step;
    EXPECT_NEAR(t.Position().y, 0.0f, 1e-4f) << c.step;
  }
}
