#include "game/presentation/Sound_ON_OFF.h"

#include "engine/stores/PreferenceStore.h"
#include "game/common/Stores.h"
#include "game/presentation/AI_Options.h"

namespace game {

void Sound_ON_OFF::Awake() {
  if (!Stores::Ready()) return;
  AI_Options::ApplySoundSetting(Stores::Prefs().GetInt("Options_SoundSetting"));
}

}  // namespace game
