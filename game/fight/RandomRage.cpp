/*
 * Starts a boost for one side by chance and ends it by time. Update counts towards Interval,
 * draws, and on a hit calls MoreDamage; from then on it counts RageTimer and calls ReduceDamage
 * once RageSeconds have passed. AIBool decides which side gains. The boost multiplies the
 * animators' Speed values, and the end writes back the speeds read in Start, so Start must have
 * run before a rage ends.
 */
#include "game/fight/RandomRage.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/common/Transcript.h"
#include "game/fight/HealthScript.h"
#include "game/fight_controls/AICombat.h"
#include "game/modes/TutorialScript.h"
#include "game/presentation/CameraScript.h"

namespace game {

namespace {

engine::Animator* AnimatorOf(const engine::Ref<engine::GameObject>& fighter) {
  return fighter ? fighter->GetComponent<engine::Animator>() : nullptr;
}

HealthScript* HealthOf(const engine::Ref<engine::GameObject>& fighter) {
  return fighter ? fighter->GetComponent<HealthScript>() : nullptr;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

float SpeedOf(const engine::Ref<engine::GameObject>& fighter) {
  engine::Animator* animator = AnimatorOf(fighter);
  return animator != nullptr ? animator->GetFloat("Speed") : 0.0f;
}

void SetSpeed(const engine::Ref<engine::GameObject>& fighter, float speed) {
  if (engine::Animator* animator = AnimatorOf(fighter)) animator->SetFloat("Speed", speed);
}

}  // namespace

void RandomRage::Start() {
  if (HealthScript* health = HealthOf(Player1)) StartEnergyRegen = health->energyRegen2;
  BaseSpeedP1 = SpeedOf(Player1);
  BaseSpeedP2 = SpeedOf(Player2);
}

void RandomRage::Update() {
  const float frame = engine::Time::DeltaTime();
  if (!RageBoolOnce) {
    RandomTimer += frame;
    if (RandomTimer > Interval) {
      // The draw spans about 1 to 100: a RandomRangePercentage of 30 wins in roughly 29 of 99
      // draws, and a value of 1 or less never wins.
      const float r = static_cast<float>(engine::Random::Range(1000, 100000)) / 1000.0f;
      if (RandomRangePercentage > r) {
        MoreDamage();
        RageBool = true;
        RageBoolOnce = true;
      }
      RandomTimer = 0.0f;
    }
  }
  if (RageBool) {
    RageTimer += frame;
    if (engine::Animator* background = RageBGImage ? RageBGImage->GetComponent<engine::Animator>() : nullptr) {
      // The background speeds up as the rage goes on, from 1.0 at the start to about 2.72 at the
      // end (8.75 / 5.1 + 1).
      background->SetSpeed(RageTimer / 5.1f + 1.0f);
    }
    if (RageTimer > RageSeconds) {
      ReduceDamage();
      RageBool = false;
      RageTimer = 0.0f;
    }
  }
}

// Multiplies the current Speed, not the base one, so two calls without RestoreSpeeds between them
// compound: 1.15 twice gives about 1.32.
void RandomRage::ScaleSpeeds(float player1, float player2) {
  GetSpeedFP1 = SpeedOf(Player1) * player1;
  SetSpeed(Player1, GetSpeedFP1);
  GetSpeedFP2 = SpeedOf(Player2) * player2;
  SetSpeed(Player2, GetSpeedFP2);
}

void RandomRage::RestoreSpeeds() {
  SetSpeed(Player1, BaseSpeedP1);
  SetSpeed(Player2, BaseSpeedP2);
}

void RandomRage::MoreDamage() {
  CameraScript* camera = MainCamGO ? MainCamGO->GetComponent<CameraScript>() : nullptr;
  Show(RageImgPlayer, true);
  if (!AIBool) {
    Show(RageBGImage, true);
    RageSoundFunc();
    if (HealthScript* health = HealthOf(Player1)) health->GetEnergy(200.0f);
    ScaleSpeeds(1.15f, 0.9f);
    if (camera != nullptr) camera->CamRotatePlayer1 = true;
  } else {
    if (AICombat* combat = Player2 ? Player2->GetComponent<AICombat>() : nullptr) combat->MoreAgressivF = 0.5f;
    if (HealthScript* health = HealthOf(Player2)) health->GetEnergy(200.0f);
    ScaleSpeeds(0.9f, 1.15f);
  }
  Transcript::Current().Add(AIBool ? "Rage: the opponent" : "Rage: the player");
}

void RandomRage::ReduceDamage() {
  engine::Time::SetTimeScale(1.0f);
  CameraScript* camera = MainCamGO ? MainCamGO->GetComponent<CameraScript>() : nullptr;
  Show(RageImgPlayer, false);
  if (!AIBool) {
    if (camera != nullptr) camera->CamRotatePlayer1 = false;
    Show(RageBGImage, false);
    // Undoes the ramp made in Update, so the next showing begins at normal speed.
    if (engine::Animator* background = RageBGImage ? RageBGImage->GetComponent<engine::Animator>() : nullptr) {
      background->SetSpeed(1.0f);
    }
    RestoreSpeeds();
    if (TutorialBool && TutorialGO) {
      if (auto* tutorial = TutorialGO->GetComponent<TutorialScript>()) tutorial->Reset_Rage_Event();
    }
  } else {
    if (camera != nullptr) camera->CamRotatePlayer2 = false;
    if (AICombat* combat = Player2 ? Player2->GetComponent<AICombat>() : nullptr) combat->MoreAgressivF = 0.0f;
    RestoreSpeeds();
  }
}

void RandomRage::RageSoundFunc() {
  engine::AudioSource* source = SoundsGO ? SoundsGO->GetComponent<engine::AudioSource>() : nullptr;
  if (source != nullptr && RageSound) source->PlayOneShot(RageSound);
}

// Runs ReduceDamage even when no rage is on, so speeds, images and time scale go back to normal in
// any case.
void RandomRage::Reset() {
  RageBool = false;
  RageTimer = 0.0f;
  RandomTimer = 0.0f;
  ReduceDamage();
}

// Clears only the flag and the timers; unlike Reset it leaves the speeds, images and camera as
// they are.
void RandomRage::StartAgain() {
  RageBool = false;
  RageTimer = 0.0f;
  RandomTimer = 0.0f;
}

}  // namespace game
