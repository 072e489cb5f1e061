/*
 * Leaves a screen either at once or by way of a cloud push. With the changed flag at 1 the scene
 * name is handed to UploadDB, which loads it after a confirmed upload; otherwise the scene loads
 * directly.
 */
#include "game/cloud_save/SaveToDB.h"

#include "engine/core/MethodTable.h"
#include "engine/core/SceneManager.h"
#include "engine/stores/PreferenceStore.h"
#include "game/cloud_save/UploadDB.h"
#include "game/common/Stores.h"

namespace game {

void SaveToDB::RegisterMethods(engine::MethodTable& table) {
  table.Add("SaveThenLoadScene", &SaveToDB::SaveThenLoadScene);
  table.Add("SetChangedData", &SaveToDB::SetChangedData);
  table.Add("SaveFromTrainGoToScene", &SaveToDB::SaveFromTrainGoToScene);
}

void SaveToDB::SaveThenLoadScene(std::string SceneName) {
  engine::PreferenceStore& prefs = Stores::Prefs();
  if (prefs.GetInt(ChangedKey, 0) != 1) {
    engine::SceneManager::LoadScene(SceneName);
    return;
  }
  SaveFromTrainGoToScene(std::move(SceneName));
  prefs.SetInt(ChangedKey, 0);
}

void SaveToDB::SetChangedData() {
  Stores::Prefs().SetInt(ChangedKey, 1);
}

void SaveToDB::SaveFromTrainGoToScene(std::string SceneName) {
  UploadDB* runner = udb.Get();
  if (runner == nullptr) return;
  // The target must be set before UpdateDB, because the run reads sceneToLoad and saveLoadScene to
  // decide what to load.
  runner->sceneToLoad = std::move(SceneName);
  runner->saveLoadScene = true;
  runner->UpdateDB();
}

}  // namespace game
