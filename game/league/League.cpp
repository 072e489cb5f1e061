#include "game/league/League.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "game/common/Stores.h"

namespace game {

namespace {

std::string Tagged(const char* tag, std::int32_t id) {
  return tag + std::to_string(id);
}

std::int32_t LoadOr(const std::string& file, const std::string& tag, std::int32_t fallback) {
  return Stores::Saves().LoadInt(Stores::Address(file, tag)).ValueOr(fallback);
}

}  // namespace

void League::SavePlayerFight(bool playerWon) {
  engine::SaveFileStore& saves = Stores::Saves();
  engine::PreferenceStore& prefs = Stores::Prefs();
  const std::int32_t a = LoadOr(SeasonFile, "Stage", 0);
  const std::int32_t b = LoadOr(SeasonFile, "FightStage", a);
  const std::int32_t id = prefs.GetInt("League_OpponnentID", 0);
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
    const engine::SaveStatus stored =
        saves.BeginBatch(SeasonFile).Save(Tagged("Result", a), playerWon ? 1 : 0).Save("Stage", next).Commit();
    if (!stored) {
      engine::Log::Error("League result of round {0} not recorded: {1} could not be written", a, SeasonFile);
      return;
    }
    prefs.SetInt("LeagueStage", next);
    prefs.SetInt("League_NextMatch", 0);
  } else if (a == b + 1) {
    const std::string result = Stores::Address(SeasonFile, Tagged("Result", b));
    auto recorded = saves.LoadInt(result);
    if (!recorded || recorded.Value() != 0) return;
    AddFightResult(PlayerId, false, -1);
    AddFightResult(id, true, -1);
    saves.Save(result, playerWon ? 1 : 0);
  } else {
    return;
  }
  AddFightResult(PlayerId, playerWon, 1);
  AddFightResult(id, !playerWon, 1);
}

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

}  // namespace game
