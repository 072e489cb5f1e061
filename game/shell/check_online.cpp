/*
 * Makes a single check at scene start and loads the menu if it holds.
 */
#include "game/shell/check_online.h"

#include "engine/core/SceneManager.h"
#include "game/shell/CheckOnline.h"

namespace game {

void check_online::Start() {
  if (CheckOnline::OfflineWithAds()) engine::SceneManager::LoadScene("MainMenu");
}

}  // namespace game
