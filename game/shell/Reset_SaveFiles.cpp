/*
 * Start erases, reports the result and loads the intro whether or not everything could be deleted.
 */
#include "game/shell/Reset_SaveFiles.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "game/common/Transcript.h"

namespace game {

namespace {

constexpr const char* IntroScene = "IntroScene";

}  // namespace

bool Reset_SaveFiles::EraseAll() {
  if (!engine::Stores::IsOpen()) return false;
  // The result is kept rather than returned at once, so a file that cannot be deleted does not
  // stop the preferences from being cleared and flushed.
  const bool files = engine::Stores::SaveFiles().DeleteAll().Ok();
  engine::Stores::Prefs().DeleteAll();
  engine::Stores::PlainPrefs().DeleteAll();
  const bool prefs = engine::Stores::FlushAll();
  return files && prefs;
}

void Reset_SaveFiles::Start() {
  if (EraseAll()) {
    Transcript::Current().Add("Reset: every save file and preference deleted");
  } else {
    engine::Log::Error("Reset: some saved data could not be deleted");
    Transcript::Current().Add("Reset: some saved data could not be deleted");
  }
  engine::SceneManager::LoadScene(IntroScene);
}

}  // namespace game
