/*
 * Runs a league season: draws the opponents, prepares the player's next bout, simulates the others
 * and keeps the table. Start either restores the saved table or draws a new season, and both paths
 * end in MatchMaker, which prepares the current round or closes the season. After a fight
 * SavePlayerFight records the result and advances the stage, and the next MatchMaker run simulates
 * the round just left. A fighter's id is its index in activeFighters, while leaderboard is in id
 * order only until SortLeaderboard turns its index into a table position. Save files hold the
 * season, and preferences mirror the stage and carry flags between scenes.
 */
#include "game/league/League.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Wait.h"
#include "engine/data/NumberFormat.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/GameContent.h"
#include "game/common/GameModeFile.h"
#include "game/common/Stores.h"

namespace game {

namespace {

// Builds the per-fighter and per-round keys: "Points" with 3 gives "Points3".
std::string Tagged(const char* tag, std::int32_t id) {
  return tag + std::to_string(id);
}

// A missing value looks the same as a stored fallback here. Code that must tell them apart, such
// as ReadStage, loads the value directly.
std::int32_t LoadOr(const std::string& file, const std::string& tag, std::int32_t fallback) {
  return Stores::Saves().LoadInt(Stores::Address(file, tag)).ValueOr(fallback);
}

float LoadFloatOr(const std::string& file, const std::string& tag, float fallback) {
  return Stores::Saves().LoadFloat(Stores::Address(file, tag)).ValueOr(fallback);
}

// An unassigned text is skipped, so a scene may leave out some of the displays.
void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* shown = text.Get()) shown->SetText(value);
}

// A whole number as the format "0" shows it (halves away from zero).
std::string Whole(float value) {
  return engine::NumberFormat::FormatInvariant(value, "0");
}

}  // namespace

// "Stage" is the round the season has reached, "FightStage" the round MatchMaker last prepared.
// When they are equal, this is the bout's first result. When the stage is one ahead, the bout is
// already recorded, and only a loss may be replaced. Example: both are 3 and the player loses, so
// Result3 becomes 0 and the stage 4; a second call sees 4 and 3, takes the loss back and counts
// the new result.
void League::SavePlayerFight(bool playerWon) {
  engine::SaveFileStore& saves = Stores::Saves();
  engine::PreferenceStore& prefs = Stores::Prefs();
  const std::int32_t a = LoadOr(SeasonFile, "Stage", 0);
  const std::int32_t b = LoadOr(SeasonFile, "FightStage", a);
  const std::int32_t id = prefs.GetInt("League_OpponnentID", 0);
  // Tested before the first write, so a bad id leaves both the season and the table as they were.
  // PlayerId itself is refused, since the player can't be the opponent.
  if (id < 0 || id >= PlayerId) {
    engine::Log::Error("League result not recorded: the opponent id {0} is not one of a season's 0 to 14", id);
    return;
  }
  if (a == b) {
    if (a < 0 || a >= Rounds) {
      engine::Log::Error("League result not recorded: round {0} is outside the season", a);
      return;
    }
    const std::int32_t next = a + 1;
    // Result and stage go in one batch, so the stage can't advance without its result. If the
    // write fails, the method leaves before the table is touched.
    const engine::SaveStatus stored =
        saves.BeginBatch(SeasonFile).Save(Tagged("Result", a), playerWon ? 1 : 0).Save("Stage", next).Commit();
    if (!stored) {
      engine::Log::Error("League result of round {0} not recorded: {1} could not be written", a, SeasonFile);
      return;
    }
    prefs.SetInt("LeagueStage", next);
    // Clears the mark that the other bouts are done, so MatchMakerAI will simulate the round just
    // finished.
    prefs.SetInt("League_NextMatch", 0);
  } else if (a == b + 1) {
    const std::string result = Stores::Address(SeasonFile, Tagged("Result", b));
    auto recorded = saves.LoadInt(result);
    // A recorded win stands, and without a recorded result there is nothing to take back.
    if (!recorded || recorded.Value() != 0) return;
    // The count of -1 removes the old loss from the player and the old win from the opponent.
    // Without this the bout would count twice after the additions below.
    AddFightResult(PlayerId, false, -1);
    AddFightResult(id, true, -1);
    saves.Save(result, playerWon ? 1 : 0);
  } else {
    return;
  }
  AddFightResult(PlayerId, playerWon, 1);
  AddFightResult(id, !playerWon, 1);
}

// Adds a bout with count 1 and takes it back with -1. From 3 wins, 1 loss and 6 points, a win
// gives 4, 1 and 8, and the same call with -1 returns to the start. MatchesPlayed is written as
// wins plus losses, so it follows the two counters.
void League::AddFightResult(std::int32_t fighterID, bool won, std::int32_t count) {
  engine::SaveFileStore& saves = Stores::Saves();
  if (!saves.Exists(TableFile)) {
    // Writing the counters would make a table, and with it a season, out of nothing.
    engine::Log::Error("League table {0} missing: the bout of fighter {1} is not counted", TableFile, fighterID);
    return;
  }
  std::int32_t wins = LoadOr(TableFile, Tagged("WonFights", fighterID), 0);
  std::int32_t losses = LoadOr(TableFile, Tagged("LostFights", fighterID), 0);
  std::int32_t points = LoadOr(TableFile, Tagged("Points", fighterID), 0);
  if (won) {
    wins += count;
    points += 2 * count;
  } else {
    losses += count;
  }
  const engine::SaveStatus stored = saves.BeginBatch(TableFile)
                                        .Save(Tagged("WonFights", fighterID), wins)
                                        .Save(Tagged("LostFights", fighterID), losses)
                                        .Save(Tagged("Points", fighterID), points)
                                        .Save(Tagged("MatchesPlayed", fighterID), wins + losses)
                                        .Commit();
  if (!stored) engine::Log::Error("League table {0} could not be written for fighter {1}", TableFile, fighterID);
}

// Deletes the season file too, and with it the picked league fighter, so the next Start goes back
// to the main menu until one is picked. The preferences live in a separate store and need their
// own reset.
void League::ClearLeagueSave() {
  engine::SaveFileStore& saves = Stores::Saves();
  for (const char* file : {TableFile, FinalsFile, PlayOffFile, SeasonFile, OpponentCacheFile}) {
    if (saves.Exists(file)) saves.DeleteFile(file);
  }
  engine::PreferenceStore& prefs = Stores::Prefs();
  prefs.SetInt("GotLeagueReward", 0);
  prefs.SetInt("LeagueStage", 0);
  prefs.SetInt("League_NextMatch", 0);
}

// One row per round, as pairs of ids from 0 to 14. Each row names 14 different ids and leaves one
// out: row 0 omits 14, row 1 omits 1. Over the 15 rows each id sits out exactly once, so an edit
// to one pair can give a fighter two bouts in a round or a second rest.
const std::array<std::array<League::Bout, League::BoutsPerRound>, League::Rounds>& League::Schedule() {
  static const std::array<std::array<Bout, BoutsPerRound>, Rounds> schedule{{
      {{{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 11}, {12, 13}}},
      {{{13, 14}, {11, 12}, {9, 10}, {7, 8}, {5, 6}, {3, 4}, {0, 2}}},
      {{{2, 1}, {4, 0}, {6, 3}, {8, 5}, {10, 7}, {12, 9}, {14, 11}}},
      {{{1, 13}, {9, 14}, {7, 12}, {5, 10}, {3, 8}, {0, 6}, {2, 4}}},
      {{{4, 1}, {6, 2}, {8, 0}, {10, 3}, {12, 5}, {14, 7}, {13, 11}}},
      {{{1, 11}, {9, 13}, {5, 14}, {3, 12}, {0, 10}, {2, 8}, {4, 6}}},
      {{{6, 1}, {8, 4}, {10, 2}, {12, 0}, {14, 3}, {13, 7}, {11, 9}}},
      {{{1, 9}, {7, 11}, {5, 13}, {0, 14}, {2, 12}, {4, 10}, {6, 8}}},
      {{{8, 1}, {10, 6}, {12, 4}, {14, 2}, {13, 3}, {11, 5}, {9, 7}}},
      {{{1, 7}, {5, 9}, {3, 11}, {0, 13}, {4, 14}, {6, 12}, {8, 10}}},
      {{{10, 1}, {12, 8}, {14, 6}, {13, 2}, {11, 0}, {9, 3}, {7, 5}}},
      {{{1, 5}, {3, 7}, {0, 9}, {2, 11}, {4, 13}, {8, 14}, {10, 12}}},
      {{{12, 1}, {14, 10}, {13, 6}, {11, 4}, {9, 2}, {7, 0}, {5, 3}}},
      {{{1, 3}, {0, 5}, {2, 7}, {4, 9}, {6, 11}, {8, 13}, {12, 14}}},
      {{{14, 1}, {13, 10}, {11, 8}, {9, 6}, {7, 4}, {5, 2}, {3, 0}}},
  }};
  return schedule;
}

void League::RegisterMethods(engine::MethodTable& table) {
  table.Add("MatchMaker", &League::MatchMaker);
  table.Add("PlayOffsMode", &League::PlayOffsMode);
  table.Add("ResetLeagueF", &League::ResetLeagueF);
  table.Add("AddPlayerToLeague", &League::AddPlayerToLeague);
  table.Add("LoadLeague", &League::LoadLeague);
  table.Add("FindPlayerInLeaderBoard", &League::FindPlayerInLeaderBoard);
}

std::string League::LeagueFighter() const {
  return fighter_;
}

void League::Leave(const std::string& scene) {
  engine::SceneManager::LoadScene(scene);
}

void League::Start() {
  engine::PreferenceStore& prefs = Stores::Prefs();
  engine::SaveFileStore& saves = Stores::Saves();
  GameModeFile::Write("CyberLeague");
  // Carries over from the last visit whether the current round was already simulated.
  // AI_FightMatch then refuses to play, so reopening the scene doesn't add the bouts again.
  alreadyClaimed = prefs.GetInt("League_NextMatch", 0) == 1;
  std::vector<engine::GameObject*> roster = GameContent::LoadAllTemplates("Fighters");
  fighter_ = saves.LoadString(Stores::Address(SeasonFile, "Name")).ValueOr(std::string());
  // The name becomes part of a template path, so an empty name or one with a slash is refused
  // before the lookup.
  const bool plain = !fighter_.empty() && fighter_.find_first_of("/\\") == std::string::npos;
  if (!plain || !engine::Resources::TemplateExists("Fighters/" + fighter_)) {
    engine::Log::Error("{0}: the league fighter \"{1}\" has no fighter template; pick a league fighter again",
                       SeasonFile, fighter_);
    // Removes only the name. Table and progress stay on disk.
    saves.DeleteTag(Stores::Address(SeasonFile, "Name"));
    Leave("MainMenu");
    return;
  }
  engine::GameObject* templ = GameContent::LoadTemplate("Fighters/" + fighter_);
  // The saved stats are read into a copy, which leaves the template unchanged. The second copy
  // keeps the template's values as the reference for CalcCurrentOpponentStrength; My_LW_Fighter
  // gets none and is measured against CustomReference.
  playerStats = GameContent::CopyTemplate(templ);
  if (fighter_ != "My_LW_Fighter") playerStatsOriginal = GameContent::CopyTemplate(templ);
  ourFighterStats = playerStats->GetComponent<FighterStats>();
  if (ourFighterStats) FighterSaveFile::Read(*ourFighterStats, fighter_, FighterSaveFile::LeagueReading());
  ShowPlayerIdentity();
  ChangeTextures();
  StartRoutine(BakePlayerIcon());
  LoadStatsToDetailStats();
  removableList.clear();
  for (engine::GameObject* fighter : roster) {
    const FighterStats* record = fighter->GetComponent<FighterStats>();
    // The player's league fighter may still be in this list; NewSeason skips it while drawing.
    if (record == nullptr || record->notForLeague || record->YourFighter || record->Name == "MultiplayerOpponent" ||
        record->Name == "My_Multiplayer_Fighter") {
      continue;
    }
    removableList.emplace_back(fighter);
  }
  prefs.SetString("Player1", fighter_);
  // The table file alone decides whether a season is under way, whatever the stage says.
  if (saves.Exists(TableFile)) {
    StartRoutine(LoadLeague());
  } else {
    NewSeason();
  }
}

// Rounds itself is a valid stage and means that all rounds are fought. A value outside the range
// is written back corrected, so -2 becomes 0 on disk too, while a missing stage reads as 0 without
// a write.
std::int32_t League::ReadStage() {
  engine::SaveFileStore& saves = Stores::Saves();
  const std::string address = Stores::Address(SeasonFile, "Stage");
  auto stored = saves.LoadInt(address);
  if (!stored) return 0;
  const std::int32_t stage = std::clamp(stored.Value(), 0, Rounds);
  if (stage != stored.Value()) {
    engine::Log::Warning("{0}: round {1} is outside the season; it reads {2}", SeasonFile, stored.Value(), stage);
    saves.Save(address, stage);
  }
  return stage;
}

// Copies the stage from the file into the preference that MatchMakerAI reads, or creates it at 0.
void League::CheckLeagueCategory() {
  engine::PreferenceStore& prefs = Stores::Prefs();
  if (prefs.GetString("LeagueCategory", "") != "CyberLeague") return;
  engine::SaveFileStore& saves = Stores::Saves();
  if (saves.Exists(Stores::Address(SeasonFile, "Stage"))) {
    prefs.SetInt("LeagueStage", ReadStage());
  } else {
    saves.Save(Stores::Address(SeasonFile, "Stage"), 0);
  }
}

// Resets the progress, then draws the opponents without repeats. The table file is written only
// later, in AddPlayerToLeague, so leaving the scene before then causes a new draw on the next
// visit.
void League::NewSeason() {
  engine::PreferenceStore& prefs = Stores::Prefs();
  prefs.SetInt("LeagueCollectedGold", 0);
  Stores::Saves().Save(Stores::Address(SeasonFile, "Stage"), 0);
  prefs.SetInt("LeagueStage", 0);
  prefs.SetInt("League_NextMatch", 0);
  prefs.SetInt("GotLeagueReward", 0);
  alreadyClaimed = false;
  activeFighters.clear();
  assignedNumber.clear();
  std::int32_t others = 0;
  for (const auto& entry : removableList) {
    if (entry->GetComponent<FighterStats>()->Name != fighter_) ++others;
  }
  if (others < PlayerId) {
    // The draw would never end: no season, and the way back stays open.
    engine::Log::Error("No league season: the roster has {0} league fighters besides \"{1}\", a season needs {2}",
                       others, fighter_, PlayerId);
    if (engine::GameObject* button = fightButton.Get()) button->SetActive(false);
    return;
  }
  const auto pool = static_cast<std::int32_t>(removableList.size());
  for (std::int32_t i = 0; i < PlayerId; ++i) {
    std::int32_t index = 0;
    // Draws until the index is new and isn't the player's own fighter. The count above guarantees
    // that enough candidates exist.
    for (;;) {
      index = engine::Random::Range(0, pool);
      const FighterStats* record = removableList[static_cast<std::size_t>(index)]->GetComponent<FighterStats>();
      if (std::find(assignedNumber.begin(), assignedNumber.end(), index) != assignedNumber.end()) continue;
      if (record->Name == fighter_) {
        engine::Log::Info("Added {0} , who's ID is {1}", record->ShownName, index);
        continue;
      }
      break;
    }
    const engine::Ref<engine::GameObject>& drawn = removableList[static_cast<std::size_t>(index)];
    const FighterStats* record = drawn->GetComponent<FighterStats>();
    activeFighters.push_back(drawn);
    // Row i and activeFighters[i] must describe the same fighter, because i becomes the id used in
    // the schedule and in the save keys.
    leaderboard[static_cast<std::size_t>(i)] = {record->ShownName, record->Surname, record->Name, 0, 0, 0, 0};
    assignedNumber.push_back(index);
  }
  StartRoutine(AddPlayerToLeague(0.1f));
}

engine::Routine League::AddPlayerToLeague(float waitTime) {
  co_await engine::WaitForSeconds(waitTime);
  const FighterStats* own = ourFighterStats.Get();
  if (own == nullptr) co_return;
  // The opponents were added first, so the player lands at index PlayerId.
  activeFighters.push_back(playerStats);
  leaderboard[PlayerId] = {own->ShownName, own->Surname, fighter_, 0, 0, 0, 0};
  // The whole table in one rewrite: a table that exists holds every id.
  engine::SaveFileStore::Batch table = Stores::Saves().BeginBatch(TableFile);
  for (std::int32_t id = 0; id < Fighters; ++id) {
    const League_Leaderboard& row = leaderboard[static_cast<std::size_t>(id)];
    table.Save(Tagged("Opponent", id), id == PlayerId ? fighter_ : row.prefabName)
        .Save(Tagged("OpponentName", id), row.fighterName)
        .Save(Tagged("WonFights", id), 0)
        .Save(Tagged("LostFights", id), 0)
        .Save(Tagged("Points", id), 0)
        .Save(Tagged("MatchesPlayed", id), 0);
  }
  if (!table.Commit()) {
    engine::Log::Error("{0} could not be written: no season", TableFile);
    co_return;
  }
  CheckLeagueCategory();
  // MatchMaker runs before the sort because it works with ids; ShowTable and the gold calculation
  // need the sorted positions and come after it.
  MatchMaker();
  RefreshStageProgress();
  SortLeaderboard();
  ShowTable();
  StartRoutine(FindPlayerInLeaderBoard(0.2f));
}

// Deletes the season's data but draws nothing itself: RestoreRows returns false and LoadLeague
// then calls NewSeason.
void League::DropDamagedSeason(const std::string& why) {
  engine::Log::Error("{0}: {1}; the season is drawn again", TableFile, why);
  engine::SaveFileStore& saves = Stores::Saves();
  const std::string name = fighter_;
  for (const char* file : {TableFile, FinalsFile, PlayOffFile, OpponentCacheFile}) {
    if (saves.Exists(file)) saves.DeleteFile(file);
  }
  // The season's progress goes; the league fighter stays picked.
  if (auto tags = saves.Tags(SeasonFile)) {
    // The season file can't be deleted whole because it also holds "Name", so the other tags are
    // removed one at a time in a single batch.
    engine::SaveFileStore::Batch season = saves.BeginBatch(SeasonFile);
    for (const std::string& tag : tags.Value()) {
      if (tag != "Name") season.Delete(tag);
    }
    season.Commit();
  }
}

// Rebuilds activeFighters and leaderboard in id order. The first row that doesn't fit ends the
// restore and discards the whole season, since one absent fighter would shift the ids after it.
bool League::RestoreRows() {
  engine::SaveFileStore& saves = Stores::Saves();
  activeFighters.clear();
  for (std::int32_t id = 0; id < Fighters; ++id) {
    auto name = saves.LoadString(Stores::Address(TableFile, Tagged("Opponent", id)));
    if (!name) {
      DropDamagedSeason("Opponent" + std::to_string(id) + " is missing");
      return false;
    }
    const std::string& stored = name.Value();
    // Catches both mistakes at once: the player's name under an opponent's id, and another name
    // under PlayerId.
    if ((id == PlayerId) != (stored == fighter_)) {
      DropDamagedSeason("id " + std::to_string(id) + " holds \"" + stored + "\"");
      return false;
    }
    engine::Ref<engine::GameObject> fighter;
    if (stored == fighter_) {
      // The player's row uses the copy with the saved stats instead of the bare template.
      fighter = playerStats;
    } else if (!stored.empty() && stored.find_first_of("/\\") == std::string::npos &&
               engine::Resources::TemplateExists("Fighters/" + stored)) {
      fighter = GameContent::LoadTemplate("Fighters/" + stored);
    }
    const FighterStats* record = fighter ? fighter->GetComponent<FighterStats>() : nullptr;
    if (record == nullptr) {
      DropDamagedSeason("Opponent" + std::to_string(id) + " \"" + stored + "\" names no fighter");
      return false;
    }
    activeFighters.push_back(fighter);
    const std::int32_t won = LoadOr(TableFile, Tagged("WonFights", id), 0);
    const std::int32_t lost = LoadOr(TableFile, Tagged("LostFights", id), 0);
    // Bouts played are computed from wins and losses; the stored MatchesPlayed isn't read here.
    leaderboard[static_cast<std::size_t>(id)] = {
        record->ShownName, record->Surname, record->Name, won, lost, LoadOr(TableFile, Tagged("Points", id), 0),
        won + lost};
  }
  return true;
}

engine::Routine League::LoadLeague() {
  co_await engine::NextFrame();
  engine::PreferenceStore& prefs = Stores::Prefs();
  engine::SaveFileStore& saves = Stores::Saves();
  if (!saves.Exists(TableFile)) {
    engine::Log::Error("Ne postoji!");
  } else if (!RestoreRows()) {
    NewSeason();
    co_return;
  }
  // The season file is the authority and the preference its mirror. Only when the file has no
  // stage does the preference supply it.
  if (saves.Exists(Stores::Address(SeasonFile, "Stage"))) {
    prefs.SetInt("LeagueStage", ReadStage());
  } else {
    saves.Save(Stores::Address(SeasonFile, "Stage"), prefs.GetInt("LeagueStage", 0));
  }
  MatchMaker();
  RefreshStageProgress();
  SortLeaderboard();
  ShowTable();
  StartRoutine(FindPlayerInLeaderBoard(0.1f));
}

void League::MatchMaker() {
  engine::SaveFileStore& saves = Stores::Saves();
  const std::int32_t s = ReadStage();
  // Remembers which round is being prepared. SavePlayerFight compares it with the stage to tell a
  // first result from a repeated one.
  saves.Save(Stores::Address(SeasonFile, "FightStage"), s);
  // All rounds are fought, so there is no opponent to prepare.
  if (s >= Rounds) {
    if (engine::GameObject* button = fightButton.Get()) button->SetActive(false);
    ShowSeasonEnd();
    return;
  }
  const std::int32_t id = StageOpponentIndex[static_cast<std::size_t>(s)];
  if (static_cast<std::size_t>(id) >= activeFighters.size() || !activeFighters[static_cast<std::size_t>(id)]) {
    engine::Log::Error("No league opponent {0} to prepare", id);
    return;
  }
  const FighterStats* opponent = activeFighters[static_cast<std::size_t>(id)]->GetComponent<FighterStats>();
  Stores::Prefs().SetString("Player2", opponent->Name);
  if (engine::Image* icon = opponentIcon.Get(); icon != nullptr && opponent->profileImage) {
    icon->SetSprite(opponent->profileImage);
  }
  Write(currentOpponentName, opponent->ShownName);
  Write(currentOpponentSurname, opponent->Surname);
  CalcCurrentOpponentStrength(id);
  // The round before this one still needs its other bouts. At stage 0 there is none.
  if (s >= 1) {
    MatchMakerAI();
    SyncDataLoad();
  }
  // SavePlayerFight credits the result to this id. It is stored, and the fight button shown, only
  // after the opponent has been found and prepared.
  Stores::Prefs().SetInt("League_OpponnentID", id);
  if (engine::GameObject* button = fightButton.Get()) button->SetActive(true);
}

// Plays the bouts of the round before LeagueStage: at stage 3 that is row 2 of the schedule. If
// the round was already simulated, AI_FightMatch returns at once, nothing is pending and only the
// mark is set again.
void League::MatchMakerAI() {
  engine::PreferenceStore& prefs = Stores::Prefs();
  const std::int32_t round = prefs.GetInt("LeagueStage", 0);
  if (round < 1 || round > Rounds) return;
  if (activeFighters.size() < static_cast<std::size_t>(Fighters)) {
    engine::Log::Error("League round {0} not simulated: the season has {1} fighters", round - 1, activeFighters.size());
    return;
  }
  // Makes AI_FightMatch collect its results in pendingBouts_ instead of writing the table after
  // each bout.
  inRound_ = true;
  pendingBouts_.clear();
  for (const Bout& bout : Schedule()[static_cast<std::size_t>(round - 1)]) {
    FighterStats* first = activeFighters[static_cast<std::size_t>(bout[0])]->GetComponent<FighterStats>();
    FighterStats* second = activeFighters[static_cast<std::size_t>(bout[1])]->GetComponent<FighterStats>();
    if (first != nullptr && second != nullptr) AI_FightMatch(*first, *second, bout[0], bout[1]);
  }
  inRound_ = false;
  if (!pendingBouts_.empty()) {
    // The round's bouts in one rewrite: they count all or not at all.
    engine::SaveFileStore::Batch table = Stores::Saves().BeginBatch(TableFile);
    for (const auto& [id, c] : pendingBouts_) {
      table.Save(Tagged("WonFights", id), c.won)
          .Save(Tagged("LostFights", id), c.lost)
          .Save(Tagged("Points", id), c.points)
          .Save(Tagged("MatchesPlayed", id), c.won + c.lost);
    }
    pendingBouts_.clear();
    // Leaves before the mark is set, so a later run can simulate the round again.
    if (!table.Commit()) {
      engine::Log::Error("{0}: the bouts of round {1} could not be written", TableFile, round - 1);
      return;
    }
  }
  prefs.SetInt("League_NextMatch", 1);
  alreadyClaimed = true;
}

// The fighter with the higher sum of five stats wins unless an upset occurs. With equal sums the
// second counts as the stronger one.
void League::AI_FightMatch(FighterStats& f1, FighterStats& f2, std::int32_t f1ID, std::int32_t f2ID) {
  if (alreadyClaimed) return;
  engine::Log::Info("Ai_FightMatch");
  engine::Log::Info("{0}{1}", f1.Name, f1ID);
  engine::Log::Info("{0}{1}", f2.Name, f2ID);
  const float t1 = f1.Health + f1.Power + f1.Speed + f1.Stamina + f1.Defense;
  const float t2 = f2.Health + f2.Power + f2.Speed + f2.Stamina + f2.Defense;
  // The range gives 0 to 100, so 15 of 101 values make an upset, about 14.9 percent.
  const std::int32_t roll = engine::Random::Range(0, 101);
  const bool firstStronger = t1 > t2;
  const bool upset = roll < 15;
  // True when exactly one holds: the first is stronger, or there is an upset. A stronger first
  // fighter with a roll of 20 wins; with a roll of 10 it loses.
  const bool firstWins = firstStronger != upset;
  const FighterStats& winner = firstWins ? f1 : f2;
  engine::Log::Info("{0}{1}", winner.Name, upset ? " Wins! < 15" : " Wins! > 15");
  // Reads a fighter's counters from the table once and then keeps working on the pending copy, so
  // results not yet written aren't lost.
  auto counters = [this](std::int32_t id) -> Counters& {
    auto found = pendingBouts_.find(id);
    if (found != pendingBouts_.end()) return found->second;
    Counters c{LoadOr(TableFile, Tagged("WonFights", id), 0), LoadOr(TableFile, Tagged("LostFights", id), 0),
               LoadOr(TableFile, Tagged("Points", id), 0)};
    return pendingBouts_.emplace(id, c).first->second;
  };
  Counters& w = counters(firstWins ? f1ID : f2ID);
  w.won += 1;
  w.points += 2;
  Counters& l = counters(firstWins ? f2ID : f1ID);
  l.lost += 1;
  for (std::int32_t id : {f1ID, f2ID}) {
    if (id >= 0 && id < Fighters) {
      const Counters& c = pendingBouts_[id];
      leaderboard[static_cast<std::size_t>(id)].matchesPlayed = c.won + c.lost;
    }
  }
  // A bout outside a round has nobody to write it later, so it is stored at once.
  if (!inRound_) {
    engine::SaveFileStore::Batch table = Stores::Saves().BeginBatch(TableFile);
    for (const auto& [id, c] : pendingBouts_) {
      table.Save(Tagged("WonFights", id), c.won)
          .Save(Tagged("LostFights", id), c.lost)
          .Save(Tagged("Points", id), c.points)
          .Save(Tagged("MatchesPlayed", id), c.won + c.lost);
    }
    pendingBouts_.clear();
    table.Commit();
  }
}

// Sums the five stats, each raised by both boosts. The percentages apply to the base value and
// don't compound: 100 with 10 and 5 percent gives 115. Without a player record the result is 0.
float League::BoostedStrength() const {
  const FighterStats* own = ourFighterStats.Get();
  if (own == nullptr) return 0.0f;
  const float pb = static_cast<float>(Stores::Prefs().GetInt("PermanentBoost" + fighter_, 0));
  const float b = static_cast<float>(LoadOr(fighter_ + ".txt", "Boosts", 0));
  float s = 0.0f;
  for (float x : {own->Health, own->Stamina, own->Defense, own->Power, own->Speed}) {
    s += x + x * pb / 100.0f + x * b / 100.0f;
  }
  return s;
}

// Works out the opponent's displayed stats by scaling the player's own stats with the ratio of the
// opponent's total to a reference. Example: Health 80, opponent 450, reference 500 and a random
// factor of 0.95 give 80 * 0.9 * 0.95 = 68.4, and a permanent boost of 10 percent makes it 75.24.
// The values are cached, so the same pairing shows the same numbers on the next visit.
void League::CalcCurrentOpponentStrength(std::int32_t fighterID) {
  const FighterStats* own = ourFighterStats.Get();
  if (own == nullptr || fighterID < 0 || static_cast<std::size_t>(fighterID) >= activeFighters.size()) return;
  const FighterStats* enemy = activeFighters[static_cast<std::size_t>(fighterID)]->GetComponent<FighterStats>();
  if (enemy == nullptr) return;
  const float pb = static_cast<float>(Stores::Prefs().GetInt("PermanentBoost" + fighter_, 0));
  const std::array<float, 5> x{own->Health, own->Stamina, own->Defense, own->Power, own->Speed};
  auto sum = [](const FighterStats& f) { return f.Health + f.Stamina + f.Defense + f.Power + f.Speed; };
  const float e = sum(*enemy);
  float o = 0.0f;
  float r = CustomReference;
  const FighterStats* original = playerStatsOriginal ? playerStatsOriginal->GetComponent<FighterStats>() : nullptr;
  // A YourFighter, or one without an untouched copy, is compared with CustomReference, and its
  // total includes the permanent boost. Others are compared with the template's total and count
  // without the boost.
  if (own->YourFighter || original == nullptr) {
    for (float v : x) o += v + v * pb / 100.0f;
  } else {
    for (float v : x) o += v;
    r = sum(*original);
  }
  const float tm = e > o ? 1.02f : 0.98f;
  const float pct = e / r;
  // Decided by the reference, not by the player's total. Equal values count as a stronger
  // opponent, so the random factor then lies between 1.01 and 1.05.
  const bool weaker = r > e;
  float rng = weaker ? engine::Random::Range(0.9f, 1.0f) : engine::Random::Range(1.01f, 1.05f);
  engine::Log::Info("We are {0} {1} and enemy is {2}", o, r, e);
  engine::Log::Info("Total Mult is {0}", tm);
  engine::Log::Info("Debuff PCT is {0}", pct);
  engine::Log::Info("Random Multiplier is {0}", rng);
  engine::Log::Info(weaker ? "Current opponent is weaker than you!" : "Current opponent is stronger than you!");
  auto scaled = [&](float v, float m) {
    float value = v * pct * m * rng;
    return value + value * pb / 100.0f;
  };
  engine::SaveFileStore& saves = Stores::Saves();
  const char* stats[] = {"Health", "Stamina", "Defense", "Power", "Speed"};
  std::array<float, 5> values{};
  bool unchanged = false;
  bool created = false;
  if (!saves.Exists(OpponentCacheFile)) {
    for (std::size_t i = 0; i < 5; ++i) values[i] = scaled(x[i], 1.0f);
    if (!weaker) engine::Log::Info("Health is {0}", values[0]);
    created = true;
    engine::Log::Info("RNG file does not exist, created one!");
  } else {
    const float cachedTotal = LoadFloatOr(OpponentCacheFile, "OurTotal", 0.0f);
    // The cache holds only for the same opponent and an unchanged player total; otherwise the
    // stats are computed again.
    if (LoadOr(OpponentCacheFile, "FighterID", -1) == fighterID && cachedTotal == o) {
      for (std::size_t i = 0; i < 5; ++i) values[i] = LoadFloatOr(OpponentCacheFile, stats[i], 0.0f);
      unchanged = true;
      engine::Log::Info("RNG file does exist, values are the same, so no change!");
    } else {
      // As the game has always done it: the reference, not the player's total, is compared with
      // the stored total.
      if (r != cachedTotal) rng = LoadFloatOr(OpponentCacheFile, "RNG", rng);
      // The factor tm is applied only to a weaker opponent and only on a recalculation; the first
      // computation uses 1.
      for (std::size_t i = 0; i < 5; ++i) values[i] = scaled(x[i], weaker ? tm : 1.0f);
      engine::Log::Info("RNG file does exist but our values have changed, updated it!");
    }
  }
  float total = 0.0f;
  // Adds the unrounded values, so the total shown can differ from the sum of the rounded stats:
  // 68.4 and 68.4 show as 68 each but add up to 137.
  for (float v : values) total += v;
  if (!unchanged) {
    engine::SaveFileStore::Batch cache = saves.BeginBatch(OpponentCacheFile);
    cache.Save("OurTotal", o).Save("FighterID", fighterID);
    // Stored only when the cache is created. Later recalculations may read this factor but leave
    // it unchanged.
    if (created) cache.Save("RNG", rng);
    for (std::size_t i = 0; i < 5; ++i) cache.Save(stats[i], values[i]);
    cache.Save("Total", total);
    if (!cache.Commit()) engine::Log::Error("{0} could not be written", OpponentCacheFile);
  }
  Write(player2Health, Whole(values[0]));
  Write(player2Stamina, Whole(values[1]));
  Write(player2Defence, Whole(values[2]));
  Write(player2Power, Whole(values[3]));
  Write(player2Speed, Whole(values[4]));
  Write(player2Total, Whole(total));
  Write(currentOpponentStrength, Whole(total));
  engine::Log::Info("Values are next: {0}", tm);
}

// Rewrites each row by id before sorting again. This is needed because an earlier sort may have
// left the rows in table order, where the index is no longer an id.
void League::SyncDataLoad() {
  for (std::int32_t id = 0; id < Fighters && static_cast<std::size_t>(id) < activeFighters.size(); ++id) {
    const FighterStats* record = activeFighters[static_cast<std::size_t>(id)]->GetComponent<FighterStats>();
    League_Leaderboard& row = leaderboard[static_cast<std::size_t>(id)];
    if (record != nullptr) row = {record->ShownName, record->Surname, record->Name, 0, 0, 0, 0};
    row.totalPoints = LoadOr(TableFile, Tagged("Points", id), 0);
    row.matchesWon = LoadOr(TableFile, Tagged("WonFights", id), 0);
    row.matchesLost = LoadOr(TableFile, Tagged("LostFights", id), 0);
    row.matchesPlayed = LoadOr(TableFile, Tagged("MatchesPlayed", id), 0);
  }
  SortLeaderboard();
}

// Gives the tie-break from the opponent's side: 1 if it beat the player, -1 if it lost, 0 if the
// two haven't met yet or no result is stored.
std::int32_t League::HeadToHeadWithPlayer(const std::string& prefabName) {
  std::int32_t idx = -1;
  for (std::size_t i = 0; i < activeFighters.size(); ++i) {
    const FighterStats* record = activeFighters[i] ? activeFighters[i]->GetComponent<FighterStats>() : nullptr;
    if (record != nullptr && record->Name == prefabName) {
      idx = static_cast<std::int32_t>(i);
      break;
    }
  }
  std::int32_t round = -1;
  for (std::int32_t r = 0; r < Rounds; ++r) {
    if (StageOpponentIndex[static_cast<std::size_t>(r)] == idx) round = r;
  }
  const std::int32_t stage = LoadOr(SeasonFile, "Stage", 0);
  if (round < 0 || round >= stage) return 0;
  auto result = Stores::Saves().LoadInt(Stores::Address(SeasonFile, Tagged("Result", round)));
  if (!result) return 0;
  return result.Value() == 1 ? -1 : 1;
}

// Orders by points, then by the result against the player. With the player, a beaten rival and a
// victorious one all on 10 points, the keys 0, -1 and 1 put the victor first and the beaten rival
// last. The sort is stable, so remaining ties keep their previous order.
void League::SortLeaderboard() {
  std::array<std::int32_t, Fighters> keys{};
  std::array<std::size_t, Fighters> order{};
  for (std::size_t i = 0; i < order.size(); ++i) {
    order[i] = i;
    // Computed once per row in advance, because each key reads the save files and a sort compares
    // many times.
    keys[i] = HeadToHeadWithPlayer(leaderboard[i].prefabName);
  }
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (leaderboard[a].totalPoints != leaderboard[b].totalPoints) {
      return leaderboard[a].totalPoints > leaderboard[b].totalPoints;
    }
    return keys[a] > keys[b];
  });
  std::array<League_Leaderboard, Fighters> sorted{};
  for (std::size_t i = 0; i < order.size(); ++i) sorted[i] = leaderboard[order[i]];
  leaderboard = sorted;
}

// Expects a sorted leaderboard, since the row index chooses the text line. Lists shorter than the
// table show only its top.
void League::ShowTable() {
  for (std::size_t pos = 0; pos < leaderboard.size(); ++pos) {
    const League_Leaderboard& row = leaderboard[pos];
    const std::string name = row.fighterName + " " + row.fighterSurname;
    const bool own = row.prefabName == fighter_;
    for (auto* list : {&fighterShortList, &fighterLongListNames}) {
      if (pos < list->size()) {
        if (engine::Text* text = (*list)[pos].Get()) {
          text->SetText(name);
          if (own) text->SetColor(engine::Color::Yellow());
        }
      }
    }
    auto number = [pos](const std::vector<engine::Ref<engine::Text>>& list, std::int32_t value) {
      if (pos < list.size()) Write(list[pos], std::to_string(value));
    };
    number(fighterLongListWon, row.matchesWon);
    number(fighterLongListLost, row.matchesLost);
    number(fighterLongListPoints, row.totalPoints);
    number(fighterLongListMatches, row.matchesWon + row.matchesLost);
    if (own) Write(matchNumber, std::to_string(row.matchesWon + row.matchesLost));
  }
}

engine::Routine League::FindPlayerInLeaderBoard(float waitTime) {
  co_await engine::WaitForSeconds(waitTime);
  for (std::size_t pos = 0; pos < leaderboard.size(); ++pos) {
    if (leaderboard[pos].prefabName != fighter_) continue;
    engine::Log::Info("{0}", fighter_);
    CalcGoldForPosition(static_cast<std::int32_t>(pos));
  }
}

// Position 0 is the top of the table. The gold is strength / 200 times the amount for the
// position: strength 500 and an amount of 100 give 250. At either end of the table the missing
// neighbour shows as dashes.
void League::CalcGoldForPosition(std::int32_t pos) {
  if (pos < 0 || static_cast<std::size_t>(pos) >= goldPerPosition.size()) return;
  engine::PreferenceStore& prefs = Stores::Prefs();
  const float s = BoostedStrength();
  engine::Log::Info("{0}", s);
  const float f = s / 200.0f;
  engine::Log::Info("{0}", f);
  const auto gold = [&](std::int32_t at) {
    return f * static_cast<float>(goldPerPosition[static_cast<std::size_t>(at)]);
  };
  Write(currentGoldStageText, Whole(gold(pos)));
  // Overwrites the amount for the current position instead of adding to it. It reaches the
  // player's gold only in ShowSeasonEnd.
  prefs.SetInt("LeagueCollectedGold", engine::Mathf::RoundToInt(gold(pos)));
  Write(nextGoldStageText, pos == 0 ? "---" : Whole(gold(pos - 1)));
  const bool last = pos == Fighters - 1 || static_cast<std::size_t>(pos + 1) >= goldPerPosition.size();
  Write(lowerGoldStageText, last ? "---" : Whole(gold(pos + 1)));
  prefs.SetInt("LeaguePlayerStrength", engine::Mathf::RoundToInt(s));
  // The factor is rounded before doubling: 2.6 gives 3 and a reward of 6.
  playOffsGoldReward = 2 * engine::Mathf::RoundToInt(f);
  engine::Log::Info("{0}", playOffsGoldReward);
}

void League::ShowSeasonEnd() {
  engine::Log::Info("PlayOff Stage Reached!");
  // MatchMaker returns early once the season is over, so the last round's other bouts are
  // simulated here. They must be in the table before the finalists are chosen.
  MatchMakerAI();
  SyncDataLoad();
  engine::SaveFileStore::Batch finals = Stores::Saves().BeginBatch(FinalsFile);
  // The first eight of the sorted table go to the finals, matching the positions 0 to 7 that count
  // as qualified below.
  for (std::int32_t i = 0; i < 8; ++i)
    finals.Save(Tagged("Opponent", i), leaderboard[static_cast<std::size_t>(i)].prefabName);
  if (!finals.Commit()) engine::Log::Error("{0} could not be written", FinalsFile);
  std::int32_t pos = -1;
  for (std::size_t i = 0; i < leaderboard.size(); ++i) {
    if (leaderboard[i].prefabName == fighter_) pos = static_cast<std::int32_t>(i);
  }
  const bool qualified = pos >= 0 && pos <= 7;
  if (engine::GameObject* button = playOffsBTN.Get()) button->SetActive(true);
  if (engine::GameObject* panel = POFFwinPanel.Get()) panel->SetActive(qualified);
  if (engine::GameObject* panel = POFFlosePanel.Get()) panel->SetActive(!qualified);
  if (!qualified) return;
  engine::PreferenceStore& prefs = Stores::Prefs();
  // This flag is what limits the reward to one payment per season. Zeroing LeagueCollectedGold
  // wouldn't be enough, because FindPlayerInLeaderBoard fills it again shortly afterwards.
  if (prefs.GetInt("GotLeagueReward", 0) != 0) {
    Write(positionGoldReward, "Received!");
    Write(playOffPosGoldReward, "Received!");
  } else {
    // Has to run first, because it sets the LeagueCollectedGold that is read and paid out next.
    CalcGoldForPosition(pos);
    const std::int32_t collected = prefs.GetInt("LeagueCollectedGold", 0);
    Write(positionGoldReward, Whole(static_cast<float>(collected)));
    prefs.SetInt("Gold", prefs.GetInt("Gold", 0) + collected);
    prefs.SetInt("LeagueCollectedGold", 0);
    const float s = BoostedStrength();
    engine::Log::Info("{0}", s);
    playOffsGoldReward = 2 * engine::Mathf::RoundToInt(s / 200.0f);
    engine::Log::Info("{0}", playOffsGoldReward);
    prefs.SetInt("Gold", prefs.GetInt("Gold", 0) + playOffsGoldReward);
    Write(playOffPosGoldReward, Whole(static_cast<float>(playOffsGoldReward)));
    prefs.SetInt("GotLeagueReward", 1);
  }
  // Reached only by a qualified player; for the others the reset object keeps its state.
  if (engine::GameObject* reset = resetLeague.Get()) reset->SetActive(false);
}

void League::PlayOffsMode() {
  GameModeFile::Write("CyberLeague_PlayOffs");
}

void League::ResetLeagueF() {
  ClearLeagueSave();
}

FighterStats* League::ShownFighterRecord() const {
  return ourFighterStats.Get();
}

}  // namespace game
