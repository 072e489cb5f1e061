/*
 * Declares which fields of the game's components have to be filled, as one flat list handed to
 * engine::RequiredReferences. The list works on classes, not on objects: no component is created,
 * read or changed here. The calls are grouped by the part of the game they serve, from the fight
 * through the intro skip and replays to training, club and versus screens, and none uses the
 * result of another. A new entry needs the header of its component included above, since a pointer
 * to a member can only be formed from the complete class.
 */
#include "game/scenes/SceneReferences.h"

#include "engine/animation/Animator.h"
#include "engine/core/RequiredReferences.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/TrainingPoints.h"
#include "game/fight/CountDown.h"
#include "game/fight/HealthScript.h"
#include "game/fight/HitScript.h"
#include "game/fight/InputScript.h"
#include "game/fight/LookAtScript.h"
#include "game/fight/RoundPoints.h"
#include "game/fight/RoundTimer.h"
#include "game/fight/StartScript.h"
#include "game/fight_controls/AICombat.h"
#include "game/fight_controls/AIMovement.h"
#include "game/fight_controls/Controller.h"
#include "game/fight_controls/CornerMiniGame.h"
#include "game/fight_controls/TouchScript.h"
#include "game/presentation/Ending.h"
#include "game/presentation/ReplayCams.h"
#include "game/presentation/SkipScript.h"
#include "game/roster/Load_Career_Fighters.h"
#include "game/roster/Show_Club_Fighters.h"

namespace game {

// Each call passes a member's name and a pointer to that member. The pointer's type already
// carries the component class, so one name can serve several classes: "PlayerAnimator" is declared
// for InputScript, HealthScript and LookAtScript. The compiler checks the pointer but not the
// string, so renaming a member means changing its string by hand.
void SceneReferences::Declare() {
  using engine::RequiredReferences;
  // Attack execution: the four hitboxes, both animators, the HUD's health component and the
  // scene's controller.
  RequiredReferences::Require("MyRightHand", &InputScript::MyRightHand);
  // Every limb is a member of its own and needs its own call; declaring one hand says nothing
  // about the other.
  RequiredReferences::Require("MyLeftHand", &InputScript::MyLeftHand);
  RequiredReferences::Require("MyRightLegLow", &InputScript::MyRightLegLow);
  RequiredReferences::Require("MyLeftLegLow", &InputScript::MyLeftLegLow);
  RequiredReferences::Require("PlayerAnimator", &InputScript::PlayerAnimator);
  RequiredReferences::Require("OtherPlayerAnimC", &InputScript::OtherPlayerAnimC);
  // The member bears the same name as the class HealthScript. Qualified with InputScript it means
  // the field, not the type.
  RequiredReferences::Require("HealthScript", &InputScript::HealthScript);
  RequiredReferences::Require("ControllerScript", &InputScript::ControllerScript);
  // Damage, stamina, critical events and the knock-down: the HUD, the fight's components, the
  // knock-down's places, camera rig and hidden HUD parts.
  RequiredReferences::Require("PlayerAnimator", &HealthScript::PlayerAnimator);
  RequiredReferences::Require("OtherPlayerAnimC", &HealthScript::OtherPlayerAnimC);
  // Bars and their texts are separate fields, so LifeBar and LifeText, like EnergyBar and
  // EnergyText below, are declared one by one.
  RequiredReferences::Require("LifeBar", &HealthScript::LifeBar);
  RequiredReferences::Require("LifeText", &HealthScript::LifeText);
  RequiredReferences::Require("EnergyBar", &HealthScript::EnergyBar);
  RequiredReferences::Require("EnergyText", &HealthScript::EnergyText);
  RequiredReferences::Require("criticalImage", &HealthScript::criticalImage);
  RequiredReferences::Require("criticalText", &HealthScript::criticalText);
  RequiredReferences::Require("BodyImage", &HealthScript::BodyImage);
  RequiredReferences::Require("CriticalSoundGO", &HealthScript::CriticalSoundGO);
  RequiredReferences::Require("StartScriptS", &HealthScript::StartScriptS);
  RequiredReferences::Require("EndingS", &HealthScript::EndingS);
  // TimerGO and roundtimerS are two different fields, and each has its own entry.
  RequiredReferences::Require("TimerGO", &HealthScript::TimerGO);
  RequiredReferences::Require("touchS", &HealthScript::touchS);
  RequiredReferences::Require("cornerMinigameS", &HealthScript::cornerMinigameS);
  RequiredReferences::Require("roundpointScript", &HealthScript::roundpointScript);
  RequiredReferences::Require("roundtimerS", &HealthScript::roundtimerS);
  // The health component refers to the count here, and the count refers back to both fighters'
  // health components below. Neither side can be completely linked before the other exists, so
  // create them all first and link them afterwards.
  RequiredReferences::Require("countDownS", &HealthScript::countDownS);
  RequiredReferences::Require("GettingUp_Parent_CameraGO", &HealthScript::GettingUp_Parent_CameraGO);
  RequiredReferences::Require("GettingUpCamGO", &HealthScript::GettingUpCamGO);
  RequiredReferences::Require("LogoTransition", &HealthScript::LogoTransition);
  RequiredReferences::Require("UI_Elements", &HealthScript::UI_Elements);
  RequiredReferences::Require("KO_POS", &HealthScript::KO_POS);
  RequiredReferences::Require("ref_KO_POS", &HealthScript::ref_KO_POS);
  // Hit detection, facing, the count and the computer opponent.
  RequiredReferences::Require("InputScript", &HitScript::InputScript);
  // The field for the other side's health is separate from the InputScript field above, so a hit
  // component needs both links.
  RequiredReferences::Require("otherHealthScript", &HitScript::otherHealthScript);
  RequiredReferences::Require("OtherOpponent", &LookAtScript::OtherOpponent);
  RequiredReferences::Require("PlayerAnimator", &LookAtScript::PlayerAnimator);
  RequiredReferences::Require("Player1HealthScript", &CountDown::Player1HealthScript);
  RequiredReferences::Require("Player2HealthScript", &CountDown::Player2HealthScript);
  RequiredReferences::Require("CountDownText", &CountDown::CountDownText);
  // Again a field named like a class: this is the AIMovement member of AICombat, while the entries
  // for AIMovement's own fields follow below.
  RequiredReferences::Require("AIMovement", &AICombat::AIMovement);
  RequiredReferences::Require("Player1Animator", &AICombat::Player1Animator);
  RequiredReferences::Require("AI_AnimC", &AIMovement::AI_AnimC);
  RequiredReferences::Require("OtherPlayer", &AIMovement::OtherPlayer);
  // The intro skip's buttons, start camera and logo wipe; the replay cameras' fighters.
  RequiredReferences::Require("skipBtns", &SkipScript::skipBtns);
  RequiredReferences::Require("BtnGO", &SkipScript::BtnGO);
  RequiredReferences::Require("StartCam", &SkipScript::StartCam);
  RequiredReferences::Require("LogoTransitionGO", &SkipScript::LogoTransitionGO);
  // Both fighters are declared, so one fighter alone does not complete the replay cameras.
  RequiredReferences::Require("Player1", &ReplayCams::Player1);
  RequiredReferences::Require("Player2", &ReplayCams::Player2);
  // The ticket training's panel, counters, buttons, effect and sounds.
  RequiredReferences::Require("Training_Border_GO", &TrainingPoints::Training_Border_GO);
  RequiredReferences::Require("GlobalTraining_Tickets_GO", &TrainingPoints::GlobalTraining_Tickets_GO);
  // The class's fields mix objects, such as CollectButtonGO, with texts, such as this one; the
  // same form of call takes either, because the field's type comes from the pointer.
  RequiredReferences::Require("TrainingInProgress_Text", &TrainingPoints::TrainingInProgress_Text);
  RequiredReferences::Require("CollectButtonGO", &TrainingPoints::CollectButtonGO);
  RequiredReferences::Require("Watch_Btn", &TrainingPoints::Watch_Btn);
  RequiredReferences::Require("trainSEQ", &TrainingPoints::trainSEQ);
  RequiredReferences::Require("EndSoundOfTrainingGO", &TrainingPoints::EndSoundOfTrainingGO);
  RequiredReferences::Require("No_Tickets", &TrainingPoints::No_Tickets);
  // The club's permanent-boost effect.
  RequiredReferences::Require("PermBoostSEQ", &Show_Club_Fighters::PermBoostSEQ);
  // The versus and celebration screens' holders and every opponent text.
  RequiredReferences::Require("Player1GO", &Load_Career_Fighters::Player1GO);
  RequiredReferences::Require("Player2GO", &Load_Career_Fighters::Player2GO);
  // For this class the four texts listed belong to Player2 only; Player1 appears just with its
  // holder.
  RequiredReferences::Require("Player2Health", &Load_Career_Fighters::Player2Health);
  RequiredReferences::Require("Player2TotalStrength", &Load_Career_Fighters::Player2TotalStrength);
  RequiredReferences::Require("Player2Name", &Load_Career_Fighters::Player2Name);
  RequiredReferences::Require("Player2Country", &Load_Career_Fighters::Player2Country);
}

}  // namespace game
