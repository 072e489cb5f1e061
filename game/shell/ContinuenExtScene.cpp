/*
 * Chains two routines started by name: the first picks the target scene and leaves it in
 * NextSceneString, the second reads it there and loads that scene. Both must stay registered under
 * the names used to start them.
 */
#include "game/shell/ContinuenExtScene.h"

#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Wait.h"
#include "engine/stores/PreferenceStore.h"
#include "game/common/Stores.h"

namespace game {

void ContinuenExtScene::RegisterMethods(engine::MethodTable& table) {
  table.Add("DelayLoading", &ContinuenExtScene::DelayLoading);
  table.Add("StartLoading", &ContinuenExtScene::StartLoading);
}

void ContinuenExtScene::Start() {
  StartRoutine("DelayLoading");
}

engine::Routine ContinuenExtScene::DelayLoading() {
  engine::Resources::UnloadUnusedAssets();
  auto& prefs = Stores::Prefs();
  NextSceneString = prefs.GetInt("Send_Multiplayer") == 1 ? "MultiPlayerSelection" : "MMA_GameScene";
  // Cleared once read, so the next pass through this scene leads to the fight unless the
  // preference is set again.
  prefs.SetInt("Send_Multiplayer", 0);
  co_await engine::WaitForSeconds(0.3f);
  StartRoutine("StartLoading");
}

engine::Routine ContinuenExtScene::StartLoading() {
  auto operation = engine::SceneManager::LoadSceneAsync(NextSceneString);
  if (operation) co_await operation;
}

}  // namespace game
