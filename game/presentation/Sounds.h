#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class MethodTable;
}  // namespace engine

namespace game {

// The fight's sounds: the bell, the start sting, the round-end tapping, the music between
// rounds, the logo and win stings, the critical-hit sounds on the object's own (effects) source,
// and the commentator's lines drawn at random from clip lists on `comSource`. A line marked
// "unless speaking" is dropped while the commentator talks; the others cut the current line.
class Sounds : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;
  using Clips = std::vector<Clip>;

  static void RegisterMethods(engine::MethodTable& table);

  void BoxingBell2();
  void StartingSoundFunc();
  void RoundEndsTappingFunc();
  void TenSecondsComFunc();
  void MusicBetweenRounds2();
  void BoxLogoSoundPlay();
  void WinSoundFunc();
  void PlayCriticalSound();
  void CompleteCiritcalSoundFunc();
  void IntroComFunc();
  void WelcomeComFunc();
  void NextRoundComFunc();
  void BetweenTheRoundsComFunc();
  void PunchComFunc();
  void SpecialComFunc();
  void BlockComFunc();
  void PunchBodyComFunc();
  void PunchHookComFunc();
  void PunchUppercutComFunc();
  void CornerComFunc();
  void ComFunc();
  void ClinchComFunc();
  void CriticalComFunc();
  void KDComFunc();
  void TryingToGetUpFromKOComFunc();
  void GetUpFromKOComFunc();
  void KOComFunc();
  void DisableComSounds();

  Clip MuayThaiBetweenTheRounds;
  Clip BoxingBellSound;
  Clip CriticalHitSound;
  // The bell of the first round and of the next ones; a gym clears both.
  Clip StartingSound;
  Clip StartingSoundMuayThai;
  Clip RoundEndsTapping;
  Clip NewRoundSound;
  Clip BoxLogoSound;
  Clip WinSound;
  engine::Ref<engine::GameObject> BGSoundGO;
  Clip CompleteCriticalSound;
  bool MuayThaiStartBool = false;
  engine::Ref<engine::GameObject> comSource;
  Clips comWelcomeSounds;
  Clips comCornerSounds;
  Clips comIntroSounds;
  Clips comPunchSounds;
  Clips comPunchBody;
  Clips comPunchHook;
  Clips comPunchUppercut;
  Clips comBlockSounds;
  Clips comSounds;
  Clips criticalComSounds;
  Clips comClinchSounds;
  Clips KnockdownComSounds;
  Clips GetUpFromKOComSounds;
  Clips TryingGetUpFromKOComSounds;
  Clips KOComSounds;
  Clips comBetweenTheRoundsSounds;
  Clips comNextRoundSounds;

 private:
  void Effect(const Clip& clip, bool unlessSpeaking = false);
  void Line(const Clips& lines, bool unlessSpeaking);
  bool Speaking() const;
};

}  // namespace game
