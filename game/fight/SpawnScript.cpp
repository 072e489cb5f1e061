#include "game/fight/SpawnScript.h"

#include "engine/core/Log.h"
#include "game/common/FighterLook.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/FighterStats.h"

namespace game {

void SpawnScript::Load_Saved_PlayerStats_To_GO(engine::GameObject* fighter, const std::string& saveFileName) {
  FighterStats* record = fighter != nullptr ? fighter->GetComponent<FighterStats>() : nullptr;
  if (record == nullptr) {
    engine::Log::Error("SpawnScript: no fighter record to load \"{0}\" into", saveFileName);
    return;
  }
  FighterSaveFile::Read(*record, saveFileName);
}

void SpawnScript::ChangeTextures(engine::SkinnedMeshRenderer* body, FighterStats& record, engine::GameObject* model) {
  FighterLook::ChangeTextures(body, record, model, isPrisoner);
}

}  // namespace game
