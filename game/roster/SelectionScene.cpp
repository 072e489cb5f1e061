/*
 * Shows the two fighters of a coming fight with their stats, flags and models, and stores their
 * names in the preferences "Player1" and "Player2". Start fills the fighter lists and passes the
 * saved mode to CheckGameMode. Quick modes walk the lists and can be swiped, an online fight pairs
 * the player's own fighter with a saved opponent, and the other known modes read the pair from an
 * entry file. The paths meet in CreatePlayer1 and CreatePlayer2. Where the opponent is scaled,
 * side 1 has to be shown first, because the scaling measures against its record and total
 * strength.
 */
#include "game/roster/SelectionScene.h"
#include "game/common/FighterCard.h"

#include <algorithm>
#include <optional>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/data/NumberFormat.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/FighterLook.h"
#include "game/common/FighterModel.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/FighterStats.h"
#include "game/common/Fighting_Styles.h"
#include "game/common/GameContent.h"
#include "game/common/GameModeFile.h"
#include "game/common/ModeWords.h"
#include "game/common/MoveLevels.h"
#include "game/common/Moves.h"
#include "game/common/RosterServices.h"
#include "game/common/Stores.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/economy/Boosts.h"
#include "game/roster/CountryStrings.h"
#include "game/roster/LoadCustomPlayers.h"
#include "game/roster/StageStrength.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Ref;

// The modes whose pair comes from an entry file: side 1 is its "Name", side 2 its "MyOpponent"
// (the play-offs: the preference "Player2"). A road or tree names its entry file in its mode words.
struct EntryMode {
  // The member flag that CheckGameMode raises for the mode; ScaleOpponent later tests these flags
  // to decide whether the opponent is scaled.
  bool SelectionScene::*flag;
  std::string file;
  bool opponentFromPreference = false;
};

// Roads and trees are looked up in the mode words, the play-offs are matched by name, and other
// modes give no entry, which CheckGameMode takes as nothing to show.
std::optional<EntryMode> FindEntryMode(const std::string& mode) {
  if (const ModeWords* words = ModeWords::Find(mode)) {
    return EntryMode{words->tournament ? &SelectionScene::TournamentBool : &SelectionScene::ChallangeBool,
                     std::string(words->entryFile)};
  }
  if (mode == "CyberLeague_PlayOffs") return EntryMode{&SelectionScene::PlayOffsBool, "MY_Cyber_League.txt", true};
  return std::nullopt;
}

bool IsQuickMode(const std::string& mode) {
  return mode == "QuickFight" || mode == "QuickBrawl" || mode == "Multiplayer";
}

FighterStats* RecordOf(GameObject* object) {
  return object != nullptr ? object->GetComponent<FighterStats>() : nullptr;
}

void Show(const Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.Get()) t->SetText(text);
}

std::string Whole(float value) {
  return engine::NumberFormat::Format(value, "0");
}

// Digits go wherever they stand and everything else stays, so "Ali 2" is shown as "Ali " with its
// space. The record keeps its full name, which is what the lookups compare.
std::string WithoutDigits(std::string text) {
  text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }), text.end());
  return text;
}

void ShowSprite(const Ref<engine::Image>& image, const std::string& path) {
  if (engine::Image* i = image.Get()) i->SetSprite(GameContent::LoadSprite(path));
}

// Index one step left or right of `index` in a list of `size`, wrapping at both ends.
std::int32_t Stepped(std::int32_t index, int step, std::size_t size) {
  // In a list of 5, a step left from 0 gives -1 and wraps to 4, and a step right from 4 gives 5
  // and wraps to 0. An empty list would give -1, so callers test for that first.
  const auto last = static_cast<std::int32_t>(size) - 1;
  index += step;
  if (index < 0) return last;
  if (index > last) return 0;
  return index;
}

// The fighting-style enumeration's member name of a record's style ("OLD_SCHOOLD" for the
// eighth).
std::string StyleMember(const FighterStats& record) {
  if (record.fightingStyle == FighterStats::FightingStyle::OLD_SCHOOLD) return "OLD_SCHOOLD";
  return FighterStats::StyleString(record.fightingStyle);
}

// The template of an online opponent: "Fighters/<name>", else the first of that name in the
// roster's sub-folders.
std::string OpponentTemplate(const std::string& name) {
  // The name comes from a save file and is joined to a folder path, so one containing a separator
  // is refused. An empty result means no template was found.
  if (name.empty() || name.find_first_of("/\\") != std::string::npos) return "";
  for (const char* folder : {"Fighters/", "Fighters/NotInCareer/"}) {
    const std::string path = folder + name;
    if (engine::Resources::TemplateExists(path)) return path;
  }
  return "";
}

}  // namespace

void SelectionScene::RegisterMethods(engine::MethodTable& table) {
  table.Add("Player1SwipeL", &SelectionScene::Player1SwipeL);
  table.Add("Player1SwipeR", &SelectionScene::Player1SwipeR);
  table.Add("Player2SwipeL", &SelectionScene::Player2SwipeL);
  table.Add("Player2SwipeR", &SelectionScene::Player2SwipeR);
  table.Add("SwipeL_WeightClass_player1", &SelectionScene::SwipeL_WeightClass_player1);
  table.Add("SwipeR_WeightClass_player1", &SelectionScene::SwipeR_WeightClass_player1);
  table.Add("SwipeL_WeightClass_player2", &SelectionScene::SwipeL_WeightClass_player2);
  table.Add("SwipeR_WeightClass_player2", &SelectionScene::SwipeR_WeightClass_player2);
  table.Add("SaveMultiplayerOppoenentStrenght", &SelectionScene::SaveMultiplayerOppoenentStrenght);
  table.Add("CheckGameMode", &SelectionScene::CheckGameMode);
  table.Add("ShowFighters_QuickFight", &SelectionScene::ShowFighters_QuickFight);
  table.Add("UpdateMovesOpponent", &SelectionScene::UpdateMovesOpponent);
}

void SelectionScene::Start() {
  for (GameObject* fighter : GameContent::LoadAllTemplates("Fighters")) {
    AllFighters.push_back(fighter);
    FighterStats* record = RecordOf(fighter);
    if (record == nullptr) continue;
    record->Weight_Classes();
    // AllFighters keeps each template, while the swipe lists take only those marked QuickFight,
    // without "My_LW_Fighter". Both sides start with the same additions but have separate lists,
    // since side 1's is thinned out below.
    if (record->QuickFight && record->Name != "My_LW_Fighter") {
      Light_Weight_list.push_back(fighter);
      Light_Weight_list_Player2.push_back(fighter);
    }
  }
  // An owned fighter is listed once, by its dressed copy: its roster template goes. The copies
  // stay whatever their flags say (one without a save file keeps its template's flags).
  if (const LoadCustomPlayers* owned = GetComponent<LoadCustomPlayers>()) {
    auto ownedName = [owned](const std::string& name) {
      for (const Ref<GameObject>& o : owned->All_MY_Avaible_Fighters) {
        const FighterStats* r = RecordOf(o.Get());
        if (r != nullptr && r->Name == name) return true;
      }
      return false;
    };
    // Only side 1's list is thinned, so an owned fighter can still be met as an opponent in its
    // roster form. The template test spares the dressed copies, which carry the same names. The
    // owned roster has to be made before this start, or no name matches and the templates stay.
    std::erase_if(Light_Weight_list, [&](const Ref<GameObject>& entry) {
      const GameObject* object = entry.Get();
      const FighterStats* r = RecordOf(entry.Get());
      return object != nullptr && object->IsTemplate() && r != nullptr && !r->YourFighter && ownedName(r->Name);
    });
  }
  // The mode is handled last because the quick modes search the finished lists. Without a mode
  // file no fighter is shown here.
  if (Stores::Saves().Exists(GameModeFile::Address)) CheckGameMode(GameModeFile::Read());
}

void SelectionScene::Player1SwipeL() {
  // The boosts are redrawn after the swipe, once the new fighter is on side 1. Side 2 has no boost
  // display to refresh.
  Check_WeightClass_Left(WeightClass_Counter);
  RefreshBoosts();
}

void SelectionScene::Player1SwipeR() {
  Check_WeightClass_Right(WeightClass_Counter);
  RefreshBoosts();
}

void SelectionScene::Player2SwipeL() {
  Check_WeightClass_Left_Player2(WeightClass_Counter_Player2);
}

void SelectionScene::Player2SwipeR() {
  Check_WeightClass_Right_Player2(WeightClass_Counter_Player2);
}

void SelectionScene::SwipeL_WeightClass_player1() {
  // The counter only moves between 0 and 1: from 0 it drops to -1 and becomes 1, from 1 it drops
  // to 0. Only class 0 has a list, so arriving at 1 leaves the shown fighter as it is, while
  // returning to 0 also steps one fighter on.
  if (--WeightClass_Counter < 0) WeightClass_Counter = 1;
  Player1SwipeL();
}

void SelectionScene::SwipeR_WeightClass_player1() {
  WeightClass_Counter = WeightClass_Counter > 0 ? 0 : WeightClass_Counter + 1;
  Player1SwipeR();
}

void SelectionScene::SwipeL_WeightClass_player2() {
  if (--WeightClass_Counter_Player2 < 0) WeightClass_Counter_Player2 = 1;
  Check_WeightClass_Right_Player2(WeightClass_Counter_Player2);
}

void SelectionScene::SwipeR_WeightClass_player2() {
  WeightClass_Counter_Player2 = WeightClass_Counter_Player2 > 0 ? 0 : WeightClass_Counter_Player2 + 1;
  Check_WeightClass_Right_Player2(WeightClass_Counter_Player2);
}

void SelectionScene::SaveMultiplayerOppoenentStrenght(int StrenghtInt) {
  Stores::Saves().Save("OpponentStrenght.txt?tag=OpponentStrenght", static_cast<std::int32_t>(StrenghtInt));
}

void SelectionScene::Check_WeightClass_Left(int c) {
  // Class 0 is the only one with a list behind it, and Stepped needs at least one entry; in other
  // cases the shown fighter stays.
  if (c != 0 || Light_Weight_list.empty()) return;
  ShowSide1(Stepped(Player1Counter, -1, Light_Weight_list.size()));
}

void SelectionScene::Check_WeightClass_Right(int c) {
  if (c != 0 || Light_Weight_list.empty()) return;
  ShowSide1(Stepped(Player1Counter, +1, Light_Weight_list.size()));
}

void SelectionScene::Check_WeightClass_Left_Player2(int c) {
  if (c != 0 || Light_Weight_list_Player2.empty()) return;
  ShowSide2(Stepped(Player2Counter, -1, Light_Weight_list_Player2.size()));
}

void SelectionScene::Check_WeightClass_Right_Player2(int c) {
  if (c != 0 || Light_Weight_list_Player2.empty()) return;
  ShowSide2(Stepped(Player2Counter, +1, Light_Weight_list_Player2.size()));
}

void SelectionScene::ShowSide1(std::int32_t index) {
  // The index is stored before the fighter is shown, so the next swipe continues from here. It
  // must lie within the list, which the empty test and Stepped ensure for the callers.
  Player1Counter = index;
  CreatePlayer1(Light_Weight_list[static_cast<std::size_t>(index)].Get(), Player1GO.Get());
}

void SelectionScene::ShowSide2(std::int32_t index) {
  Player2Counter = index;
  CreatePlayer2(Light_Weight_list_Player2[static_cast<std::size_t>(index)].Get(), Player2GO.Get());
}

// Picks the way the pair is found. "Multiplayer" goes the same way as the quick modes, where
// MultiplayerBool, not the mode's name, selects the online pair.
void SelectionScene::CheckGameMode(const std::string& GameModeString) {
  if (IsQuickMode(GameModeString)) {
    ShowFighters_QuickFight();
    return;
  }
  const std::optional<EntryMode> entry = FindEntryMode(GameModeString);
  if (!entry) return;  // a mode without a selection: nothing shown
  // The flag has to be up before side 2 is created, since ScaleOpponent leaves the opponent's
  // values alone while no flag is set.
  this->*(entry->flag) = true;
  auto& saves = Stores::Saves();
  // A missing tag gives an empty name, which FighterCopy logs and refuses, so that side is left
  // out while the other can still be shown.
  const std::string player = saves.LoadString(Stores::Address(entry->file, "Name")).ValueOr("");
  const std::string opponent = entry->opponentFromPreference
                                   ? Stores::Prefs().GetString("Player2", "")
                                   : saves.LoadString(Stores::Address(entry->file, "MyOpponent")).ValueOr("");
  // Side 1 is finished first: its save file is applied before the card is drawn, and the card's
  // total strength is then ready for scaling side 2.
  if (GameObject* side1 = FighterCopy(player)) {
    Load_Saved_PlayerStats_To_GO(side1, player);
    CreatePlayer1(side1, Player1GO.Get());
    RefreshBoosts();
  }
  if (GameObject* side2 = FighterCopy(opponent)) {
    // Most opponents need not have a save file, so it is applied only when present; without one
    // the copy keeps its template's values.
    if (saves.Exists(FighterSaveFile::FileOf(opponent))) Load_Saved_PlayerStats_To_GO(side2, opponent);
    CreatePlayer2(side2, Player2GO.Get());
  }
}

void SelectionScene::ShowFighters_QuickFight() {
  if (MultiplayerBool) {
    ShowMultiplayerPair();
    return;
  }
  auto& prefs = Stores::Prefs();
  const std::string player1 = prefs.GetString("Player1", "");
  if (!player1.empty()) {
    // The search does not stop at a match, so with a repeated name the last entry ends up shown.
    // FighterInt holds the position plus one, which leaves 0 to mean that no fighter was found: a
    // match at index 0 stores 1.
    for (std::size_t i = 0; i < Light_Weight_list.size(); ++i) {
      const FighterStats* r = RecordOf(Light_Weight_list[i].Get());
      if (r == nullptr || r->Name != player1) continue;
      FighterInt = static_cast<std::int32_t>(i) + 1;
      WeightClass_Counter = 0;
      Player1Counter = static_cast<std::int32_t>(i);
      CreatePlayer1(Light_Weight_list[i].Get(), Player1GO.Get());
      RefreshBoosts();
    }
  }
  // The eighth opponent when none is named or found; the last one on a shorter list.
  auto eighthOpponent = [this] {
    // The counter is set one past the wanted entry and then stepped left. With 20 fighters it
    // becomes 8 and lands on index 7, the eighth; with 5 it becomes 5 and lands on index 4, the
    // last. Since it is set anew each time, repeated calls land on the same entry instead of
    // moving on.
    Player2Counter = static_cast<std::int32_t>(std::min<std::size_t>(8, Light_Weight_list_Player2.size()));
    Check_WeightClass_Left_Player2(WeightClass_Counter_Player2);
  };
  const std::string player2 = prefs.GetString("Player2", "");
  if (!player2.empty()) {
    for (std::size_t i = 0; i < Light_Weight_list_Player2.size(); ++i) {
      const FighterStats* r = RecordOf(Light_Weight_list_Player2[i].Get());
      if (r == nullptr || r->Name != player2) continue;
      Player2Counter = static_cast<std::int32_t>(i);
      WeightClass_Counter_Player2 = 0;
      // Goes up with each match, so despite its name a value of 0 is what signals that no opponent
      // was found.
      ++NoFighterFound;
      CreatePlayer2(Light_Weight_list_Player2[i].Get(), Player2GO.Get());
    }
  } else {
    eighthOpponent();
  }
  if (NoFighterFound == 0) eighthOpponent();
  // Without a player's fighter by name, side 1 steps left from its current counter, which from 0
  // wraps to the last entry. The opponent is then set to the default too, replacing one found by
  // name.
  if (FighterInt == 0 || player1.empty()) {
    Player1SwipeL();
    eighthOpponent();
  }
}

// Builds the online pair from copies: the player's own fighter with its save file, and the
// opponent's template overlaid with the data saved for the match. The moves of both are gathered
// on the way, for the routine that writes the opponent's move levels a second later.
void SelectionScene::ShowMultiplayerPair() {
  auto& saves = Stores::Saves();
  const std::string opponentName = saves.LoadString("MultiplayerOpponent.txt?tag=Name").ValueOr("");
  const std::string opponentPath = OpponentTemplate(opponentName);
  GameObject* opponent = nullptr;
  if (opponentPath.empty()) {
    engine::Log::Error("Selection: no template for the online opponent \"{0}\"", opponentName);
  } else {
    opponent = GameContent::CopyTemplate(GameContent::LoadTemplate(opponentPath));
    if (opponent != nullptr) {
      opponent->GetTransform().SetPositionAndRotation(GetTransform().Position(), GetTransform().Rotation());
    }
  }

  GameObject* player = FighterCopy("My_Multiplayer_Fighter");
  if (player == nullptr) return;  // FighterCopy checked the record
  FighterStats& mine = *RecordOf(player);
  Load_Saved_PlayerStats_To_GO(player, mine.Name);
  // Side 1 has to be shown before the opponent, because ScaleOpponent stops with an error while
  // there is no player's record to measure by.
  CreatePlayer1(player, Player1GO.Get());
  if (const Fighting_Styles* style = Fighting_Styles::Find(StyleMember(mine))) {
    for (const Ref<GameObject>& move : style->Standup_List) {
      Moves* record = move ? move->GetComponent<Moves>() : nullptr;
      if (record == nullptr) continue;
      std::int32_t level = 1;
      // A move without a stored level counts as level 1, so it still takes part in the average.
      // The moves and levels are added together and share their index.
      if (!MoveLevels::TryGetLevel(mine.Name, record->Name, level)) level = 1;
      ourMoves.push_back(record);
      ourMoveLevels.push_back(level);
    }
  }

  // Tested only now so that the player's side is shown even when the opponent is missing. The test
  // covers both a failed copy and one without a record.
  if (RecordOf(opponent) == nullptr) {
    engine::Log::Error("Selection: the online opponent \"{0}\" has no fighter record", opponentName);
    return;
  }
  FighterStats& theirs = *RecordOf(opponent);
  // The saved data is filed under the fixed name "MultiplayerOpponent", not under the fighter's
  // own name, which only chose the template.
  Load_Saved_Script_Prefab_Player1_To_GO(opponent, "MultiplayerOpponent");
  CreatePlayer2(opponent, Player2GO.Get());
  const std::string member = StyleMember(theirs);
  engine::Log::Info("Looking for {0}.", member);
  if (const Fighting_Styles* style = Fighting_Styles::Find(member == "OLD_SCHOOLD" ? "OLD_SCHOOL" : member)) {
    for (const Ref<GameObject>& move : style->Standup_List) {
      Moves* record = move ? move->GetComponent<Moves>() : nullptr;
      // "Clinch" is left out, so the routine writes no level for it.
      if (record != nullptr && record->Name != "Clinch") opponentMoves.push_back(record);
    }
  }
  // Levels left from an earlier opponent of the same name are removed before the routine writes
  // the new ones.
  saves.DeleteFile(MoveLevels::FileOf(theirs.Name));
  StartRoutine(UpdateMovesOpponent(1.0f));
}

// Fills side 1's card, shows the model and remembers the fighter. An object without a record
// changes nothing, so the fighter shown before stays current.
void SelectionScene::CreatePlayer1(GameObject* List_Player, GameObject* Player_GO) {
  FighterStats* record = RecordOf(List_Player);
  if (record == nullptr) {
    engine::Log::Warning("Selection: side 1 was given no fighter record");
    return;
  }
  Script_Prefab_Player1 = record;
  // The total returned by the card is kept because ScaleOpponent passes it on in the modes read
  // from an entry file. The permanent boost goes into the card as a separate value.
  TotalStrengthPlayer1 = FighterCard::ShowStats(
      {Player1Health, Player1Stamina, Player1Power, Player1Defence, Player1Speed, Player1TotalStrength}, *record,
      static_cast<float>(RosterServices::PermanentBoost(record->Name)), 0.0f, "0");

  Show(Player1Country, record->CountryName);
  if (GameObject* border = UnlockBorder_Challenge.Get()) border->SetActive(false);
  record->Fighting_Style();
  Show(Player1Style, record->FightinStyle_String);
  Show(Player1Name, WithoutDigits(record->ShownName));
  Show(Player1SurName, WithoutDigits(record->Surname));
  // Online the user name replaces the surname written just above.
  if (MultiplayerBool) Show(Player1SurName, Stores::Prefs().GetString("!MP_USERNAME", ""));
  ShowCountry(*record, Player1Country, Player1FlagImage, MultiplayerBool ? "My_Multiplayer_Fighter" : "");

  record->Weight_Classes();
  ShowSprite(Player1WeightClassImage, "Weights/" + record->WeightClassString);
  ShowSprite(Player1_WeightClassImage, "Weights/" + record->WeightClassString);

  FighterModel::Show(*record, Player_GO, PreviousPlayer1GO, FighterModel::Selection("Animators/SelectionAnimP1"));
  // ShowFighters_QuickFight searches for this name, so the choice is found again when the
  // selection next opens.
  Stores::Prefs().SetString("Player1", record->Name);
}

void SelectionScene::CreatePlayer2(GameObject* List_Player, GameObject* Player_GO) {
  FighterStats* record = RecordOf(List_Player);
  if (record == nullptr) {
    engine::Log::Warning("Selection: side 2 was given no fighter record");
    return;
  }
  Script_Prefab_Player2 = record;
  // Scaling comes before the labels so that they show the values the opponent will have. It
  // changes the record itself; CheckGameMode and ShowMultiplayerPair pass in copies, which keeps
  // the roster template out of it.
  ScaleOpponent(*record);
  Show(Player2Health, Whole(record->Health));
  Show(Player2Stamina, Whole(record->Stamina));
  Show(Player2Power, Whole(record->Power));
  Show(Player2Defence, Whole(record->Defense));
  Show(Player2Speed, Whole(record->Speed));
  Show(Player2TotalStrength, Whole(record->Strength()));

  Show(Player2Country, record->CountryName);
  record->Fighting_Style();
  Show(Player2Style, record->FightinStyle_String);
  Show(Player2Name, WithoutDigits(record->ShownName));
  Show(Player2SurName, WithoutDigits(record->Surname));
  ShowCountry(*record, Player2Country, Player2FlagImage, MultiplayerBool ? "MultiplayerOpponent" : "");

  record->Weight_Classes();
  ShowSprite(Player2WeightClassImage, "Weights/" + record->WeightClassString);
  ShowSprite(Player2_WeightClassImage, "Weights/" + record->WeightClassString);

  FighterModel::Show(*record, Player_GO, PreviousPlayer2GO, FighterModel::Selection("Animators/SelectionAnimP2"));
  engine::Log::Info("{0}", record->Name);
  Stores::Prefs().SetString("Player2", record->Name);
}

// Adjusts the opponent's record to the player's fighter. Online fights use the stage ranges set on
// this screen, entry-file modes use the rule for the saved mode, and a missing player's record
// leaves the opponent as it is.
void SelectionScene::ScaleOpponent(FighterStats& opponent) {
  const FighterStats* player = Script_Prefab_Player1.Get();
  if (MultiplayerBool) {
    if (player == nullptr) {
      engine::Log::Error("Selection: no player's fighter to measure the online opponent by");
      return;
    }
    StageStrength::MultiplayerRanges ranges;
    // The row order is the event order: row 2, the stage 3 pair, goes to events[2]. The table
    // needs a row for each event in the ranges, since the loop below runs over the events and not
    // over the rows.
    const float bounds[][2] = {{minStrengthStage1, maxStrengthStage1}, {minStrengthStage2, maxStrengthStage2},
                               {minStrengthStage3, maxStrengthStage3}, {minStrengthStage4, maxStrengthStage4},
                               {minStrengthStage5, maxStrengthStage5}, {minStrengthStage6, maxStrengthStage6},
                               {minStrengthStage7, maxStrengthStage7}, {minStrengthStage8, maxStrengthStage8}};
    for (std::size_t e = 0; e < ranges.events.size(); ++e) ranges.events[e] = {bounds[e][0], bounds[e][1]};
    ranges.belt = {minStrengthStageBelt, maxStrengthStageBelt};
    StageStrength::Multiplayer(opponent, *player, ranges, StageStrength::Random::Game());
    return;
  }
  if (!ChallangeBool && !TournamentBool && !PlayOffsBool) return;  // quick fights keep roster values
  if (player == nullptr) {
    engine::Log::Error("Selection: no player's fighter to measure the opponent by");
    return;
  }
  // The mode is read from its file again, so the file must still hold the mode whose flag was
  // raised.
  StageStrength::ApplyMode(GameModeFile::Read(), opponent, *player, TotalStrengthPlayer1,
                           StageStrength::Random::Game());
}

// Shows the flag, and for an online fighter also the country's text. An empty file name means
// offline, where the record's country names the flag and the label written by the caller stands.
void SelectionScene::ShowCountry(FighterStats& record, const Ref<engine::Text>& country, const Ref<engine::Image>& flag,
                                 const std::string& onlineFile) {
  if (onlineFile.empty()) {
    ShowSprite(flag, "Flags/" + record.CountryName);
    return;
  }
  const std::string code = Stores::Saves().LoadString(Stores::Address(onlineFile + ".txt", "CountryName")).ValueOr("");
  ShowSprite(flag, "Flags/" + code);
  if (CountryStrings* countries = GetComponent<CountryStrings>()) {
    // The lookup leaves its result in the component, so it has to be called right before
    // CountryString is read. The text replaces the record's country name on the label.
    countries->GiveMeCountrySting(code);
    Show(country, countries->CountryString);
  }
}

void SelectionScene::Load_Saved_PlayerStats_To_GO(GameObject* PrefabGO, const std::string& Player_SaveFileName) {
  if (FighterStats* record = RecordOf(PrefabGO)) {
    FighterSaveFile::Read(*record, Player_SaveFileName, FighterSaveFile::SelectionReading());
  }
}

void SelectionScene::Load_Saved_Script_Prefab_Player1_To_GO(GameObject* PrefabGO,
                                                            const std::string& Player_SaveFileName) {
  Load_Saved_PlayerStats_To_GO(PrefabGO, Player_SaveFileName);
}

void SelectionScene::ChangeTextures(engine::SkinnedMeshRenderer* PlayerMesh, FighterStats& Playerer_Script,
                                    GameObject* PlayerGO) {
  FighterLook::ChangeTextures(PlayerMesh, Playerer_Script, PlayerGO, FighterLook::SelectionLook());
}

engine::Routine SelectionScene::UpdateMovesOpponent(float waitTime) {
  co_await engine::WaitForSeconds(waitTime);
  ourMoveLevelAverage = StageStrength::AverageLevel(ourMoveLevels, ourMoveLevelAverage);
  // The opponent is fetched after the wait, so the levels go to the fighter shown by then, and the
  // routine ends quietly when there is none.
  const FighterStats* opponent = Script_Prefab_Player2.Get();
  if (opponent == nullptr) co_return;
  std::vector<std::string> names;
  for (const Ref<Moves>& move : opponentMoves) {
    if (move) names.push_back(move->Name);
  }
  StageStrength::WriteMoveLevels(opponent->Name, names, Stores::Prefs().GetInt("MultiplayerEvent", 0),
                                 ourMoveLevelAverage, StageStrength::Random::Game());
}

// Gives a placed copy of a roster fighter, or null with a log entry when the name is empty, the
// template is missing or it has no record. Callers can therefore rely on the record of a returned
// copy.
GameObject* SelectionScene::FighterCopy(const std::string& name) {
  GameObject* templ = name.empty() ? nullptr : GameContent::LoadTemplate("Fighters/" + name);
  if (RecordOf(templ) == nullptr) {
    engine::Log::Error("Selection: no fighter \"{0}\" under Fighters/", name);
    return nullptr;
  }
  // Working on a copy keeps the save file's values and the scaling out of the shared template.
  GameObject* copy = GameContent::CopyTemplate(templ);
  copy->GetTransform().SetPositionAndRotation(GetTransform().Position(), GetTransform().Rotation());
  return copy;
}

void SelectionScene::RefreshBoosts() {
  GameObject* object = RecalcBoosts.Get();
  if (Boosts* boosts = object != nullptr ? object->GetComponent<Boosts>() : nullptr) boosts->CalcAndShow_Boosts();
}

FighterStats* SelectionScene::ShownFighterRecord() const {
  // This is the record last given to CreatePlayer1.
  return Script_Prefab_Player1.Get();
}

}  // namespace game
