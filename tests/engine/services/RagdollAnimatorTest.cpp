/*
 * Checks how the ragdoll animator blends between animation and free ragdoll. SwitchToFreeRagdoll()
 * sets a target amount and a duration, and the amount then moves in a straight line as the engine
 * steps frames or Advance() is called. The tests compare the amount partway and at the end, with
 * the component disabled, and with game time stopped.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/services/RagdollAnimator.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(RagdollAnimatorTest, KnockOutBlendsInOnTheFrameClockThenBlendsBack) {
  Engine engine;
  auto* ragdoll = GameObject::Create("Base(Clone)")->AddComponent<RagdollAnimator>();
  engine.Step(kFrame);
  // The loser's knock-out: a free ragdoll of 1 reached in 0.5 s of frames.
  ragdoll->SwitchToFreeRagdoll(1.0f, 0.5f);
  EXPECT_FALSE(ragdoll->IsFreeRagdoll()) << "nothing moves before a frame";
  // 15 frames are 0.25 s, half of the 0.5 s blend, so the amount is 0.5. The tolerance absorbs the
  // rounding from adding up 1/60.
  for (int i = 0; i < 15; ++i) engine.Step(kFrame);
  EXPECT_NEAR(ragdoll->Amount(), 0.5f, 1e-4f);
  EXPECT_TRUE(ragdoll->IsFreeRagdoll());
  for (int i = 0; i < 60; ++i) engine.Step(kFrame);
  EXPECT_FLOAT_EQ(ragdoll->Amount(), 1.0f) << "reached and held, no overshoot";

  // Getting up: back to the animation over 0.25 s.
  ragdoll->SwitchToFreeRagdoll(0.0f, 0.25f);
  // 6 frames are 0.1 s of 0.25 s, so 40% of the way back from 1 leaves 0.6.
  for (int i = 0; i < 6; ++i) engine.Step(kFrame);
  EXPECT_NEAR(ragdoll->Amount(), 0.6f, 1e-4f);
  for (int i = 0; i < 30; ++i) engine.Step(kFrame);
  EXPECT_FLOAT_EQ(ragdoll->Amount(), 0.0f);
  EXPECT_FALSE(ragdoll->IsFreeRagdoll());
}

TEST(RagdollAnimatorTest, ADisabledAnimatorIsNoRagdollAndHoldsItsBlend) {
  Engine engine;
  auto* ragdoll = GameObject::Create("Base(Clone)")->AddComponent<RagdollAnimator>();
  ragdoll->SwitchToFreeRagdoll(1.0f, 0.0f);  // at once
  EXPECT_TRUE(ragdoll->IsFreeRagdoll());
  ragdoll->SetEnabled(false);
  EXPECT_FALSE(ragdoll->IsFreeRagdoll());
  // Asked for while disabled: the amount stays at 1, but the request is kept and runs once the
  // component is enabled again.
  ragdoll->SwitchToFreeRagdoll(0.0f, 0.5f);
  for (int i = 0; i < 60; ++i) engine.Step(kFrame);
  EXPECT_FLOAT_EQ(ragdoll->Amount(), 1.0f) << "a disabled animator gets no frames";
  ragdoll->SetEnabled(true);
  for (int i = 0; i < 60; ++i) engine.Step(kFrame);
  EXPECT_FLOAT_EQ(ragdoll->Amount(), 0.0f);
}

TEST(RagdollAnimatorTest, BlendFollowsScaledTimeAndClampsValues) {
  Engine engine;
  auto* ragdoll = GameObject::Create("Base(Clone)")->AddComponent<RagdollAnimator>();
  ragdoll->SwitchToFreeRagdoll(2.0f, 1.0f);  // amounts are 0..1
  EXPECT_FLOAT_EQ(ragdoll->TargetAmount(), 1.0f);
  Time::SetTimeScale(0.0f);
  // Half a second of frames at time scale 0 adds no progress.
  for (int i = 0; i < 30; ++i) engine.Step(kFrame);
  EXPECT_FLOAT_EQ(ragdoll->Amount(), 0.0f);
  Time::SetTimeScale(1.0f);
  ragdoll->Advance(0.25f);
  EXPECT_FLOAT_EQ(ragdoll->Amount(), 0.25f);
  ragdoll->SwitchToFreeRagdoll(0.0f, 0.5f);  // blend back from 0.25 in 0.5 s
  // The new blend starts from the current amount, not from 1: half of its 0.5 s takes 0.25 down to
  // 0.125.
  ragdoll->Advance(0.25f);
  EXPECT_FLOAT_EQ(ragdoll->Amount(), 0.125f);
  // The rotate-to-pose force stays within 0..1.
  for (const auto& [given, kept] : {std::pair{-1.0f, 0.0f}, std::pair{0.05f, 0.05f}, std::pair{3.0f, 1.0f}}) {
    // Values outside the range are moved to the nearest end, so -1 is kept as 0 and 3 as 1, while
    // 0.05 passes unchanged.
    ragdoll->SetRotateToPoseForce(given);
    EXPECT_FLOAT_EQ(ragdoll->RotateToPoseForce(), kept) << given;
  }
}

}  // namespace
}  // namespace engine
