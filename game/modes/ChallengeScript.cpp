/*
 * Runs the hub screen for the challenge roads, the tournament trees and the play-offs. Start
 * gathers the roster and PopulateList reads the stored mode; CheckGameMode then sends it to
 * BuildRoad or BuildTree, which restore the run from the save files and fill in the screen.
 * ChangeGameMode takes the same path when another mode is chosen. YourStageInt,
 * ChallengeSorted_List and the three round lists carry the result to StartDelay, which stores the
 * chosen opponent and opens the next scene. built_ stays false until a build succeeds, and
 * leaving_ blocks a second press while a start or gold payout is pending.
 */
#include "game/modes/ChallengeScript.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/data/NumberFormat.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cloud_save/UploadDB.h"
#include "game/common/FighterLook.h"
#include "game/common/FighterModel.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/FighterStats.h"
#include "game/common/GameContent.h"
#include "game/common/GameModeFile.h"
#include "game/common/PlaySingleAudio.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"
#include "game/modes/BracketRules.h"
#include "game/roster/LoadCustomPlayers.h"
#include "game/shell/LoadLevel.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Ref;

// Each row holds the mode's stored name, its tab index and the scene ChangeGameMode opens when no
// fighter has been entered yet. Rumble_Challenge, Prison_Challenge and Rumble_Tournament share tab
// 3, so a tab index does not identify a mode; look modes up by name.
constexpr std::array<ChallengeScript::Mode, 9> kModes{{
    {"LW_Challenge", 0, "Ch_Selection"},
    {"MW_Challenge", 1, "TournamentSelection"},
    {"HW_Challenge", 2, "Ch_Selection"},
    {"Rumble_Challenge", 3, "TournamentSelection"},
    {"Prison_Challenge", 3, "Ch_Selection"},
    {"LW_Tournament", 0, "TournamentSelection"},
    {"MW_Tournament", 1, "TournamentSelection"},
    {"HW_Tournament", 2, "TournamentSelection"},
    {"Rumble_Tournament", 3, "TournamentSelection"},
}};

// The play-off files.
constexpr const char* kLeagueEntry = "MY_Cyber_League.txt";
// This and kPlayerEntrant are complete addresses with the tag included, whereas kLeagueEntry is a
// bare file name that still has to be joined to a tag through Stores::Address.
constexpr const char* kPlayOffStage = "My_Cyber_League.txt?tag=PlayOffStage";
constexpr const char* kPlayerEntrant = "My_Cyber_League_Opponents.txt?tag=Opponent15";

// Null covers both a missing object and an object without a FighterStats component, so callers
// need a single check.
FighterStats* RecordOf(GameObject* object) {
  return object != nullptr ? object->GetComponent<FighterStats>() : nullptr;
}

FighterStats* RecordOf(const Ref<GameObject>& object) {
  return RecordOf(object.Get());
}

// An empty string means there is no object or no record; StartDelay relies on this to notice that
// a play-off match has no opponent.
std::string NameOf(const Ref<GameObject>& object) {
  const FighterStats* record = RecordOf(object);
  return record != nullptr ? record->Name : "";
}

// Scene references may be unset: Show, Picture and SetActive then do nothing, which lets one build
// path serve screens that lack some of the widgets.
void Show(const Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.Get()) t->SetText(text);
}

void Picture(const Ref<engine::Image>& image, std::shared_ptr<engine::Sprite> sprite) {
  if (engine::Image* i = image.Get()) i->SetSprite(std::move(sprite));
}

void SetActive(const Ref<GameObject>& object, bool active) {
  if (GameObject* o = object.Get()) o->SetActive(active);
}

// Bounds-checked access that gives null instead of reading past the end. The pointer aims into the
// list itself, so it must not be kept across a change to that list.
template <class T>
const T* At(const std::vector<T>& list, std::size_t index) {
  return index < list.size() ? &list[index] : nullptr;
}

GameObject* Template(const std::string& name) {
  return BracketRules::Fighter(name);
}

// A stored stage: the number of stages won. A negative or non-number tag is damage.
struct StoredStage {
  std::int32_t stage = 0;
  bool present = false;
  bool damaged = false;
};

// A missing tag gives stage 0 with present false, the state of a run that has not begun. A damaged
// tag also leaves stage at 0, so a caller that must tell the two apart has to test damaged.
StoredStage ReadStage(const std::string& address) {
  StoredStage s;
  auto& saves = Stores::Saves();
  if (!saves.Exists(address)) return s;
  s.present = true;
  auto value = saves.LoadInt(address);
  if (!value || value.Value() < 0) {
    s.damaged = true;
    return s;
  }
  s.stage = value.Value();
  return s;
}

// A location's id by its name: the names' order, any other text 0.
std::int32_t LocationId(const std::vector<std::string>& names, const std::string& name, bool& known) {
  // An unknown name shares id 0 with the first location, so only the known flag separates a valid
  // first entry from an unreadable one.
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) {
      known = true;
      return static_cast<std::int32_t>(i);
    }
  }
  known = false;
  return 0;
}

}  // namespace

// Every row of kModes needs a counterpart in ModeWords; adding a mode to one table without the
// other trips this assertion.
const ModeWords& ChallengeScript::Mode::Words() const {
  const ModeWords* words = ModeWords::Find(name);
  ENGINE_ASSERT(words != nullptr, "a challenge mode without its stored names");
  return *words;
}

// Null is a normal answer: the league and the play-offs are not in kModes, so callers handle those
// two names themselves. The returned pointer refers to a static table and stays valid across
// routine waits.
const ChallengeScript::Mode* ChallengeScript::FindMode(const std::string& mode) {
  for (const Mode& m : kModes) {
    if (mode == m.name) return &m;
  }
  return nullptr;
}

// The strings are the keys the methods are found by, so they have to stay in step with whatever
// refers to them by name when a method is renamed.
void ChallengeScript::RegisterMethods(engine::MethodTable& table) {
  table.Add("CheckGameMode", &ChallengeScript::CheckGameMode);
  table.Add("ChangeGameMode", &ChallengeScript::ChangeGameMode);
  table.Add("StartChallenge", &ChallengeScript::StartChallenge);
  table.Add("StartChallengeNew", &ChallengeScript::StartChallengeNew);
  table.Add("Reset_Challenge", &ChallengeScript::Reset_Challenge);
  table.Add("TakeTheGold", &ChallengeScript::TakeTheGold);
  table.Add("SaveGameMap", &ChallengeScript::SaveGameMap);
  table.Add("CreatePlayer", &ChallengeScript::CreatePlayer);
  table.Add("CreateFighter", &ChallengeScript::CreateFighter);
  table.Add("ResetIcons", &ChallengeScript::ResetIcons);
}

// The roster has to be complete before PopulateList runs, because the MW road draws its opponents
// by index from allRealFighters.
void ChallengeScript::Start() {
  for (GameObject* fighter : GameContent::LoadAllTemplates("Fighters")) {
    allPrefabs.emplace_back(fighter);
    const FighterStats* r = RecordOf(fighter);
    // Generic, player-owned, monster, warzone and prisoner fighters stay out of the pool the MW
    // road draws from, though allPrefabs still holds them.
    if (r == nullptr || r->generic || r->YourFighter || r->monster || r->warzone || r->isPrisoner) continue;
    if (r->Name == "MultiplayerOpponent" || r->Name == "My_Multiplayer_Fighter") continue;
    allRealFighters.emplace_back(fighter);
  }
  StartRoutine(PopulateList(0.0f));
  if (YourFighter) CreatePlayer(NameOf(YourFighter));
}

void ChallengeScript::FixedUpdate() {
  // BuildRoad sets isChallenge from OwnRoad, so the LW and HW ladders leave the road map still.
  if (isChallenge) Challenge_Animated_RoadMap(engine::Time::FixedDeltaTime());
}

engine::Routine ChallengeScript::PopulateList(float wait) {
  co_await engine::WaitForSeconds(wait);
  const std::string mode = GameModeFile::Read();
  // PrepareRoad comes first because BuildRoad takes its opponents from ChallengeSorted_List when
  // no opponents file has been stored yet.
  PrepareRoad(mode);
  CheckGameMode(mode);
}

void ChallengeScript::PrepareRoad(const std::string& mode) {
  // BuildRoad compares this with its own mode: the draw made at start is reused, while a switch to
  // another road prepares a new list.
  preparedFor_ = mode;
  if (mode == "Prison_Challenge") {
    ChallengeSorted_List = Challange_Fighters_Prison;
  } else if (mode == "Rumble_Challenge") {
    ChallengeSorted_List = Challange_Fighters_Warzone;
  } else if (mode == "MW_Challenge") {
    Challange_Fighters_MW.clear();
    ChallengeSorted_List.clear();
    // Too small a roster leaves the list empty, and BuildRoad then stops with an error instead of
    // storing an incomplete road.
    if (allRealFighters.size() < static_cast<std::size_t>(RoadStages)) {
      engine::Log::Error("The MW road needs {0} real fighters; the roster has {1}", RoadStages, allRealFighters.size());
      return;
    }
    // Seven distinct pool indices: the first of a seeded shuffle not drawn before.
    std::vector<std::int32_t> indices(allRealFighters.size());
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<std::int32_t>(i);
    Shuffle(indices);
    // all_Challenge_fighter_ids outlives this call, so indices from an earlier draw on this object
    // are skipped as well. If the shuffle gives 12, 4, 9 and 4 was drawn before, the road takes 12
    // and 9 and goes on until it has seven.
    for (std::int32_t index : indices) {
      if (Challange_Fighters_MW.size() == static_cast<std::size_t>(RoadStages)) break;
      if (std::find(all_Challenge_fighter_ids.begin(), all_Challenge_fighter_ids.end(), index) !=
          all_Challenge_fighter_ids.end()) {
        engine::Log::Debug("Number {0} already contained!", index);
        continue;
      }
      engine::Log::Debug("Number {0} not contained!", index);
      all_Challenge_fighter_ids.push_back(index);
      GameObject* fighter = allRealFighters[static_cast<std::size_t>(index)].Get();
      Challange_Fighters_MW.emplace_back(fighter);
      engine::Log::Debug("Fighter {0} added!", fighter != nullptr ? fighter->Name() : std::string("?"));
    }
    SortFunction(Challange_Fighters_MW);
  }
}

// The passed list keeps its order; the sorted result goes to ChallengeSorted_List, whose positions
// are the stage numbers StartDelay looks up.
void ChallengeScript::SortFunction(const FighterList& list) {
  for (const Ref<GameObject>& entry : list) {
    if (const FighterStats* r = RecordOf(entry)) {
      engine::Log::Debug("Added new entry for {0} who has {1}{2}{3}{4}{5}", r->Name, r->Power, r->Speed, r->Health,
                         r->Defense, r->Stamina);
    }
  }
  ChallengeSorted_List = BracketRules::Sorted(list);
}

void ChallengeScript::CheckGameMode(const std::string& mode) {
  mode_ = mode;
  // The play-offs have no Mode row, so they are caught before the lookup and BuildTree receives
  // null in its place. The league matches neither branch and builds nothing.
  if (mode == PlayOffs) {
    BuildTree(nullptr);
    return;
  }
  const Mode* m = FindMode(mode);
  if (m == nullptr) return;
  if (m->Tournament()) {
    BuildTree(m);
  } else {
    BuildRoad(*m);
  }
}

void ChallengeScript::BuildRoad(const Mode& mode) {
  // Cleared first so that every early return below leaves the road marked as not built; StartDelay
  // then opens a fighter picker instead of starting a stage from partial data.
  built_ = false;
  auto& saves = Stores::Saves();
  const std::string mine = saves.LoadString(Stores::Address(mode.EntryFile(), "Name")).ValueOr("");
  GameObject* fighter = Template(mine);
  // A missing entry and a name without a template are handled alike: the mode is reset and the
  // picker opens, since no road can be shown without the player's fighter.
  if (fighter == nullptr) {
    Damaged(mode, Stores::Address(mode.EntryFile(), "Name"));
    return;
  }
  YourFighter = fighter;
  const StoredStage stored = ReadStage(Stores::Address(mode.StageFile(), "Stage"));
  if (stored.damaged) {
    Damaged(mode, Stores::Address(mode.StageFile(), "Stage"));
    return;
  }
  const std::string modeName = mode.name;
  isChallenge = mode.OwnRoad();

  if (!mode.OwnRoad()) {
    // The lightweight and heavyweight ladders: the player's own fighter gives way to the dummy.
    FighterList& ladder = modeName == "LW_Challenge" ? Challange_Fighters_LW : Challange_Fighters_HW;
    BracketRules::GiveWay(ladder, mine, modeName == "LW_Challenge" ? DummyFighter_LW : DummyFighter_HW);
    if (modeName == "LW_Challenge") {
      Picture(chBackground, standardBGSprite);
      // The upper bound of Range is exclusive, so with five sprites the pick is 0 to 3 and the
      // last sprite is not used; the size test keeps that range from being empty. The last ring
      // keeps its picture.
      for (std::size_t i = 0; i + 1 < rings.size() && standardRingsSprites.size() > 1; ++i) {
        const auto pick = engine::Random::Range(0, static_cast<int>(standardRingsSprites.size()) - 1);
        Picture(rings[i], standardRingsSprites[static_cast<std::size_t>(pick)]);
      }
    }
    SortFunction(ladder);
    if (ChallengeSorted_List.size() < static_cast<std::size_t>(RoadStages)) {
      Damaged(mode, "its ladder of " + std::to_string(ChallengeSorted_List.size()) + " fighters");
      return;
    }
    // The stage counts wins, so it is also the index of the next opponent: 0 for a new run, 2
    // after two wins.
    YourStageInt = stored.stage;
    if (modeName == "LW_Challenge") CreatePlayer(mine);
    ShowRoadState(mode, RoadStages);
    built_ = true;
    return;
  }

  // The MW, Rumble and Prison roads: opponents and rings drawn once, then read back.
  const std::string opponents = mode.OpponentsFile();
  if (modeName == "MW_Challenge") {
    Picture(chBackground, brawlingBGSprite);
    ReadLocations();
    // ReadLocations leaves the list empty when the scene does not have seven location names.
    // Stopping here protects the later lookups by stage.
    if (locationIDs.size() != static_cast<std::size_t>(RoadStages)) {
      Damaged(mode, mode.RingFile() + ": no seven locations");
      return;
    }
  } else {
    Picture(chBackground, modeName == "Prison_Challenge" ? prisonBGSprite : standardBGSprite);
    SetActive(goldCase, false);
    ReadRings(mode, modeName == "Prison_Challenge" ? prisonRingsSprites : standardRingsSprites);
  }
  if (saves.Exists(opponents)) {
    // The stored names are gathered in a local list first, so an unreadable entry leaves
    // ChallengeSorted_List as it was.
    FighterList order;
    for (std::int32_t i = 0; i < RoadStages; ++i) {
      const std::string tag = Stores::Address(opponents, "Opponent" + std::to_string(i));
      GameObject* opponent = Template(saves.LoadString(tag).ValueOr(""));
      if (opponent == nullptr) {
        Damaged(mode, tag);
        return;
      }
      order.emplace_back(opponent);
    }
    ChallengeSorted_List = std::move(order);
  } else {
    if (preparedFor_ != modeName) PrepareRoad(modeName);
    // A short list is a matter of the scene or roster, not of the save files, so this only logs
    // and returns; nothing is reset or written.
    if (ChallengeSorted_List.size() < static_cast<std::size_t>(RoadStages)) {
      engine::Log::Error("The {0} road has {1} opponents, not {2}", modeName, ChallengeSorted_List.size(), RoadStages);
      return;
    }
    // Storing the order fixes the road: later visits read these names back instead of drawing
    // again, so the opponents stay the same for the whole run.
    for (std::int32_t i = 0; i < RoadStages; ++i) {
      const std::string name = NameOf(ChallengeSorted_List[static_cast<std::size_t>(i)]);
      saves.Save(Stores::Address(opponents, "Opponent" + std::to_string(i)), name);
      engine::Log::Debug("Fighter {0} saved!", name);
    }
  }
  YourStageInt = stored.stage;
  // Opponents up to the current stage are revealed and later ones stay locked. At stage 2, images
  // 0, 1 and 2 show fighters and 3 to 6 show the lock.
  for (std::size_t i = 0; i < opponentImages.size(); ++i) {
    const std::string tag = Stores::Address(opponents, "Opponent" + std::to_string(i));
    if (static_cast<std::int32_t>(i) > YourStageInt) {
      Picture(opponentImages[i], lockedFighterSprite);
    } else if (saves.Exists(tag)) {
      Picture(opponentImages[i], GameContent::LoadSprite("Icons/" + saves.LoadString(tag).ValueOr("")));
    } else if (modeName != "MW_Challenge") {
      Picture(opponentImages[i], lockedFighterSprite);
    }
  }
  // A completed road has stage 7, one past the last location, so the test on RoadStages keeps the
  // lookup in range. The same location id selects both the ring and the background picture, which
  // means the two lists must follow the order of brawlingRingNames.
  if (modeName == "MW_Challenge" && YourStageInt < RoadStages) {
    const auto location = static_cast<std::size_t>(locationIDs[static_cast<std::size_t>(YourStageInt)]);
    if (!rings.empty()) {
      if (const auto* ring = At(brawlingRingsSprites, location)) Picture(rings[0], *ring);
    }
    if (const auto* background = At(brawlingBGSprites, location)) Picture(chBackground, *background);
  }
  CreatePlayer(mine);
  ShowRoadState(mode, RoadStages);
  const std::int32_t gold = Stores::Prefs().GetInt(mode.StoredGoldKey(), 0);
  Show(currentGoldReward, std::to_string(gold));
  // The gold case is offered after exactly three or six wins; at any other stage it is hidden
  // again, because the same screen may have shown it for another road.
  SetActive(goldCase, YourStageInt == 3 || YourStageInt == 6);
  built_ = true;
}

// Switches on the markers of the won stages and of the current one, and starts the animator of the
// current one alone. At stage 2 the label reads 3/7, slots 0 to 2 light up and slot 2 animates. A
// stage beyond the slots has no current marker, which At reports as null.
void ChallengeScript::ShowRoadState(const Mode& mode, std::int32_t poolSize) {
  Show(stageText, std::to_string(YourStageInt + 1) + "/7");
  for (std::int32_t i = 0; i < poolSize; ++i) {
    if (YourStageInt < i) continue;
    if (const auto* marker = At(stageSlots, static_cast<std::size_t>(i))) SetActive(*marker, true);
    if (const auto* current = At(stageSlots, static_cast<std::size_t>(YourStageInt))) {
      SetActive(*current, true);
      if (GameObject* c = current->Get()) {
        if (auto* animator = c->GetComponent<engine::Animator>()) animator->SetEnabled(true);
      }
    }
  }
  LightTab(mode.tab);
}

void ChallengeScript::ReadLocations() {
  // Both paths below append, so ids left from an earlier build would otherwise push the list past
  // seven.
  locationIDs.clear();
  auto& saves = Stores::Saves();
  const std::string file = "Challenge_Brawling_Rings.txt";
  const std::size_t n = brawlingRingNames.size();
  if (n != static_cast<std::size_t>(RoadStages)) {
    engine::Log::Error("The MW road needs {0} location names; the scene has {1}", RoadStages, n);
    return;
  }
  // The tag "0" stands for the whole draw: when it exists, all seven names are read and checked
  // together, and one bad name causes a complete new draw.
  if (saves.Exists(Stores::Address(file, "0"))) {
    bool sound = true;
    for (std::int32_t i = 0; i < RoadStages; ++i) {
      bool known = false;
      const std::string name = saves.LoadString(Stores::Address(file, std::to_string(i))).ValueOr("");
      locationIDs.push_back(LocationId(brawlingRingNames, name, known));
      sound = sound && known;
    }
    // The last stage is the world tour, the others distinct cities.
    std::vector<std::int32_t> cities(locationIDs.begin(), locationIDs.end() - 1);
    // Sorting brings duplicates next to each other for adjacent_find and puts the largest id last.
    // With seven names, 2,0,5,1,4,3 followed by 6 is accepted; 2,2,5,1,4,3 fails as a duplicate,
    // and a 6 among the first six fails because that id is kept for the final stage.
    std::sort(cities.begin(), cities.end());
    sound = sound && locationIDs.back() == static_cast<std::int32_t>(n) - 1 &&
            std::adjacent_find(cities.begin(), cities.end()) == cities.end() &&
            (cities.empty() || cities.back() < static_cast<std::int32_t>(n) - 1);
    if (sound) return;
    engine::Log::Warning("{0}: unreadable locations; drawn again", file);
    locationIDs.clear();
  }
  // With seven names this makes six draws from ids 0 to 5, repeating a draw while its id is taken.
  // The result is a permutation of the six cities, and the inner loop can end because a free id
  // remains at each draw.
  for (std::size_t i = 0; i + 1 < n; ++i) {
    std::int32_t id = engine::Random::Range(0, static_cast<int>(n) - 1);
    while (std::find(locationIDs.begin(), locationIDs.end(), id) != locationIDs.end()) {
      id = engine::Random::Range(0, static_cast<int>(n) - 1);
    }
    locationIDs.push_back(id);
    saves.Save(Stores::Address(file, std::to_string(i)), brawlingRingNames[static_cast<std::size_t>(id)]);
  }
  locationIDs.push_back(static_cast<std::int32_t>(n) - 1);
  saves.Save(Stores::Address(file, std::to_string(n - 1)), brawlingRingNames.back());
}

void ChallengeScript::ReadRings(const Mode& mode, const std::vector<std::shared_ptr<engine::Sprite>>& pictures) {
  // An empty picture list would give Range nothing to choose from.
  if (pictures.empty()) return;
  auto& saves = Stores::Saves();
  // Read once before the loop, because the first Save below creates the file. Asking again for
  // each ring would make a first draw look like a stored one and log false warnings.
  const bool stored = saves.Exists(mode.RingFile());
  for (std::size_t i = 0; i < rings.size(); ++i) {
    const std::string tag = Stores::Address(mode.RingFile(), std::to_string(i));
    std::int32_t index = -1;
    if (stored) index = saves.LoadInt(tag).ValueOr(-1);
    // The -1 fallback and an index beyond the current pictures are treated alike, so a stored
    // index from a longer sprite list is replaced instead of read out of bounds. Only the affected
    // ring is drawn again.
    if (index < 0 || static_cast<std::size_t>(index) >= pictures.size()) {
      if (stored) engine::Log::Warning("{0}: ring {1} unreadable; drawn again", mode.RingFile(), i);
      index = engine::Random::Range(0, static_cast<int>(pictures.size()));
      saves.Save(tag, index);
    }
    Picture(rings[i], pictures[static_cast<std::size_t>(index)]);
  }
}

// Null stands for the play-offs, which keep their stage and entrants in their own files. For a
// tournament the Mode supplies the file names.
void ChallengeScript::BuildTree(const Mode* mode) {
  built_ = false;
  const bool playOffs = mode == nullptr;
  const std::string modeName = playOffs ? PlayOffs : mode->name;
  // Only these modes have the fighter preview, opponent icons and match banner; the LW and HW
  // tournaments fill in names alone.
  const bool shown = playOffs || modeName == "MW_Tournament" || modeName == "Rumble_Tournament";
  auto& saves = Stores::Saves();
  FighterList& opponents = playOffs || modeName == "Rumble_Tournament" ? Challange_Fighters_Rumble
                           : modeName == "LW_Tournament"               ? Challange_Fighters_LW
                           : modeName == "MW_Tournament"               ? Challange_Fighters_MW
                                                                       : Challange_Fighters_HW;
  // The opponent and round lists survive a mode change, so they are emptied before being filled
  // for this tree.
  opponents.clear();
  Tournament_Stage1_List.clear();
  Tournament_Stage2_List.clear();
  Tournament_Stage3_List.clear();

  const std::string stageAddress = playOffs ? std::string(kPlayOffStage) : Stores::Address(mode->StageFile(), "Stage");
  const StoredStage stored = ReadStage(stageAddress);
  if (stored.damaged) {
    // Damaged needs a Mode to know which files to reset. The play-offs have none, so they only log
    // the problem and stay unbuilt.
    if (!playOffs) Damaged(*mode, stageAddress);
    if (playOffs) engine::Log::Error("{0}: no stage number", stageAddress);
    return;
  }
  YourStageInt = stored.present ? stored.stage : 0;

  // The player's fighter: the template, or the owned copy of the same object's roster.
  const std::string entryAddress = playOffs ? std::string(kPlayerEntrant) : Stores::Address(mode->EntryFile(), "Name");
  const std::string entryName = saves.LoadString(entryAddress).ValueOr("");
  GameObject* player = Template(entryName);
  // An owned copy carries the player's customised look and values, so it replaces the template
  // where the fighter is shown. Copies are recognised by the template's name followed by
  // "(Clone)".
  if (player != nullptr && shown) {
    if (const auto* roster = GetComponent<LoadCustomPlayers>()) {
      for (const Ref<GameObject>& copy : roster->All_MY_Avaible_CustomFighters) {
        if (copy && copy->Name() == entryName + "(Clone)") player = copy.Get();
      }
    }
  }
  if (player == nullptr) {
    if (!playOffs) Damaged(*mode, entryAddress);
    if (playOffs) engine::Log::Error("{0}: names no fighter", entryAddress);
    return;
  }
  // YourFighter has to be set before CreateFighter, which dresses the preview from it.
  // CreateFighter in turn stores Player1, which the play-off seeding further down reads back, so
  // these steps cannot be reordered.
  YourFighter = player;
  if (shown) CreateFighter(modeName);
  FighterStats& me = *RecordOf(player);
  // Slot 0 of the first round belongs to the player; the seven opponents take slots 1 to 7, hence
  // the i + 1 below.
  if (const auto* slot = At(Tournament_Stage1_Names, 0)) {
    Show(*slot, BracketRules::NameOf(me, BracketRules::Naming::Hub, BracketRules::IsCustom(me)));
  }

  if (!playOffs) {
    const std::string file = mode->OpponentsFile();
    // The tournament tags run from Name1 to Name7, unlike the road files, which count from
    // Opponent0.
    for (std::int32_t i = 1; i <= RoadStages; ++i) {
      const std::string tag = Stores::Address(file, "Name" + std::to_string(i));
      GameObject* opponent = Template(saves.LoadString(tag).ValueOr(""));
      if (opponent == nullptr) {
        Damaged(*mode, tag);
        return;
      }
      opponents.emplace_back(opponent);
    }
    // If the player's own fighter is among the seven, the dummy takes its place. The size check
    // afterwards catches the case where no dummy was available to fill the gap.
    BracketRules::GiveWay(opponents, me.Name, DummyFighter_LW);
    if (opponents.size() != static_cast<std::size_t>(RoadStages)) {
      Damaged(*mode, file + ": no dummy fighter for the player's own");
      return;
    }
  } else {
    // The player's entrant goes first in the finals file, the former first to its place.
    auto seeded = BracketRules::PlayOffOpponents(Stores::Prefs().GetString("Player1", ""));
    // Without a seeding the tree stays unbuilt, so a later start does nothing but open a picker or
    // return for lack of an opponent.
    if (!seeded) return;
    sortedPlayOffFighters = std::move(*seeded);
    opponents = sortedPlayOffFighters;
  }

  for (std::size_t i = 0; i < opponents.size(); ++i) {
    const FighterStats* r = RecordOf(opponents[i]);
    if (const auto* slot = At(Tournament_Stage1_Names, i + 1)) Show(*slot, r != nullptr ? r->Surname : "");
    if (shown) {
      if (const auto* icon = At(Tournament_Stage1_Fighter_Icons, i + 1)) {
        Picture(*icon, r != nullptr ? r->profileImage : nullptr);
      }
    }
  }
  // The rounds must be played before ShowMatch and CalcNames, since both read the round lists.
  BracketRules::Play(player, opponents, Rounds());

  if (shown) {
    const std::string myName = playOffs ? me.Surname : me.ShownName;
    for (std::size_t i = 0; i < playerStages.size(); ++i) {
      // A finished run has a stage past the last round; the minimum keeps the last marker as the
      // limit instead of running on.
      SetActive(playerStages[i], static_cast<std::int32_t>(i) <= std::min(YourStageInt, TreeStages - 1));
    }
    BracketRules::ShowMatch(YourStageInt, myName, Rounds(),
                            {Tournament_Stage1_Names, Tournament_Stage2_Fighter_Icons, Tournament_Stage3_Fighter_Icons,
                             CurrentMatchText, emptyBanner});
  }
  CalcNames();
  engine::Log::Info("{0} TOURNAMENT: {1} {2}", modeName, me.ShownName, me.Surname);
  LightTab(playOffs ? 3 : mode->tab);
  built_ = true;
}

// The winner is appended, so the order of the calls decides the slots in the second round.
void ChallengeScript::ClacWhoWin(GameObject* Opponent1, GameObject* Opponent2) {
  Tournament_Stage2_List.emplace_back(BracketRules::Winner(Opponent1, Opponent2));
}

// Takes names and icons for rounds two and three from the lists as they stand, together with
// YourStageInt, so it has to follow a completed draw of the rounds.
void ChallengeScript::CalcNames() {
  const auto names = BracketRules::CalcNames(Tournament_Stage2_List, Tournament_Stage3_List, YourStageInt,
                                             RecordOf(YourFighter), BracketRules::Naming::Hub);
  BracketRules::Show(names, {Tournament_Stage2_Names, Tournament_Stage2_Fighter_Icons, Tournament_Stage3_Names,
                             Tournament_Stage3_Fighter_Icons});
}

BracketRules::Rounds ChallengeScript::Rounds() {
  return {Tournament_Stage1_List, Tournament_Stage2_List, Tournament_Stage3_List};
}

// Meaningful only after BuildTree has set the stage and the rounds. StartDelay passes the result
// through NameOf, which turns a missing opponent into an empty name.
GameObject* ChallengeScript::TreeOpponent() {
  return BracketRules::Opponent(YourStageInt, Rounds());
}

void ChallengeScript::LightTab(std::int32_t tab) {
  BracketRules::LightTab(ChallengeImages, tab);
}

void ChallengeScript::ResetIcons() {
  BracketRules::GreyTabs(ChallengeImages);
}

void ChallengeScript::ChangeGameMode(const std::string& mode) {
  const Mode* m = FindMode(mode);
  std::string entry;
  std::string picker = "TournamentSelection";
  // Prison_Challenge has a Mode row but cannot be chosen through a tab, so it falls through to the
  // warning.
  if (m != nullptr && mode != "Prison_Challenge") {
    entry = Stores::Address(m->EntryFile(), "Name");
    picker = m->tabPicker;
  } else if (mode == PlayOffs || mode == League) {
    entry = Stores::Address(kLeagueEntry, "Name");
  } else {
    engine::Log::Warning("No mode tab for \"{0}\"", mode);
    return;
  }
  // Without an entered fighter there is no run to show, so the picker opens and the stored mode
  // stays unchanged.
  if (!Stores::Saves().Exists(entry)) {
    OpenScene(picker);
    return;
  }
  // A finished mode, as the router treats it: its stage tag goes and the menu opens.
  const std::string stageTag = m != nullptr ? m->Words().StageAddress() : std::string(kPlayOffStage);
  const std::int32_t last = m != nullptr ? m->Words().LastStage() : TreeStages - 1;
  // The league is exempt because stageTag then points at the play-off stage, which says nothing
  // about the league. A damaged stage reads as 0 here and passes; CheckGameMode deals with it when
  // it builds the mode.
  if (mode != League && ReadStage(stageTag).stage > last) {
    Stores::Saves().DeleteTag(stageTag);
    engine::Log::Info("The {0} run is over; its stage is cleared", mode);
    Transcript::Current().Add("Hub: " + mode + " is over; its stage is cleared");
    OpenScene("MainMenu");
    return;
  }
  ResetIcons();
  YourStageInt = 0;
  // The mode has to be stored before anything is started from the new tab, because StartDelay,
  // StartChallengeNew, Reset_Challenge and TakeTheGold take the mode from this file.
  GameModeFile::Write(mode);
  CheckGameMode(GameModeFile::Read());
  // For the league this is the only step that sets up the preview, as CheckGameMode builds nothing
  // for it.
  if (mode == "MW_Tournament" || mode == "Rumble_Tournament" || mode == League || mode == PlayOffs) {
    CreateFighter(mode);
  }
}

// Goes through the LoadLevel router on LoadLevelGO, or on this object when that reference is
// unset. If the chosen object has no router, the scene is loaded directly.
void ChallengeScript::OpenScene(const std::string& scene) {
  GameObject* object = LoadLevelGO ? LoadLevelGO.Get() : &GetGameObject();
  if (auto* router = object->GetComponent<LoadLevel>()) {
    router->LoadLevelFunc(scene);
  } else {
    engine::SceneManager::LoadScene(scene);
  }
}

void ChallengeScript::StartChallenge(std::int32_t StageID) {
  // Presses during the pause are dropped, so one start cannot load two scenes. StartDelay clears
  // the flag once the pause is over, which frees the button again if the start is refused.
  if (leaving_) return;
  leaving_ = true;
  StartRoutine(StartDelay(StageID));
}

// Serves only the roads with their own files. The stage comes from the store, with a missing or
// negative value counted as 0, so the player always meets the next unbeaten opponent.
void ChallengeScript::StartChallengeNew() {
  const Mode* m = FindMode(GameModeFile::Read());
  if (m == nullptr || m->Tournament() || !m->OwnRoad()) return;
  StartChallenge(std::max(0, Stores::Saves().LoadInt(Stores::Address(m->StageFile(), "Stage")).ValueOr(0)));
}

engine::Routine ChallengeScript::StartDelay(std::int32_t StageID) {
  co_await engine::WaitForSeconds(StartPause);
  leaving_ = false;
  // The mode is read after the pause, so a tab change made in the meantime decides what is
  // started.
  const std::string modeName = GameModeFile::Read();
  auto& saves = Stores::Saves();
  auto& prefs = Stores::Prefs();
  auto* router = GetComponent<LoadLevel>();
  auto load = [router](const std::string& scene) {
    if (router != nullptr) {
      router->LoadLevelFunc(scene);
    } else {
      engine::SceneManager::LoadScene(scene);
    }
  };
  const Mode* m = FindMode(modeName);
  if (modeName == League) {
    prefs.SetInt("My_Slected_Opponent_Stage_Tournament", StageID);
    // The league opponent is whatever Player2 already holds; nothing on this screen chooses it.
    StageStarts(modeName, StageID, prefs.GetString("Player2", ""));
    load("MMA_GameScene");
    co_return;
  }
  if (modeName == PlayOffs) {
    // The play-offs ignore the StageID passed in: both the opponent and the stored stage follow
    // from YourStageInt.
    const std::string opponent = NameOf(TreeOpponent());
    if (opponent.empty()) co_return;
    saves.Save(Stores::Address(kLeagueEntry, "MyOpponent"), opponent);
    prefs.SetString("Player2", opponent);
    prefs.SetInt("My_Slected_Opponent_Stage_League", YourStageInt);
    StageStarts(modeName, YourStageInt, opponent);
    load("TournamentShow");
    co_return;
  }
  if (m == nullptr) co_return;
  const std::string entry = m->EntryFile();
  if (!saves.Exists(Stores::Address(entry, "Name")) || !built_) {
    // Reset meanwhile (the screen still shows the old road), or never built: the picker.
    OpenScene(m->Tournament() ? "TournamentSelection" : "Ch_Fighter_Selection");
    co_return;
  }
  if (!m->Tournament()) {
    // The maximum stops a negative stage from becoming a huge index in the cast; the test below
    // still refuses it. On a road of seven, stage 7 gives null and is refused as well.
    const auto* opponent = At(ChallengeSorted_List, static_cast<std::size_t>(std::max(StageID, 0)));
    if (StageID < 0 || opponent == nullptr) {
      engine::Log::Warning("The {0} road has no stage {1}", modeName, StageID);
      co_return;
    }
    saves.Save(Stores::Address(entry, "MyOpponent"), NameOf(*opponent));
    prefs.SetInt("My_Slected_Opponent_Stage", StageID);
    if (modeName == "MW_Challenge") {
      const auto* location = At(locationIDs, static_cast<std::size_t>(StageID));
      // Stages 0 to 5 use their drawn city and the last stage uses location 6. If locationIDs[2]
      // is 4, stage 2 saves the fifth name as the map.
      SaveGameMap(StageID < 6 && location != nullptr ? *location : 6);
    }
    StageStarts(modeName, StageID, NameOf(*opponent));
    load("Ch_Show_Fighter");
    co_return;
  }
  saves.Save(Stores::Address(entry, "MyOpponent"), NameOf(TreeOpponent()));
  const std::string stageTag = Stores::Address(m->StageFile(), "Stage");
  // For these two trees the stored stage outranks the button's number, so the fight matches the
  // saved progress. The LW and HW tournaments keep the number passed in.
  if ((modeName == "MW_Tournament" || modeName == "Rumble_Tournament") && saves.Exists(stageTag)) {
    StageID = saves.LoadInt(stageTag).ValueOr(StageID);
    engine::Log::Info("Current Stage is {0}", StageID);
  }
  prefs.SetInt("My_Slected_Opponent_Stage_Tournament", StageID);
  StageStarts(modeName, StageID, NameOf(TreeOpponent()));
  load("TournamentShow");
}

void ChallengeScript::StageStarts(const std::string& mode, std::int32_t stage, const std::string& opponent) {
  std::string line = "Hub: " + mode + " stage " + std::to_string(stage) + " starts";
  if (!opponent.empty()) line += " against " + opponent;
  Transcript::Current().Add(line);
}

// Stores the location by name under "Map". An index outside the names leaves the previous map in
// place.
void ChallengeScript::SaveGameMap(std::int32_t gameMap) {
  const auto* name = At(brawlingRingNames, static_cast<std::size_t>(std::max(gameMap, 0)));
  if (gameMap < 0 || name == nullptr) {
    engine::Log::Warning("No location {0}", gameMap);
    return;
  }
  Stores::Prefs().SetString("Map", *name);
  engine::Log::Info("Map: {0}", *name);
}

void ChallengeScript::ResetMode(const Mode& m, bool forfeitGold) {
  auto& saves = Stores::Saves();
  // A road with its own files loses stage, entry and opponents completely, so the next run draws
  // new opponents. The ring file stays, and with it the drawn locations. Other modes lose only the
  // entry and stage tags.
  if (!m.Tournament() && m.OwnRoad()) {
    saves.DeleteFile(m.StageFile());
    saves.DeleteFile(m.EntryFile());
    saves.DeleteFile(m.OpponentsFile());
    // The gold is given up only on a deliberate reset; a reset caused by damaged files leaves it
    // stored.
    if (forfeitGold) Stores::Prefs().DeleteKey(m.StoredGoldKey());
    return;
  }
  saves.DeleteTag(Stores::Address(m.EntryFile(), "Name"));
  saves.DeleteTag(Stores::Address(m.StageFile(), "Stage"));
}

void ChallengeScript::Reset_Challenge() {
  const Mode* m = FindMode(GameModeFile::Read());
  if (m == nullptr) return;
  ResetMode(*m, true);
  Transcript::Current().Add("Hub: " + std::string(m->name) + " reset");
}

// The reset comes before the scene change so that the bad entry is gone when the hub is next
// opened; otherwise the same damage would be found again. Callers return straight after this,
// leaving built_ false.
void ChallengeScript::Damaged(const Mode& m, const std::string& what) {
  engine::Log::Warning("The {0} save files are damaged ({1}); the mode starts afresh", m.name, what);
  Transcript::Current().Add("Hub: the " + std::string(m.name) + " files are damaged (" + what +
                            "); the mode starts afresh");
  ResetMode(m, false);
  OpenScene(m.Tournament() ? "TournamentSelection" : "Ch_Fighter_Selection");
}

void ChallengeScript::TakeTheGold() {
  const Mode* m = FindMode(GameModeFile::Read());
  // Needs a mode with a gold key and a stored amount under it. The leaving_ flag is shared with
  // StartChallenge, so a payout and a stage start cannot overlap and a double press cannot pay
  // twice.
  if (m == nullptr || m->StoredGoldKey().empty() || !Stores::Prefs().HasKey(m->StoredGoldKey()) || leaving_) return;
  leaving_ = true;
  if (GameObject* sound = cashSound.Get()) {
    if (auto* audio = sound->GetComponent<PlaySingleAudio>()) audio->SucessSound();
  }
  StartRoutine(TakeGoldEscape(m));
}

engine::Routine ChallengeScript::TakeGoldEscape(const Mode* m) {
  co_await engine::WaitForSeconds(GoldPause);
  auto& prefs = Stores::Prefs();
  auto& saves = Stores::Saves();
  const std::int32_t gold = prefs.GetInt(m->StoredGoldKey(), 0);
  // The amount is added before its key is deleted: with 500 Gold and 200 stored, Gold becomes 700.
  // The run then ends, since the entry, stage and opponents are removed together.
  prefs.SetInt("Gold", prefs.GetInt("Gold", 0) + gold);
  prefs.DeleteKey(m->StoredGoldKey());
  saves.DeleteTag(Stores::Address(m->EntryFile(), "Name"));
  saves.DeleteFile(m->StageFile());
  saves.DeleteFile(m->OpponentsFile());
  engine::Log::Info("Took {0} Gold from the {1} road", gold, m->name);
  Transcript::Current().Add("Hub: took " + std::to_string(gold) + " Gold from the " + m->name + " road");
  UploadDB* uploader = udb.Get();
  // Changed data is pushed to the cloud before leaving. The follow-up scene must be set before
  // UpdateDB, because the uploader is the one that loads it after a successful push.
  if (prefs.GetInt("_ChangedData", 0) == 1 && uploader != nullptr) {
    uploader->sceneToLoad = "TournamentSelection";
    uploader->saveLoadScene = true;
    uploader->UpdateDB();
    // The uploader loads its follow-up only after a successful push: leave anyway.
    StartRoutine(LeaveAfterPush());
    co_return;
  }
  engine::SceneManager::LoadScene("TournamentSelection");
}

engine::Routine ChallengeScript::LeaveAfterPush() {
  // A push that went through has loaded the scene (and ended this routine with the screen).
  Ref<UploadDB> uploader = udb;
  // The wait ends when the uploader is gone or when it has a result with no sync running or
  // queued. A vanished uploader counts as a failed push and the scene is loaded here.
  co_await engine::WaitUntil([uploader] {
    const UploadDB* u = uploader.Get();
    return u == nullptr || (u->lastResult != SyncStatus::Result::Unknown && !u->syncRunning && !u->syncQueued);
  });
  const UploadDB* u = uploader.Get();
  if (u != nullptr && u->lastResult == SyncStatus::Result::Ok) co_return;  // the uploader loads the follow-up
  engine::Log::Warning("The cloud save did not go through; leaving the road anyway");
  engine::SceneManager::LoadScene("TournamentSelection");
}

// Fills the road map and drains it again in a loop, using the image's own clockwise flag as the
// direction. With a step of 0.02, a fill of 0.99 is capped at 1.0 and flips the flag; the next
// call drains it to 0.98. The caps make sure both turning points are reached exactly.
void ChallengeScript::Challenge_Animated_RoadMap(float step) {
  engine::Image* road = roadMap.Get();
  if (road == nullptr) return;
  float f = road->FillAmount();
  if (!road->FillClockwise()) {
    if (f < 1.0f) f = std::min(1.0f, f + roadMapFillSpeed * step);
    road->SetFillAmount(f);
    if (f >= 1.0f) road->SetFillClockwise(true);
  } else {
    if (f > 0.0f) f = std::max(0.0f, f - roadMapFillSpeed * step);
    road->SetFillAmount(f);
    if (f <= 0.0f) road->SetFillClockwise(false);
  }
}

void ChallengeScript::CreatePlayer(const std::string& playerName) {
  // currentStats sits on the preview copy made by the previous call, so its object is destroyed
  // before a new one is made. With an unknown name the old copy is gone and nothing replaces it.
  if (FighterStats* old = currentStats.Get()) engine::Object::Destroy(&old->GetGameObject());
  currentStats = nullptr;
  GameObject* templ = Template(playerName);
  if (templ == nullptr) return;
  // Saved values are read into a copy so that the shared template keeps its original stats. The
  // copy is inactive and serves as a data holder; FighterModel::Show puts up the visible body.
  GameObject* copy = GameContent::CopyTemplate(templ);
  copy->SetActive(false);
  FighterStats& record = *copy->GetComponent<FighterStats>();
  currentStats = &record;
  float strength = record.Health + record.Power + record.Speed + record.Stamina + record.Defense;
  // A saved fighter may have trained or changed its look, so the sum is formed again after
  // reading. Stats of 70, 82, 65, 71 and 60 show as 348.
  if (Stores::Saves().Exists(FighterSaveFile::FileOf(record.Name))) {
    FighterSaveFile::ReadOptions reading;
    reading.tattoo = true;
    FighterSaveFile::Read(record, record.Name, reading);
    strength = record.Power + record.Health + record.Defense + record.Speed + record.Stamina;
  }
  Show(fighterStrength, std::to_string(engine::Mathf::RoundToInt(strength)));
  Picture(fighterCountry,
          record.CountryName.empty() ? nullptr : GameContent::LoadSprite("Flags/" + record.CountryName));
  Show(fighterName, record.ShownName);
  Show(fighterSurname, record.Surname);
  FighterLook::Options look = FighterLook::SelectionLook();
  look.shorts = false;
  FighterModel::Show(record, playerPos.Get(), currentMesh, FighterModel::Selection("Animators/SelectionAnimP1", look));
}

// Stores the entered fighter as Player1 and rebuilds the preview for the league, the play-offs and
// the tournaments. Roads return early without touching Player1, as their preview comes from
// CreatePlayer.
void ChallengeScript::CreateFighter(const std::string& gameMode) {
  auto& saves = Stores::Saves();
  const Mode* m = FindMode(gameMode);
  std::string name;
  if (gameMode == League || gameMode == PlayOffs) {
    name = saves.LoadString(Stores::Address(kLeagueEntry, "Name")).ValueOr("");
  } else if (m != nullptr && m->Tournament()) {
    name = saves.LoadString(Stores::Address(m->EntryFile(), "Name")).ValueOr("");
  } else {
    return;
  }
  Stores::Prefs().SetString("Player1", name);
  const bool dressed = gameMode == "MW_Tournament" || gameMode == "Rumble_Tournament" || gameMode == PlayOffs;
  // The dressed modes use YourFighter, which may be an owned copy, so BuildTree must have set it
  // first. The league has no build step and would find the fighter of an earlier mode there, so it
  // takes the template by name, as do the LW and HW tournaments.
  FighterStats* record = dressed ? RecordOf(YourFighter) : RecordOf(Template(name));
  if (record == nullptr) {
    // Without a record the old body is removed, so the screen does not go on showing a fighter
    // from another mode.
    if (GameObject* old = yourFighterMesh.Get()) engine::Object::Destroy(old);
    yourFighterMesh = nullptr;
    return;
  }
  if (dressed) {
    engine::Log::Debug("Creating Fighter...");
    Picture(playerIcon, GameContent::LoadSprite("FighterIcons/" + name));
  }
  // There is no body model per fighter: every preview dresses the template's own body.
  FighterModel::Show(*record, spawnPos.Get(), yourFighterMesh,
                     FighterModel::Selection("Animators/PoseAnimator Freeze", FighterLook::SelectionLook()));
}

}  // namespace game
