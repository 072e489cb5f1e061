/*
 * Lets the player page through a list of fighters, where showing one also selects it. Start copies
 * the owned roster into the list and picks the first fighter to show; the swipe buttons then go
 * through Step, and both routes end in CreatePlayer1, which fills the card, builds the model and
 * writes the preferences. The boost effect runs apart from this as a timed routine.
 */
#include "game/roster/Show_Club_Fighters.h"

#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Wait.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Text.h"
#include "game/common/FighterCard.h"
#include "game/common/FighterLook.h"
#include "game/common/FighterModel.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/PlaySingleAudio.h"
#include "game/common/RosterServices.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"
#include "game/roster/LoadCustomPlayers.h"
#include "game/roster/PermanentBoostPoint.h"

namespace game {

void Show_Club_Fighters::RegisterMethods(engine::MethodTable& table) {
  table.Add("SwipeLeft", &Show_Club_Fighters::SwipeLeft);
  table.Add("SwipeRight", &Show_Club_Fighters::SwipeRight);
  table.Add("PermanentBoost", &Show_Club_Fighters::PermanentBoost);
  table.Add("RecalcStats", &Show_Club_Fighters::RecalcStats);
}

void Show_Club_Fighters::Start() {
  if (auto* roster = GetComponent<LoadCustomPlayers>()) {
    // The list is copied once, so the roster must be filled before this Start runs; fighters added
    // to it later do not appear here.
    AllAvaibleFighters.insert(AllAvaibleFighters.end(), roster->All_MY_Avaible_CustomFighters.begin(),
                              roster->All_MY_Avaible_CustomFighters.end());
  }
  // A local copy of the name: CreatePlayer1 rewrites this preference inside the loop below, and
  // the comparison must not shift with it.
  const std::string career = Stores::Prefs().GetString("Current_Career_Fighter", "");
  if (career.empty()) {
    if (!AllAvaibleFighters.empty()) CreatePlayer1(AllAvaibleFighters.front().Get(), Player1GO.Get());
    return;
  }
  for (const engine::Ref<engine::GameObject>& fighter : AllAvaibleFighters) {
    const FighterStats* record = fighter ? fighter->GetComponent<FighterStats>() : nullptr;
    if (record != nullptr && record->Name == career) CreatePlayer1(fighter.Get(), Player1GO.Get());
  }
}

void Show_Club_Fighters::CreatePlayer1(engine::GameObject* List_Player, engine::GameObject* Player_GO) {
  FighterStats* record = ShowCard(List_Player);
  // A fighter without a card leaves both preferences and the model as they were.
  if (record == nullptr) return;
  Stores::Prefs().SetString("Current_Career_Fighter", record->Name);
  FighterModel::Options options = FighterModel::Preview("Animators/SelectionAnimP1");
  options.look = FighterLook::PreviewLook();
  FighterModel::Show(*record, Player_GO, PreviousPlayer1GO, options);
  Stores::Prefs().SetString("Player1", record->Name);
}

void Show_Club_Fighters::StatsShown(const FighterStats& record, const std::string& total) {
  // The figures are read back from the labels, so the transcript holds what is on screen and the
  // labels must be filled before this call. A missing label gives an empty string.
  auto shown = [](const engine::Ref<engine::Text>& text) {
    const engine::Text* t = text.Get();
    return t != nullptr ? t->GetText() : std::string();
  };
  Transcript::Current().Add("Club shows: " + record.Name + ", health " + shown(Player1Health) + ", power " +
                            shown(Player1Power) + ", stamina " + shown(Player1Stamina) + ", speed " +
                            shown(Player1Speed) + ", defence " + shown(Player1Defence) + ", total " + total);
}

void Show_Club_Fighters::Step(int step) {
  // Without this return an empty list would still reach the indexing below, as the wrap would set
  // the counter to 0.
  if (AllAvaibleFighters.empty()) return;
  const auto last = static_cast<std::int32_t>(AllAvaibleFighters.size()) - 1;
  Player1Counter += step;
  // With three fighters last is 2: a step left from 0 gives -1 and wraps to 2, a step right from 2
  // gives 3 and wraps to 0.
  if (Player1Counter < 0) Player1Counter = last;
  if (Player1Counter > last) Player1Counter = 0;
  CreatePlayer1(AllAvaibleFighters[static_cast<std::size_t>(Player1Counter)].Get(), Player1GO.Get());
}

void Show_Club_Fighters::SwipeLeft() {
  Step(-1);
}

void Show_Club_Fighters::SwipeRight() {
  Step(1);
}

void Show_Club_Fighters::BoostEffect() {
  StartRoutine(PermBoostFX(0.0f));
}

engine::Routine Show_Club_Fighters::PermBoostFX(float waitTime) {
  co_await engine::WaitForSeconds(waitTime);
  if (engine::GameObject* effect = PermBoostSEQ.Get()) effect->SetActive(true);
  co_await engine::WaitForSeconds(1.0f);
  // The reference is read again after the wait instead of keeping the earlier pointer, so an
  // effect object cleared in that second is skipped.
  if (engine::GameObject* effect = PermBoostSEQ.Get()) effect->SetActive(false);
}

void Show_Club_Fighters::ChangeTextures(engine::SkinnedMeshRenderer* PlayerMesh, FighterStats& Playerer_Script,
                                        engine::GameObject* PlayerGO) {
  FighterLook::ChangeTextures(PlayerMesh, Playerer_Script, PlayerGO, FighterLook::PreviewLook());
}

}  // namespace game
