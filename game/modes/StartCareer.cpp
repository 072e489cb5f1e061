/*
 * Turns the fighter shown in the career picker into the running career and moves on to the next
 * scene. The load call stores the fighter's name, gives a career without a saved stage its
 * starting 0, raises a cover and hands over to a routine that does the asynchronous load. Other
 * buttons can play the ready animation with its sound or write the game mode file; neither depends
 * on the load.
 */
#include "game/modes/StartCareer.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "game/common/FighterStats.h"
#include "game/common/GameModeFile.h"
#include "game/common/Stores.h"
#include "game/modes/CareerSelection.h"
#include "game/modes/CareerStageSwiping.h"

namespace game {

void StartCareer::RegisterMethods(engine::MethodTable& table) {
  table.Add("LoadLevelFunc", &StartCareer::LoadLevelFunc);
  table.Add("Play2Anims", &StartCareer::Play2Anims);
  table.Add("SaveGameMode", &StartCareer::SaveGameMode);
}

void StartCareer::LoadLevelFunc(const std::string& LevelName) {
  engine::Time::SetTimeScale(1.0f);
  const CareerSelection* picker = Career_Selection_Script.Get();
  const FighterStats* shown = picker != nullptr ? picker->Script_Prefab_Player1.Get() : nullptr;
  if (shown == nullptr) {
    engine::Log::WarningOnce("StartCareer.none", "The career picker shows no fighter to start with");
    return;
  }
  // Latched only once a fighter is found, so a press on an empty picker does not block a later
  // one, while a second press cannot start a second load.
  if (loading_) return;
  loading_ = true;
  Stores::Prefs().SetString("Current_Career_Fighter", shown->Name);
  const std::string stage = CareerStageSwiping::CareerFile(shown->Name) + "?tag=CareerStage";
  // Only a missing stage is written, so a fighter already at stage 3 resumes there.
  if (!Stores::Saves().Exists(stage)) Stores::Saves().Save(stage, std::int32_t{0});
  engine::GameObject* cover = (DelayBool ? UIBlockerGO : LoadingScreen).Get();
  if (cover != nullptr) cover->SetActive(true);
  StartRoutine(Load(LevelName));
}

// The name is taken by value because the routine outlives the call that passed it in.
engine::Routine StartCareer::Load(std::string LevelName) {
  if (DelayBool) {
    co_await engine::WaitForSeconds(1.0f);
    if (engine::GameObject* loading = LoadingScreen.Get()) loading->SetActive(true);
  }
  auto operation = engine::SceneManager::LoadSceneAsync(LevelName);
  if (operation) co_await operation;
}

void StartCareer::Play2Anims() {
  if (engine::GameObject* lights = FlashLightsGO.Get()) lights->SetActive(true);
  const CareerSelection* picker = Career_Selection_Script.Get();
  if (engine::GameObject* model = picker != nullptr ? picker->PreviousPlayer1GO.Get() : nullptr) {
    if (auto* animator = model->GetComponent<engine::Animator>()) animator->SetBool("Ready", true);
  }
  if (auto* source = GetComponent<engine::AudioSource>()) {
    source->SetClip(BoostSound);
    source->Play();
  }
}

void StartCareer::SaveGameMode(const std::string& GameModeS) {
  GameModeFile::Write(GameModeS);
}

}  // namespace game
