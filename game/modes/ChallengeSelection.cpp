/*
 * Turns the player's owned fighters into a wrap-around picker and records the chosen one for the
 * current mode. OwnedRosterMade appends the roster's copies to YourFighters, CheckGameMode builds
 * the offered list from them once, and a swipe goes through Step to CreatePlayer1, which fills the
 * labels and asks for the preview. CreatePlayer1 leaves the record on show in
 * Script_Prefab_Player1, and Save_Player_When_Click_On_Start reads it from there, so a fighter
 * must have been shown before start can save. The mode comes from GameModeFile and is read again
 * at the start press.
 */
#include "game/modes/ChallengeSelection.h"

#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/SceneManager.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/FighterCard.h"
#include "game/common/FighterLook.h"
#include "game/common/FighterModel.h"
#include "game/common/FighterStats.h"
#include "game/common/GameContent.h"
#include "game/common/GameModeFile.h"
#include "game/common/RosterServices.h"
#include "game/common/Stores.h"
#include "game/modes/ChallengeScript.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Ref;

void Show(const Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.Get()) t->SetText(text);
}

void ShowSprite(const Ref<engine::Image>& image, const std::string& path) {
  if (engine::Image* i = image.Get()) i->SetSprite(GameContent::LoadSprite(path));
}

// The modes that offer every own fighter; the heavyweight ones offer none.
constexpr std::array<const char*, 8> kOffering{"LW_Challenge",      "MW_Challenge",  "Prison_Challenge",
                                               "Rumble_Challenge",  "LW_Tournament", "MW_Tournament",
                                               "Rumble_Tournament", "CyberLeague"};

}  // namespace

void ChallengeSelection::RegisterMethods(engine::MethodTable& table) {
  table.Add("StartChallange", &ChallengeSelection::StartChallange);
  table.Add("CheckGameMode", &ChallengeSelection::CheckGameMode);
  table.Add("Player1SwipeL", &ChallengeSelection::Player1SwipeL);
  table.Add("Player1SwipeR", &ChallengeSelection::Player1SwipeR);
  table.Add("Save_Player_When_Click_On_Start", &ChallengeSelection::Save_Player_When_Click_On_Start);
}

void ChallengeSelection::OwnedRosterMade(const std::vector<engine::Ref<engine::GameObject>>& copies) {
  // Has to come before StartChallange: the offered list is copied from YourFighters during the
  // first CheckGameMode call and is not refilled afterwards.
  YourFighters.insert(YourFighters.end(), copies.begin(), copies.end());
  StartChallange();
}

void ChallengeSelection::StartChallange() {
  CheckGameMode(GameModeFile::Read());
}

void ChallengeSelection::CheckGameMode(const std::string& mode) {
  // The flag is set whatever the mode, so a later call neither doubles the list nor changes it to
  // another mode's. With four owned fighters "LW_Challenge" gives four entries, while
  // "HW_Challenge" matches no row and leaves the list empty.
  if (!built_) {
    built_ = true;
    for (const char* offering : kOffering) {
      if (mode == offering) {
        All_Avaible_In_This_Category.insert(All_Avaible_In_This_Category.end(), YourFighters.begin(),
                                            YourFighters.end());
      }
    }
  }
  // Stepping left from the initial counter 0 wraps to the end, so the first fighter shown is the
  // last one in the list. "Tournament_Tree" skips this, and with it the "Player1" preference that
  // CreatePlayer1 writes.
  if (engine::SceneManager::ActiveSceneName() != "Tournament_Tree") Player1SwipeL();
}

void ChallengeSelection::Player1SwipeL() {
  Step(-1);
}

void ChallengeSelection::Player1SwipeR() {
  Step(1);
}

void ChallengeSelection::Step(int step) {
  if (All_Avaible_In_This_Category.empty()) {
    engine::Log::WarningOnce("ChallengeSelection.empty", "The picker has no fighter to offer in this mode");
    return;
  }
  const auto last = static_cast<std::int32_t>(All_Avaible_In_This_Category.size()) - 1;
  Player1Counter += step;
  // Wraps at both ends, which is enough for steps of one: with four fighters 0 - 1 becomes 3, and
  // 3 + 1 becomes 0. An empty list has to be turned away above, since last would be -1 and the
  // index invalid.
  if (Player1Counter < 0) Player1Counter = last;
  if (Player1Counter > last) Player1Counter = 0;
  CreatePlayer1(All_Avaible_In_This_Category[static_cast<std::size_t>(Player1Counter)].Get(), Player1GO.Get());
}

void ChallengeSelection::CreatePlayer1(GameObject* fighter, GameObject* holder) {
  FighterStats* record = fighter != nullptr ? fighter->GetComponent<FighterStats>() : nullptr;
  // Stops before labels, preview or Script_Prefab_Player1 change, so they still agree on the
  // previous fighter. Step has already moved the counter, so the next swipe goes on past the gap.
  if (record == nullptr) {
    engine::Log::Warning("The picker was given no fighter record");
    return;
  }
  Script_Prefab_Player1 = record;
  FighterCard::ShowStats(
      {Player1Health, Player1Stamina, Player1Power, Player1Defence, Player1Speed, Player1TotalStrength}, *record,
      static_cast<float>(RosterServices::PermanentBoost(record->Name)), 0.0f, "0");
  Show(Player1Country, record->CountryName);
  // Runs right before FightinStyle_String is read, as Weight_Classes does before WeightClassString
  // below; keep each call ahead of its string.
  record->Fighting_Style();
  Show(Player1Style, record->FightinStyle_String);
  Show(Player1Name, record->ShownName);
  Show(Player1SurName, record->Surname);
  ShowSprite(Player1FlagImage, "Flags/" + record->CountryName);
  record->Weight_Classes();
  ShowSprite(Player1WeightClassImage, "Weights/" + record->WeightClassString);
  FighterLook::Options look = FighterLook::SelectionLook();
  look.prisonGloves = false;
  FighterModel::Show(*record, holder, PreviousPlayer1GO, FighterModel::Selection("Animators/SelectionAnimP1", look));
  Stores::Prefs().SetString("Player1", record->Name);
}

void ChallengeSelection::ChangeTextures(engine::SkinnedMeshRenderer* body, FighterStats& record, GameObject* model) {
  FighterLook::ChangeTextures(body, record, model, FighterLook::SelectionLook());
}

void ChallengeSelection::Save_Player_When_Click_On_Start() {
  const FighterStats* record = Script_Prefab_Player1.Get();
  if (record == nullptr) {
    engine::Log::WarningOnce("ChallengeSelection.start", "The picker's start has no fighter shown");
    return;
  }
  const std::string mode = GameModeFile::Read();
  auto& saves = Stores::Saves();
  // Handled apart from the modes FindMode knows: the league stores the chosen name alone and draws
  // no opponents here.
  if (mode == ChallengeScript::League) {
    saves.Save("MY_Cyber_League.txt?tag=Name", record->Name);
    return;
  }
  const ChallengeScript::Mode* m = ChallengeScript::FindMode(mode);
  if (m == nullptr) return;
  saves.Save(Stores::Address(m->EntryFile(), "Name"), record->Name);
  if (!m->Tournament()) return;
  std::vector<Ref<GameObject>>& pool = mode == "LW_Tournament"   ? TournamentFighters_LW
                                       : mode == "MW_Tournament" ? TournamentFighters_MW
                                       : mode == "HW_Tournament" ? TournamentFighters_HW
                                                                 : TournamentFighters_Rumble;
  // Tested before the shuffle and the deletes, so a pool that is too small leaves the opponents
  // file as it was. It also keeps the index i - 1 below inside the pool.
  if (pool.size() < static_cast<std::size_t>(ChallengeScript::RoadStages)) {
    engine::Log::Error("The {0} pool holds {1} fighters, not {2}", mode, pool.size(), ChallengeScript::RoadStages);
    return;
  }
  // Shuffling the whole pool and taking its front draws without repeats, as long as the pool lists
  // no fighter twice. From a pool of ten, positions 0 to 6 become Name1 to Name7 and the other
  // three sit out.
  Fisher_Yates_CardDeck_Shuffle(pool);
  const std::string file = m->OpponentsFile();
  // Every old name goes, also past the pool's size: no eighth name survives.
  if (auto tags = saves.Tags(file)) {
    for (const std::string& tag : tags.Value()) {
      // A prefix test: rfind limited to position 0 matches "Name1" and "Name12" but not a tag with
      // "Name" further in, so other tags in the file survive.
      if (tag.rfind("Name", 0) == 0) saves.DeleteTag(Stores::Address(file, tag));
    }
  }
  for (std::int32_t i = 1; i <= ChallengeScript::RoadStages; ++i) {
    const GameObject* fighter = pool[static_cast<std::size_t>(i - 1)].Get();
    const FighterStats* opponent = fighter != nullptr ? fighter->GetComponent<FighterStats>() : nullptr;
    // An entry without a record still writes its tag, with an empty name, so the numbering has no
    // gaps.
    saves.Save(Stores::Address(file, "Name" + std::to_string(i)), opponent != nullptr ? opponent->Name : "");
  }
}

std::vector<Ref<GameObject>>& ChallengeSelection::Fisher_Yates_CardDeck_Shuffle(std::vector<Ref<GameObject>>& list) {
  return ChallengeScript::Shuffle(list);
}

}  // namespace game
