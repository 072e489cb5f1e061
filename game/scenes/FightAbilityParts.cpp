/*
 * Gives both fighters a SpecialAbillities component and points it at the fighter's own scripts,
 * its opponent's scripts and the shared controls. The scripts are looked up once, during Build, so
 * the fighters must already carry them when it runs.
 */
#include "game/scenes/FightAbilityParts.h"

#include "engine/core/GameObject.h"
#include "game/fight/FightAbilities.h"
#include "game/fight/HealthScript.h"
#include "game/fight/InputScript.h"
#include "game/fight_controls/AICombat.h"
#include "game/fight_controls/AIMovement.h"
#include "game/fight_controls/Controller.h"
#include "game/fight_controls/CornerMiniGame.h"
#include "game/fight_controls/TouchScript.h"

namespace game {

void FightAbilityParts::Build(const Scene& s) {
  for (engine::GameObject* self : {s.player1, s.player2}) {
    engine::GameObject* other = self == s.player1 ? s.player2 : s.player1;
    auto* abilities = self->AddComponent<SpecialAbillities>();
    abilities->AIBool = self == s.player2;
    abilities->MyInputScript = self->GetComponent<InputScript>();
    abilities->My_HealthScript = self->GetComponent<HealthScript>();
    abilities->My_Controller = s.controls;
    abilities->My_Corner_Minigame = s.miniGame;
    abilities->My_TouchScript = s.touch;
    abilities->Other_InputScript = other->GetComponent<InputScript>();
    abilities->Other_HealthScript = other->GetComponent<HealthScript>();
    // The AI scripts come from player2 on both passes: for player2's component they are its own,
    // for player1's they are the opponent's.
    abilities->Ai_Movment_Script = s.player2->GetComponent<AIMovement>();
    abilities->AI_Combat_Script = s.player2->GetComponent<AICombat>();
  }
}

}  // namespace game
