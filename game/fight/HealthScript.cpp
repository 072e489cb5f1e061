// HealthScript, one fighter's damage component, lives in several files by concern:
//   HealthScript.cpp          fight start, every physics step, counter-attacks, health, sounds
//   HealthScriptHits.cpp      the standing hit and ground damage
//   HealthScriptMeters.cpp    the special-move meters and their buttons
//   HealthScriptStamina.cpp   stamina gains, drains and regeneration
//   HealthScriptCritical.cpp  the critical counter and critical events
//   HealthScriptKnockDown.cpp knock-downs, getting up and knock-outs
// Their shared helpers are in HealthScriptShared.h.

#include "game/fight/HealthScript.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/GameModeFile.h"
#include "game/common/PlaySingleAudio.h"
#include "game/common/Transcript.h"
#include "game/fight/DamageRules.h"
#include "game/fight/HealthScriptShared.h"
#include "game/fight/InputScript.h"
#include "game/fight/SpawnScript.h"
#include "game/fight/StaminaRules.h"
#include "game/fight_controls/AICombat.h"
#include "game/fight_controls/Controller.h"
#include "game/modes/TutorialScript.h"
#include "game/presentation/CameraScript.h"

namespace game {

using namespace health_script;

namespace {

constexpr float kRecoveryPause = 2.0f;
// At exactly 20 energy or less no health comes back.
constexpr float kRecoveryMinEnergy = 20.0f;
constexpr float kTutorialHealing = 300.0f;
constexpr float kTutorialHealingSeconds = 0.5f;
constexpr float kStaminaPause = 0.5f;
constexpr float kCriticalDecaySeconds = 1.65f;
constexpr float kCriticalDecayBreakSeconds = 2.35f;

}  // namespace

HealthScript::HealthScript() = default;

// The strings are what calls by name look up, so a renamed method must keep its string or have
// those callers changed with it.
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

// Finds the opponent through the object its animator sits on; null when no animator is set or that
// object has no HealthScript, so callers must check.
HealthScript* HealthScript::OtherHealth() const {
  return OtherPlayerAnimC ? OtherPlayerAnimC->GetGameObject().GetComponent<HealthScript>() : nullptr;
}

// The direct reference wins; the opponent's animator object is only the fallback, and the result
// may still be null.
game::InputScript* HealthScript::OtherInput() const {
  if (Other_Inputscript) {
    return Other_Inputscript.Get();
  }
  return OtherPlayerAnimC ? OtherPlayerAnimC->GetGameObject().GetComponent<game::InputScript>() : nullptr;
}

game::TutorialScript* HealthScript::Tutorial() const {
  return Tutorial_GO ? Tutorial_GO->GetComponent<game::TutorialScript>() : nullptr;
}

// Asks the spawn script on the controller's object, not this component's own TutorialBool, so the
// two can differ.
bool HealthScript::IsTutorial() const {
  if (!Controller_Script) {
    return false;
  }
  const auto* spawn = Controller_Script->GetGameObject().GetComponent<SpawnScript>();
  return spawn != nullptr && spawn->TutorialBool;
}

// A missing mode file also answers false, the same as the prison mode.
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
  // Scales StartLife itself, since it is the ceiling and the base for all that follows: 1000 at 80
  // percent makes 800 the new full health.
  StartLife = StartLife * lifePercentage / 100.0f;
  life = StartLife;
  // Must come before the energy values are copied and before StartEnergy is used as a divisor
  // below.
  KeepStartEnergyPositive();
  energy = MaxEnergyPool = StartEnergy;
  if (LifeBar) {
    My_LifeBar_Rect = LifeBar->GetGameObject().GetComponent<engine::RectTransform>();
    // The width laid out in the scene counts as the full bar, so it has to be measured before
    // anything redraws it.
    LifeBarStartSize = My_LifeBar_Rect ? My_LifeBar_Rect->SizeDelta().x : 0.0f;
  }
  // Bar width per point of health: a 300 wide bar for 1000 health gives 0.3. Zero health gives 0
  // instead of a division by zero.
  LifePointMultiplicator = life > 0.0f ? LifeBarStartSize / life : 0.0f;
  if (HealthBGBorder) {
    HealthBGBorderImage = HealthBGBorder->GetGameObject().GetComponent<engine::Image>();
  }
  if (EnergyBar) {
    EnergyBar_Transform = EnergyBar->GetGameObject().GetComponent<engine::RectTransform>();
    EnergyBarStartSize = EnergyBar_Transform ? EnergyBar_Transform->SizeDelta().x : 0.0f;
  }
  EnergyPointMultiplicator = EnergyBarStartSize / StartEnergy;
  // With 1000 full health this is 0.8 points per physics step.
  RecovyryRegenHealth = StartLife * DamageRules::RecoveryPerStep;
  if (LifeText) {
    LifeText->SetText(Whole(life));
  }
  DrawEnergy();
  if (EnergyText) {
    EnergyText->SetText(Whole(energy));
  }
  energyRegen2 = StaminaRules::BaseRegen(StartEnergy);
}

// Refills health and energy without looking the components up again, so Start must have run first:
// the health bar's full width and the bar references come from there.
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
  energyRegen2 = StaminaRules::BaseRegen(StartEnergy);
}

// StartEnergy divides the energy bar's width, so it is raised to the minimum before each such use.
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
    // The critical decay ticks every 1.65 seconds, or every 2.35 while BetweenTheRoundsRegen is
    // set. The timer does not run in the tutorial.
    const float cadence = BetweenTheRoundsRegen ? kCriticalDecayBreakSeconds : kCriticalDecaySeconds;
    if (RegenerationTimerF >= cadence) {
      RegenerationTimerF = 0.0f;
      CriticalRegen();
    }
  }
  StaminaRegenTimerF += step;
  // The timer runs on without wrapping, so whoever sets StaminaRegenSTOP must also zero the timer;
  // otherwise the flag is cleared again at this check.
  if (StaminaRegenTimerF > kStaminaPause) {
    StaminaRegenSTOP = false;
  }
  if (ComputerFighter()) {
    CounterAttacks(step);
  }
  RegenTimer += step;
  // This timer wraps every 2 seconds even when no pause is on, which is why PauseRegen zeroes it
  // to get the full length.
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
      // Healing goes through the damage path as a positive value, so DefenceValue scales it too:
      // at 0.5 the tutorial gives back 150 every half second. LifeFloat2 keeps the 300 until
      // something overwrites it.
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
  // The window starts to run only once a hit has been counted.
  if (MultiHitCounter >= 1) {
    HitTimerF += step;
  }
  // The set-up writes 1 or more; a count of 0 would answer every physics step unhit.
  if (HitTimerF < CounterWindow && MultiHitCounter >= std::max(counterat, 1)) {
    // Both are cleared before the answer, so one series of hits brings one counter-attack. With
    // counterat 3, the third hit inside CounterWindow triggers it.
    MultiHitCounter = 0;
    HitTimerF = 0.0f;
    combat->RandomAttack = engine::Random::Range(18, 21);
    // Several a round: the debug log's, not the transcript's.
    engine::Log::Debug("Counter-attack: the opponent answers ({0})", combat->RandomAttack);
    combat->CombatAI_Counter2();
  }
  if (HitTimerF > CounterWindow) {
    // Only the clock starts over; the hits counted so far stay in MultiHitCounter.
    HitTimerF = 0.0f;
  }
}

// Alternates between a focus phase, in which the opponent answers counted hits, and a rage phase,
// in which it strikes unprompted. mp_counter times both phases and is zeroed at each change;
// isRage tells which one is on.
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
    // Adds the line only on the change into rage, not when the clock is merely zeroed during one.
    if (!isRage) {
      Transcript::Current().Add("Multiplayer phase: the opponent rages");
    }
    isRage = true;
  }
  // Not an else: a rage that has just begun has its clock at 0 and attacks in the same step.
  if (mp_counter < combat.rageTime && isRage && !gameOver) {
    HitTimerF += step;
    // No landed hit is needed. Since the timer returns to 0 after each attack, the call repeats on
    // every following step that is shorter than CounterWindow.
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
  // LifeFloat2 is signed, negative for damage: from 500, a value of -100 at defence 0.8 leaves
  // 420. Healing stops at StartLife, but there is no lower limit here, so life can drop below
  // zero.
  life = std::min(life + LifeFloat2 * DefenceValue, StartLife);
  DrawLife();
}

void HealthScript::DrawLife() {
  SetLifeBarWidth(LifeBar.Get(), My_LifeBar_Rect.Get(), life * LifePointMultiplicator);
  if (LifeText) {
    LifeText->SetText(Whole(life));
  }
}

// Takes a width in both cases. A filled image needs a fraction instead, so 240 of a 300 wide bar
// becomes 0.8; other bars are resized and keep their height.
void HealthScript::SetLifeBarWidth(engine::Image* bar, engine::RectTransform* rect, float width) {
  if (bar != nullptr && bar->Type() == engine::ImageType::Filled) {
    bar->SetFillAmount(LifeBarStartSize != 0.0f ? width / LifeBarStartSize : 0.0f);
  } else if (rect != nullptr) {
    rect->SetSizeDelta({width, rect->SizeDelta().y});
  }
}

// Moves a small portion from the recoverable pool back to life on each call. FixedUpdate calls it,
// and an empty or negative pool is set to 0 with life left alone.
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
  // Takes back what the last portion gave too much: with 0.5 left and a portion of 0.8 the pool
  // ends at -0.3, so life gains 0.5. The next call clears the negative rest.
  if (RecorveryDamage < 0.0f) {
    life += RecorveryDamage;
  }
  SetLifeBarWidth(LifeBar.Get(), My_LifeBar_Rect.Get(), life * LifePointMultiplicator);
  noteveryFrame += 1;
  // The bar moves on every call, the number only on every fifth.
  if (noteveryFrame % 5 == 0) {
    if (LifeText) {
      LifeText->SetText(Whole(life));
    }
    noteveryFrame = 0;
  }
}

// Holds the recovery for a full 2 seconds from now; calling it again during a pause restarts the
// time.
void HealthScript::PauseRegen() {
  RegenTimer = 0.0f;
  LifeRegenBool = true;
}

// Advances the same timer as FixedUpdate, so calling it as well makes a pause run out sooner.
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
  // Assigned rather than multiplied, so repeated calls do not stack above 1.5.
  ExtraDamageForSomeTime = 1.5f;
  co_await engine::WaitForSeconds(Time);
  ExtraDamageForSomeTime = 1.0f;
}

void HealthScript::PlayPunchSound() {
  // The list is checked first because there is nothing to pick from an empty one.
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
  // Plays through its own audio source, not the fighter's.
  if (ParticleSoundGO && ParticleSound) {
    ParticleSoundGO->PlayOneShot(ParticleSound);
  }
}

void HealthScript::SetBlockUp(bool value) {
  if (PlayerAnimator) {
    PlayerAnimator->SetBool("BlockUp", value);
  }
}

}  // namespace game
