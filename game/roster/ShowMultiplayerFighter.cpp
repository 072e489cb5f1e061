/*
 * Builds the online fighter's screen in one pass from Start: a template copy is filled from its
 * save file, drawn as card and model, and then the class badge and portrait are set from two
 * stored counters. Loading has to come before drawing, since CreatePlayer1 shows what the record
 * holds at that moment. The record stays reachable through DummyFighter and is handed to an
 * Abillity_Script on the same object, whose total text StatsShown also fills.
 */
#include "game/roster/ShowMultiplayerFighter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/common/FighterCard.h"
#include "game/common/FighterLook.h"
#include "game/common/FighterModel.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/GameContent.h"
#include "game/common/PlaySingleAudio.h"
#include "game/common/RosterServices.h"
#include "game/common/Stores.h"
#include "game/common/UI_Sequence.h"
#include "game/economy/Abillity_Script.h"
#include "game/roster/PermanentBoostPoint.h"

namespace game {

namespace {

// Gives the zero vector when the object or its RectTransform is missing, so an unset track end
// counts as x = 0.
engine::Vector2 Anchored(const engine::Ref<engine::GameObject>& object) {
  const engine::GameObject* o = object.Get();
  const auto* rect = o != nullptr ? o->GetComponent<engine::RectTransform>() : nullptr;
  return rect != nullptr ? rect->AnchoredPosition() : engine::Vector2{};
}

}  // namespace

void ShowMultiplayerFighter::RegisterMethods(engine::MethodTable& table) {
  // Both methods are inherited, not declared in this class. The strings stand apart from the C++
  // names, so renaming a method does not rename its entry.
  table.Add("PermanentBoost", &ShowMultiplayerFighter::PermanentBoost);
  table.Add("RecalcStats", &ShowMultiplayerFighter::RecalcStats);
}

void ShowMultiplayerFighter::Start() {
  engine::GameObject* templ = GameContent::LoadTemplate(std::string("Fighters/") + Fighter);
  if (templ == nullptr) {
    engine::Log::Error("No template for the multiplayer fighter");
    return;
  }
  engine::GameObject* instance = GameContent::CopyTemplate(templ);
  AllAvaibleFighters = instance;
  Load_Saved_PlayerStats_To_GO(instance, Fighter);
  CreatePlayer1(instance, Player1GO.Get());
  ShowProgress();
}

void ShowMultiplayerFighter::Load_Saved_PlayerStats_To_GO(engine::GameObject* PrefabGO,
                                                          const std::string& Player_SaveFileName) {
  FighterStats* record = PrefabGO != nullptr ? PrefabGO->GetComponent<FighterStats>() : nullptr;
  if (record == nullptr) return;
  // DummyFighter refers to the record on the copy, so the values read from the file below show
  // through it without being assigned again.
  DummyFighter = record;
  if (auto* training = GetComponent<Abillity_Script>()) training->Script_Prefab_Player1 = record;
  FighterSaveFile::Read(*record, Player_SaveFileName, FighterSaveFile::MultiplayerScreenReading());
}

void ShowMultiplayerFighter::CreatePlayer1(engine::GameObject* List_Player, engine::GameObject* Player_GO) {
  FighterStats* record = ShowCard(List_Player);
  if (record == nullptr) return;
  FighterModel::Options options =
      FighterModel::Multiplayer("Animators/SelectionAnimP1", record->Height, FighterModel::ScreenAspect());
  // ChangeTextures passes this same look; the two must agree for a redressed model to keep its
  // appearance.
  options.look = FighterLook::MultiplayerPreviewLook();
  FighterModel::Show(*record, Player_GO, PreviousPlayer1GO, options);
  Stores::Prefs().SetString("Player1", record->Name);
}

void ShowMultiplayerFighter::StatsShown(const FighterStats&, const std::string& total) {
  if (auto* training = GetComponent<Abillity_Script>()) FighterCard::Show(training->player1TotalStrength2, total);
}

void ShowMultiplayerFighter::BoostEffect() {
  engine::GameObject* effect = BoostSequenceGO.Get();
  if (auto* sequence = effect != nullptr ? effect->GetComponent<UI_Sequence>() : nullptr) sequence->BlizzardFunc();
}

void ShowMultiplayerFighter::ShowProgress() {
  std::int32_t klass = std::max(0, Stores::Prefs().GetInt("ClassCounterMultiplayer", 0));
  // With three badges a stored class of 5 becomes index 2, and that lowered value also picks the
  // stage count below. With no badges the class is left as stored and the size test skips the
  // badge.
  if (!ClassesImage.empty()) klass = std::min(klass, static_cast<std::int32_t>(ClassesImage.size()) - 1);
  if (static_cast<std::size_t>(klass) < ClassesImage.size()) {
    if (engine::GameObject* badge = ClassesImage[static_cast<std::size_t>(klass)].Get()) badge->SetActive(true);
  }
  std::int32_t stage = Stores::Prefs().GetInt("StageCounterMultiplayer", 0);
  if (stage < 0) {
    // A negative stage is written back as 0, while a negative class is only raised to 0 for this
    // run.
    Stores::Prefs().SetInt("StageCounterMultiplayer", 0);
    stage = 0;
  }
  // A class past the list uses the last; a class of no stages leaves the portrait at its start.
  if (Stage_Class_Int.empty()) return;
  const std::int32_t stages = Stage_Class_Int[std::min(static_cast<std::size_t>(klass), Stage_Class_Int.size() - 1)];
  engine::Image* portrait = MyPortraitImage.Get();
  auto* rect = portrait != nullptr ? portrait->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
  if (rect == nullptr || stages == 0) return;
  engine::Vector2 at = rect->AnchoredPosition();
  // The track is split into equal steps: from x = 0 to x = 500 with 5 stages, stage 2 adds 500 / 5
  // * 2 = 200. The shift is added to the portrait's present x, so it is right only when run once
  // from the starting position.
  at.x =
      (Anchored(UI_EndPos).x - Anchored(UI_StarPos).x) / static_cast<float>(stages) * static_cast<float>(stage) + at.x;
  rect->SetAnchoredPosition(at);
}

void ShowMultiplayerFighter::ChangeTextures(engine::SkinnedMeshRenderer* PlayerMesh, FighterStats& Playerer_Script,
                                            engine::GameObject* PlayerGO) {
  FighterLook::ChangeTextures(PlayerMesh, Playerer_Script, PlayerGO, FighterLook::MultiplayerPreviewLook());
}

}  // namespace game
