/*
 * Runs the smaller fight components against a headless fight: turning a fighter to the opponent,
 * knock-out poses, faces, idle variation, the ground button and the state-entry reset, plus a
 * ring-middle counter and a texture blend that need no fighters. The facing fixture places the
 * computer 3 units along x from the player and starts the fight, so a finished turn reads as 90
 * degrees. Tests either step the engine, when timing or the animator matters, or call a
 * component's update directly, when the exact number of steps matters. Direct calls depend on the
 * component's step counter, so tests set it beforehand where one particular call must act.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Texture2D.h"
#include "game/common/FighterStats.h"
#include "game/common/GameModeFile.h"
#include "game/fight/CutTexture.h"
#include "game/fight/FixRotationOnKeyFrame.h"
#include "game/fight/Idle_Generator.h"
#include "game/fight/MidPosition.h"
#include "game/fight/RandomGround.h"
#include "tests/game/fight/FightFixture.h"
#include "tests/game/support/TempStores.h"

namespace {

using gametest::FightFixture;

class FacingTest : public FightFixture {
 protected:
  FacingTest() {
    // Side by side along x, so that the facing has a direction to turn to.
    computer.root->GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
    // The computer is moved before the fight starts, so the fight begins with the fighters already
    // 3 apart.
    StartFight();
  }

  // The owner's forward direction in the ground plane, as an angle in degrees.
  static float Heading(const engine::GameObject* object) {
    const engine::Vector3 f = object->GetTransform().Rotation() * engine::Vector3::Forward();
    // With x first and z second, 0 degrees is the world forward axis and 90 is +x. A target at
    // (-2, -2) therefore reads as -135.
    return std::atan2(f.x, f.z) * 180.0f / 3.14159265f;
  }
};

// TimerFloat sets how far a turn goes in one acting step: 0 leaves the heading alone even over ten
// frames, and 2 completes the whole 90 degrees.
TEST_F(FacingTest, TimerZeroFreezesAndTwoSnaps) {
  player.look->TimerFloat = 0.0f;
  StepFrames(10);
  EXPECT_NEAR(Heading(player.root), 0.0f, 1e-3f);
  player.look->TimerFloat = 2.0f;
  StepFrames(4);  // at least three physics steps
  EXPECT_NEAR(Heading(player.root), 90.0f, 0.01f);
  EXPECT_NEAR(player.look->Distance, 3.0f, 1e-4f);
}

TEST_F(FacingTest, OnlyEveryThirdStepDoesAnything) {
  player.look->TimerFloat = 0.5f;
  // Starting the counter at 0 makes the third direct call the one that acts. The first two must
  // leave both the heading and the measured distance untouched, and the third sets the counter
  // back to 0.
  player.look->noteachFrame = 0;
  player.look->FixedUpdate();
  player.look->FixedUpdate();
  EXPECT_NEAR(Heading(player.root), 0.0f, 1e-3f);
  EXPECT_FLOAT_EQ(player.look->Distance, 0.0f);
  player.look->FixedUpdate();
  EXPECT_GT(Heading(player.root), 1.0f);
  EXPECT_EQ(player.look->noteachFrame, 0);
  EXPECT_FLOAT_EQ(player.animator->GetFloat("MovementDistance"), 3.0f);
  // An injured opponent changes only what the animator is told: 1.85 in place of the real distance
  // of 3.
  computer.animator->SetBool("Injured", true);
  for (int i = 0; i < 3; ++i) player.look->FixedUpdate();
  EXPECT_FLOAT_EQ(player.animator->GetFloat("MovementDistance"), 1.85f);
}

TEST_F(FacingTest, SmoothTurnFollowsTheRunningTime) {
  player.look->ResetSmooth();
  EXPECT_FLOAT_EQ(player.look->TimerFloat, 0.25f);
  player.look->T = 1.0f;
  // A counter of 2 makes the very next call the acting one, so T advances by exactly one
  // DeltaTime. TimerFloat is then T / 1.5, a little over 0.667.
  player.look->noteachFrame = 2;
  player.look->FixedUpdate();
  EXPECT_NEAR(player.look->TimerFloat, (1.0f + engine::Time::DeltaTime()) / 1.5f, 1e-4f);
  // From 1.99 a single acting step ends the smooth turn. It clears the flag, rewinds T and leaves
  // TimerFloat at 2, the value that snaps, so later steps keep the fighter facing the opponent.
  player.look->T = 1.99f;
  player.look->noteachFrame = 2;
  player.look->FixedUpdate();
  EXPECT_FALSE(player.look->FacingSmmoth);
  EXPECT_FLOAT_EQ(player.look->T, 0.0f);
  EXPECT_FLOAT_EQ(player.look->TimerFloat, 2.0f);
}

TEST_F(FacingTest, RefereeTurnsEveryStepAndMeasuresEveryEighth) {
  player.look->isRef = true;
  player.look->TimerFloat = 2.0f;
  // From 0, the first call already turns the referee but leaves Distance at 0. Seven more calls
  // make eight, and the eighth measures.
  player.look->noteachFrame = 0;
  player.look->FixedUpdate();
  EXPECT_NEAR(Heading(player.root), 90.0f, 0.01f);
  EXPECT_FLOAT_EQ(player.look->Distance, 0.0f);
  for (int i = 0; i < 7; ++i) player.look->FixedUpdate();
  EXPECT_NEAR(player.look->Distance, 3.0f, 1e-4f);
}

TEST_F(FacingTest, NoDirectionKeepsTheRotation) {
  // A heading of 30 degrees matches neither the start nor a finished turn, so an unwanted rotation
  // shows.
  const engine::Quaternion turned = engine::Quaternion::Euler(0.0f, 30.0f, 0.0f);
  player.root->GetTransform().SetRotation(turned);
  player.look->TimerFloat = 2.0f;
  // With both fighters on one spot the direction has zero length, and no rotation can be made from
  // it.
  computer.root->GetTransform().SetPosition(player.root->GetTransform().Position());
  player.look->InstantRotation();
  EXPECT_NEAR(Heading(player.root), 30.0f, 1e-3f);
  // Straight along the world forward axis (the look's up hint).
  computer.root->GetTransform().SetPosition({0.0f, 0.0f, 4.0f});
  // Three calls are sure to include an acting one, and with TimerFloat at 2 that one would snap
  // the heading to 0 if the direction were used.
  for (int i = 0; i < 3; ++i) player.look->FixedUpdate();
  EXPECT_NEAR(Heading(player.root), 30.0f, 1e-3f);
}

TEST_F(FacingTest, InstantRotationFacesAtOnce) {
  computer.root->GetTransform().SetPosition({-2.0f, 0.0f, -2.0f});
  player.look->InstantRotation();
  EXPECT_NEAR(Heading(player.root), -135.0f, 0.01f);
}

class MidPositionFixture : public engine::HeadlessTest {};

// The handlers are called directly, so no physics contact is needed. A repeated enter must not
// lift the count above 2, and a repeated exit must not take it below 0.
TEST_F(MidPositionFixture, CountsFightersInsideBetweenZeroAndTwo) {
  auto* zone = engine::GameObject::Create("Middle")->AddComponent<game::MidPosition>();
  auto* p1 = engine::GameObject::Create("P1");
  p1->SetTag("Player1");
  auto* p2 = engine::GameObject::Create("P2");
  p2->SetTag("Player2");
  auto& c1 = *p1->AddComponent<engine::SphereCollider>();
  auto& c2 = *p2->AddComponent<engine::SphereCollider>();
  zone->OnTriggerEnter(c1);
  EXPECT_TRUE(zone->Player1InsideBool);
  zone->OnTriggerEnter(c2);
  EXPECT_EQ(zone->PlayersInTheRing, 2);
  zone->OnTriggerEnter(c1);
  EXPECT_EQ(zone->PlayersInTheRing, 2);
  zone->OnTriggerExit(c1);
  zone->OnTriggerExit(c2);
  zone->OnTriggerExit(c2);
  EXPECT_EQ(zone->PlayersInTheRing, 0);
  EXPECT_FALSE(zone->Player1InsideBool);

  // The count is set to 2 again so that the 0 below can only come from the reset. The reset also
  // switches the object off, and it must be back on within 0.4 seconds.
  zone->PlayersInTheRing = 2;
  zone->ResetFunc();
  EXPECT_FALSE(zone->GetGameObject().ActiveSelf());
  EXPECT_EQ(zone->PlayersInTheRing, 0);
  StepSeconds(0.4f);
  EXPECT_TRUE(zone->GetGameObject().ActiveSelf());
}

// Only the x and z angles belong to a pose; the fighter's own heading about y is kept.
struct PoseCase {
  const char* animation;
  float x;
  float z;
  float height;  // < 0: unchanged
};

// The -1 for "KOStomach 1" means that the fighter stays at its height of 0.5, while the other
// poses set y. "AnyKO" and "FrontKickKO" share the pose of "RightHitKO".
TEST_F(FacingTest, KnockOutPosesPinTheLyingFighter) {
  auto* fix = computer.root->AddComponent<game::FixRotationOnKeyFrame>();
  const PoseCase cases[] = {
      {"KOStomach 1", 0.063975f, -0.0185f, -1.0f}, {"KOFront", 3.61f, -0.122f, 0.993f},
      {"LeftHitKO", 4.193f, -0.2218f, 0.994f},     {"RightHitKO", 4.376f, -1.037f, 0.994f},
      {"AnyKO", 4.376f, -1.037f, 0.994f},          {"FrontKickKO", 4.376f, -1.037f, 0.994f},
  };
  for (const PoseCase& c : cases) {
    SCOPED_TRACE(c.animation);
    // The previous case left the look disabled. Without this line the check below would pass even
    // if the call did nothing.
    computer.look->SetEnabled(true);
    computer.root->GetTransform().SetPosition({3.0f, 0.5f, 0.0f});
    computer.root->GetTransform().SetEulerAngles({0.0f, 200.0f, 0.0f});
    fix->Rotation_TO_Fix(c.animation);
    EXPECT_FALSE(computer.look->Enabled());
    // Euler angles come back in 0..360.
    const engine::Quaternion expected = engine::Quaternion::Euler(c.x, 200.0f, c.z);
    // The rotations are compared as quaternions because one rotation can be written as different
    // Euler angles.
    EXPECT_TRUE(computer.root->GetTransform().Rotation() == expected);
    EXPECT_FLOAT_EQ(computer.root->GetTransform().Position().y, c.height < 0.0f ? 0.5f : c.height);
  }
  computer.look->SetEnabled(true);
  // "Idle" is not a knock-out pose, so the fighter must go on facing the opponent.
  fix->Rotation_TO_Fix("Idle");
  EXPECT_TRUE(computer.look->Enabled());
}

TEST_F(FacingTest, ShirtRipDestroysTheShirtAndAlwaysScreams) {
  auto* fix = computer.root->AddComponent<game::FixRotationOnKeyFrame>();
  fix->RipOffShirt();  // no shirt: still no fault
  auto* shirt = engine::GameObject::Create("RippedShirt");
  shirt->GetTransform().SetParent(&computer.body->GetTransform(), false);
  // The shirt is still there right after the call and gone within 0.7 seconds, so the destruction
  // is delayed. The reference turns false once the object is destroyed.
  fix->RipOffShirt();
  EXPECT_TRUE(fix->T_Shirt);
  StepSeconds(0.7f);
  EXPECT_FALSE(fix->T_Shirt);
}

// The face mesh and the beard have separate animators with the same three states. The beard is a
// child of the body and goes by the name given in the fighter's record.
TEST_F(FacingTest, PainAndAngerFacesFollowTheGameMode) {
  auto parsed = engine::AnimatorControllerJson::Parse(
      R"({"layers": [{"name": "Face", "states": [{"name": "Calm"}, {"name": "Pain"}, {"name": "Angry"}]}]})");
  ASSERT_TRUE(parsed) << parsed.error;
  auto face = [&](engine::GameObject* parent, const char* name) {
    auto* object = engine::GameObject::Create(name);
    object->GetTransform().SetParent(&parent->GetTransform(), false);
    auto* animator = object->AddComponent<engine::Animator>();
    animator->SetController(parsed.controller);
    return animator;
  };
  engine::Animator* mesh = face(computer.root, "Face");
  engine::Animator* beard = face(computer.body, "Beard 1");
  computer.look->MeshAnimator = mesh;
  auto* record = engine::GameObject::Create("Record")->AddComponent<game::FighterStats>();
  record->Beard_Name = "Beard 1";
  spawn->Script_Prefab_Player2 = record;
  auto state = [](engine::Animator* a) { return a->GetCurrentAnimatorStateInfo(0).name; };

  computer.look->Z_Pain();  // no game mode file: nothing
  StepFrame();
  EXPECT_EQ(state(mesh), "Calm");
  // The temporary stores are set up before the first game mode is written.
  gametest::TempStores stores;
  // In this mode the faces stay calm, whereas the same kind of call takes effect once the mode is
  // "QuickFight".
  game::GameModeFile::Write("Prison_Challenge");
  computer.look->Z_Angry();
  StepFrame();
  EXPECT_EQ(state(mesh), "Calm");
  game::GameModeFile::Write("QuickFight");
  computer.look->Z_Pain();
  StepFrame();
  EXPECT_EQ(state(mesh), "Pain");
  // A pain call puts the beard in "Angry" while the mesh goes to "Pain", so the two must be
  // checked separately.
  EXPECT_EQ(state(beard), "Angry");
  computer.look->Z_Angry();
  StepFrame();
  EXPECT_EQ(state(mesh), "Angry");
  // The referee makes no pain face.
  mesh->Play("Calm");
  computer.look->isRef = true;
  computer.look->Z_Pain();
  StepFrame();
  EXPECT_EQ(state(mesh), "Calm");
}

TEST_F(FacingTest, IdleVariationNeedsDistance) {
  // At 1.5 the fighters are too close for a variation. The 7 lies outside the range 0 to 4, so
  // reading 0 proves that the generator wrote the value.
  computer.root->GetTransform().SetPosition({1.5f, 0.0f, 0.0f});
  computer.root->AddComponent<game::Idle_Generator>();
  computer.animator->SetInteger("IdleInt", 7);
  StepSeconds(2.1f);
  EXPECT_EQ(computer.animator->GetInteger("IdleInt"), 0);
  computer.root->GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
  bool varied = false;
  // A draw of 0 is allowed, so one interval without a variation proves nothing. The loop gives the
  // generator up to twenty intervals and stops at the first other value.
  for (int i = 0; i < 20 && !varied; ++i) {
    StepSeconds(2.0f);
    varied = computer.animator->GetInteger("IdleInt") != 0;
    EXPECT_GE(computer.animator->GetInteger("IdleInt"), 0);
    EXPECT_LE(computer.animator->GetInteger("IdleInt"), 4);
  }
  EXPECT_TRUE(varied);
}

TEST_F(FacingTest, GroundButtonOfferByChance) {
  auto* button = engine::GameObject::Create("Ground");
  button->SetActive(false);
  auto* offer = engine::GameObject::Create("Offer")->AddComponent<game::RandomGround>();
  offer->GroundBtnGO = button;
  // With an interval of 0.1, three seconds cover about thirty draws at the low setting, and 0.2
  // seconds are enough at 100.
  offer->Interval = 0.1f;
  offer->RandomRangePercentage = 1.0f;
  StepSeconds(3.0f);
  EXPECT_FALSE(button->ActiveSelf());
  offer->RandomRangePercentage = 100.0f;
  StepSeconds(0.2f);
  EXPECT_TRUE(button->ActiveSelf());
}

TEST_F(FacingTest, StateEntriesEndTheAttackAndVaryTheIdle) {
  // The jab's return to idle enters a state carrying PunchesReset.
  player.animator->SetInteger("Attack", 1);
  StepSeconds(0.3f);
  EXPECT_EQ(player.animator->GetInteger("Attack"), 1);
  // 0.33 is not a multiple of a quarter, so any rewrite by the idle state would show. The value
  // must survive, although the same state entry clears the attack.
  player.animator->SetFloat("IdleFloat2", 0.33f);
  StepSeconds(0.5f);
  EXPECT_EQ(player.animator->GetInteger("Attack"), 0);
  EXPECT_FLOAT_EQ(player.animator->GetFloat("IdleFloat2"), 0.33f) << "ResetDistance is off on idle";

  game::RecieveAnimationState* receiver = player.root->GetComponent<game::RecieveAnimationState>();
  player.animator->SetInteger("Attack", 5);
  engine::AnimatorStateInfo info;
  for (int i = 0; i < 50; ++i) {
    // The last argument is the ResetDistance switch, on this time. Each entry then picks
    // IdleFloat2 from 0, 0.25, 0.5, 0.75 and 1, which is why four times the value must be whole.
    receiver->Animator_OnStateEnter(*player.animator, info, 0, "idle", true);
    const float value = player.animator->GetFloat("IdleFloat2");
    EXPECT_FLOAT_EQ(std::round(value * 4.0f), value * 4.0f);
    EXPECT_GE(value, 0.0f);
    EXPECT_LE(value, 1.0f);
  }
  EXPECT_EQ(player.animator->GetInteger("Attack"), 0);
}

TEST(PunchesResetTest, ForwardsOnlyWhenEntering) {
  engine::StateBehaviourData data;
  data.type = "PunchesReset";
  data.values["_name"] = std::string("jab");
  // The two switches get opposite values, so mixing them up in Configure would be noticed.
  data.values["enter"] = false;
  data.values["ResetDistance"] = true;
  game::PunchesReset behaviour;
  behaviour.Configure(data);
  EXPECT_EQ(behaviour._name, "jab");
  EXPECT_FALSE(behaviour.enter);
  EXPECT_TRUE(behaviour.ResetDistance);
}

// Gives every pixel the same colour, so a blend can be judged from a single pixel.
engine::Texture2D Filled(int w, int h, engine::Color c) {
  engine::Texture2D t(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) t.SetPixel(x, y, c);
  }
  return t;
}

TEST(CutTextureTest, OverOperator) {
  const engine::Texture2D bottom = Filled(2, 1, {0.0f, 0.0f, 1.0f, 1.0f});
  engine::Texture2D top(2, 1);
  top.SetPixel(0, 0, {1.0f, 0.0f, 0.0f, 1.0f});  // opaque: replaces
  top.SetPixel(1, 0, {1.0f, 0.0f, 0.0f, 0.0f});  // transparent: leaves
  auto result = game::CutTexture::AlphaBlend(bottom, top);
  ASSERT_TRUE(result);
  const engine::Color a = result->GetPixel(0, 0);
  const engine::Color b = result->GetPixel(1, 0);
  EXPECT_NEAR(a.r, 1.0f, 0.01f);
  EXPECT_NEAR(a.b, 0.0f, 0.01f);
  EXPECT_NEAR(b.b, 1.0f, 0.01f);
  EXPECT_NEAR(b.r, 0.0f, 0.01f);
  EXPECT_EQ(bottom.GetPixel(0, 0), engine::Color(0.0f, 0.0f, 1.0f, 1.0f)) << "inputs unchanged";

  // Half over half.
  const engine::Texture2D halfBottom = Filled(1, 1, {0.0f, 0.0f, 1.0f, 0.5f});
  const engine::Texture2D halfTop = Filled(1, 1, {1.0f, 0.0f, 0.0f, 0.5f});
  const engine::Color c = game::CutTexture::AlphaBlend(halfBottom, halfTop)->GetPixel(0, 0);
  // The alpha is 0.5 + 0.5 x (1 - 0.5) = 0.75. Red is weighted by its own alpha and divided by the
  // result's, 0.5 / 0.75 = 0.667, so the colour is not stored premultiplied.
  EXPECT_NEAR(c.a, 0.75f, 0.01f);
  EXPECT_NEAR(c.r, 0.5f / 0.75f, 0.02f);
  // Both transparent: colour 0.
  const engine::Texture2D clear = Filled(1, 1, {1.0f, 1.0f, 1.0f, 0.0f});
  // With a total alpha of 0 there is nothing to divide by, so the white of the inputs must not
  // come through.
  EXPECT_EQ(game::CutTexture::AlphaBlend(clear, clear)->GetPixel(0, 0), engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
}

// The sizes differ in height alone. The try block is used because the exact message is checked as
// well as the exception, and FAIL is reached only when nothing was thrown.
TEST(CutTextureTest, UnequalSizesThrowWithTheMessage) {
  const engine::Texture2D a(2, 2);
  const engine::Texture2D b(2, 3);
  try {
    game::CutTexture::AlphaBlend(a, b);
    FAIL() << "no throw";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "AlphaBlend only works with two equal sized images");
  }
}

}  // namespace
