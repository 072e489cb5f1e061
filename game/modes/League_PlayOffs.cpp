/*
 * Shows the challenge ladders, the tournament trees and the league play-offs on one screen and
 * sends the player to the current stage's opponent. Start and ChangeGameMode put up the preview,
 * then CheckGameMode looks up the mode's row and runs BuildLadder or BuildTree, which set built_
 * once they reach their end. StartChallenge relies on built_ and YourStageInt, waits in
 * StartDelay, stores the opponent's name and opens the next scene. A row without words is the
 * play-offs, so PlayOffs() has to be checked before words is used.
 */
#include "game/modes/League_PlayOffs.h"

#include <algorithm>
#include <array>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/render/Renderer.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/FighterLook.h"
#include "game/common/FighterModel.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/FighterStats.h"
#include "game/common/GameContent.h"
#include "game/common/GameModeFile.h"
#include "game/common/ModeWords.h"
#include "game/common/Stores.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/roster/LoadCustomPlayers.h"
#include "game/shell/LoadLevel.h"

namespace game {

using engine::GameObject;
using engine::Ref;

// A mode of the screen: its stored names, its tab and the editor list (with its dummy) that
// holds its ladder or its opponents.
struct League_PlayOffs::Mode {
  const char* name;
  std::int32_t tab;
  // A pointer to a member, not to a list: the table is shared and static, and the code applies it
  // with this->* to reach the list of the screen at hand.
  FighterList League_PlayOffs::*pool;
  Ref<GameObject> League_PlayOffs::*dummy;  // a ladder's stand-in for the player's own fighter

  // The play-offs have no ModeWords entry; their addresses are the constants below. Tree() tests
  // this first, which keeps it from reading through the null pointer.
  bool PlayOffs() const { return words == nullptr; }
  bool Tree() const { return PlayOffs() || words->tournament; }
  const ModeWords* words;
};

namespace {

constexpr const char* kLeagueEntry = "MY_Cyber_League.txt";
constexpr const char* kLeagueOpponents = "My_Cyber_League_Opponents.txt";
constexpr const char* kPlayerEntrant = "My_Cyber_League_Opponents.txt?tag=Opponent15";
constexpr const char* kPlayOffStage = "My_Cyber_League.txt?tag=PlayOffStage";
// With the player this makes eight entrants, so the rounds go 8, 4, 2 and the stages run from 0 to
// 2.
constexpr std::int32_t kOpponents = 7;
constexpr std::int32_t kLastTreeStage = 2;

const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kLocked{0.5f, 0.5f, 0.5f, 0.7f};

FighterStats* RecordOf(const Ref<GameObject>& object) {
  GameObject* o = object.Get();
  return o != nullptr ? o->GetComponent<FighterStats>() : nullptr;
}

std::string NameOf(const Ref<GameObject>& object) {
  const FighterStats* record = RecordOf(object);
  return record != nullptr ? record->Name : "";
}

template <class T>
const T* At(const std::vector<T>& list, std::size_t index) {
  // Lists filled in the editor may be shorter than the ladder or tree, so a slot past the end
  // gives null and the helpers below skip it. The pointer refers into the vector and is good only
  // until the vector changes.
  return index < list.size() ? &list[index] : nullptr;
}

template <class T>
T* ComponentAt(const std::vector<Ref<GameObject>>& list, std::size_t index) {
  const auto* entry = At(list, index);
  GameObject* object = entry != nullptr ? entry->Get() : nullptr;
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}

void SetActiveAt(const std::vector<Ref<GameObject>>& list, std::size_t index, bool active) {
  const auto* entry = At(list, index);
  if (GameObject* object = entry != nullptr ? entry->Get() : nullptr) object->SetActive(active);
}

void Show(const Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.Get()) t->SetText(text);
}

void Picture(const Ref<engine::Image>& image, std::shared_ptr<engine::Sprite> sprite) {
  if (engine::Image* i = image.Get()) i->SetSprite(std::move(sprite));
}

// The stored stage: 0 when missing or not a number (logged).
std::int32_t StageOf(const std::string& address) {
  auto& saves = Stores::Saves();
  // A missing address is the normal state before any progress and gives 0 silently; a value that
  // can't be read as a number is logged.
  if (!saves.Exists(address)) return 0;
  const auto value = saves.LoadInt(address);
  if (!value) engine::Log::Warning("{0}: no stage number; stage 0 is shown", address);
  return value.ValueOr(0);
}

const std::array<League_PlayOffs::Mode, 9>& Modes() {
  using P = League_PlayOffs;
  // Built on the first call and kept for the life of the program, so the row pointers FindMode
  // returns stay valid. The play-offs share the Rumble tab and pool.
  static const std::array<P::Mode, 9> modes{{
      {"LW_Challenge", 0, &P::Challange_Fighters_LW, &P::DummyFighter_LW, ModeWords::Find("LW_Challenge")},
      {"MW_Challenge", 1, &P::Challange_Fighters_MW, &P::DummyFighter_MW, ModeWords::Find("MW_Challenge")},
      {"HW_Challenge", 2, &P::Challange_Fighters_HW, &P::DummyFighter_HW, ModeWords::Find("HW_Challenge")},
      {"Rumble_Challenge", 3, &P::Challange_Fighters_Rumble, &P::DummyFighter_Rumble,
       ModeWords::Find("Rumble_Challenge")},
      {"LW_Tournament", 0, &P::Challange_Fighters_LW, &P::DummyFighter_LW, ModeWords::Find("LW_Tournament")},
      {"MW_Tournament", 1, &P::Challange_Fighters_MW, &P::DummyFighter_LW, ModeWords::Find("MW_Tournament")},
      {"HW_Tournament", 2, &P::Challange_Fighters_HW, &P::DummyFighter_LW, ModeWords::Find("HW_Tournament")},
      {"Rumble_Tournament", 3, &P::Challange_Fighters_Rumble, &P::DummyFighter_LW,
       ModeWords::Find("Rumble_Tournament")},
      {P::PlayOffs, 3, &P::Challange_Fighters_Rumble, &P::DummyFighter_LW, nullptr},
  }};
  return modes;
}

}  // namespace

const League_PlayOffs::Mode* League_PlayOffs::FindMode(const std::string& mode) {
  for (const Mode& m : Modes()) {
    if (mode == m.name) return &m;
  }
  return nullptr;
}

void League_PlayOffs::RegisterMethods(engine::MethodTable& table) {
  table.Add("CheckGameMode", &League_PlayOffs::CheckGameMode);
  table.Add("ChangeGameMode", &League_PlayOffs::ChangeGameMode);
  table.Add("StartChallenge", &League_PlayOffs::StartChallenge);
  table.Add("Reset_Challenge", &League_PlayOffs::Reset_Challenge);
  table.Add("CreateFighter", &League_PlayOffs::CreateFighter);
  table.Add("ResetIcons", &League_PlayOffs::ResetIcons);
}

void League_PlayOffs::Start() {
  FighterData = GetComponent<LoadCustomPlayers>();
  const std::string mode = GameModeFile::Read();
  // The preview first, so that a tournament's shorts have a model and "Player1" names the
  // play-offs' entrant before the finals are read.
  CreateFighter(mode);
  CheckGameMode(mode);
}

void League_PlayOffs::SortFunction(const FighterList& list) {
  ChallengeSorted_List = BracketRules::Sorted(list);
}

void League_PlayOffs::ClacWhoWin(GameObject* Opponent1, GameObject* Opponent2) {
  // Winners are appended in call order, so the order of the calls fixes their places in the second
  // round.
  Tournament_Stage2_List.emplace_back(BracketRules::Winner(Opponent1, Opponent2));
}

BracketRules::Rounds League_PlayOffs::Rounds() {
  return {Tournament_Stage1_List, Tournament_Stage2_List, Tournament_Stage3_List};
}

void League_PlayOffs::CheckGameMode(const std::string& mode) {
  const Mode* m = FindMode(mode);
  // An unknown mode returns before built_ is cleared, so what was built earlier stays usable.
  if (m == nullptr) return;
  mode_ = mode;
  // Stays false if a build gives up early, which turns StartChallenge into a no-op instead of
  // letting it act on a half-filled screen.
  built_ = false;
  if (m->Tree()) {
    BuildTree(m);
  } else {
    BuildLadder(*m);
  }
}

void League_PlayOffs::BuildLadder(const Mode& mode) {
  const std::string mine = Stores::Saves().LoadString(mode.words->EntryNameAddress()).ValueOr("");
  GameObject* fighter = BracketRules::Fighter(mine);
  if (fighter == nullptr) {
    engine::Log::Warning("{0}: \"{1}\" names no fighter; the {2} ladder is not shown", mode.words->EntryNameAddress(),
                         mine, mode.name);
    return;
  }
  // A ladder keeps the roster's own fighter here, while BuildTree puts in a scene copy that
  // carries the saved stats.
  YourFighter = fighter;
  FighterList& pool = this->*mode.pool;
  // Has to run before the sort, because ChallengeSorted_List is made from the pool as it stands
  // afterwards. The position in that sorted list is the stage number.
  BracketRules::GiveWay(pool, mine, this->*mode.dummy);
  SortFunction(pool);
  YourStageInt = StageOf(mode.words->StageAddress());
  for (std::size_t i = 0; i < ChallengeSorted_List.size(); ++i) {
    const auto index = static_cast<std::int32_t>(i);
    // With YourStageInt 2, buttons 0 and 1 are enabled and starred, button 2 is enabled and
    // animated without a star, and from 3 on they are grey and disabled.
    const bool locked = index > YourStageInt;
    if (auto* image = ComponentAt<engine::Image>(Challenge_Btns_List, i)) image->SetColor(locked ? kLocked : kWhite);
    if (auto* button = ComponentAt<engine::Button>(Challenge_Btns_List, i)) button->SetEnabled(!locked);
    if (auto* animation = ComponentAt<engine::Animator>(Challenge_Btns_List, i)) {
      animation->SetEnabled(index == YourStageInt);
    }
    SetActiveAt(Stars_List, i, !locked && index != YourStageInt);
  }
  BracketRules::LightTab(ChallengeImages, mode.tab);
  built_ = true;
}

GameObject* League_PlayOffs::PlayerCopy(const std::string& name) {
  // One copy exists at a time: the old one is destroyed and the reference cleared first, so a name
  // that resolves to nothing leaves no stale fighter behind.
  if (GameObject* old = playerCopy_.Get()) engine::Object::Destroy(old);
  playerCopy_ = nullptr;
  GameObject* templ = BracketRules::Fighter(name);
  if (templ == nullptr) return nullptr;
  // A scene copy takes the save file, so the roster's template stays as shipped.
  GameObject* copy = GameContent::CopyTemplate(templ);
  // The copy stays inactive because it serves as a record; the body on screen is the one
  // CreateFighter puts up.
  copy->SetActive(false);
  playerCopy_ = copy;
  FighterStats& record = *copy->GetComponent<FighterStats>();
  // Without a save file the copy keeps the template's stats. With one, the LoadCustomPlayers
  // component found in Start does the reading, and FighterSaveFile reads directly when that
  // component is absent.
  if (Stores::Saves().Exists(FighterSaveFile::FileOf(record.Name))) {
    if (LoadCustomPlayers* roster = FighterData.Get()) {
      roster->Load_Saved_PlayerStats_To_GO(copy, record.Name);
    } else {
      FighterSaveFile::Read(record, record.Name, FighterSaveFile::RosterReading());
    }
  }
  return copy;
}

void League_PlayOffs::BuildTree(const Mode* mode) {
  auto& saves = Stores::Saves();
  const bool playOffs = mode->PlayOffs();
  FighterList& opponents = this->*mode->pool;
  // A tab change can build a tree again on the same screen, and the opponents below are appended,
  // so leftovers would push the count past seven.
  opponents.clear();
  Tournament_Stage1_List.clear();
  Tournament_Stage2_List.clear();
  Tournament_Stage3_List.clear();

  // The play-offs' progress is the results board's play-off stage (the league's match-day
  // counter reads 15 after every season).
  YourStageInt = StageOf(playOffs ? std::string(kPlayOffStage) : mode->words->StageAddress());

  const std::string entryAddress = playOffs ? std::string(kPlayerEntrant) : mode->words->EntryNameAddress();
  const std::string entryName = saves.LoadString(entryAddress).ValueOr("");
  GameObject* player = PlayerCopy(entryName);
  if (player == nullptr) {
    engine::Log::Warning("{0}: \"{1}\" names no fighter; the {2} tree is not shown", entryAddress, entryName,
                         mode->name);
    return;
  }
  YourFighter = player;
  FighterStats& me = *player->GetComponent<FighterStats>();

  if (!playOffs) {
    // The shorts of the preview on show: gone with PantsBool, else the record's.
    GameObject* preview = yourFighterMesh.Get();
    // Needs the preview from CreateFighter to be in place already; without a preview or a "Shorts"
    // child the step is skipped and the tree still builds.
    engine::Transform* shorts =
        preview != nullptr ? TransformDeepChildExtension::FindDeepChild(preview->GetTransform(), "Shorts") : nullptr;
    if (shorts != nullptr) {
      GameObject& object = shorts->GetGameObject();
      object.SetActive(!me.PantsBool);
      auto* renderer = object.GetComponent<engine::Renderer>();
      if (!me.PantsBool && renderer != nullptr && renderer->MaterialCount() > 0) {
        if (auto material = renderer->GetMaterial(0)) {
          material->SetMainTexture(GameContent::LoadTexture("Shorts/" + me.Shorts_Name));
        }
      }
    }
  }

  const std::string myName = BracketRules::NameOf(me, BracketRules::Naming::ShownNames, BracketRules::IsCustom(me));
  if (const auto* slot = At(Tournament_Stage1_Names, 0)) Show(*slot, myName);

  if (!playOffs) {
    const std::string file(mode->words->opponentsFile);
    for (std::int32_t i = 1; i <= kOpponents; ++i) {
      const std::string tag = Stores::Address(file, "Name" + std::to_string(i));
      // A missing tag is passed over silently and an unknown name is logged; either one leaves the
      // list short, which the count check further down catches.
      if (!saves.Exists(tag)) continue;
      if (GameObject* opponent = BracketRules::Fighter(saves.LoadString(tag).ValueOr(""))) {
        opponents.emplace_back(opponent);
      } else {
        engine::Log::Warning("{0} names no fighter", tag);
      }
    }
    BracketRules::GiveWay(opponents, me.Name, DummyFighter_LW);
  } else {
    // Seeds from the "Player1" preference, which CreateFighter has just set to the stored entrant,
    // so that call must come first. When no opponents come back, the build ends with built_ still
    // false.
    auto seeded = BracketRules::PlayOffOpponents(Stores::Prefs().GetString("Player1", ""));
    if (!seeded) return;
    sortedPlayOffFighters = std::move(*seeded);
    opponents = sortedPlayOffFighters;
  }
  // A tree needs exactly seven opponents. Leaving here skips the rounds and keeps the start button
  // without effect.
  if (opponents.size() != static_cast<std::size_t>(kOpponents)) {
    engine::Log::Warning("The {0} tree has {1} opponents, not {2}", mode->name, opponents.size(), kOpponents);
    return;
  }

  for (std::size_t i = 0; i < opponents.size(); ++i) {
    const FighterStats* r = RecordOf(opponents[i]);
    // Name slot 0 belongs to the player, so names are shifted by one while the icons are not:
    // opponent 3 uses name slot 4 and icon 3.
    if (const auto* slot = At(Tournament_Stage1_Names, i + 1)) Show(*slot, r != nullptr ? r->ShownName : "");
    if (const auto* icon = At(Tournament_Stage1_Fighter_Icons, i))
      Picture(*icon, r != nullptr ? r->profileImage : nullptr);
  }
  // Comes before ShowTreeStage and CalcNames, because both work from the round lists.
  BracketRules::Play(player, opponents, Rounds());
  ShowTreeStage(mode->name, me);
  CalcNames();
  BracketRules::LightTab(ChallengeImages, mode->tab);
  built_ = true;
}

void League_PlayOffs::ShowTreeStage(const std::string& mode, const FighterStats& me) {
  const std::int32_t s = YourStageInt;
  const std::string myName = BracketRules::NameOf(me, BracketRules::Naming::ShownNames, BracketRules::IsCustom(me));
  BracketRules::ShowMatch(s, myName, Rounds(),
                          {Tournament_Stage1_Names, Tournament_Stage2_Fighter_Icons, Tournament_Stage3_Fighter_Icons,
                           CurrentMatchText, emptyBanner});
  const bool hideLater = mode == "MW_Tournament" || mode == "HW_Tournament";
  // Reached stages are switched on in each mode, but later ones are switched off only for MW and
  // HW. At stage 1 MW ends with 0 and 1 on and 2 off, while LW leaves 2 as it was.
  for (std::size_t i = 0; i < playerStages.size(); ++i) {
    const bool reached = static_cast<std::int32_t>(i) <= s;
    if (reached || hideLater) SetActiveAt(playerStages, i, reached);
  }
  const bool pictured = mode == "LW_Tournament" || mode == PlayOffs;
  for (std::size_t i = 0; i < Challenge_Btns_List.size(); ++i) {
    const auto index = static_cast<std::int32_t>(i);
    // Buttons after the current stage are left untouched. At stage 1, button 0 is active but
    // disabled, and button 1 is enabled, white and, for LW and the play-offs, given the player's
    // picture.
    if (index > s) break;
    SetActiveAt(Challenge_Btns_List, i, true);
    if (auto* button = ComponentAt<engine::Button>(Challenge_Btns_List, i)) button->SetEnabled(index == s);
    if (index < s) continue;
    if (auto* image = ComponentAt<engine::Image>(Challenge_Btns_List, i)) {
      image->SetColor(kWhite);
      if (pictured) image->SetSprite(me.profileImage);
    }
  }
  const auto interactable = [this](std::size_t index, bool value) {
    if (auto* button = ComponentAt<engine::Button>(Other_Challenge_Btns, index)) button->SetInteractable(value);
  };
  // In MW, button 1 opens at stage 1 and gives way to button 2 at stage 2. LW and HW close button
  // 1 at stage 2; Rumble and the play-offs change none of these.
  if (mode == "MW_Tournament" && s == 1) interactable(1, true);
  if (mode == "MW_Tournament" && s == 2) {
    interactable(1, false);
    interactable(2, true);
  }
  if ((mode == "LW_Tournament" || mode == "HW_Tournament") && s == 2) interactable(1, false);
}

void League_PlayOffs::CalcNames() {
  const FighterStats* me = RecordOf(YourFighter);
  const auto names = BracketRules::CalcNames(Tournament_Stage2_List, Tournament_Stage3_List, YourStageInt, me,
                                             BracketRules::Naming::ShownNames);
  BracketRules::Show(names, {Tournament_Stage2_Names, Tournament_Stage2_Fighter_Icons, Tournament_Stage3_Names,
                             Tournament_Stage3_Fighter_Icons});
  // Once names are filled, the player's picture goes on each button up to the current stage,
  // whatever the mode, which goes further than the pictures set in ShowTreeStage.
  if (names.Filled() && me != nullptr) {
    for (std::size_t i = 0; i < Challenge_Btns_List.size() && static_cast<std::int32_t>(i) <= YourStageInt; ++i) {
      if (auto* image = ComponentAt<engine::Image>(Challenge_Btns_List, i)) image->SetSprite(me->profileImage);
    }
  }
  // Has to follow ShowTreeStage: at stage 0 of MW or HW that method switches entry 1 off, and this
  // may switch it back on.
  if (names.CustomSemiFinalist()) SetActiveAt(playerStages, 1, true);
}

void League_PlayOffs::ResetIcons() {
  BracketRules::GreyTabs(ChallengeImages);
}

void League_PlayOffs::CreateFighter(const std::string& gameMode) {
  const Mode* m = FindMode(gameMode);
  // An unknown mode is treated like a ladder here: the existing preview is moved and "Player1" is
  // left alone.
  if (m != nullptr && m->Tree()) {
    const std::string name = Stores::Saves()
                                 .LoadString(m->PlayOffs() ? std::string(kPlayerEntrant) : m->words->EntryNameAddress())
                                 .ValueOr("");
    // The old body is destroyed and the reference cleared before a new one is requested, so a name
    // without a fighter leaves no preview rather than the previous entrant's.
    if (GameObject* old = yourFighterMesh.Get()) engine::Object::Destroy(old);
    yourFighterMesh = nullptr;
    // Written even if the name finds no fighter, so the preference matches the stored entrant when
    // BuildTree reads it.
    Stores::Prefs().SetString("Player1", name);
    // There is no body model per fighter: the template's own body, dressed from the template.
    if (GameObject* templ = BracketRules::Fighter(name)) {
      FighterModel::Show(*templ->GetComponent<FighterStats>(), spawnPos.Get(), yourFighterMesh,
                         FighterModel::Selection("Animators/PoseAnimator Freeze", FighterLook::SelectionLook()));
    } else {
      engine::Log::Warning("No fighter \"{0}\" to preview", name);
    }
    return;
  }
  // Any other mode: the preview on show takes its place.
  GameObject* preview = yourFighterMesh.Get();
  GameObject* spawn = spawnPos.Get();
  if (preview == nullptr || spawn == nullptr) return;
  engine::Transform& at = spawn->GetTransform();
  // The preview takes the spawn point's position and rotation first and is attached to it
  // afterwards.
  preview->GetTransform().SetPositionAndRotation(at.Position(), at.Rotation());
  preview->GetTransform().SetParent(&at, true);
  engine::Animator* animator = preview->GetComponent<engine::Animator>();
  // A preview without an animator gets one, so the pose controller can be loaded in either case.
  if (animator == nullptr) animator = preview->AddComponent<engine::Animator>();
  animator->LoadController("Animators/PoseAnimator Freeze");
}

void League_PlayOffs::ChangeGameMode(const std::string& mode) {
  const Mode* m = FindMode(mode);
  if (m == nullptr) {
    engine::Log::Warning("No mode tab for \"{0}\"", mode);
    return;
  }
  // The play-offs count as entered once the league's opponents file exists, the other modes once
  // their entry name is stored.
  const bool entered =
      m->PlayOffs() ? Stores::Saves().Exists(kLeagueOpponents) : Stores::Saves().Exists(m->words->EntryNameAddress());
  if (!entered) {
    // The play-offs must be tested before Tree(), which is true for them as well; otherwise they
    // would open "TournamentSelection" instead of "League".
    OpenScene(LoadLevelGO.Get(), m->PlayOffs() ? "League" : m->Tree() ? "TournamentSelection" : "Ch_Selection");
    return;
  }
  ResetIcons();
  // Cleared because a build that stops early may not set it, and the stage of the previous tab
  // would remain.
  YourStageInt = 0;
  GameModeFile::Write(mode);
  const std::string shown = GameModeFile::Read();
  // Before CheckGameMode, since BuildTree dresses the preview and, for the play-offs, reads
  // "Player1". A ladder needs neither.
  if (m->Tree()) CreateFighter(shown);
  CheckGameMode(shown);
}

void League_PlayOffs::OpenScene(GameObject* routerObject, const std::string& scene) {
  // Without a router object the screen's own object is searched for a LoadLevel component; if
  // there is none, the scene is loaded directly.
  GameObject* object = routerObject != nullptr ? routerObject : &GetGameObject();
  if (auto* router = object->GetComponent<LoadLevel>()) {
    router->LoadLevelFunc(scene);
  } else {
    engine::SceneManager::LoadScene(scene);
  }
}

void League_PlayOffs::StartChallenge(std::int32_t /*StageID*/) {
  // The stage comes from the stored progress; the argument passed by the button is ignored.
  const std::int32_t stage = YourStageInt;
  // leaving_ swallows further presses during the pause, so two routines can't both store an
  // opponent and open a scene.
  if (leaving_ || !built_ || stage < 0 || stage > kLastTreeStage) return;
  if (stage == kLastTreeStage) {
    const std::string career = Stores::Prefs().GetString("Current_Career_Fighter", "");
    // The name must resolve to a fighter before its file is written. If it doesn't, only the mark
    // is dropped and the start goes ahead.
    if (BracketRules::Fighter(career) != nullptr) {
      Stores::Saves().Save(FighterSaveFile::Address(career, "isFinalStageMatch"), std::int32_t{1});
    } else {
      engine::Log::Warning("\"Current_Career_Fighter\" (\"{0}\") names no fighter: no final-stage mark", career);
    }
  }
  leaving_ = true;
  StartRoutine(StartDelay(stage));
}

engine::Routine League_PlayOffs::StartDelay(std::int32_t stage) {
  co_await engine::WaitForSeconds(StartPause);
  // Cleared before the checks below, so a co_return without a scene change leaves the start button
  // usable.
  leaving_ = false;
  const Mode* m = FindMode(GameModeFile::Read());
  if (m == nullptr) co_return;
  auto& saves = Stores::Saves();
  auto& prefs = Stores::Prefs();
  if (!m->Tree()) {
    // The stage is the index into the sorted ladder: stage 0 takes the first entry, and a stage
    // past the end is logged and nothing is stored.
    const auto* opponent = At(ChallengeSorted_List, static_cast<std::size_t>(stage));
    if (opponent == nullptr) {
      engine::Log::Warning("The {0} ladder has no stage {1}", m->name, stage);
      co_return;
    }
    saves.Save(Stores::Address(std::string(m->words->entryFile), "MyOpponent"), NameOf(*opponent));
    prefs.SetInt("My_Slected_Opponent_Stage", stage);
    OpenScene(nullptr, "Ch_Show_Fighter");
    co_return;
  }
  const std::string opponent = NameOf(BracketRules::Opponent(stage, Rounds()));
  // Checked ahead of the saves, so a tree without an opponent at this stage keeps the stored
  // "MyOpponent" and stays on this screen.
  if (opponent.empty()) {
    engine::Log::Warning("The {0} tree has no opponent at stage {1}", m->name, stage);
    co_return;
  }
  if (m->PlayOffs()) {
    saves.Save(Stores::Address(kLeagueEntry, "MyOpponent"), opponent);
    prefs.SetString("Player2", opponent);
    // Ladder, play-offs and tournament each store the stage under a key of their own. The spelling
    // is part of the stored key and must stay the same wherever it is read.
    prefs.SetInt("My_Slected_Opponent_Stage_League", stage);
    OpenScene(nullptr, "MMA_GameScene");
    co_return;
  }
  saves.Save(Stores::Address(std::string(m->words->entryFile), "MyOpponent"), opponent);
  prefs.SetInt("My_Slected_Opponent_Stage_Tournament", stage);
  OpenScene(nullptr, "TournamentShow");
}

void League_PlayOffs::Reset_Challenge() {
  const Mode* m = FindMode(GameModeFile::Read());
  // The play-offs have no words, so there are no addresses to delete and nothing is reset for
  // them.
  if (m == nullptr || m->PlayOffs()) return;
  // With the entry name gone, ChangeGameMode treats the mode as not entered and opens its
  // selection scene; with the stage gone, StageOf starts again at 0.
  Stores::Saves().DeleteTag(m->words->EntryNameAddress());
  Stores::Saves().DeleteTag(m->words->StageAddress());
}

}  // namespace game
