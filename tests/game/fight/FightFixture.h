/*
 * Builds a fight in code instead of loading the scene: one controller object with the rule
 * components and two fighters with bodies and hitboxes. The constructor works in a fixed order:
 * register the state behaviour, parse the animator controller, create the rule components, make
 * both fighters, then wire them to each other. A derived test can change values after that and
 * calls StartFight to run the first frame. The raw pointers are plain references to engine objects
 * and are not deleted here.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerJson.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/Moves.h"
#include "game/fight/CountDown.h"
#include "game/fight/HealthScript.h"
#include "game/fight/HitScript.h"
#include "game/fight/InputScript.h"
#include "game/fight/LookAtScript.h"
#include "game/fight/PunchesReset.h"
#include "game/fight/RecieveAnimationState.h"
#include "game/fight/RoundPoints.h"
#include "game/fight/RoundTimer.h"
#include "game/fight/SpawnScript.h"
#include "game/fight/StartScript.h"
#include "game/fight_controls/AICombat.h"
#include "game/fight_controls/AIMovement.h"
#include "game/fight_controls/Controller.h"
#include "game/presentation/Ending.h"
#include "game/scenes/FightFighterParts.h"
#include "game/scenes/FightSceneValues.h"
#include "tests/engine/core/support/HeadlessTest.h"

namespace gametest {

// A small fighter controller: an idle state, a left jab whose clip strikes at 0.25 s and moves
// the left hand forward by 0.75 m, a hit reaction layer and the layers the attack code reads.
inline const char* const kFighterController = R"({
  "name": "TestFighter",
  "parameters": [
    {"name": "Attack", "type": "int"}, {"name": "Passiv", "type": "int"}, {"name": "Block", "type": "int"},
    {"name": "KO", "type": "int"}, {"name": "EndingInt", "type": "int"}, {"name": "DodgeInt", "type": "int"},
    {"name": "IdleInt", "type": "int"}, {"name": "SubmissionInt", "type": "int"},
    {"name": "CelebrationAnim", "type": "int"},
    {"name": "distance", "type": "float"}, {"name": "Speed", "type": "float", "default": 1},
    {"name": "MovementSpeed", "type": "float"}, {"name": "MovementDistance", "type": "float"},
    {"name": "IdleFloat", "type": "float"}, {"name": "IdleFloat2", "type": "float"},
    {"name": "BlockUp", "type": "bool"}, {"name": "Injured", "type": "bool"}, {"name": "StartFight", "type": "bool"},
    {"name": "BlockBreaker", "type": "bool"}, {"name": "HardBreak", "type": "bool"},
    {"name": "Dodge1", "type": "trigger"}, {"name": "Dodge2", "type": "trigger"}, {"name": "Dodge3", "type": "trigger"},
    {"name": "GettingUpContinue", "type": "trigger"}, {"name": "GettingUpFail", "type": "trigger"},
    {"name": "CelebrationPunch", "type": "trigger"}
  ],
  "clips": [
    {"name": "Idle", "length": 1.0, "loop": true},
    {"name": "LeftJab", "length": 0.6,
     "events": [{"time": 0.25, "function": "AttackFunction", "int": 1},
                {"time": 0.6, "function": "EndOfAttack"}],
     "curves": [{"path": "LeftHand", "property": "localPosition",
                 "keys": [[0, 0.2, 1.4, 0.2], [0.25, 0.2, 1.4, 0.95], [0.6, 0.2, 1.4, 0.2]]}]}
  ],
  "layers": [
    {"name": "Base Layer", "defaultState": "idle",
     "states": [
       {"name": "idle", "clip": "Idle",
        "behaviours": [{"type": "PunchesReset", "values": {"_name": "idle", "enter": true}}],
        "transitions": [{"to": "LeftJab",
                         "conditions": [{"parameter": "Attack", "mode": "equals", "threshold": 1}]}]},
       {"name": "LeftJab", "clip": "LeftJab",
        "transitions": [{"to": "idle", "hasExitTime": true, "exitTime": 1.0}]},
       {"name": "ExitAnim"}
     ]},
    {"name": "Hits", "weight": 0, "states": [{"name": "New State"}]},
    {"name": "Layer2", "weight": 0, "states": [{"name": "New State"}]},
    {"name": "Specials", "weight": 0, "states": [{"name": "New State"}, {"name": "Busy"}]},
    {"name": "Block", "weight": 1, "states": [{"name": "NoBlock"}, {"name": "Blocking"}]},
    {"name": "GetUp", "weight": 0, "states": [{"name": "Layer5Idle"}, {"name": "getting_up"}]}
  ]
})";

// One fighter of the fixture: root with animator, kinematic body, body collider child, the four
// hitboxes and the fight components.
struct TestFighter {
  // The pointers stay null until MakeFighter has filled them. The references between the
  // components are still missing then; the fixture's constructor adds them once both fighters
  // exist.
  engine::GameObject* root = nullptr;
  engine::Animator* animator = nullptr;
  game::InputScript* input = nullptr;
  game::HealthScript* health = nullptr;
  game::LookAtScript* look = nullptr;
  // The child with the tagged trigger collider. The tag comes from HitScript and tells the
  // player's body from the computer's.
  engine::GameObject* body = nullptr;
  game::HitScript* leftHand = nullptr;
  game::HitScript* rightHand = nullptr;
  game::HitScript* rightLeg = nullptr;
  game::HitScript* leftLeg = nullptr;
};

// Two fighters facing each other 1.2 m apart along z, the controller object with the set-up,
// controls and ending, and a count. The player is fighters[0], the computer fighters[1].
class FightFixture : public engine::HeadlessTest {
 protected:
  FightFixture() {
    // The idle state in the controller text names PunchesReset as a behaviour, so the type has to
    // be known before the text is parsed.
    game::PunchesReset::Register();
    auto parsed = engine::AnimatorControllerJson::Parse(kFighterController);
    // A constructor cannot use the fatal assertions, which return from the function, so a parse
    // error is reported here and construction goes on.
    EXPECT_TRUE(parsed) << parsed.error;
    // Has to be set before MakeFighter runs, which hands this one controller to the animators of
    // both fighters.
    controllerAsset = parsed.controller;

    controllerObject = engine::GameObject::Create("Controller");
    spawn = controllerObject->AddComponent<game::SpawnScript>();
    controls = controllerObject->AddComponent<game::Controller>();
    director = controllerObject->AddComponent<game::StartScript>();
    roundTimer = controllerObject->AddComponent<game::RoundTimer>();
    roundPoints = controllerObject->AddComponent<game::RoundPoints>();
    ending = controllerObject->AddComponent<game::Ending>();
    // The set-up and the director only hold values here: their own start-up stays off.
    spawn->SetEnabled(false);
    director->SetEnabled(false);
    // The clock stays off too, so no round runs down unless a test switches it on.
    roundTimer->SetEnabled(false);
    countObject = engine::GameObject::Create("CountDown");
    count = countObject->AddComponent<game::CountDown>();

    player = MakeFighter("Player1", false, {0.0f, 0.0f, 0.0f});
    // The jab needs this distance. Its hand strikes at x 0.2, z 0.95, about 0.32 from the body
    // axis at z 1.2, and the two radii add up to 0.3 + 0.08 = 0.38, so they overlap. At rest the
    // hand is more than 1 m away. Moving the fighters apart by 0.1 m already makes the jab miss.
    computer = MakeFighter("Player2", true, {0.0f, 0.0f, 1.2f});
    // The AI components go on the computer alone and are there before the wiring starts.
    computer.root->AddComponent<game::AICombat>();
    computer.root->AddComponent<game::AIMovement>();
    // The fight core's references, wired by the fight scene's own part builder.
    values = game::FightSceneValues::Load();
    // A flat regeneration curve, so that a test reads the regeneration rule alone.
    values.staminaRegeneration = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    // One entry is null because the fixture has no object for it.
    const game::FightFighterParts::Core core{controls,   director,    ending,  count,
                                             roundTimer, roundPoints, nullptr, &values};
    // Called once from each side: first the fighter to be wired, then its opponent, then whether
    // it is the player. Both fighters must be complete before the first call, since each call
    // takes the parts of both.
    game::FightFighterParts::WireCore(Parts(player), Parts(computer), true, core);
    game::FightFighterParts::WireCore(Parts(computer), Parts(player), false, core);
    controls->PlayerAnimator = player.animator;
    controls->OtherPlayerAnimC = computer.animator;
    for (TestFighter* f : {&player, &computer}) {
      // The pointer comparison tells whose list is filled, so the loop must run over the members
      // themselves and not over copies.
      auto& list = f == &player ? controls->Player1Collider : controls->Player2Collider;
      // The order fixes the indexes in both lists: right hand 0, left hand 1, right leg 2, left
      // leg 3. It differs from the order of the fields in TestFighter.
      for (game::HitScript* hit : {f->rightHand, f->leftHand, f->rightLeg, f->leftLeg}) {
        list.push_back(&hit->GetGameObject());
      }
    }
  }

  TestFighter MakeFighter(const std::string& name, bool ai, engine::Vector3 position) {
    TestFighter f;
    f.root = engine::GameObject::Create(name);
    f.root->SetTag(ai ? "Player2" : "Player1");
    f.root->GetTransform().SetPosition(position);
    if (ai) {
      // Turned to face the player: its local +z points along world -z, so the same hitbox offsets
      // lie in front of both fighters.
      f.root->GetTransform().SetRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    }
    // Kinematic, so forces and contacts do not push the fighter out of the distance the tests rely
    // on.
    f.root->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    f.root->AddComponent<engine::CapsuleCollider>();
    f.body = engine::GameObject::Create("Body");
    f.body->SetTag(ai ? game::HitScript::ComputerBodyTag : game::HitScript::PlayerBodyTag);
    // Parented without keeping the world position, so the local position set next is the offset
    // from the root.
    f.body->GetTransform().SetParent(&f.root->GetTransform(), false);
    f.body->GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto* bodyShape = f.body->AddComponent<engine::CapsuleCollider>();
    bodyShape->SetRadius(0.3f);
    bodyShape->SetHeight(1.8f);
    // A trigger reports overlaps without pushing the fighters apart.
    bodyShape->SetIsTrigger(true);

    f.input = f.root->AddComponent<game::InputScript>();
    f.health = f.root->AddComponent<game::HealthScript>();
    f.look = f.root->AddComponent<game::LookAtScript>();
    // The jab clip moves its target by the path LeftHand, so this name must match the controller
    // text. The rest position equals the clip's first and last keys, so the hand does not jump
    // when the jab starts or ends.
    f.leftHand = MakeHitbox(f, "LeftHand", {0.2f, 1.4f, 0.2f});
    f.rightHand = MakeHitbox(f, "RightHand", {-0.2f, 1.4f, 0.2f});
    f.rightLeg = MakeHitbox(f, "RightLegLow", {-0.2f, 0.4f, 0.1f});
    f.leftLeg = MakeHitbox(f, "LeftLegLow", {0.2f, 0.4f, 0.1f});
    f.animator = f.root->AddComponent<engine::Animator>();
    f.animator->SetController(controllerAsset);

    // The same damage for 150 attack numbers, so a result does not depend on which attack landed.
    // Damages are stored as negative numbers.
    f.input->AttackListDmg2.assign(150, -20.0f);
    // The set-up script is switched off in this fixture, so the fighter's values are filled in by
    // hand.
    f.health->StartLife = 1000.0f;
    f.health->StartEnergy = 105.0f;
    f.health->DamageBoostF = 1.0f;
    f.health->StaminaBoost = 1.0f;
    f.health->SpeedBoostF = 1.0f;
    f.health->MaxStepsCounter = 40;
    f.health->Defence = 5000.0f;
    return f;
  }

  // Makes a trigger child at an offset from the root and returns its HitScript, still without
  // references to its fighter or the opponent.
  game::HitScript* MakeHitbox(TestFighter& f, const std::string& name, engine::Vector3 local) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->GetTransform().SetParent(&f.root->GetTransform(), false);
    object->GetTransform().SetLocalPosition(local);
    auto* shape = object->AddComponent<engine::CapsuleCollider>();
    shape->SetRadius(0.08f);
    // The height is twice the radius, so the capsule is in effect a sphere of 0.08 m and its
    // orientation does not matter.
    shape->SetHeight(0.16f);
    shape->SetIsTrigger(true);
    return object->AddComponent<game::HitScript>();
  }

  // The fighter's hitboxes as the fight scene's fighter part holds them.
  static game::FightFighterParts::Fighter Parts(const TestFighter& f) {
    game::FightFighterParts::Fighter parts;
    parts.root = f.root;
    parts.leftArm = &f.leftHand->GetGameObject();
    parts.rightArm = &f.rightHand->GetGameObject();
    parts.leftLeg = &f.leftLeg->GetGameObject();
    parts.rightLeg = &f.rightLeg->GetGameObject();
    parts.body = f.body;
    return parts;
  }

  // The first frame: awake, start (fight-start values) and the animators' default states.
  void StartFight() { StepFrame(); }

  std::shared_ptr<engine::AnimatorController> controllerAsset;
  engine::GameObject* controllerObject = nullptr;
  game::SpawnScript* spawn = nullptr;
  game::Controller* controls = nullptr;
  game::StartScript* director = nullptr;
  game::RoundTimer* roundTimer = nullptr;
  game::RoundPoints* roundPoints = nullptr;
  game::Ending* ending = nullptr;
  engine::GameObject* countObject = nullptr;
  game::CountDown* count = nullptr;
  // The wiring is given a pointer to this member, so it has to stay in place for as long as the
  // fighters are used.
  game::FightSceneValues values;
  TestFighter player;
  TestFighter computer;
};

}  // namespace gametest
