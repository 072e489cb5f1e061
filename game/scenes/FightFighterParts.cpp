/*
 * Builds each fighter as a tree of body, hitboxes, struck zones and effects, with a separate intro
 * model, and then links the components of the two fighters to each other and to the fight logic.
 * Build must have run for both fighters before WireCore is called for either, since each side
 * stores the other's animator, input and health. WireComputer comes after Build as well and suits
 * only the second fighter, the one that receives the AI components.
 */
#include "game/scenes/FightFighterParts.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/common/BodyModels.h"
#include "game/fight/CountDown.h"
#include "game/fight/HealthScript.h"
#include "game/fight/HitScript.h"
#include "game/fight/Idle_Generator.h"
#include "game/fight/InputScript.h"
#include "game/fight/LookAtScript.h"
#include "game/fight/MidPosition.h"
#include "game/fight/RecieveAnimationState.h"
#include "game/fight/RoundPoints.h"
#include "game/fight/RoundTimer.h"
#include "game/fight/StartScript.h"
#include "game/fight_controls/AICombat.h"
#include "game/fight_controls/AIMovement.h"
#include "game/fight_controls/Controller.h"
#include "game/fight_controls/Tackle.h"
#include "game/fight_controls/TouchScript.h"
#include "game/modes/Tutorial_Send.h"
#include "game/presentation/Ending.h"
#include "game/scenes/FightSceneObjects.h"
#include "game/scenes/FightSceneParts.h"
#include "game/scenes/FightSceneValues.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vector3;
using O = FightSceneObjects;

// The collider is disabled and the object inactive, so both have to be switched on before a strike
// can touch anything.
GameObject* Hitbox(const std::string& name, GameObject* fighter, const FightSceneValues& v) {
  GameObject* hitbox = O::Make(name, fighter);
  hitbox->AddComponent<HitScript>();
  O::Capsule(hitbox, v.hitboxRadius, v.hitboxHeight, true)->SetEnabled(false);
  hitbox->SetActive(false);
  return hitbox;
}

// Neither plays on awake nor loops, so activating the object is not enough: the effect has to be
// played explicitly and then runs once.
GameObject* Drops(const std::string& name, GameObject* parent) {
  GameObject* drops = O::Make(name, parent);
  auto* particles = drops->AddComponent<engine::ParticleSystem>();
  particles->SetPlayOnAwake(false);
  particles->SetLoop(false);
  drops->SetActive(false);
  return drops;
}

}  // namespace

// The flag selects names, tags, start place and facing; everything else is the same for both sides
// except the AI pair. Hitboxes, zones and effects are children of the root and follow it.
FightFighterParts::Fighter FightFighterParts::Build(bool player1, const FightSceneValues& v) {
  Fighter parts;
  const std::string n = player1 ? "1" : "2";
  parts.root = O::Place(player1 ? "Player1" : "Player2", nullptr, player1 ? v.player1Start : v.player2Start,
                        player1 ? 0.0f : 180.0f);
  GameObject* fighter = parts.root;
  // The ring's middle zone counts the fighters by these tags.
  fighter->SetTag(player1 ? MidPosition::PlayerTag : MidPosition::ComputerTag);
  auto* animator = fighter->AddComponent<engine::Animator>();
  animator->LoadController(FighterController);
  // With root motion on, the clips themselves move the fighter, so steps and lunges come from the
  // animation.
  animator->SetApplyRootMotion(true);
  auto* body = fighter->AddComponent<engine::Rigidbody>();
  // Keeps collisions from tipping the upright capsule over; turning is left to code and animation.
  body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
  O::Capsule(fighter, v.fighterRadius, v.fighterHeight, false);
  fighter->AddComponent<engine::AudioSource>();
  fighter->AddComponent<InputScript>();
  fighter->AddComponent<HealthScript>();
  fighter->AddComponent<LookAtScript>();
  fighter->AddComponent<Tackle>()->SetEnabled(false);
  // The tutorial's relay answers the step and punch clips' events; off unless the tutorial turns it on.
  fighter->AddComponent<Tutorial_Send>();
  if (!player1) {
    // Only the second fighter has these two components, and they start disabled so the computer
    // does not act before the fight enables it. WireCore and WireComputer rely on finding them
    // there.
    fighter->AddComponent<AICombat>()->SetEnabled(false);
    fighter->AddComponent<AIMovement>()->SetEnabled(false);
  }

  parts.leftArm = Hitbox(player1 ? "LeftArmPlayer1" : "LeftArm_Player2", fighter, v);
  parts.rightArm = Hitbox(player1 ? "RightArmPlayer1" : "RightArm_Player2", fighter, v);
  parts.leftLeg = Hitbox(player1 ? "LowerLegLegPlayer1_Left" : "LowerLegLeg_Player2_Left", fighter, v);
  parts.rightLeg = Hitbox(player1 ? "LowerLegLegPlayer1_Right" : "LowerLegLeg_Player2_Right", fighter, v);
  parts.leftLegPassiv = O::Make(player1 ? "LowerLegPassivPlayer1_Left" : "LowerLegPassiv_Player2_Left", fighter);
  parts.rightLegPassiv = O::Make(player1 ? "LowerLegPassivPlayer1_Right" : "LowerLegPassiv_Player2_Right", fighter);

  // The struck zones: head and body, tagged by fighter for the hit test.
  parts.head = O::Make(player1 ? "HeadPlayer1" : "Head_Player2", fighter);
  auto* head = parts.head->AddComponent<engine::SphereCollider>();
  head->SetRadius(v.headRadius);
  head->SetCenter(Vector3(0.0f, v.headCenterY, 0.0f));
  head->SetIsTrigger(true);
  // Head and body carry the same tag, so the tag tells whose zone was struck but not which one.
  parts.head->SetTag(player1 ? "BodyP1" : "BodyP2");
  // A second sphere with the radius and centre of the head zone, but without the tag. A change to
  // the head's size or height in the scene values reaches both.
  parts.headCollider = O::Make("headCollider_Player" + n, fighter);
  auto* headCollider = parts.headCollider->AddComponent<engine::SphereCollider>();
  headCollider->SetRadius(v.headRadius);
  headCollider->SetCenter(Vector3(0.0f, v.headCenterY, 0.0f));
  headCollider->SetIsTrigger(true);
  parts.body = O::Make(player1 ? "BodyColliderPlayer1" : "BodyCollider_Player2", fighter);
  O::Capsule(parts.body, v.bodyRadius, v.bodyHeight, true);
  parts.body->SetTag(player1 ? "BodyP1" : "BodyP2");

  parts.waterDrops = Drops(player1 ? "WaterDropsPlayer1" : "WaterDrops_Player2", fighter);
  parts.bloodDrops = Drops(player1 ? "BloodDropsPlayer1" : "BloodDrops_Player2", fighter);
  parts.criticalFX = Drops("CriticalFX_Player" + n, fighter);
  parts.dummyRig = O::Make("Player" + n + "_Dummy_Rig", fighter);
  parts.dummyMesh = O::Make("Player" + n + "_Dummy_Mesh", fighter);

  // The intro model: a second, dressed body that walks in and greets.
  parts.introModel = O::Place("Player" + n + "_IntroModel", nullptr, v.introPosPlayer);
  BodyModels::Build(*parts.introModel, "Base");
  // Left without a controller; whoever shows the model has to load one.
  parts.introModel->AddComponent<engine::Animator>();
  parts.introModel->SetActive(false);
  return parts;
}

// Call it exactly once per fighter, with self and other swapped for the second call: it also adds
// two components, and a repeated call would add them again.
void FightFighterParts::WireCore(const Fighter& self, const Fighter& other, bool player1, const Core& scene) {
  auto* animator = self.root->GetComponent<engine::Animator>();
  auto* otherAnimator = other.root->GetComponent<engine::Animator>();
  auto* input = self.root->GetComponent<InputScript>();
  auto* health = self.root->GetComponent<HealthScript>();
  auto* look = self.root->GetComponent<LookAtScript>();
  self.root->AddComponent<RecieveAnimationState>();
  self.root->AddComponent<Idle_Generator>();

  input->AI_Bool = !player1;
  FightSceneParts::FillMoveList(*input);
  input->PlayerAnimator = animator;
  input->OtherPlayerAnimC = otherAnimator;
  input->LookAtScript = look;
  input->HealthScript = health;
  input->ControllerScript = scene.controls;
  // Both fighters get the computer's AICombat: player 1 takes it from the opponent, player 2 from
  // itself.
  input->AI_CombatScript = (player1 ? other.root : self.root)->GetComponent<AICombat>();
  input->MyLeftHand = self.leftArm->GetComponent<HitScript>();
  input->MyRightHand = self.rightArm->GetComponent<HitScript>();
  input->MyLeftLegLow = self.leftLeg->GetComponent<HitScript>();
  input->MyRightLegLow = self.rightLeg->GetComponent<HitScript>();
  // Each hitbox reports to its owner's input but holds the opponent's health, so a landed strike
  // hurts the other fighter and not the striker.
  for (GameObject* hitbox : {self.leftArm, self.rightArm, self.leftLeg, self.rightLeg}) {
    auto* hit = hitbox->GetComponent<HitScript>();
    hit->InputScript = input;
    hit->otherHealthScript = other.root->GetComponent<HealthScript>();
    hit->AI_Bool = !player1;
  }

  health->AIBool = !player1;
  health->PlayerAnimator = animator;
  health->OtherPlayerAnimC = otherAnimator;
  health->Other_Inputscript = other.root->GetComponent<InputScript>();
  health->Controller_Script = scene.controls;
  health->StartScriptS = scene.director;
  health->EndingS = scene.ending;
  health->countDownS = scene.count;
  health->roundtimerS = scene.timer;
  health->roundpointScript = scene.points;
  health->touchS = scene.touch;
  health->lifePercentage = scene.values->lifePercentage;
  health->StaminaRegenerationCruve = scene.values->staminaRegeneration;
  // Both centres start from the capsule as built, so the knocked-out centre equals the in-game one
  // until something changes it.
  if (auto* capsule = self.root->GetComponent<engine::CapsuleCollider>()) {
    health->ColldierCenterIngame = capsule->Center();
    health->ColldierKOCenter = capsule->Center();
  }

  look->OtherOpponent = other.root;
  look->PlayerAnimator = animator;
  look->TimerFloat = scene.values->facingTimerFloat;
}

// The first argument must be the fighter built with player1 false; on the other one the AI
// components are missing and the unchecked pointers below would be null.
void FightFighterParts::WireComputer(GameObject& computer, GameObject& player, GameObject& ringMiddle) {
  auto* movement = computer.GetComponent<AIMovement>();
  movement->AI_AnimC = computer.GetComponent<engine::Animator>();
  movement->OtherPlayer = &player;
  movement->RingMiddle = &ringMiddle.GetTransform();
  // Links the two AI halves, so that the combat side can direct the movement side.
  computer.GetComponent<AICombat>()->AIMovement = movement;
  computer.GetComponent<AICombat>()->Player1Animator = player.GetComponent<engine::Animator>();
}

}  // namespace game
