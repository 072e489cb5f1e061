#include "game/fight/HealthScript.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/FighterStats.h"
#include "game/common/GameModeFile.h"
#include "game/common/Moves.h"
#include "game/common/PlaySingleAudio.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"
#include "game/fight/CountDown.h"
#include "game/fight/CutTexture.h"
#include "game/fight/HitScript.h"
#include "game/fight/InputScript.h"
#include "game/fight/Load_Moves.h"
#include "game/fight/LookAtScript.h"
#include "game/fight/RoundPoints.h"
#include "game/fight/RoundTimer.h"
#include "game/fight/SpawnScript.h"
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
#include "game/presentation/GettingUpCam.h"
#include "game/presentation/Sounds.h"

namespace game {

namespace {

constexpr float kMaxRawDamage = -1700.0f;
constexpr float kComboFactor = 1.3f;
constexpr float kRecoverableShare = -0.4f;
constexpr float kRecoverableCap = 0.15f;
constexpr float kRecoveryPerStep = 0.0008f;
constexpr float kRecoveryPause = 2.0f;
constexpr float kRecoveryMinEnergy = 20.0f;
constexpr float kTutorialHealing = 300.0f;
constexpr float kTutorialHealingSeconds = 0.5f;
constexpr float kStaminaPause = 0.5f;
constexpr float kCriticalDecaySeconds = 1.65f;
constexpr float kCriticalDecayBreakSeconds = 2.35f;
constexpr float kKnockDownValue = 5.5f;
constexpr float kMaxKnockoutValue = 6.0f;
// Ground blows: offset, share, recoverable share and cap, the submission floor.
constexpr float kGroundOffset = 3.0f;
constexpr float kGroundShare = 0.7f;
constexpr float kGroundRecoverableShare = -0.65f;
constexpr float kGroundRecoverableCap = 0.5f;
constexpr float kSubmissionFloor = 0.05f;
// The player's clinch button can be pressed within this distance.
constexpr float kClinchReach = 1.2f;

std::string Whole(float value) {
  return std::to_string(static_cast<long long>(std::llround(value)));
}

void Show(engine::GameObject* object, bool shown) {
  if (object != nullptr) {
    object->SetActive(shown);
  }
}

void Enable(engine::Component* component, bool enabled) {
  if (component != nullptr) {
    component->SetEnabled(enabled);
  }
}

engine::Animator* AnimatorOf(engine::GameObject* object) {
  return object != nullptr ? object->GetComponent<engine::Animator>() : nullptr;
}

// The meter bars: plain images whose rectangle's width is drawn.
float BarWidth(engine::Image* bar) {
  const auto* rect = bar != nullptr ? bar->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
  return rect != nullptr ? rect->SizeDelta().x : 0.0f;
}

void SetBarWidth(engine::Image* bar, float width) {
  if (auto* rect = bar != nullptr ? bar->GetGameObject().GetComponent<engine::RectTransform>() : nullptr) {
    rect->SetSizeDelta({width, rect->SizeDelta().y});
  }
}

float PerBlow(float width, std::int32_t interval) {
  return interval > 0 ? width / static_cast<float>(interval) : 0.0f;
}

void ShowPicture(engine::GameObject* button, const std::shared_ptr<engine::Sprite>& picture) {
  button->SetActive(true);
  if (auto* image = button->GetComponent<engine::Image>()) {
    image->SetSprite(picture);
  }
}

// A picture counter past the end of its list starts again at 0.
void Wrap(std::int32_t& counter, std::size_t size) {
  if (counter < 0 || static_cast<std::size_t>(counter) >= size) {
    counter = 0;
  }
}

}  // namespace

HealthScript::HealthScript() = default;

void HealthScript::RegisterMethods(engine::MethodTable& table) {
  table.Add("Get_LifeGround", &HealthScript::Get_LifeGround);
  table.Add("PauseRegen", &HealthScript::PauseRegen);
  table.Add("WaitWithRegenCounter", &HealthScript::WaitWithRegenCounter);
  table.Add("GetExtraDamageFunc", &HealthScript::GetExtraDamageFunc);
  table.Add("PlayPunchSound", &HealthScript::PlayPunchSound);
  table.Add("PlayPunchSoundGround", &HealthScript::PlayPunchSoundGround);
  table.Add("PlayBlockSound", &HealthScript::PlayBlockSound);
  table.Add("KO_SoundF", &HealthScript::KO_SoundF);
  table.Add("PlayParticleSound", &HealthScript::PlayParticleSound);
  table.Add("StromatchHit", &HealthScript::StromatchHit);
  table.Add("StopRegenSomeTime2", &HealthScript::StopRegenSomeTime2);
  table.Add("ResetKO", &HealthScript::ResetKO);
  table.Add("GetUpGround", &HealthScript::GetUpGround);
  table.Add("LayDownGround", &HealthScript::LayDownGround);
}

HealthScript* HealthScript::OtherHealth() const {
  return OtherPlayerAnimC ? OtherPlayerAnimC->GetGameObject().GetComponent<HealthScript>() : nullptr;
}

game::InputScript* HealthScript::OtherInput() const {
  if (Other_Inputscript) {
    return Other_Inputscript.Get();
  }
  return OtherPlayerAnimC ? OtherPlayerAnimC->GetGameObject().GetComponent<game::InputScript>() : nullptr;
}

game::TutorialScript* HealthScript::Tutorial() const {
  return Tutorial_GO ? Tutorial_GO->GetComponent<game::TutorialScript>() : nullptr;
}

bool HealthScript::IsTutorial() const {
  if (!Controller_Script) {
    return false;
  }
  const auto* spawn = Controller_Script->GetGameObject().GetComponent<SpawnScript>();
  return spawn != nullptr && spawn->TutorialBool;
}

bool HealthScript::ModeAllowsFaces() {
  return GameModeFile::Exists() && GameModeFile::Read() != "Prison_Challenge";
}

// ---------------------------------------------------------------------------------------------
// Fight start

void HealthScript::Start() {
  if (CherringSoundGO) {
    cheeringAudio = CherringSoundGO->GetComponent<PlaySingleAudio>();
  }
  this_InpustScript = GetGameObject().GetComponent<game::InputScript>();
  if (MainCamGO) {
    camScript = MainCamGO->GetComponent<CameraScript>();
  }
  MeasureMeters();
  ThisAudioSource = GetGameObject().GetComponent<engine::AudioSource>();
  StartLife = StartLife * lifePercentage / 100.0f;
  life = StartLife;
  KeepStartEnergyPositive();
  energy = MaxEnergyPool = StartEnergy;
  if (LifeBar) {
    My_LifeBar_Rect = LifeBar->GetGameObject().GetComponent<engine::RectTransform>();
    LifeBarStartSize = My_LifeBar_Rect ? My_LifeBar_Rect->SizeDelta().x : 0.0f;
  }
  LifePointMultiplicator = life > 0.0f ? LifeBarStartSize / life : 0.0f;
  if (HealthBGBorder) {
    HealthBGBorderImage = HealthBGBorder->GetGameObject().GetComponent<engine::Image>();
  }
  if (EnergyBar) {
    EnergyBar_Transform = EnergyBar->GetGameObject().GetComponent<engine::RectTransform>();
    EnergyBarStartSize = EnergyBar_Transform ? EnergyBar_Transform->SizeDelta().x : 0.0f;
  }
  EnergyPointMultiplicator = EnergyBarStartSize / StartEnergy;
  RecovyryRegenHealth = StartLife * kRecoveryPerStep;
  if (LifeText) {
    LifeText->SetText(Whole(life));
  }
  DrawEnergy();
  if (EnergyText) {
    EnergyText->SetText(Whole(energy));
  }
  energyRegen2 = StartEnergy / 750.0f + 1.35f;
}

void HealthScript::Restart() {
  KeepStartEnergyPositive();
  MaxEnergyPool = energy = StartEnergy;
  StartLife = StartLife * lifePercentage / 100.0f;
  life = StartLife;
  LifePointMultiplicator = life > 0.0f ? LifeBarStartSize / life : 0.0f;
  SetLifeBarWidth(LifeBar.Get(), My_LifeBar_Rect.Get(), LifeBarStartSize);
  EnergyBarStartSize = EnergyBar_Transform ? EnergyBar_Transform->SizeDelta().x : 0.0f;
  EnergyPointMultiplicator = EnergyBarStartSize / StartEnergy;
  DrawEnergy();
  if (LifeText) {
    LifeText->SetText(Whole(life));
  }
  if (EnergyText) {
    EnergyText->SetText(Whole(energy));
  }
  energyRegen2 = StartEnergy / 750.0f + 1.35f;
}

void HealthScript::KeepStartEnergyPositive() {
  StartEnergy = std::max(StartEnergy, MinStartEnergy);
}

// ---------------------------------------------------------------------------------------------
// Every physics step

void HealthScript::FixedUpdate() {
  const float step = engine::Time::DeltaTime();
  if (!TutorialBool) {
    ClinchButtonReach();
    RegenerationTimerF += step;
    const float cadence = BetweenTheRoundsRegen ? kCriticalDecayBreakSeconds : kCriticalDecaySeconds;
    if (RegenerationTimerF >= cadence) {
      RegenerationTimerF = 0.0f;
      CriticalRegen();
    }
  }
  StaminaRegenTimerF += step;
  if (StaminaRegenTimerF > kStaminaPause) {
    StaminaRegenSTOP = false;
  }
  if (ComputerFighter()) {
    CounterAttacks(step);
  }
  RegenTimer += step;
  if (RegenTimer > kRecoveryPause) {
    LifeRegenBool = false;
    RegenTimer = 0.0f;
  }
  if (energy > kRecoveryMinEnergy && !LifeRegenBool) {
    RecoveryDamageF(RecovyryRegenHealth);
  }
  if (TutorialBool) {
    TutorialRegenTimer += step;
    if (TutorialRegenTimer > kTutorialHealingSeconds) {
      LifeFloat2 = kTutorialHealing;
      UpdateLife();
      TutorialRegenTimer = 0.0f;
    }
  }
  RegenEnergySmooth(energyRegen2);
}

// ---------------------------------------------------------------------------------------------
// Counter-attacks

void HealthScript::CounterAttacks(float step) {
  // A computer whose striking is off (before the bell, in the breaks, in the tutorial's quiet
  // lessons) answers nothing.
  AICombat* combat = GetGameObject().GetComponent<AICombat>();
  if (combat == nullptr || !combat->IsActiveAndEnabled()) {
    return;
  }
  if (Multiplayerbool) {
    MultiplayerPhases(step, *combat);
    return;
  }
  if (MultiHitCounter >= 1) {
    HitTimerF += step;
  }
  // The set-up writes 1 or more; a count of 0 would answer every physics step unhit.
  if (HitTimerF < CounterWindow && MultiHitCounter >= std::max(counterat, 1)) {
    MultiHitCounter = 0;
    HitTimerF = 0.0f;
    combat->RandomAttack = engine::Random::Range(18, 21);
    // Several a round: the debug log's, not the transcript's.
    engine::Log::Debug("Counter-attack: the opponent answers ({0})", combat->RandomAttack);
    combat->CombatAI_Counter2();
  }
  if (HitTimerF > CounterWindow) {
    HitTimerF = 0.0f;
  }
}

void HealthScript::MultiplayerPhases(float step, AICombat& combat) {
  mp_counter += step;
  if (mp_counter < combat.focusTime && !isRage && !gameOver) {
    if (MultiHitCounter >= 1) {
      HitTimerF += step;
      if (HitTimerF < CounterWindow && MultiHitCounter >= std::max(counterat, 1)) {
        combat.RandomAttack = engine::Random::Range(18, 21);
        combat.Multiplayer_Counter();
        MultiHitCounter = 0;
        HitTimerF = 0.0f;
      } else if (HitTimerF > CounterWindow) {
        HitTimerF = 0.0f;
      }
    }
  } else if (mp_counter > combat.focusTime) {
    mp_counter = 0.0f;
    if (!isRage) {
      Transcript::Current().Add("Multiplayer phase: the opponent rages");
    }
    isRage = true;
  }
  if (mp_counter < combat.rageTime && isRage && !gameOver) {
    HitTimerF += step;
    if (HitTimerF < CounterWindow) {
      combat.RandomAttack = engine::Random::Range(19, 21);
      combat.Multiplayer_Counter();
      MultiHitCounter = 0;
      HitTimerF = 0.0f;
    } else if (HitTimerF > CounterWindow) {
      HitTimerF = 0.0f;
    }
  } else if (isRage && mp_counter > combat.rageTime && !gameOver) {
    // Only a rage phase ends here: the focus phase shares the clock and would otherwise be cut
    // short at every rage time, so that no rage ever began.
    mp_counter = 0.0f;
    isRage = false;
    Transcript::Current().Add("Multiplayer phase: the opponent focuses");
  }
}

// ---------------------------------------------------------------------------------------------
// Health

void HealthScript::UpdateLife() {
  life = std::min(life + LifeFloat2 * DefenceValue, StartLife);
  DrawLife();
}

void HealthScript::DrawLife() {
  SetLifeBarWidth(LifeBar.Get(), My_LifeBar_Rect.Get(), life * LifePointMultiplicator);
  if (LifeText) {
    LifeText->SetText(Whole(life));
  }
}

void HealthScript::SetLifeBarWidth(engine::Image* bar, engine::RectTransform* rect, float width) {
  if (bar != nullptr && bar->Type() == engine::ImageType::Filled) {
    bar->SetFillAmount(LifeBarStartSize != 0.0f ? width / LifeBarStartSize : 0.0f);
  } else if (rect != nullptr) {
    rect->SetSizeDelta({width, rect->SizeDelta().y});
  }
}

void HealthScript::RecoveryDamageF(float RecoveryHealth) {
  if (TutorialBool) {
    return;
  }
  if (RecorveryDamage <= 0.0f) {
    RecorveryDamage = 0.0f;
    return;
  }
  RecorveryDamage -= RecoveryHealth;
  life = std::max(0.0f, life + RecoveryHealth);
  if (RecorveryDamage < 0.0f) {
    life += RecorveryDamage;
  }
  SetLifeBarWidth(LifeBar.Get(), My_LifeBar_Rect.Get(), life * LifePointMultiplicator);
  noteveryFrame += 1;
  if (noteveryFrame % 5 == 0) {
    if (LifeText) {
      LifeText->SetText(Whole(life));
    }
    noteveryFrame = 0;
  }
}

void HealthScript::PauseRegen() {
  RegenTimer = 0.0f;
  LifeRegenBool = true;
}

void HealthScript::WaitWithRegenCounter() {
  RegenTimer += engine::Time::DeltaTime();
  if (RegenTimer > kRecoveryPause) {
    LifeRegenBool = false;
    RegenTimer = 0.0f;
  }
}

void HealthScript::GetExtraDamageFunc(float Duration) {
  StartRoutine(GetExtraDamage(Duration));
}

engine::Routine HealthScript::GetExtraDamage(float Time) {
  ExtraDamageForSomeTime = 1.5f;
  co_await engine::WaitForSeconds(Time);
  ExtraDamageForSomeTime = 1.0f;
}

void HealthScript::PlayPunchSound() {
  if (ThisAudioSource && !PunchSound.empty()) {
    ThisAudioSource->PlayOneShot(engine::Random::Pick(PunchSound));
  }
}

void HealthScript::PlayPunchSoundGround() {
  PlayPunchSound();
}

void HealthScript::PlayBlockSound() {
  if (ThisAudioSource && BlockSound) {
    ThisAudioSource->PlayOneShot(BlockSound);
  }
}

void HealthScript::KO_SoundF() {
  if (ThisAudioSource && KO_SOund) {
    ThisAudioSource->PlayOneShot(KO_SOund);
  }
}

void HealthScript::PlayParticleSound() {
  if (ParticleSoundGO && ParticleSound) {
    ParticleSoundGO->PlayOneShot(ParticleSound);
  }
}

void HealthScript::SetBlockUp(bool value) {
  if (PlayerAnimator) {
    PlayerAnimator->SetBool("BlockUp", value);
  }
}

// ---------------------------------------------------------------------------------------------
// The standing hit

void HealthScript::GetLife2(HitScript* attackHit) {
  game::InputScript* attacker = OtherInput();
  game::InputScript* own = GetGameObject().GetComponent<game::InputScript>();
  HealthScript* opponent = OtherHealth();
  const bool attackerCombo = attacker != nullptr && attacker->ComboMissedBool;

  MultiHitCounter += 1;
  AddSomeSmalExtraStartDMG = 1.0f;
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
        const auto* spawn = attacker->ControllerScript->GetGameObject().GetComponent<SpawnScript>();
        const FighterStats* record = spawn == nullptr ? nullptr
                                                      : (attacker->AI_Bool ? spawn->Script_Prefab_Player2.Get()
                                                                           : spawn->Script_Prefab_Player1.Get());
        attackerPower = record != nullptr ? static_cast<float>(record->Power) : 0.0f;
      }
      energy -= attackerPower / 80.0f;
    } else {
      LandedHit(attacker, own, opponent);
    }

    if (PlayerAnimator && PlayerAnimator->GetBool("BlockUp")) {
      GuardCount();
    } else {
      KnockDownCheck();
      KnockOutCheck();
      life = std::min(life, StartLife);
      DrawLife();
      CriticalEventCheck();
    }
  }
  LeftEyeBool = false;
  RightEyeBool = false;
  NoseBool = false;
  LeftBodyBool = false;
  RightBodyBool = false;
}

void HealthScript::LandedHit(game::InputScript* attacker, game::InputScript* own, HealthScript* /*opponent*/) {
  if (attacker != nullptr) {
    attacker->RoundHits += 1;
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
  if (ComputerFighter() && !TutorialBool) {
    SuperPunchHits += 1;
    ComboPunchHits += 1;
    if (ModeAllowsFaces()) {
      if (auto* look = GetGameObject().GetComponent<LookAtScript>()) {
        look->Z_Pain();
      }
    }
    LandedMoveDrain();
    if (KOInteger >= 7 && KOInteger <= 12) {
      StartEnergy += (attacker != nullptr && attacker->ComboMissedBool) ? -0.9f : -0.45f;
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
    RecorveryDamage += (LifeFloat2 * DefenceValue - 1.0f) * kRecoverableShare;
    RecorveryDamage = std::min(RecorveryDamage, StartLife * kRecoverableCap);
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
    energy = std::clamp(energy - move->staminaDrain, 0.0f, std::max(0.0f, StartEnergy));
    StaminaRegenSTOP = true;
    StartEnergy -= 0.9f;
  }
  KeepStartEnergyPositive();
}

void HealthScript::Damage(game::InputScript* attacker, float& comboFactor) {
  LifeFloat2 = std::max(LifeFloat2, kMaxRawDamage);
  RegenTimer = 0.0f;
  LifeRegenBool = true;
  const bool comboBlow = attacker != nullptr && attacker->ComboBool &&
                         (attacker->ComboCounter == 1 || attacker->ComboCounter == 2 || attacker->ComboCounter == 4);
  comboFactor = comboBlow ? kComboFactor : 1.0f;
  ExtraDamageForSomeTime = std::max(ExtraDamageForSomeTime, 1.0f);
  const float raw = LifeFloat2 * DefenceValue - AddSomeSmalExtraStartDMG;
  const float stamina = 1.333f - (energy / StartEnergy) / 3.0f;
  float d = raw + comboFactor * raw;
  d *= DamageBoostF;
  d *= 0.7f;
  d *= ExtraDamageForSomeTime;
  d *= stamina;
  d *= 0.666f;
  if (!ComputerFighter()) {
    d *= 1.05f;
  }
  life += d;
}

void HealthScript::ComboProgression(game::InputScript* attacker) {
  if (attacker == nullptr || !attacker->ComboBool) {
    return;
  }
  attacker->ComboCounter += 1;
  attacker->ShowComboImg2();
  if (attacker->ComboCounter < 3) {
    return;
  }
  if (HealthScript* attackerHealth = OtherHealth()) {
    attackerHealth->GetEnergy(30.0f);
    if (GetStaminaBoostOnCombo) {
      attackerHealth->GetEnergy(25.0f);
    }
  }
  DrawEnergy();
  if (ComboBoost_Gives_More_Damage) {
    GetExtraDamageFunc(3.0f);
  }
  attacker->TunrOFCombo();
}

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
    OnceCutBool[index] = true;
  }
}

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
      engine::Log::Info("NO MORE BLOCKS");
      if (Controller_Script) {
        Controller_Script->BlockingUp = false;
      }
      SetBlockUp(false);
      if (auto* movement = GetGameObject().GetComponent<AIMovement>()) {
        movement->NoMoreBlocks();
      }
    }
    return;
  }
  BlockCounter2 += 1;
  if (BlockCounter2 >= 2 && !TutorialBool && StartScriptS && StartScriptS->SoundsGO) {
    if (auto* sounds = StartScriptS->SoundsGO->GetComponent<Sounds>()) {
      sounds->BlockComFunc();
    }
  }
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
  game::InputScript* attacker = OtherInput();
  // The computer's special count: every ground blow the player takes, and, while the computer
  // lies underneath, every ground blow the player lands on it (its escape comes after the
  // player's sixth, or eighth, blow on the ground).
  if (engine::GameObject* computer = ComputerObject()) {
    if (auto* combat = computer->GetComponent<AICombat>()) {
      const bool groundBlow = PassivInt == 1 || PassivInt == 2;
      const bool computerUnderneath = combat->GroundBool2 && !combat->AI_IsON_TOP_Ground_Bool;
      if (!ComputerFighter() || (groundBlow && computerUnderneath)) combat->SpecialAttackPunches += 1;
    }
  }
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
  if (DontCalcITonEndBool) {
    return;
  }
  const bool blockedAtStart = PlayerAnimator && PlayerAnimator->GetBool("BlockUp");
  const bool submissionRuns =
      cornerMinigameS && (cornerMinigameS->Player1_DMG_MiniGame || cornerMinigameS->Player2_DMG_MiniGame);
  if (ComputerFighter() && !blockedAtStart && !submissionRuns) {
    GroundMeter(attacker);
  }

  LifeFloat2 = std::max(LifeFloat2, kMaxRawDamage);
  RegenTimer = 0.0f;
  LifeRegenBool = true;
  float g = 1.0f;
  if (attacker != nullptr && attacker->ComboBool) {
    g = attacker->ComboCounter == 1   ? 2.0f
        : attacker->ComboCounter == 2 ? 2.1f
        : attacker->ComboCounter == 3 ? 2.5f
                                      : 1.0f;
  }
  ExtraDamageForSomeTime = std::max(ExtraDamageForSomeTime, 1.0f);
  const float raw = LifeFloat2 * DefenceValue - kGroundOffset;
  life += ExtraDamageForSomeTime * (g * raw * kGroundShare);
  if (DoNot_KO_HIM_Now && life <= 0.0f) {
    DoNot_KO_HIM_Now = false;
    life = 10.0f;
  }
  if (!TutorialBool) {
    RecorveryDamage += raw * kGroundRecoverableShare;
  }
  if (PassivInt == 3 || PassivInt == 4) {
    const auto* own = GetGameObject().GetComponent<Tackle>();
    const bool underneath = own != nullptr && own->Player1_LAY_On_Ground_Bool;
    if ((!underneath && !ComputerFighter()) || underneath) {
      if (life < StartLife * kSubmissionFloor) {
        life = StartLife * kSubmissionFloor;
        if (OtherPlayerAnimC) {
          if (auto* hold = OtherPlayerAnimC->GetGameObject().GetComponent<Tackle>()) {
            hold->GetOutOfGround_FromTop();
          }
        }
      }
    }
  }
  if (!TutorialBool) {
    RecorveryDamage = std::min(RecorveryDamage, StartLife * kGroundRecoverableCap);
  }
  SetLifeBarWidth(HealthBGBorderImage.Get(), HealthBGBorder.Get(), (life + RecorveryDamage) * LifePointMultiplicator);
  if (PassivInt == 700) {
    PlayPunchSoundGround();
  }
  const bool barShown = MiniGameBarBorderGO && MiniGameBarBorderGO->ActiveInHierarchy();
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
  if (PassivInt >= 1 && PassivInt <= 4) {
    static constexpr const char* kKinds[] = {"ground blow", "ground blow", "hold", "hold"};
    Transcript::Current().Add(std::string("Ground: ") + (ComputerFighter() ? "the opponent" : "the player") +
                              " takes a " + kKinds[PassivInt - 1] + " (health " + Whole(std::max(life, 0.0f)) + ")");
  }
  if (life <= 0.0f) {
    GroundFinish(PassivInt, attacker);
  }
  life = std::min(life, StartLife);
  DrawLife();
}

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
  const bool inClinch = PlayerAnimator && PlayerAnimator->LayerCount() > 2 &&
                        PlayerAnimator->GetCurrentAnimatorStateInfo(2).IsName("ClinchIdleDefnder");
  if (EndingS) {
    if (PassivInt == 1 || PassivInt == 2) {
      EndingS->TKO_Bool = true;
    } else {
      EndingS->WinnerBySubmission = true;
    }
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
  DontCalcITonEndBool = true;
}

// ---------------------------------------------------------------------------------------------
// Special-move meters

void HealthScript::MeasureMeters() {
  if (ComputerFighter()) {
    SuperBarMultiplicator = PerBlow(BarWidth(KickBarOtherPlayer.Get()), SuperPunchIntervall);
    SetBarWidth(KickBarOtherPlayer.Get(), 0.0f);
    if (!TutorialBool) {
      ComboBarMultiplicator = PerBlow(BarWidth(ComboBarOtherPlayer.Get()), ComboInterval);
      SetBarWidth(ComboBarOtherPlayer.Get(), 0.0f);
    }
    GroundBarMultiplicator = PerBlow(BarWidth(GroundBarImage.Get()), GroundPunchIntervall2);
    SetBarWidth(GroundBarImage.Get(), 0.0f);
  } else if (!TutorialBool) {
    ClinchBarMultiplicator = PerBlow(BarWidth(ClinchBarOtherPlayer.Get()), ClinchInterval);
    SetBarWidth(ClinchBarOtherPlayer.Get(), 0.0f);
  }
}

bool HealthScript::LightSuperPunchButton(game::InputScript* attacker) {
  if (!SuperPunchBtn1 || PunchImage.empty()) {
    return false;
  }
  PlayParticleSound();
  Wrap(PunchImage_Counter, PunchImage.size());
  ShowPicture(SuperPunchBtn1.Get(), PunchImage[static_cast<std::size_t>(PunchImage_Counter)]);
  if (attacker != nullptr) {
    attacker->Punch_ID1 = PunchImage_Counter;
  }
  PunchImage_Counter += 1;
  if (attacker != nullptr) {
    attacker->SuperBtn1Int = 1;
    if (attacker->GroundBtnGO1 == SuperPunchBtn1) {
      attacker->GroundBtnGO1 = nullptr;
      if (attacker->ControllerScript) {
        attacker->ControllerScript->GroundBtnGO1 = nullptr;
      }
    }
  }
  return true;
}

bool HealthScript::LightComboButton(game::InputScript* attacker) {
  if (!SuperPunchBtn2 || KickImage.empty()) {
    return false;
  }
  Wrap(KickImage_Counter, KickImage.size());
  ShowPicture(SuperPunchBtn2.Get(), KickImage[static_cast<std::size_t>(KickImage_Counter)]);
  if (attacker != nullptr) {
    attacker->Kick_ID2 = KickImage_Counter;
  }
  KickImage_Counter += 1;
  if (attacker != nullptr) {
    attacker->SuperBtn2Int = 2;
    if (attacker->GroundBtnGO2 == SuperPunchBtn2) {
      attacker->GroundBtnGO2 = nullptr;
      if (attacker->ControllerScript) {
        attacker->ControllerScript->GroundBtnGO2 = nullptr;
      }
    }
  }
  return true;
}

void HealthScript::SuperPunchAndComboMeters(game::InputScript* attacker) {
  if (SuperPunchHits >= SuperPunchIntervall) {
    if (LightSuperPunchButton(attacker)) {
      SpecialGenerationCounter += 1;
      SuperPunchBtnCounter += 1;
      Transcript::Current().Add("Special button 1 lit: super punch");
    }
    SuperPunchHits = 0;
  }
  SetBarWidth(KickBarOtherPlayer.Get(), SuperBarMultiplicator * static_cast<float>(SuperPunchHits));
  if (ComboPunchHits >= ComboInterval) {
    if (SuperPunchBtn2 && !KickImage.empty()) {
      PlayParticleSound();
    }
    if (LightComboButton(attacker)) {
      Transcript::Current().Add("Special button 2 lit: combo");
    }
    ComboPunchHits = 0;
  }
  SetBarWidth(ComboBarOtherPlayer.Get(), ComboBarMultiplicator * static_cast<float>(ComboPunchHits));
}

void HealthScript::HitStreaks(game::InputScript* attacker) {
  if (Hits_25_InRow_GivesStaminaBoost) {
    Hits_25_InRow_GivesStaminaBoost_Counter += 1;
    if (Hits_25_InRow_GivesStaminaBoost_Counter >= StaminaStreak) {
      Hits_25_InRow_GivesStaminaBoost_Counter = 0;
      if (HealthScript* attackerHealth = OtherHealth()) {
        attackerHealth->GetEnergy(50.0f);
      }
      DrawEnergy();
      Transcript::Current().Add("Perk: 25 landed blows, 50 stamina for the player");
    }
  }
  if (Hits_30_InRow_Gives_SpecialPunch) {
    Hits_30_InRow_Gives_SpecialPunch_Counter += 1;
    if (Hits_30_InRow_Gives_SpecialPunch_Counter >= SpecialStreak) {
      Hits_30_InRow_Gives_SpecialPunch_Counter = 0;
      if (LightSuperPunchButton(attacker)) {
        Transcript::Current().Add("Perk: 26 landed blows light the super punch");
      }
    }
  }
  if (Hits_30_Gives_extra_Combo) {
    Hits_30_Gives_extra_Combo_Counter += 1;
    if (Hits_30_Gives_extra_Combo_Counter >= SpecialStreak) {
      Hits_30_Gives_extra_Combo_Counter = 0;
      if (LightComboButton(attacker)) {
        Transcript::Current().Add("Perk: 26 landed blows light the combo");
      }
    }
  }
}

void HealthScript::ClinchMeter() {
  ClinchHits += 1;
  if (IsTutorial()) {
    return;
  }
  SetBarWidth(ClinchBarOtherPlayer.Get(), ClinchBarMultiplicator * static_cast<float>(ClinchHits));
  if (ClinchHits >= ClinchInterval) {
    if (this_InpustScript && this_InpustScript->clinchButton) {
      this_InpustScript->clinchButton->SetActive(true);
      Transcript::Current().Add("Clinch button lit");
    }
    ClinchHits = 0;
    SetBarWidth(ClinchBarOtherPlayer.Get(), 0.0f);
  }
}

void HealthScript::ClinchButtonReach() {
  if (ComputerFighter() || !this_InpustScript || !this_InpustScript->clinchButton) {
    return;
  }
  if (auto* button = this_InpustScript->clinchButton->GetComponent<engine::Button>()) {
    const auto* look = GetGameObject().GetComponent<LookAtScript>();
    button->SetInteractable(look != nullptr && look->Distance < kClinchReach);
  }
}

void HealthScript::GroundMeter(game::InputScript* attacker) {
  SuperGroundAttacks += 1;
  if (SuperGroundAttacks >= GroundPunchIntervall2) {
    SuperGroundBtnCounter += 1;
    SuperGroundAttacks = 0;
    const auto* own = GetGameObject().GetComponent<Tackle>();
    const bool underneath = own != nullptr && own->Player1_LAY_On_Ground_Bool;
    switch (SuperGroundBtnCounter) {
      case 1:
        LightGroundButton(SuperGroundBtn1.Get(), SuperGroundBtn1_Passiv.Get(), underneath,
                          attacker != nullptr ? &attacker->SuperPunchAvaibleCounter : nullptr, Elbow_Images,
                          Elbow_Images_Counter, false, "elbow");
        break;
      case 2:
        LightGroundButton(SuperGroundBtn2.Get(), SuperGroundBtn2_Passiv.Get(), underneath,
                          attacker != nullptr ? &attacker->SuperKicksAvaibleCounter : nullptr, Hammer_Images,
                          Hammer_Images_Counter, true, "hammer");
        break;
      default:
        LightGroundButton(SuperGroundBtn3.Get(), SuperGroundBtn3_Passiv.Get(), underneath, nullptr, SubmissionImage,
                          SubmissionImage_Counter, true, "submission");
        SuperGroundBtnCounter = 0;
        break;
    }
  }
  SetBarWidth(GroundBarImage.Get(), GroundBarMultiplicator * static_cast<float>(SuperGroundAttacks));
}

// One ground special button lights: the twin when the player lies underneath, else the top
// button with its next picture. A button lit again while shown stores one extra use.
void HealthScript::LightGroundButton(engine::GameObject* button, engine::GameObject* twin, bool underneath,
                                     std::int32_t* extraUses,
                                     const std::vector<std::shared_ptr<engine::Sprite>>& pictures,
                                     std::int32_t& pictureCounter, bool advancePicture, const char* name) {
  engine::GameObject* lit = underneath ? twin : button;
  if (lit == nullptr || (!underneath && pictures.empty())) {
    return;
  }
  if (lit->ActiveSelf() && extraUses != nullptr) {
    *extraUses += 1;
  }
  PlayParticleSound();
  if (underneath) {
    lit->SetActive(true);
  } else {
    Wrap(pictureCounter, pictures.size());
    ShowPicture(lit, pictures[static_cast<std::size_t>(pictureCounter)]);
    if (advancePicture) {
      pictureCounter += 1;
    }
  }
  Transcript::Current().Add(std::string("Ground button lit: ") + name + (underneath ? " (underneath)" : ""));
}

void HealthScript::ResetGroundBtns() {
  SuperGroundAttacks = 0;
  SuperGroundBtnCounter = 0;
  for (const auto* button : {&SuperGroundBtn1, &SuperGroundBtn2, &SuperGroundBtn3, &SuperGroundBtn1_Passiv,
                             &SuperGroundBtn2_Passiv, &SuperGroundBtn3_Passiv}) {
    Show(button->Get(), false);
  }
}

// ---------------------------------------------------------------------------------------------
// Stamina

void HealthScript::GetEnergy(float EnergyLoose) {
  energy = std::clamp(energy + EnergyLoose, 0.0f, std::max(0.0f, StartEnergy));
  StaminaRegenSTOP = true;
}

void HealthScript::StromatchHit(float EnergyLoose) {
  energy = std::clamp(energy + EnergyLoose, 0.0f, std::max(0.0f, StartEnergy));
  if (EnergyBar_Transform) {
    EnergyBar_Transform->SetSizeDelta({energy * EnergyPointMultiplicator, EnergyBar_Transform->SizeDelta().y});
  }
  if (EnergyText) {
    EnergyText->SetText(Whole(energy));
  }
  SetStaminaBarWidth(EnergyBar.Get(), EnergyBar_Transform.Get(), EnergyBarStartSize);
}

void HealthScript::StopRegenSomeTime2() {
  StaminaRegenTimerF = 0.0f;
  StaminaRegenSTOP = true;
}

void HealthScript::SetStaminaBarWidth(engine::Image* bar, engine::RectTransform* rect, float width) {
  if (bar != nullptr && bar->Type() == engine::ImageType::Filled) {
    bar->SetFillAmount(EnergyBarStartSize != 0.0f ? width / EnergyBarStartSize : 0.0f);
  } else if (rect != nullptr) {
    rect->SetSizeDelta({width, rect->SizeDelta().y});
  }
}

void HealthScript::DrawEnergy() {
  if (EnergyBar_Transform) {
    EnergyBar_Transform->SetSizeDelta({energy * EnergyPointMultiplicator, EnergyBar_Transform->SizeDelta().y});
  }
  SetStaminaBarWidth(EnergyBar.Get(), EnergyBar_Transform.Get(), EnergyBarStartSize);
}

void HealthScript::RegenEnergySmooth(float RegenEnergy) {
  KeepStartEnergyPositive();
  GetCurrentTime = MaxEnergyPool > 0.0f ? std::min(1.0f, energy / MaxEnergyPool) : 0.0f;
  float g = getEnergyBoost;
  if (!StaminaRegenSTOP) {
    g = StaminaRegenerationCruve.Evaluate(GetCurrentTime);
    getEnergyBoost = g;
    energy += g * RegenEnergy * StaminaBoost * (ComputerFighter() ? 1.15f : 0.97f);
  }
  ExtraEnergyDamage = g;
  float v = 2.0f * (PlayerSpeed * GetCurrentTime / 5.0f + 0.666f);
  v = std::min(std::max(v, 1.75f), 2.2f);
  if (PlayerAnimator) {
    if (energy < 35.0f) {
      v = 1.75f;
      PlayerAnimator->SetFloat("Speed", 1.75f);
    } else if (SpeedReducedMultiplierF == 1.0f) {
      PlayerAnimator->SetFloat("Speed", v * SpeedBoostF > 1.7f ? SpeedBoostF * v : 1.7f);
    } else {
      PlayerAnimator->SetFloat("Speed", SpeedBoostF * v * SpeedReducedMultiplierF);
    }
    const float m = std::max(v, 0.8f) * 0.5f;
    const float movement = SpeedBoostF * m * SpeedReducedMultiplierF;
    PlayerAnimator->SetFloat("MovementSpeed", movement > 0.7f ? movement : 0.7f);
  } else if (energy < 35.0f) {
    v = 1.75f;
  }
  energy = std::clamp(energy, 0.0f, StartEnergy);
  if (EnergyText) {
    EnergyText->SetText(Whole(currentEnergyBoost));
  }
  currentEnergyBoost = energy;
  DrawEnergy();
}

// ---------------------------------------------------------------------------------------------
// The critical counter

void HealthScript::CriticalBuildUp(float comboFactor) {
  const float f = energy <= 25.0f ? 5.0f : 2.0f - energy / MaxEnergyPool;
  NextPunchKO_Value = std::min(NextPunchKO_Value, kMaxKnockoutValue);
  const float k = NextPunchKO_Value;
  const HealthScript* opponent = OtherHealth();
  if (opponent != nullptr && opponent->CriticalDamageBool2) {
    return;
  }
  const float a = std::min(7.5f, comboFactor * f * (k * 1.25f));
  const float w = ComputerFighter() ? 0.925f : 0.825f;
  const float lifeShare = StartLife > 0.0f ? life / StartLife : 0.0f;
  CriticalCounter += (1.2f - lifeShare / 5.0f) * a * w;
}

void HealthScript::ShowNewCriticalRegen() {
  if (CriticalDamageBool2) {
    return;
  }
  CriticalCounter = std::max(CriticalCounter, 0.0f);
  ColorValue = MaxStepsCounter > 0 ? CriticalCounter / static_cast<float>(MaxStepsCounter) : 0.0f;
  if (BodyImage) {
    BodyImage->SetColor({1.0f, 1.0f - ColorValue, 1.0f - ColorValue, 1.0f});
  }
}

void HealthScript::CriticalRegen() {
  if (CriticalDamageBool2) {
    return;
  }
  const float share = MaxEnergyPool > 0.0f ? energy / MaxEnergyPool : 0.0f;
  CriticalCounter = std::max(0.0f, CriticalCounter - 1.89f * (1.4f - share / 2.5f));
  ShowNewCriticalRegen();
}

void HealthScript::CriticalEventCheck() {
  const HealthScript* opponent = OtherHealth();
  const bool opponentInEvent = opponent != nullptr && opponent->CriticalDamageBool2;
  if (CriticalCounter >= static_cast<float>(MaxStepsCounter) && !CriticalDamageBool2 && !opponentInEvent) {
    CriticalCounter = static_cast<float>(MaxStepsCounter);
    StartRoutine(BodyHurtedAlot());
  }
}

engine::Routine HealthScript::BodyHurtedAlot() {
  HealthScript* opponent = OtherHealth();
  AICombat* computerCombat = nullptr;
  if (ComputerFighter()) {
    computerCombat = GetGameObject().GetComponent<AICombat>();
  } else if (OtherPlayerAnimC) {
    computerCombat = OtherPlayerAnimC->GetGameObject().GetComponent<AICombat>();
  }
  Show(criticalImage.Get(), true);
  InCriticalCounter += 1;
  criticalCounts += 1;
  if (criticalText) {
    criticalText->SetText(std::to_string(criticalCounts));
    if (criticalCounts >= 3) {
      criticalText->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    }
  }
  CriticalCounter = std::min(CriticalCounter, static_cast<float>(MaxStepsCounter));
  NoEndingOfCritNow = false;
  if (ChanceOnClinch && roundtimerS && roundtimerS->timer > 10.0f) {
    if (!ComputerFighter()) {
      if (engine::Random::Range(0, 1000) <= 332 && SuperPunchBtn2) {
        SuperPunchBtn2->SetActive(true);
        if (auto* picture = SuperPunchBtn2->GetComponent<engine::Image>()) {
          picture->SetSprite(ClinchImage);
        }
        PlayParticleSound();
        if (this_InpustScript) {
          this_InpustScript->SuperBtn2Int = 4;
          this_InpustScript->GroundBtnGO2 = SuperPunchBtn2;
        }
        if (Controller_Script) {
          Controller_Script->GroundBtnGO2 = SuperPunchBtn2;
        }
      }
    } else if (engine::Random::Range(0, 1000) <= 274 && computerCombat != nullptr) {
      computerCombat->ClinchFunction();
    }
  }
  if (!ComputerFighter() && computerCombat != nullptr) {
    savedMoreAgressiv_ = computerCombat->MoreAgressivF;
    computerCombat->MoreAgressivF = 500.0f;
  }
  if (RageWhenYouAreInCritical) {
    GetEnergy(25.0f);
    if (opponent != nullptr) {
      opponent->GetExtraDamageFunc(6.0f);
    }
  }
  if (Rage_When_You_Cause_Critcial_Bool) {
    if (opponent != nullptr) {
      opponent->GetEnergy(25.0f);
    }
    GetExtraDamageFunc(3.0f);
  }
  if (CriticalSoundGO) {
    if (auto* sound = CriticalSoundGO->GetComponent<PlaySingleAudio>()) {
      sound->SucessSound();
    }
  }
  if (BodyImage) {
    Enable(BodyImage->GetGameObject().GetComponent<engine::Animator>(), true);
  }
  CriticalDamageBool2 = true;
  if (opponent != nullptr) {
    opponent->GetEnergy(50.0f);
    if (GetStaminaBoostOnCriticalEvent) {
      opponent->GetEnergy(50.0f);
    }
  }
  DrawEnergy();
  if (MainCamGO) {
    if (auto* animator = MainCamGO->GetComponent<engine::Animator>()) {
      animator->Play("Colorize");
    }
    if (auto* camera = MainCamGO->GetComponent<engine::Camera>()) {
      camera->SetColorCorrection(true);
    }
  }
  if (camScript) {
    if (ComputerFighter()) {
      camScript->CamRotatePlayer2 = true;
    } else {
      camScript->CamRotatePlayer1 = true;
    }
  }
  if (ComputerFighter()) {
    if (auto* movement = GetGameObject().GetComponent<AIMovement>()) {
      movement->StepCounter += 100;
    }
  }
  StartRoutine(TiredFunc(5.0f, true));
  StartRoutine(DisableCriticalImage(5.0f));
  const bool tutorial = IsTutorial();
  if (tutorial && ComputerFighter()) {
    co_await engine::WaitForSeconds(50.0f);
  }
  co_await engine::WaitForSeconds(ExtraTimeCriticalEventBool ? 5.0f : 6.0f);
  if (tutorial || NoEndingOfCritNow) {
    co_return;
  }
  CriticalCounter = static_cast<float>(MaxStepsCounter) - 10.0f;
  if (opponent != nullptr) {
    opponent->CriticalCounter -= 4.0f;
  }
  if (!ComputerFighter() && computerCombat != nullptr) {
    computerCombat->MoreAgressivF = savedMoreAgressiv_;
  }
  EndCriticalEvent();
  Show(criticalFX.Get(), false);
  Show(criticalImage.Get(), false);
}

// The event's marks on the fighter, the HUD and the camera are cleared.
void HealthScript::EndCriticalEvent() {
  CriticalDamageBool2 = false;
  CriticalInt = 0;
  if (BodyImage) {
    Enable(BodyImage->GetGameObject().GetComponent<engine::Animator>(), false);
  }
  if (MainCamGO) {
    if (auto* camera = MainCamGO->GetComponent<engine::Camera>()) {
      camera->SetColorCorrection(false);
    }
  }
  if (camScript) {
    camScript->CamRotatePlayer1 = false;
    camScript->CamRotatePlayer2 = false;
  }
}

engine::Routine HealthScript::TiredFunc(float TiredTime, bool CriticalBool) {
  auto setBlocked = [this, CriticalBool](bool blocked) {
    if (ComputerFighter()) {
      if (auto* combat = GetGameObject().GetComponent<AICombat>()) {
        combat->NoAttacksAIBool2 = blocked;
      }
      if (CriticalBool && this_InpustScript) {
        this_InpustScript->NoPunchesKnockedOn = blocked;
      }
    } else {
      if (this_InpustScript) {
        this_InpustScript->NoPunchesKnockedOn = blocked;
      }
      if (CriticalBool && Controller_Script) {
        Controller_Script->NoPunchesKnockedOn = blocked;
      }
    }
  };
  setBlocked(true);
  TiredOnce = true;
  if (PlayerAnimator) {
    PlayerAnimator->SetBool("Injured", true);
  }
  if (OnCritStartWithBlock) {
    SetBlockUp(true);
  }
  co_await engine::WaitForSeconds(TiredTime);
  if (IsTutorial() && ComputerFighter()) {
    co_await engine::WaitForSeconds(50.0f);
  }
  if (!NoEndingOfCritNow) {
    if (PlayerAnimator) {
      PlayerAnimator->SetBool("Injured", false);
    }
    TiredOnce = false;
    setBlocked(false);
  }
}

engine::Routine HealthScript::DisableCriticalImage(float waitTime) {
  co_await engine::WaitForSeconds(waitTime);
  Show(criticalImage.Get(), false);
}

// ---------------------------------------------------------------------------------------------
// Knock-down and knock-out

void HealthScript::KnockDownCheck() {
  const bool injured = PlayerAnimator && PlayerAnimator->GetBool("Injured");
  InjuredKOF = injured ? InjuredKOF + NextPunchKO_Value : 0.0f;
  const bool tutorial = IsTutorial();
  const bool brawling = StartScriptS && StartScriptS->isBrawling;
  if (tutorial && ComputerFighter() && CriticalDamageBool2) {
    InjuredKOF += NextPunchKO_Value;
    if (InjuredKOF >= kKnockDownValue && !StopKnockDownAgain) {
      if (brawling) {
        life = 0.0f;
      } else {
        KnockDown();
      }
      StopKnockDownAgain = true;
    }
  }
  if (injured && life > 0.0f && InjuredKOF >= kKnockDownValue && !StopKnockDownAgain) {
    engine::Log::Info("KNOCK DOWN!");
    if (!tutorial) {
      if (brawling) {
        life = 0.0f;
      } else {
        KnockDown();
      }
    }
    StopKnockDownAgain = true;
  }
}

void HealthScript::KnockDown() {
  const bool tutorial = IsTutorial();
  if (Controller_Script) {
    Controller_Script->ResetBlock();
    Controller_Script->ResetDodge();
  }
  if (!tutorial && StartScriptS && StartScriptS->SoundsGO) {
    if (auto* sounds = StartScriptS->SoundsGO->GetComponent<Sounds>()) {
      sounds->KDComFunc();
    }
  }
  if (painSoundSource && !knockdownGrunts.empty()) {
    painSoundSource->PlayOneShot(engine::Random::Pick(knockdownGrunts));
  }
  PlayPunchSound();
  Enable(roundtimerS.Get(), false);
  if (roundpointScript) {
    if (ComputerFighter()) {
      roundpointScript->ExtraMinuesPlayer2 += 1;
    } else {
      roundpointScript->ExtraMinuesPlayer1 += 1;
    }
  }
  if (PlayerAnimator) {
    PlayerAnimator->SetLayerWeight(4, 0.0f);
  }
  SetBlockUp(false);
  SetComputerFighting(false, true);
  SetFightingEnabled(false);
  CheckAttackKoInt(KOInteger);
  if (PlayerAnimator) {
    PlayerAnimator->SetInteger("Attack", 0);
  }
  if (OtherPlayerAnimC) {
    OtherPlayerAnimC->SetInteger("Attack", 0);
  }
  StartRoutine(GettingUpDelay());
  if (camScript) {
    camScript->KnockDownBool = true;
    camScript->Player1WinsBool = !ComputerFighter();
  }
}

engine::Routine HealthScript::GettingUpDelay() {
  const bool tutorial = IsTutorial();
  for (const auto& element : UI_Elements) {
    Show(element.Get(), false);
  }
  co_await engine::WaitForSeconds(2.0f);
  if (countDownS) {
    countDownS->GettingUPStop = false;
  }
  StartRoutine(CommentatorGetUpKD(static_cast<float>(engine::Random::Range(1, 5))));
  if (ComputerFighter()) {
    if (countDownS) {
      countDownS->PlayerLayDownBool = false;
    }
    if (tutorial) {
      GettingUPMAx = 2;
    } else if (Defence > 0.0f && Defence <= 5000.0f) {
      GettingUPMAx = 2;
    } else if (Defence > 5000.0f && Defence <= 10000.0f) {
      GettingUPMAx = 3;
    } else if (Defence > 10000.0f) {
      GettingUPMAx = 4;
    }
    if (GettingUPCounter < GettingUPMAx) {
      GettingUPCounter += 1;
      if (countDownS) {
        countDownS->GettingUPInt =
            GettingUPCounter * static_cast<std::int32_t>(8.5f / static_cast<float>(GettingUPMAx));
      }
    } else {
      if (countDownS) {
        countDownS->GettingUPInt = 11;
      }
      StartRoutine(SetRefEndKO(1.0f));
      GettingUPCounter += 1;
    }
  } else {
    if (cornerMinigameS) {
      cornerMinigameS->StartMiniGameGettingUpPlayer1();
    }
    if (countDownS) {
      countDownS->PlayerLayDownBool = true;
    }
  }
  if (countDownS) {
    countDownS->GetGameObject().SetActive(true);
    countDownS->StartCountDown();
  }
  if (LogoTransition) {
    LogoTransition->SetActive(true);
    if (auto* animator = LogoTransition->GetComponent<engine::Animator>()) {
      animator->Play("BoxingLogoAnim");
    }
  }
  if (!tutorial) {
    if (KO_POS) {
      GetTransform().SetParent(KO_POS.Get(), true);
    }
    GetTransform().SetPosition(engine::Vector3::Zero());
    // Four zero components: the engine normalises this to the identity.
    GetTransform().SetRotation(engine::Quaternion(0.0f, 0.0f, 0.0f, 0.0f));
    if (auto* body = GetGameObject().GetComponent<engine::Rigidbody>()) {
      body->SetUseGravity(false);
    }
    if (StartScriptS) {
      Show(StartScriptS->Ref_AI.Get(), false);
      if (engine::GameObject* referee = StartScriptS->Ref.Get()) {
        referee->SetActive(true);
        if (ref_KO_POS) {
          referee->GetTransform().SetPosition(ref_KO_POS->Position());
          referee->GetTransform().SetRotation(ref_KO_POS->Rotation());
        }
        if (auto* animator = referee->GetComponent<engine::Animator>()) {
          if (!StartScriptS->refCounting.empty()) {
            animator->LoadController(StartScriptS->refCounting);
          }
          animator->SetBool("Count", true);
        }
      }
    }
  }
  Show(GettingUpCamGO.Get(), true);
  Show(MainCamGO.Get(), false);
  if (GettingUpCamGO) {
    if (auto* cam = GettingUpCamGO->GetComponent<GettingUpCam>()) {
      cam->InstantRotation(!ComputerFighter());
    }
  }
  Enable(roundtimerS.Get(), false);
  if (OtherPlayerAnimC) {
    OtherPlayerAnimC->GetGameObject().SetActive(false);
  }
  Show(GettingUp_Parent_CameraGO.Get(), true);
  if (PlayerAnimator) {
    PlayerAnimator->SetLayerWeight(5, 1.0f);
    PlayerAnimator->Play("getting_up");
  }
}

engine::Routine HealthScript::CommentatorGetUpKD(float waitTime) {
  co_await engine::WaitForSeconds(waitTime);
  if (!IsTutorial() && StartScriptS && StartScriptS->SoundsGO) {
    if (auto* sounds = StartScriptS->SoundsGO->GetComponent<Sounds>()) {
      sounds->TryingToGetUpFromKOComFunc();
    }
  }
}

engine::Routine HealthScript::SetRefEndKO(float waitTime) {
  co_await engine::WaitForSeconds(waitTime);
  if (StartScriptS && StartScriptS->Ref) {
    if (engine::Animator* referee = AnimatorOf(StartScriptS->Ref.Get())) {
      referee->SetBool("End", true);
    }
  }
}

void HealthScript::GetUpGround() {
  if (PlayerAnimator) {
    PlayerAnimator->SetTrigger("GettingUpContinue");
  }
  GetTransform().SetParent(nullptr, true);
  if (!IsTutorial()) {
    if (StartScriptS) {
      if (engine::Animator* referee = AnimatorOf(StartScriptS->Ref.Get())) {
        referee->SetBool("Count", false);
      }
    }
    StartRoutine(HandsUpVoiceDelay(1.5f));
  }
  StartRoutine(StartFightAgain());
}

engine::Routine HealthScript::HandsUpVoiceDelay(float waitTime) {
  co_await engine::WaitForSeconds(waitTime);
  HandsUpVoice();
}

void HealthScript::HandsUpVoice() {
  if (IsTutorial() || nottwiceHandsUp != 0) {
    return;
  }
  nottwiceHandsUp = 1;
  if (StartScriptS) {
    if (engine::Animator* referee = AnimatorOf(StartScriptS->Ref.Get())) {
      referee->SetBool("Count", false);
    }
    if (StartScriptS->SoundsGO) {
      if (auto* sounds = StartScriptS->SoundsGO->GetComponent<Sounds>()) {
        sounds->GetUpFromKOComFunc();
      }
    }
  }
  if (countDownS) {
    if (ThisAudioSource && countDownS->HandsUp) {
      ThisAudioSource->SetClip(countDownS->HandsUp);
      ThisAudioSource->Play();
    }
    countDownS->GetGameObject().SetActive(false);
    if (countDownS->AudioS) {
      countDownS->AudioS->Stop();
    }
  }
}

engine::Routine HealthScript::StartFightAgain() {
  const bool tutorial = IsTutorial();
  co_await engine::WaitForSeconds(6.0f);
  StopKnockDownAgain = false;
  nottwiceHandsUp = 0;
  nottwiceOut = 0;
  auto* body = GetGameObject().GetComponent<engine::Rigidbody>();
  if (!tutorial && body != nullptr) {
    body->SetUseGravity(true);
  }
  if (auto* capsule = GetGameObject().GetComponent<engine::CapsuleCollider>()) {
    capsule->SetCenter(ColldierCenterIngame);
  }
  if (countDownS) {
    countDownS->GetGameObject().SetActive(false);
  }
  if (LogoTransition) {
    LogoTransition->SetActive(true);
    if (auto* animator = LogoTransition->GetComponent<engine::Animator>()) {
      animator->Play("BoxingLogoAnim");
    }
  }
  if (!tutorial && StartScriptS) {
    const bool noWalkingReferee = Stores::Ready() && Stores::Prefs().GetInt("Options_RefSettings") == 1;
    if (engine::GameObject* walking = StartScriptS->Ref_AI.Get()) {
      walking->SetActive(!noWalkingReferee);
      if (!noWalkingReferee && StartScriptS->AIRefStartPos) {
        walking->GetTransform().SetPosition(StartScriptS->AIRefStartPos->GetTransform().Position());
      }
    }
    Show(StartScriptS->Ref.Get(), false);
  }
  if (PlayerAnimator) {
    PlayerAnimator->Play("Layer5Idle");
    PlayerAnimator->SetLayerWeight(5, 0.0f);
  }
  if (StartScriptS) {
    StartScriptS->PlayersOnStartPos();
  }
  Show(GettingUpCamGO.Get(), false);
  Show(MainCamGO.Get(), true);
  if (camScript) {
    camScript->KnockDownBool = false;
  }
  if (OtherPlayerAnimC) {
    OtherPlayerAnimC->GetGameObject().SetActive(true);
  }
  Show(GettingUp_Parent_CameraGO.Get(), false);
  if (TutorialBool) {
    if (game::TutorialScript* controller = Tutorial()) controller->CriticalEventEnd2();
  }
  co_await engine::WaitForSeconds(1.5f);
  if (tutorial) {
    co_return;
  }
  HealthScript* opponent = OtherHealth();
  if (StartScriptS && StartScriptS->SoundGo) {
    if (auto* sounds = StartScriptS->SoundGo->GetComponent<Sounds>()) {
      sounds->BoxingBell2();
    }
  }
  CriticalCounter -= 8.0f;
  if (opponent != nullptr) {
    opponent->CriticalCounter -= 4.0f;
  }
  EndCriticalEvent();
  CriticalRegen();
  if (PlayerAnimator) {
    PlayerAnimator->SetLayerWeight(4, 1.0f);
  }
  SetBlockUp(false);
  SetComputerFighting(true, true);
  SetFightingEnabled(true);
  game::InputScript* otherInput =
      OtherPlayerAnimC ? OtherPlayerAnimC->GetGameObject().GetComponent<game::InputScript>() : nullptr;
  if (!(StartScriptS && StartScriptS->isBrawling)) {
    Enable(roundtimerS.Get(), true);
  }
  for (const auto& element : UI_Elements) {
    Show(element.Get(), true);
  }
  if (this_InpustScript) {
    this_InpustScript->TunrOFCombo();
  }
  if (otherInput != nullptr) {
    otherInput->TunrOFCombo();
  }
  if (OtherPlayerAnimC) {
    OtherPlayerAnimC->GetGameObject().SetActive(true);
  }
  Show(GettingUp_Parent_CameraGO.Get(), false);
  if (StartScriptS) {
    if (PlayerAnimator) {
      PlayerAnimator->SetFloat("IdleFloat",
                               ComputerFighter() ? StartScriptS->Player2_IdleFloat : StartScriptS->Player1_IdleFloat);
    }
    if (OtherPlayerAnimC) {
      OtherPlayerAnimC->SetFloat("IdleFloat",
                                 ComputerFighter() ? StartScriptS->Player1_IdleFloat : StartScriptS->Player2_IdleFloat);
    }
  }
}

void HealthScript::LayDownGround() {
  SetComputerFighting(false, false);
  if (PlayerAnimator) {
    PlayerAnimator->SetInteger("Attack", 0);
    PlayerAnimator->SetTrigger("GettingUpFail");
  }
  if (OtherPlayerAnimC) {
    OtherPlayerAnimC->SetInteger("Attack", 0);
  }
  StartRoutine(delayCelebration());
  Show(GettingUp_Parent_CameraGO.Get(), true);
  if (StartScriptS) {
    Show(StartScriptS->Ref.Get(), true);
  }
  if (countDownS && countDownS->CountDownText) {
    countDownS->CountDownText->SetText("OUT");
  }
  if (EndingS) {
    EndingS->TKO_Bool = true;
    EndingS->EndingOnGroundBool = true;
  }
  OutVoice();
  CriticalInt = 0;
  CriticalCounter = 0.0f;
  const game::InputScript* attacker = OtherInput();
  DecideFight(attacker != nullptr && attacker->ComboMissedBool ? ComboInt : KOInt);
}

// The common end of a knock-out and a count-out: input off, the ending takes over.
void HealthScript::DecideFight(std::int32_t endingAttack) {
  const bool tutorial = IsTutorial();
  Enable(Controller_Script.Get(), false);
  Enable(touchS.Get(), false);
  if (!tutorial && StartScriptS) {
    StartScriptS->DisableInputScript();
  }
  Enable(GetGameObject().GetComponent<LookAtScript>(), false);
  if (OtherPlayerAnimC) {
    Enable(OtherPlayerAnimC->GetGameObject().GetComponent<LookAtScript>(), false);
  }
  if (engine::GameObject* computer = ComputerObject()) {
    Enable(computer->GetComponent<AIMovement>(), false);
  }
  if (EndingS) {
    if (ComputerFighter()) {
      EndingS->Player1WinsBool = true;
    }
    if (!tutorial) {
      EndingS->StartEndScene(endingAttack);
    }
  }
  Show(TimerGO.Get(), false);
  DontCalcITonEndBool = true;
}

engine::GameObject* HealthScript::ComputerObject() const {
  if (ComputerFighter()) {
    return &GetGameObject();
  }
  return OtherPlayerAnimC ? &OtherPlayerAnimC->GetGameObject() : nullptr;
}

void HealthScript::SetComputerFighting(bool fighting, bool switchComponents) {
  engine::GameObject* computer = ComputerObject();
  if (computer == nullptr) {
    return;
  }
  auto* movement = computer->GetComponent<AIMovement>();
  auto* combat = computer->GetComponent<AICombat>();
  if (movement != nullptr) {
    movement->ResetMovement();
  }
  if (combat != nullptr) {
    combat->NoAttacksAIBool2 = !fighting;
  }
  if (switchComponents) {
    Enable(movement, fighting);
    Enable(combat, fighting);
  }
}

// Both fighters' facing and attack components, the controls and the touch steps.
void HealthScript::SetFightingEnabled(bool enabled) {
  Enable(GetGameObject().GetComponent<LookAtScript>(), enabled);
  Enable(this_InpustScript.Get(), enabled);
  if (OtherPlayerAnimC) {
    Enable(OtherPlayerAnimC->GetGameObject().GetComponent<LookAtScript>(), enabled);
    Enable(OtherPlayerAnimC->GetGameObject().GetComponent<game::InputScript>(), enabled);
  }
  Enable(Controller_Script.Get(), enabled);
  Enable(touchS.Get(), enabled);
}

void HealthScript::OutVoice() {
  if (IsTutorial() || nottwiceOut != 0) {
    return;
  }
  nottwiceOut = 1;
  if (countDownS) {
    if (ThisAudioSource && countDownS->Out) {
      ThisAudioSource->SetClip(countDownS->Out);
      ThisAudioSource->Play();
    }
    if (countDownS->AudioS) {
      countDownS->AudioS->Stop();
    }
  }
}

void HealthScript::KnockOutCheck() {
  if (life > 0.0f || gameOver) {
    return;
  }
  life = 0.0f;
  gameOver = true;
  SetComputerFighting(false, false);
  if (PlayerAnimator) {
    PlayerAnimator->SetInteger("Attack", 0);
  }
  if (OtherPlayerAnimC) {
    OtherPlayerAnimC->SetInteger("Attack", 0);
  }
  StartRoutine(delayCelebration());
  CriticalInt = 0;
  if (EndingS) {
    EndingS->KO_Bool = true;
  }
  CriticalCounter = 0.0f;
  CheckAttackKoInt(KOInteger);
  DecideFight(KOInt);
  CutAtKnockOut();
}

void HealthScript::CutAtKnockOut() {
  if (!LeftEyeBool) {
    return;
  }
  if (AllreadyCutOnFace && CutLeftEyeCounter == 0) {
    CutLeftEyeCounter = 1;
  }
  const auto index = static_cast<std::size_t>(CutLeftEyeCounter);
  if (CutLeftEyeCounter >= 0 && index < CutLeftEye.size() && StartCutTexture && CutLeftEye[index]) {
    try {
      StartCutTexture = CutTexture::AlphaBlend(*StartCutTexture, *CutLeftEye[index]);
      if (PlayerMeshM) {
        if (std::shared_ptr<engine::Material> face = PlayerMeshM->GetMaterial()) {
          face->SetTexture("_Overlay", StartCutTexture);
        }
      }
      AllreadyCutOnFace = true;
      CutLeftEyeCounter += 1;
    } catch (const std::logic_error& error) {
      // The knock-out has been handed over already; the face simply stays uncut.
      engine::Log::WarningOnce("HealthScript.CutAtKnockOut", std::string("No cut at the knock-out: ") + error.what());
    }
  }
  LeftEyeBool = false;
}

engine::Routine HealthScript::delayCelebration() {
  co_await engine::WaitForSeconds(0.35f);
  if (OtherPlayerAnimC) {
    OtherPlayerAnimC->SetInteger("CelebrationAnim", engine::Random::Range(0, 11));
    OtherPlayerAnimC->SetTrigger("CelebrationPunch");
  }
}

void HealthScript::CheckAttackKoInt(std::int32_t AttackInt) {
  if (auto* capsule = GetGameObject().GetComponent<engine::CapsuleCollider>()) {
    capsule->SetCenter(ColldierKOCenter);
  }
  if (AttackInt == 500) {
    if (PlayerAnimator) {
      PlayerAnimator->SetInteger("SubmissionInt", 500);
    }
    if (OtherPlayerAnimC) {
      OtherPlayerAnimC->SetInteger("SubmissionInt", 501);
    }
    return;
  }
  if (PlayerAnimator) {
    PlayerAnimator->SetInteger("KO", KnockOutAnimation(AttackInt));
  }
}

std::int32_t HealthScript::KnockOutAnimation(std::int32_t AttackInt) {
  struct Row {
    std::int32_t ko;
    std::initializer_list<std::int32_t> ids;
  };
  static const Row kRows[] = {
      {2, {1, 4, 115, 116, 119}},
      {3, {2, 37, 101, 112, 120, 121, 122, 211, 214}},
      {4, {5, 20, 27, 29, 30, 33, 34, 35, 38, 39, 42, 100, 102, 104, 113}},
      {5, {3, 6, 15, 22, 70, 72, 103, 105, 108, 109, 111, 114, 212, 213}},
      {6, {21, 26, 28, 31, 32, 60, 71, 118}},
      {21, {18}},
      {22, {123}},
      {23, {124}},
      {999, {13, 36}},
  };
  for (const Row& row : kRows) {
    if (std::find(row.ids.begin(), row.ids.end(), AttackInt) != row.ids.end()) {
      return row.ko;
    }
  }
  return 1;
}

void HealthScript::ResetKO() {
  if (PlayerAnimator) {
    PlayerAnimator->SetInteger("KO", 0);
  }
}

}  // namespace game
