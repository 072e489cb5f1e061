#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/services/RagdollAnimator.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(RagdollAnimatorTest, KnockOutThenBlendBack) {
  Engine engine;
  auto* ragdoll = GameObject::Create("Base(Clone)")->AddComponent<RagdollAnimator>();
  engine.Step(kFrame);
  // The loser's knock-out: free fall, force 0.5, free ragdoll with 1 and 0.5.
  ragdoll->SetFreeFall(true);
  ragdoll->SetRotateToPoseForce(0.5f);
  ragdoll->SwitchToFreeRagdoll(1.0f, 0.5f);
  EXPECT_FLOAT_EQ(ragdoll->Amount(), 0.0f);
  for (int i = 0; i < 15; ++i) engine.Step(kFrame);
  EXPECT_NEAR(ragdoll->Amount(), 0.5f, 1e-4f);
  EXPECT_TRUE(ragdoll->IsFreeRagdoll());
  for (int i = 0; i < 30; ++i) engine.Step(kFrame);
  EXPECT_FLOAT_EQ(ragdoll->Amount(), 1.0f);
  ragdoll->SetRotateToPoseForce(0.05f);
  EXPECT_FLOAT_EQ(ragdoll->RotateToPoseForce(), 0.05f);

  // Back on the ropes: everything off at once.
  ragdoll->SetEnabled(false);
  ragdoll->SetFreeFall(false);
  ragdoll->SetRotateToPoseForce(0.0f);
  ragdoll->SwitchToFreeRagdoll(0.0f, 0.0f);
  EXPECT_FLOAT_EQ(ragdoll->Amount(), 0.0f);
  EXPECT_FALSE(ragdoll->IsFreeRagdoll());
  EXPECT_FALSE(ragdoll->FreeFall());
}

TEST(RagdollAnimatorTest, BlendFollowsScaledTimeAndClampsValues) {
  Engine engine;
  auto* ragdoll = GameObject::Create("Base(Clone)")->AddComponent<RagdollAnimator>();
  ragdoll->SwitchToFreeRagdoll(2.0f, 1.0f);  // amounts are 0..1
  EXPECT_FLOAT_EQ(ragdoll->TargetAmount(), 1.0f);
  Time::SetTimeScale(0.0f);
  for (int i = 0; i < 30; ++i) engine.Step(kFrame);
  EXPECT_FLOAT_EQ(ragdoll->Amount(), 0.0f);
  Time::SetTimeScale(1.0f);
  ragdoll->Advance(0.25f);
  EXPECT_FLOAT_EQ(ragdoll->Amount(), 0.25f);
  ragdoll->SwitchToFreeRagdoll(0.0f, 0.5f);  // blend back from 0.25 in 0.5 s
  ragdoll->Advance(0.25f);
  EXPECT_FLOAT_EQ(ragdoll->Amount(), 0.125f);
  ragdoll->SetRotateToPoseForce(-1.0f);
  EXPECT_FLOAT_EQ(ragdoll->RotateToPoseForce(), 0.0f);
}

}  // namespace
}  // namespace engine
