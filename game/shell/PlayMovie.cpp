/*
 * Runs the start-up chain: Start launches a routine by name, which awaits the shared intro, and
 * the intro then picks and loads the next scene. Both routines Start can choose do the same, so
 * the stored id does not change what the player sees.
 */
#include "game/shell/PlayMovie.h"

#include "engine/audio/FullScreenMovie.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Wait.h"
#include "engine/stores/PreferenceStore.h"
#include "game/common/FirstFight.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"

namespace game {

void PlayMovie::RegisterMethods(engine::MethodTable& table) {
  table.Add("StartLoginScene", &PlayMovie::StartLoginScene);
  table.Add("PlayStartMovie", &PlayMovie::PlayStartMovie);
  table.Add("StartLoading", &PlayMovie::StartLoading);
  table.Add("StartNextScene", &PlayMovie::StartNextScene);
}

void PlayMovie::Start() {
  StartRoutine(Stores::Prefs().GetString("GetGooglePlayID").empty() ? "StartLoginScene" : "PlayStartMovie");
}

engine::Routine PlayMovie::StartLoginScene() {
  co_await PlayShippedIntro();
}

engine::Routine PlayMovie::PlayStartMovie() {
  co_await PlayShippedIntro();
}

engine::Routine PlayMovie::PlayShippedIntro() {
  co_await engine::WaitForSeconds(0.05f);
  Transcript::Current().Add("Intro: the app's intro plays (a touch or key ends it)");
  auto playback =
      engine::FullScreenMovie::Play(ShippedIntro, engine::Color::Black(), engine::MovieControlMode::CancelOnInput);
  // Resumes when playback is over; the handle stays in a variable so that Skipped can be asked
  // afterwards.
  co_await playback;
  if (playback->Skipped()) Transcript::Current().Add("Intro: skipped");
  LoadNextScene();
}

void PlayMovie::LoadNextScene() {
  if (FirstFight::ShouldStart()) {
    FirstFight::Begin();
    StartRoutine("StartLoading", std::string(FirstFight::GameScene));
  } else {
    StartRoutine("StartLoading", std::string("MainMenu"));
  }
}

// The name is taken by value, so the coroutine keeps its own copy and does not depend on the
// caller's string.
engine::Routine PlayMovie::StartLoading(std::string LevelName) {
  auto operation = engine::SceneManager::LoadSceneAsync(LevelName);
  // An empty operation is not awaited; the routine then just ends.
  if (operation) co_await operation;
}

void PlayMovie::StartNextScene() {}

}  // namespace game
