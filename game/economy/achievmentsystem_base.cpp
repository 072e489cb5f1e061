/*
 * Turns saved mission progress into a list of category rows. Start sorts the missions into
 * category lists, counts the done ones, stores the counts and makes an entry in achievments for a
 * category with missions left; createAll then instantiates the rows. An entry's ui_this links it
 * to its row, and xsort and the next createAll reach the row through that link. createAll reuses
 * the entries as they are and does not count the missions again.
 */
#include "game/economy/achievmentsystem_base.h"

#include <cmath>

#include "engine/core/BuildInfo.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Scrollbar.h"
#include "game/common/MissionPrefab.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"
#include "game/economy/achievment_select.h"

namespace game {

namespace {

// How many missions of the list are done (their tag holds 1 or 999).
std::int32_t DoneCount(const std::vector<engine::Ref<MissionPrefab>>& missions) {
  // Empty references, missions without a saved value and values that fail to load count as not
  // done, so an unreadable entry lowers the count instead of stopping the screen.
  auto& saves = Stores::Saves();
  std::int32_t done = 0;
  for (const auto& mission : missions) {
    if (!mission) continue;
    const std::string address = MissionPrefab::ProgressAddress(mission->GetGameObject().Name());
    if (!saves.Exists(address)) continue;
    auto value = saves.LoadInt(address);
    if (value && MissionPrefab::CountsAsDone(value.Value())) ++done;
  }
  return done;
}

}  // namespace

void achievmentsystem_base::RegisterMethods(engine::MethodTable& table) {
  table.Add("xsort", &achievmentsystem_base::xsort);
  table.Add("ScrollBarRefresh", &achievmentsystem_base::ScrollBarRefresh);
  table.Add("unlock", &achievmentsystem_base::unlock);
  table.Add("createAll", &achievmentsystem_base::createAll);
}

void achievmentsystem_base::LoadMissions() {
  MissionList.clear();
  QuickFightList.clear();
  TournamentList.clear();
  ChallangeList.clear();
  MultiplayerList.clear();
  for (MissionPrefab* mission : engine::Resources::LoadAll<MissionPrefab>(MissionPrefab::Folder)) {
    MissionList.push_back(mission);
    // Runs before CatergoryString is read below; keep that order. The comparisons are exact,
    // including the spelling "Challanges", and a mission of another category stays in MissionList
    // alone.
    mission->CatetegoryFunc();
    const std::string& category = mission->CatergoryString;
    if (category == "QuickFight") {
      QuickFightList.push_back(mission);
    } else if (category == "Tournament") {
      TournamentList.push_back(mission);
    } else if (category == "Challanges") {
      ChallangeList.push_back(mission);
    } else if (category == "Multiplayer") {
      MultiplayerList.push_back(mission);
    }
  }
}

void achievmentsystem_base::Start() {
  LoadMissions();
  struct Category {
    const std::vector<engine::Ref<MissionPrefab>>& missions;
    MissionPrefab::Catetegory category;
    const char* name;
    std::int32_t id;
    Achievement::AchievmentType type;
    std::int32_t colorId;
  };
  // The entries refer to the member lists instead of copying them, so the lists must be loaded
  // before and left unchanged during the loop. Id 3 and colour 4 are not used here.
  const Category categories[] = {
      {QuickFightList, MissionPrefab::Catetegory::QuickFight, "Quick Fight", 0, Achievement::AchievmentType::QuickFight,
       1},
      {TournamentList, MissionPrefab::Catetegory::Tournament, "Tournament", 1, Achievement::AchievmentType::Tournament,
       2},
      {ChallangeList, MissionPrefab::Catetegory::Challanges, "Challanges", 2, Achievement::AchievmentType::Challanges,
       3},
      {MultiplayerList, MissionPrefab::Catetegory::Multiplayer, "Multiplayer", 4,
       Achievement::AchievmentType::Multiplayer, 5},
  };
  auto& prefs = Stores::Prefs();
  achievments.clear();
  for (const Category& c : categories) {
    const std::int32_t done = DoneCount(c.missions);
    // Written before the tests below, so a finished or empty category also gets its counter
    // updated.
    prefs.SetInt(MissionPrefab::DoneCounterKey(c.category), done);
    const auto size = static_cast<std::int32_t>(c.missions.size());
    if (done >= size) continue;
    // The done count doubles as the index of the next mission, which relies on missions being
    // finished in list order: with 3 of 10 done, missions[3] is shown. The size test above keeps
    // the index in range.
    const MissionPrefab* next = c.missions[static_cast<std::size_t>(done)].Get();
    if (next == nullptr) continue;
    achievments.emplace_back(c.name, c.id, next->MissionText, done, size, true, c.type, c.colorId,
                             std::to_string(next->RewardGold), std::to_string(next->RewardBoost),
                             std::to_string(next->RewardAbiilityPoints));
  }
  createAll();
}

void achievmentsystem_base::Update() {
  if (engine::BuildInfo::IsDevelopmentBuild() && engine::Input::GetKeyDown(engine::KeyCode::A)) createAll();
}

void achievmentsystem_base::createAll() {
  // Old rows go first, and clearing the links keeps later calls from reaching destroyed objects,
  // also when the return below leaves the list without rows.
  for (Achievement& entry : achievments) {
    if (engine::GameObject* old = entry.ui_this.Get()) engine::Object::Destroy(old);
    entry.ui_this = nullptr;
  }
  const engine::GameObject* prefab = achievmentPrefab.Get();
  engine::GameObject* parent = list.Get();
  if (prefab == nullptr || parent == nullptr) {
    engine::Log::Warning("achievmentsystem_base: no row template or list; no rows");
    return;
  }
  auto& transcript = Transcript::Current();
  for (Achievement& entry : achievments) {
    engine::GameObject* row =
        engine::Object::Instantiate(prefab, parent->GetTransform().Position(), engine::Quaternion::Identity());
    row->GetTransform().SetParent(&parent->GetTransform(), true);
    // Set after the parenting, so that a scale the parenting may have adjusted ends at 1.
    row->GetTransform().SetLocalScale({1, 1, 1});
    row->SetActive(true);
    if (auto* select = row->GetComponent<achievment_select>()) {
      select->set_select(entry.archievmentIcon, entry.archievmentName, entry.archievmentDesc, entry.CountText(),
                         entry.unlocked, entry.colorid, entry.gold, entry.boost, entry.abillitypoints);
    }
    entry.ui_this = row;
    row->SetName(entry.archievmentName);
  }
  if (debugout) engine::Log::Info("{0} Achievments created", achievments.size());
  // Runs once the rows are linked to their entries, and before the transcript lines, so that these
  // read the entries after unlockthis has run on them.
  Refresh();
  for (const Achievement& entry : achievments) {
    transcript.Add("Mission row: " + entry.archievmentName + ": " + entry.archievmentDesc + " " + entry.CountText() +
                   " " + std::to_string(static_cast<long long>(std::nearbyint(entry.procent))) + " %");
  }
}

void achievmentsystem_base::Refresh() {
  for (Achievement& entry : achievments) entry.unlockthis();
}

void achievmentsystem_base::xsort(std::int32_t x) {
  // Checked before the cast, so that the switch meets named values only. Rows are hidden, not
  // destroyed, so another call can bring them back: xsort(1) hides the row of an unlocked entry
  // and xsort(2) shows it again.
  if (x < 0 || x > 2) return;
  const auto type = static_cast<SortingType>(x);
  for (const Achievement& entry : achievments) {
    engine::GameObject* row = entry.ui_this.Get();
    if (row == nullptr) continue;
    switch (type) {
      case SortingType::alle:
        row->SetActive(true);
        break;
      case SortingType::unlocked:
        row->SetActive(!entry.unlocked);
        break;
      case SortingType::done:
        row->SetActive(entry.unlocked);
        break;
    }
  }
}

void achievmentsystem_base::ScrollBarRefresh() {
  if (engine::GameObject* go = ScrollbarGO.Get()) {
    if (auto* bar = go->GetComponent<engine::Scrollbar>()) bar->SetValue(1.0f);
  }
}

void achievmentsystem_base::unlock(std::string name) {
  for (Achievement& entry : achievments) {
    if (entry.archievmentName == name) entry.unlockthis();
  }
}

}  // namespace game
