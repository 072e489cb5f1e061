/*
 * Passes the address to the platform's URL service and branches on its answer, noting either
 * outcome in the transcript. A refusal returns early, so the preference is written only after an
 * accepted link.
 */
#include "game/shell/OpenUrl.h"

#include "engine/services/Services.h"
#include "engine/stores/PreferenceStore.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"

namespace game {

void OpenUrl::RegisterMethods(engine::MethodTable& table) {
  table.Add("OpenURL_Func", &OpenUrl::OpenURL_Func);
}

void OpenUrl::OpenURL_Func(const std::string& url) {
  if (!engine::Services::Urls().OpenUrl(url)) {
    Transcript::Current().Add("Link: refused " + url);
    return;
  }
  if (RateBannerBool) Stores::Prefs().SetInt("RateIt", 1);
  Transcript::Current().Add("Link: opened " + url);
}

}  // namespace game
