/*
 * Takes in the hits a fighter receives and turns them into lost health, lost stamina, face damage,
 * sounds and, at the end, a finish. GetLife2 is the way in for a standing hit: a block costs
 * stamina and wears down the guard, while an open hit goes through LandedHit and then the
 * knock-down and knock-out checks. Get_LifeGround is the way in for blows and holds on the ground
 * and can end in GroundFinish. Both routes share life, KOInteger and the block counter
 * BlockCounter2, and both stop working out damage once DontCalcITonEndBool is set.
 */
#include "game/fight/HealthScript.h"

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/FighterStats.h"
#include "game/common/Moves.h"
#include "game/common/PlaySingleAudio.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"
#include "game/fight/DamageRules.h"
#include "game/fight/HealthScriptShared.h"
#include "game/fight/HitScript.h"
#include "game/fight/InputScript.h"
#include "game/fight/Load_Moves.h"
#include "game/fight/LookAtScript.h"
#include "game/fight/SpawnScript.h"
#include "game/fight/StaminaRules.h"
#include "game/fight/StartScript.h"
#include "game/fight_controls/AICombat.h"
#include "game/fight_controls/AIMovement.h"
#include "game/fight_controls/Controller.h"
#include "game/fight_controls/CornerMiniGame.h"
#include "game/fight_controls/Tackle.h"
#include "game/fight_controls/TouchScript.h"
#include "game/modes/TutorialScript.h"
#include "game/presentation/CameraScript.h"
#include "game/presentation/Ending.h"
#include "game/presentation/Sounds.h"

namespace game {

using namespace health_script;

// The standing hit

void HealthScript::GetLife2(HitScript* attackHit) {
  game::InputScript* attacker = OtherInput();
  game::InputScript* own = GetGameObject().GetComponent<game::InputScript>();
  HealthScript* opponent = OtherHealth();
  const bool attackerCombo = attacker != nullptr && attacker->ComboMissedBool;

  MultiHitCounter += 1;
  // Put back to 1 on every hit, because Damage hands it to the damage rule as the blow's
  // startOffset.
  AddSomeSmalExtraStartDMG = 1.0f;
  // Four hits in a row with KOInt of 13 or more set off the crowd, and the count starts again; a
  // single lower one breaks the run, so 13, 20, 13, 5 gives no cheer. Below 13 the camera shakes
  // only when the attacker's ComboMissedBool is set.
  if (KOInt >= 13) {
    HardKickCounter += 1;
    if (!TutorialBool && camScript) {
      camScript->StartSingleShake();
    }
  } else {
    HardKickCounter = 0;
    if (attackerCombo && !TutorialBool && camScript) {
      camScript->StartSingleShake();
    }
  }
  if (HardKickCounter >= 4) {
    if (cheeringAudio) {
      cheeringAudio->SucessSoundRandom();
    }
    HardKickCounter = 0;
  }
  PlayPunchSound();

  // Once the fight is decided, a hit skips all damage and guard handling and goes straight to the
  // knock-out sound and animation.
  if (DontCalcITonEndBool) {
    KO_SoundF();
    CheckAttackKoInt(KOInteger);
  } else {
    const bool blocked = PlayerAnimator && PlayerAnimator->GetBool("BlockUp");
    if (attackHit != nullptr) {
      attackHit->PlayImpact(blocked, KOInt > 12);
    }
    if (blocked) {
      // Only the blocker's stamina pays; the next update raises a negative value to 0.
      float attackerPower = 0.0f;
      if (attacker != nullptr && attacker->ControllerScript) {
        // The attacker's power is read from the prefab of his side: Script_Prefab_Player2 when
        // AI_Bool is set, otherwise Script_Prefab_Player1. If any link in this chain is missing
        // the power stays 0, and the block drain is still worked out from that.
        const auto* spawn = attacker->ControllerScript->GetGameObject().GetComponent<SpawnScript>();
        const FighterStats* record = spawn == nullptr ? nullptr
                                                      : (attacker->AI_Bool ? spawn->Script_Prefab_Player2.Get()
                                                                           : spawn->Script_Prefab_Player1.Get());
        attackerPower = record != nullptr ? static_cast<float>(record->Power) : 0.0f;
      }
      energy -= DamageRules::BlockDrain(attackerPower);
    } else {
      LandedHit(attacker, own, opponent);
    }

    // The guard flag is read afresh from the animator instead of reusing blocked, so the state
    // after LandedHit decides what follows. With the guard up, the knock-down and knock-out checks
    // are skipped.
    if (PlayerAnimator && PlayerAnimator->GetBool("BlockUp")) {
      GuardCount();
    } else {
      // The order matters: in a brawl KnockDownCheck sets life to 0 instead of starting a
      // knock-down, and KnockOutCheck has to come after it to end the fight on the same hit. The
      // clamp comes before DrawLife so that the bar is not drawn beyond StartLife.
      KnockDownCheck();
      KnockOutCheck();
      life = std::min(life, StartLife);
      DrawLife();
      CriticalEventCheck();
    }
  }
  // The zone flags hold for one hit. They are cleared last because CutAtKnockOut, reached through
  // KnockOutCheck, still reads LeftEyeBool.
  LeftEyeBool = false;
  RightEyeBool = false;
  NoseBool = false;
  LeftBodyBool = false;
  RightBodyBool = false;
}

// Works through an unblocked hit: the attacker's tallies, then stamina, then health, then what
// follows from it. Damage has to run before ComboProgression, which changes the combo count that
// the factor is taken from, and before Bruises, which compares the new life. Damage fills
// comboFactor, and CriticalBuildUp uses it again.
void HealthScript::LandedHit(game::InputScript* attacker, game::InputScript* own, HealthScript* /*opponent*/) {
  if (attacker != nullptr) {
    attacker->RoundHits += 1;
    // KOInt up to 27 counts as a punch and 100 to 199 as a kick. Other values, such as 60, raise
    // only RoundHits.
    if (KOInt <= 27) {
      attacker->TotalPunches += 1;
    }
    if (!IsTutorial() && punchesLandedText) {
      punchesLandedText->SetText("Punches: " + std::to_string(attacker->RoundHits));
    }
    if (KOInt >= 100 && KOInt <= 199) {
      attacker->TotalKicks += 1;
    }
  }
  if (!TutorialBool && attacker != nullptr) {
    // In multiplayer with MultiplayerEvent at 3 or more, the sixth counted hit on the computer
    // sets aiBlock on the attacker's input and starts ResetAIBlock. The count then begins again at
    // 0.
    if (ComputerFighter() && Multiplayerbool && Stores::Ready() && Stores::Prefs().GetInt("MultiplayerEvent") >= 3) {
      attacker->mp_AISmartBlock += 1;
      if (attacker->mp_AISmartBlock >= 6) {
        attacker->aiBlock = true;
        attacker->mp_AISmartBlock = 0;
        attacker->StartRoutine(attacker->ResetAIBlock());
      }
    }
    Sounds* sounds = StartScriptS && StartScriptS->SoundsGO ? StartScriptS->SoundsGO->GetComponent<Sounds>() : nullptr;
    const int attack = attacker->PlayerAnimator ? attacker->PlayerAnimator->GetInteger("Attack") : 0;
    if (own != nullptr) {
      for (const auto& move : own->MoveList) {
        if (!move || move->Attack_Int != attack) {
          continue;
        }
        // Punches and kicks are counted apart; the third of a kind calls its commentary and
        // returns the count to 0. The count is cleared even when nothing is played, as after
        // gameOver. A move with both flags set counts as a punch.
        if (move->PunchBool) {
          punchComCounter += 1;
          if (punchComCounter > 2) {
            if (sounds != nullptr && !gameOver) {
              sounds->PunchComFunc();
            }
            punchComCounter = 0;
          }
        } else if (move->KickBool) {
          specialComCounter += 1;
          if (specialComCounter > 2) {
            if (sounds != nullptr && !gameOver) {
              sounds->SpecialComFunc();
            }
            specialComCounter = 0;
          }
        }
      }
    }
  }
  // A hit on the computer in the tutorial takes neither branch, so no move drain is applied there.
  // A hit on the player drains stamina in the tutorial as well.
  if (ComputerFighter() && !TutorialBool) {
    SuperPunchHits += 1;
    ComboPunchHits += 1;
    if (ModeAllowsFaces()) {
      if (auto* look = GetGameObject().GetComponent<LookAtScript>()) {
        look->Z_Pain();
      }
    }
    LandedMoveDrain();
    // This cut in the stamina ceiling comes on top of the one LandedMoveDrain has just made;
    // KeepStartEnergyPositive further down covers both.
    if (StaminaRules::IsBodyBlow(KOInteger)) {
      StartEnergy -= StaminaRules::BodyBlowCeilingDrain(attacker != nullptr && attacker->ComboMissedBool);
    }
    HitStreaks(attacker);
    SuperPunchAndComboMeters(attacker);
  } else if (!ComputerFighter()) {
    if (attacker != nullptr && attacker->AI_CombatScript) {
      attacker->AI_CombatScript->superHitCounter += 1;
      attacker->AI_CombatScript->superComboCounter += 1;
    }
    ClinchMeter();
    LandedMoveDrain();
  }
  KeepStartEnergyPositive();

  float comboFactor = 1.0f;
  Damage(attacker, comboFactor);
  ComboProgression(attacker);
  if (!TutorialBool) {
    // This uses the LifeFloat2 that Damage has just capped, so it must follow that call. The
    // border bar is then drawn as wide as life plus the part that can still be won back.
    RecorveryDamage = DamageRules::Recoverable(RecorveryDamage, LifeFloat2, DefenceValue, StartLife);
  }
  SetLifeBarWidth(HealthBGBorderImage.Get(), HealthBGBorder.Get(), (life + RecorveryDamage) * LifePointMultiplicator);
  DamageInterruptBool = true;
  Bruises();
  if (!TutorialBool_Critical) {
    CriticalBuildUp(comboFactor);
  }
  SweatDrops(attacker);
  ShowNewCriticalRegen();
}

// Finds the move that hit by matching Attack_Int with KOInteger and takes its staminaDrain from
// this fighter's energy. The loop does not stop at the first match, so two moves with the same
// number would both drain. Without Load_Moves or a match, no stamina is taken.
void HealthScript::LandedMoveDrain() {
  const Load_Moves* moves = Controller_Script ? Controller_Script->GetGameObject().GetComponent<Load_Moves>() : nullptr;
  if (moves == nullptr) {
    return;
  }
  for (const auto& object : moves->All_Moves) {
    const Moves* move = object ? object->GetComponent<Moves>() : nullptr;
    if (move == nullptr || move->Attack_Int != KOInteger) {
      continue;
    }
    engine::Log::Info("{0}{1} for {2}", ComputerFighter() ? "Stamina Drained from " : "Stamina AI Drained from ",
                      move->Name, -move->staminaDrain);
    // Energy is bounded by the ceiling as it stood before this move; the ceiling itself drops only
    // afterwards.
    energy = StaminaRules::Bounded(energy - move->staminaDrain, StartEnergy);
    StaminaRegenSTOP = true;
    StartEnergy -= StaminaRules::LandedMoveCeilingDrain;
  }
  KeepStartEnergyPositive();
}

// Adds the result of the standing damage rule to life, so a harmful blow has to come back as a
// negative number. It also restarts the regeneration timer and returns the combo factor through
// the reference; without an attacker that factor is 1.
void HealthScript::Damage(game::InputScript* attacker, float& comboFactor) {
  LifeFloat2 = DamageRules::Capped(LifeFloat2);
  RegenTimer = 0.0f;
  LifeRegenBool = true;
  comboFactor =
      attacker != nullptr ? DamageRules::StandingComboFactor(attacker->ComboBool, attacker->ComboCounter) : 1.0f;
  // Keeps this value from falling below 1: 0 becomes 1, while 3 stays 3.
  ExtraDamageForSomeTime = std::max(ExtraDamageForSomeTime, 1.0f);
  DamageRules::StandingBlow blow;
  blow.lifeFloat2 = LifeFloat2;
  blow.defenceValue = DefenceValue;
  blow.startOffset = AddSomeSmalExtraStartDMG;
  blow.comboFactor = comboFactor;
  blow.damageBoost = DamageBoostF;
  blow.extraDamage = ExtraDamageForSomeTime;
  blow.energy = energy;
  blow.startEnergy = StartEnergy;
  blow.defenderIsPlayer = !ComputerFighter();
  life += DamageRules::Standing(blow);
}

// Counts the hit towards the attacker's combo and pays out at three. If ComboCounter was 2, it
// becomes 3, the attacker gains stamina and TunrOFCombo is called; at 1 or 2 only the combo image
// is updated. Without an attacker, or with ComboBool off, nothing happens.
void HealthScript::ComboProgression(game::InputScript* attacker) {
  if (attacker == nullptr || !attacker->ComboBool) {
    return;
  }
  attacker->ComboCounter += 1;
  attacker->ShowComboImg2();
  if (attacker->ComboCounter < 3) {
    return;
  }
  // Seen from the fighter being hit, OtherHealth is the attacker, so the stamina goes to the one
  // who landed the combo.
  if (HealthScript* attackerHealth = OtherHealth()) {
    attackerHealth->GetEnergy(StaminaRules::ComboGain);
    if (GetStaminaBoostOnCombo) {
      attackerHealth->GetEnergy(StaminaRules::ComboAbilityGain);
    }
  }
  DrawEnergy();
  if (ComboBoost_Gives_More_Damage) {
    GetExtraDamageFunc(3.0f);
  }
  attacker->TunrOFCombo();
}

// Marks the face in five stages, one for each tenth of StartLife lost, up to half. With StartLife
// 100, a drop to 65 passes the limits 90, 80 and 70 but not 60, so stages 0 to 2 run in one call
// and the blend shape ends at 60.
void HealthScript::Bruises() {
  for (int k = 0; k < 5; ++k) {
    const auto index = static_cast<std::size_t>(k);
    if (!(life < StartLife - static_cast<float>(k + 1) * (StartLife * 0.1f)) || OnceCutBool[index]) {
      continue;
    }
    if (PlayerMeshM && index < CutsTexture.size()) {
      if (std::shared_ptr<engine::Material> face = PlayerMeshM->GetMaterial()) {
        face->SetTexture("_DetailMask", CutsTexture[index]);
        face->SetTexture("_DetailAlbedoMap", CutsTexture[index]);
      }
    }
    if (PlayerMeshM && ModeAllowsFaces()) {
      PlayerMeshM->SetBlendShapeWeight(1, 20.0f * static_cast<float>(k + 1));
    }
    if (cheeringAudio) {
      cheeringAudio->SucessSoundRandom();
    }
    // The stage is marked even if it had no mesh or texture to change, so the crowd does not cheer
    // for it again on the next hit.
    OnceCutBool[index] = true;
  }
}

// Plays the blood effect once any cut counter is above 1, and the water effect before that. It
// shows for KOInteger 13 to 105 and 112 to 114, and for 5 or less only when the attacker's
// ComboMissedBool is set; 6 to 12 show nothing.
void HealthScript::SweatDrops(game::InputScript* attacker) {
  engine::Animator* drops = (CutNoseCounter > 1 || CutRightEyeCounter > 1 || CutLeftEyeCounter > 1)
                                ? BloodDropsAnimC.Get()
                                : WaterDropsAnimC.Get();
  const bool comboJab = KOInteger <= 5 && attacker != nullptr && attacker->ComboMissedBool;
  const bool shows = comboJab || (KOInteger >= 13 && KOInteger <= 105) || (KOInteger >= 112 && KOInteger <= 114);
  if (drops != nullptr && shows) {
    drops->GetGameObject().SetActive(true);
    drops->Play("Drops");
  }
}

// Counts a blocked standing hit and lowers the guard when the limit is reached. BlockCounter2 is
// shared with GroundGuardCount, so standing and ground blocks add up towards the same limit.
void HealthScript::GuardCount() {
  if (this_InpustScript) {
    this_InpustScript->TotalBlocks += 1;
  }
  PlayBlockSound();
  if (PlayerAnimator && PlayerAnimator->GetBool("Injured")) {
    engine::Log::Info("INJURED");
    BlockCounter2 += 1;
    if (!ComputerFighter()) {
      engine::Log::Info("INJURED3 {0}", BlockCounter2);
      if (BlockCounter2 >= ExtraBlockInt + 2) {
        BlockCounter2 = 0;
        if (Controller_Script) {
          Controller_Script->BlockingUp = false;
        }
        SetBlockUp(false);
      }
    } else if (BlockCounter2 >= MinusBlockToWeak + 4) {
      // The count is not set back here, unlike in the player's branch, so past the limit each
      // further block lowers the guard again. With MinusBlockToWeak at 0 that begins with the
      // fourth block.
      engine::Log::Info("NO MORE BLOCKS");
      if (Controller_Script) {
        Controller_Script->BlockingUp = false;
      }
      SetBlockUp(false);
      if (auto* movement = GetGameObject().GetComponent<AIMovement>()) {
        movement->NoMoreBlocks();
      }
    }
    // An injured fighter leaves here, so his blocks bring no block commentary, no BlockBreaker
    // animation and no tutorial count.
    return;
  }
  BlockCounter2 += 1;
  if (BlockCounter2 >= 2 && !TutorialBool && StartScriptS && StartScriptS->SoundsGO) {
    if (auto* sounds = StartScriptS->SoundsGO->GetComponent<Sounds>()) {
      sounds->BlockComFunc();
    }
  }
  // With ExtraBlockInt at 0 the second block breaks the guard; at 3 it takes five.
  if (BlockCounter2 >= ExtraBlockInt + 2) {
    BlockCounter2 = 0;
    if (PlayerAnimator) {
      PlayerAnimator->SetBool("BlockBreaker", true);
    }
    SetBlockUp(false);
    if (ComputerFighter()) {
      if (auto* combat = GetGameObject().GetComponent<AICombat>()) {
        combat->BlockTimer = 0.0f;
      }
    }
  }
  if (CountBlocking_Tutorial) {
    if (game::TutorialScript* tutorial = Tutorial()) tutorial->RecievesBlocks();
  }
}

// ---------------------------------------------------------------------------------------------
// Ground damage

void HealthScript::Get_LifeGround(std::int32_t PassivInt) {
  // PassivInt gives the kind of ground hit: 1 and 2 are blows, 3 and 4 are holds. Other values,
  // such as 700, still go through the damage sum but have no reaction of their own.
  game::InputScript* attacker = OtherInput();
  // The computer's special count: every ground blow the player takes, and, while the computer
  // lies underneath, every ground blow the player lands on it (its escape comes after the
  // player's sixth, or eighth, blow on the ground).
  if (engine::GameObject* computer = ComputerObject()) {
    if (auto* combat = computer->GetComponent<AICombat>()) {
      const bool groundBlow = PassivInt == 1 || PassivInt == 2;
      const bool computerUnderneath = combat->GroundBool2 && !combat->AI_IsON_TOP_Ground_Bool;
      // When the player is hit, any PassivInt counts, holds included. When the computer is hit,
      // only 1 and 2 count.
      if (!ComputerFighter() || (groundBlow && computerUnderneath)) combat->SpecialAttackPunches += 1;
    }
  }
  // Ties a PassivInt to its Passiv animation, to the KOInteger that GroundFinish may pass on to
  // the ending, and to the camera movement. A value without a row leaves the earlier KOInteger
  // standing.
  struct Reaction {
    std::int32_t passivInt;
    std::int32_t passiv;
    std::int32_t koInteger;
    bool camera;
  };
  static constexpr Reaction kReactions[] = {
      {1, 130, 200, true}, {2, 131, 201, true}, {3, 132, 202, false}, {4, 132, 203, false}};
  for (const Reaction& r : kReactions) {
    if (r.passivInt != PassivInt) {
      continue;
    }
    if (PlayerAnimator) {
      PlayerAnimator->SetInteger("Passiv", r.passiv);
    }
    KOInteger = r.koInteger;
    if (r.camera && camScript) {
      camScript->RandomCamMovementGround();
      camScript->AddExtraMovment();
    }
  }
  // After the fight is decided the reaction above is still shown, but no health is taken.
  if (DontCalcITonEndBool) {
    return;
  }
  const bool blockedAtStart = PlayerAnimator && PlayerAnimator->GetBool("BlockUp");
  const bool submissionRuns =
      cornerMinigameS && (cornerMinigameS->Player1_DMG_MiniGame || cornerMinigameS->Player2_DMG_MiniGame);
  if (ComputerFighter() && !blockedAtStart && !submissionRuns) {
    GroundMeter(attacker);
  }

  LifeFloat2 = DamageRules::Capped(LifeFloat2);
  RegenTimer = 0.0f;
  LifeRegenBool = true;
  const float g =
      attacker != nullptr ? DamageRules::GroundComboFactor(attacker->ComboBool, attacker->ComboCounter) : 1.0f;
  ExtraDamageForSomeTime = std::max(ExtraDamageForSomeTime, 1.0f);
  const float raw = DamageRules::GroundRaw(LifeFloat2, DefenceValue);
  // This runs before the guard is looked at, so a blocked ground blow goes through the damage sum
  // too, unlike a blocked standing hit.
  life += DamageRules::Ground(raw, g, ExtraDamageForSomeTime);
  // Spares the fighter once: a blow that brings life to 0 or below leaves 10 instead and uses up
  // the flag, so the next one can finish him.
  if (DoNot_KO_HIM_Now && life <= 0.0f) {
    DoNot_KO_HIM_Now = false;
    life = 10.0f;
  }
  if (!TutorialBool) {
    RecorveryDamage += raw * DamageRules::GroundRecoverableShare;
  }
  if (PassivInt == 3 || PassivInt == 4) {
    const auto* own = GetGameObject().GetComponent<Tackle>();
    const bool underneath = own != nullptr && own->Player1_LAY_On_Ground_Bool;
    // Holds stop at a floor for the player and for a fighter whose own Tackle has
    // Player1_LAY_On_Ground_Bool set. Life is lifted back to that share of StartLife and the
    // holder is made to let go. This has to come before the life check that leads to GroundFinish.
    if ((!underneath && !ComputerFighter()) || underneath) {
      if (life < StartLife * DamageRules::SubmissionFloor) {
        life = StartLife * DamageRules::SubmissionFloor;
        if (OtherPlayerAnimC) {
          if (auto* hold = OtherPlayerAnimC->GetGameObject().GetComponent<Tackle>()) {
            hold->GetOutOfGround_FromTop();
          }
        }
      }
    }
  }
  if (!TutorialBool) {
    RecorveryDamage = std::min(RecorveryDamage, StartLife * DamageRules::GroundRecoverableCap);
  }
  SetLifeBarWidth(HealthBGBorderImage.Get(), HealthBGBorder.Get(), (life + RecorveryDamage) * LifePointMultiplicator);
  if (PassivInt == 700) {
    PlayPunchSoundGround();
  }
  const bool barShown = MiniGameBarBorderGO && MiniGameBarBorderGO->ActiveInHierarchy();
  // A guarded blow ends in this branch, before the transcript entry, the finish check and the
  // redraw of the life bar.
  if (PlayerAnimator && PlayerAnimator->GetBool("BlockUp")) {
    if (!barShown) {
      PlayBlockSound();
    }
    GroundGuardCount();
    return;
  }
  if (!barShown) {
    PlayPunchSoundGround();
  }
  // The range check also protects the table below, since PassivInt - 1 must lie between 0 and 3.
  if (PassivInt >= 1 && PassivInt <= 4) {
    static constexpr const char* kKinds[] = {"ground blow", "ground blow", "hold", "hold"};
    Transcript::Current().Add(std::string("Ground: ") + (ComputerFighter() ? "the opponent" : "the player") +
                              " takes a " + kKinds[PassivInt - 1] + " (health " + Whole(std::max(life, 0.0f)) + ")");
  }
  // GroundFinish sets life to 0, so the draw that follows shows an empty bar instead of a negative
  // value.
  if (life <= 0.0f) {
    GroundFinish(PassivInt, attacker);
  }
  life = std::min(life, StartLife);
  DrawLife();
}

// Uses the same limits as GuardCount: MinusBlockToWeak + 4 for an injured computer, otherwise
// ExtraBlockInt + 2. Only the second case sets the count back to 0.
void HealthScript::GroundGuardCount() {
  BlockCounter2 += 1;
  const bool injured = PlayerAnimator && PlayerAnimator->GetBool("Injured");
  const bool breaks =
      injured && ComputerFighter() ? BlockCounter2 >= MinusBlockToWeak + 4 : BlockCounter2 >= ExtraBlockInt + 2;
  if (!breaks) {
    return;
  }
  if (!(injured && ComputerFighter())) {
    BlockCounter2 = 0;
  }
  if (Controller_Script) {
    Controller_Script->BlockingUp = false;
  }
  SetBlockUp(false);
}

// Ends the fight on the ground with this fighter as the loser: clears the ground state, chooses
// the kind of win, switches off both fighters' controls and hands over to the ending. The player's
// Tackle is the one told to leave the ground, whichever side lost.
void HealthScript::GroundFinish(std::int32_t PassivInt, game::InputScript* attacker) {
  engine::GameObject* computer = ComputerObject();
  engine::GameObject* playerFighter =
      ComputerFighter() ? (OtherPlayerAnimC ? &OtherPlayerAnimC->GetGameObject() : nullptr) : &GetGameObject();
  if (PlayerAnimator) {
    PlayerAnimator->SetInteger("GroundInt", 0);
  }
  if (OtherPlayerAnimC) {
    OtherPlayerAnimC->SetInteger("GroundInt", 0);
  }
  if (playerFighter != nullptr) {
    if (auto* tackle = playerFighter->GetComponent<Tackle>()) {
      tackle->DeactivateGround();
    }
  }
  if (auto* own = GetGameObject().GetComponent<Tackle>()) {
    Show(own->GroundBarGO.Get(), false);
  }
  // Layer index 2 exists only with three or more layers, so the count is checked before the state
  // is asked for.
  const bool inClinch = PlayerAnimator && PlayerAnimator->LayerCount() > 2 &&
                        PlayerAnimator->GetCurrentAnimatorStateInfo(2).IsName("ClinchIdleDefnder");
  if (EndingS) {
    if (PassivInt == 1 || PassivInt == 2) {
      EndingS->TKO_Bool = true;
    } else {
      EndingS->WinnerBySubmission = true;
    }
    // A finish in the clinch counts as a knock-out and takes back the submission set just above.
    if (inClinch) {
      EndingS->WinnerBySubmission = false;
      EndingS->KO_Bool = true;
    }
    EndingS->EndingOnGroundBool = true;
    if (!EndingS->useRagdollOnKO && PlayerAnimator) {
      PlayerAnimator->SetInteger("KO", 1);
    }
  }
  life = 0.0f;
  CriticalInt = 0;
  CriticalCounter = 0.0f;
  Enable(Controller_Script.Get(), false);
  Enable(touchS.Get(), false);
  if (StartScriptS) {
    StartScriptS->DisableInputScript();
  }
  Enable(GetGameObject().GetComponent<LookAtScript>(), false);
  if (OtherPlayerAnimC) {
    Enable(OtherPlayerAnimC->GetGameObject().GetComponent<LookAtScript>(), false);
  }
  if (computer != nullptr) {
    Enable(computer->GetComponent<AIMovement>(), false);
    Enable(computer->GetComponent<AICombat>(), false);
  }
  // Read after the clinch check, so the transcript names the result that was finally chosen.
  const bool submission = EndingS && EndingS->WinnerBySubmission;
  Transcript::Current().Add(std::string("Ground finish: ") + (ComputerFighter() ? "the opponent" : "the player") +
                            (submission ? " submits" : " is stopped on the ground"));
  if (IsTutorial()) {
    // The tutorial has no ending: its lesson goes on.
    engine::Log::Info("Ground finish in the tutorial: no ending");
  } else if (EndingS) {
    if (ComputerFighter()) {
      EndingS->Player1WinsBool = true;
    }
    EndingS->StartEndScene(attacker != nullptr && attacker->ComboMissedBool ? ComboInt : KOInteger);
  }
  Show(TimerGO.Get(), false);
  // From here on both damage entry points return or branch off before taking any more health.
  DontCalcITonEndBool = true;
}

}  // namespace game
