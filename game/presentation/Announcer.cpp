/*
 * Starts a routine that waits one second before the welcome clip, and sends the welcome and result
 * calls through one helper that plays them on the object's own audio source.
 */
#include "game/presentation/Announcer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Wait.h"
#include "game/fight/StartScript.h"

namespace game {

void Announcer::RegisterMethods(engine::MethodTable& table) {
  table.Add("WelcomeSound1", &Announcer::WelcomeSound1);
}

void Announcer::Start() {
  StartRoutine(WelcomeAfterASecond());
}

engine::Routine Announcer::WelcomeAfterASecond() {
  co_await engine::WaitForSeconds(1.0f);
  WelcomeSound();
}

// A missing source or an unset clip makes the call silent, so callers need no checks of their own.
void Announcer::Call(const Clip& clip) {
  auto* source = GetComponent<engine::AudioSource>();
  if (source != nullptr && clip != nullptr) source->PlayOneShot(clip);
}

// With no director assigned the welcome still plays; only a director flagged as brawling silences
// it.
void Announcer::WelcomeSound() {
  const StartScript* director = SS.Get();
  if (director != nullptr && director->isBrawling) return;
  Call(WelcomeSound_Clip);
}

void Announcer::WelcomeSound1() {
  Call(WelcomeSound1_Clip);
}
void Announcer::TKOSound() {
  Call(TKO_Sound_Clip);
}
void Announcer::KO_Sound() {
  Call(KO_Sound_Clip);
}
void Announcer::Winner_By_DecissionF() {
  Call(Winner_By_Decission);
}
void Announcer::Winner_By_SubmissionF() {
  Call(Winner_By_Submission);
}

}  // namespace game
