#include "game/presentation/Sounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Random.h"

namespace game {

namespace {

// A commentator switched off (a war zone, the ending) says nothing.
void PlayOn(engine::AudioSource* source, const Sounds::Clip& clip) {
  if (source == nullptr || clip == nullptr || !source->IsActiveAndEnabled()) return;
  source->SetClip(clip);
  source->Play();
}

}  // namespace

void Sounds::RegisterMethods(engine::MethodTable& table) {
  // Bound to the scene's animation events and controls.
  table.Add("TenSecondsComFunc", &Sounds::TenSecondsComFunc);
  table.Add("PlayCriticalSound", &Sounds::PlayCriticalSound);
  table.Add("CompleteCiritcalSoundFunc", &Sounds::CompleteCiritcalSoundFunc);
  table.Add("WelcomeComFunc", &Sounds::WelcomeComFunc);
  table.Add("PunchBodyComFunc", &Sounds::PunchBodyComFunc);
  table.Add("PunchHookComFunc", &Sounds::PunchHookComFunc);
  table.Add("PunchUppercutComFunc", &Sounds::PunchUppercutComFunc);
  table.Add("CornerComFunc", &Sounds::CornerComFunc);
  table.Add("ComFunc", &Sounds::ComFunc);
  table.Add("ClinchComFunc", &Sounds::ClinchComFunc);
  table.Add("CriticalComFunc", &Sounds::CriticalComFunc);
  table.Add("DisableComSounds", &Sounds::DisableComSounds);
}

bool Sounds::Speaking() const {
  const engine::GameObject* commentator = comSource.Get();
  const auto* source = commentator != nullptr ? commentator->GetComponent<engine::AudioSource>() : nullptr;
  return source != nullptr && source->IsPlaying();
}

void Sounds::Effect(const Clip& clip, bool unlessSpeaking) {
  if (unlessSpeaking && Speaking()) return;
  PlayOn(GetComponent<engine::AudioSource>(), clip);
}

void Sounds::Line(const Clips& lines, bool unlessSpeaking) {
  if (lines.empty()) return;
  if (unlessSpeaking && Speaking()) return;
  engine::GameObject* commentator = comSource.Get();
  PlayOn(commentator != nullptr ? commentator->GetComponent<engine::AudioSource>() : nullptr,
         engine::Random::Pick(lines));
}

void Sounds::BoxingBell2() {
  Effect(BoxingBellSound);
}
void Sounds::StartingSoundFunc() {
  Effect(MuayThaiStartBool ? StartingSoundMuayThai : StartingSound);
}
void Sounds::RoundEndsTappingFunc() {
  Effect(RoundEndsTapping, true);
}
void Sounds::TenSecondsComFunc() {
  if (Speaking()) return;
  engine::GameObject* commentator = comSource.Get();
  PlayOn(commentator != nullptr ? commentator->GetComponent<engine::AudioSource>() : nullptr, RoundEndsTapping);
}
void Sounds::MusicBetweenRounds2() {
  Effect(MuayThaiStartBool ? MuayThaiBetweenTheRounds : NewRoundSound);
}
void Sounds::BoxLogoSoundPlay() {
  Effect(BoxLogoSound);
}
void Sounds::WinSoundFunc() {
  Effect(WinSound);
}
void Sounds::PlayCriticalSound() {
  Effect(CriticalHitSound);
}
void Sounds::CompleteCiritcalSoundFunc() {
  Effect(CompleteCriticalSound);
}
void Sounds::IntroComFunc() {
  Line(comIntroSounds, false);
}
void Sounds::WelcomeComFunc() {
  Line(comWelcomeSounds, false);
}
void Sounds::NextRoundComFunc() {
  Line(comNextRoundSounds, false);
}
void Sounds::BetweenTheRoundsComFunc() {
  Line(comBetweenTheRoundsSounds, false);
}
void Sounds::PunchComFunc() {
  Line(comPunchSounds, true);
}
void Sounds::SpecialComFunc() {
  Line(comPunchSounds, true);
}
void Sounds::BlockComFunc() {
  Line(comBlockSounds, true);
}
void Sounds::PunchBodyComFunc() {
  Line(comPunchBody, true);
}
void Sounds::PunchHookComFunc() {
  Line(comPunchHook, true);
}
void Sounds::PunchUppercutComFunc() {
  Line(comPunchUppercut, true);
}
void Sounds::CornerComFunc() {
  Line(comCornerSounds, true);
}
void Sounds::ComFunc() {
  Line(comSounds, false);
}
void Sounds::ClinchComFunc() {
  Line(comClinchSounds, false);
}
void Sounds::CriticalComFunc() {
  Line(criticalComSounds, false);
}
void Sounds::KDComFunc() {
  Line(KnockdownComSounds, false);
}
void Sounds::TryingToGetUpFromKOComFunc() {
  Line(TryingGetUpFromKOComSounds, true);
}
void Sounds::GetUpFromKOComFunc() {
  Line(GetUpFromKOComSounds, true);
}
void Sounds::KOComFunc() {
  Line(KOComSounds, false);
}
void Sounds::DisableComSounds() {
  if (engine::GameObject* commentator = comSource.Get()) commentator->SetActive(false);
}

}  // namespace game
