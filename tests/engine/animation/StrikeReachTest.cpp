// A strike clip's curve carries the hand hitbox forward: it reaches a body close by and not one
// standing further off.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/animation/AnimatorTestControllers.h"

namespace engine {
namespace {

// Each key is a time followed by x, y and z, so the hand's z goes from 0.2 to 0.9 at 0.2 s and
// back to 0.2 at 0.5 s.
const char* kStriker = R"json({
  "parameters": [{"name": "Attack", "type": "int"}],
  "clips": [
    {"name": "Idle", "length": 1.0, "loop": true},
    {"name": "RightCross", "length": 0.5,
     "curves": [{"path": "RightHand", "property": "localPosition",
                 "keys": [[0, 0, 1.4, 0.2], [0.2, 0, 1.4, 0.9], [0.5, 0, 1.4, 0.2]]}]}
  ],
  "layers": [{"name": "Base Layer", "states": [
    {"name": "idle", "clip": "Idle",
     "transitions": [{"to": "RightCross", "conditions": [{"parameter": "Attack", "mode": "equals", "threshold": 4}]}]},
    {"name": "RightCross", "clip": "RightCross", "transitions": [{"to": "idle", "hasExitTime": true}]}]}]
})json";

// Counts entries into contact rather than steps spent in contact, so a hand that stays inside the
// body for several steps still adds one.
class HitCounter : public Component {
 public:
  void OnTriggerEnter(Collider& other) override {
    if (other.GetGameObject().CompareTag("BodyP2")) ++hits;
  }
  int hits = 0;
};

// Runs one swing at a body the given distance away and returns the number of contacts. The engine
// is local, so each distance starts with a new scene, and the count is read before that engine
// goes away.
int StrikeAt(float distance) {
  Engine engine;
  GameObject* attacker = GameObject::Create("Player1");
  // Kinematic bodies ignore gravity, so only the curve moves the hand towards the defender.
  attacker->AddComponent<Rigidbody>()->SetIsKinematic(true);
  GameObject* hand = GameObject::Create("RightHand");
  hand->GetTransform().SetParent(&attacker->GetTransform(), false);
  // Matches the clip's first key, so the hand does not jump when the strike begins.
  hand->GetTransform().SetLocalPosition({0, 1.4f, 0.2f});
  auto* hitbox = hand->AddComponent<CapsuleCollider>();
  hitbox->SetIsTrigger(true);
  hitbox->SetRadius(0.06f);
  hitbox->SetHeight(0.2f);
  auto* counter = hand->AddComponent<HitCounter>();
  auto* animator = attacker->AddComponent<Animator>();
  animator->SetController(test::ParseController(kStriker));

  GameObject* defender = GameObject::Create("Player2");
  defender->GetTransform().SetPosition({0, 0, distance});
  GameObject* body = GameObject::Create("Body");
  body->SetTag("BodyP2");
  body->GetTransform().SetParent(&defender->GetTransform(), false);
  defender->AddComponent<Rigidbody>()->SetIsKinematic(true);
  auto* capsule = body->AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.3f);
  capsule->SetHeight(1.8f);
  // Centred at 0.9 with a height of 1.8, the capsule stands on the ground, and a hand at 1.4 meets
  // its full 0.3 radius.
  capsule->SetCenter({0, 0.9f, 0});

  // At rest the hitbox reaches 0.2 + 0.06 + 0.3 = 0.56, short of even the nearest distance tested.
  for (int i = 0; i < 10; ++i) engine.Step(0.02f);
  EXPECT_EQ(counter->hits, 0) << "no contact at rest";
  animator->SetInteger("Attack", 4);
  engine.Step(0.02f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("RightCross"));
  // Left at 4, the parameter would start another strike as soon as the animator came back to idle.
  animator->SetInteger("Attack", 0);  // as the strike's end event would
  // Forty steps make 0.8 s, enough for the 0.5 s clip to finish and return to idle.
  for (int i = 0; i < 40; ++i) engine.Step(0.02f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
  return counter->hits;
}

TEST(StrikeReach, TheCurveCarriesTheHitboxIntoACloseBodyOnly) {
  EXPECT_EQ(StrikeAt(1.0f), 1) << "close: the extended hand touches the body once per swing";
  // Contact here needs the hand at 1.25 - 0.3 - 0.06 = 0.89 or further, within 0.01 of its peak.
  EXPECT_EQ(StrikeAt(1.25f), 1) << "just within reach (0.9 + 0.06 + 0.3)";
  EXPECT_EQ(StrikeAt(1.3f), 0) << "just beyond reach";
  EXPECT_EQ(StrikeAt(2.5f), 0) << "far";
}

}  // namespace
}  // namespace engine
