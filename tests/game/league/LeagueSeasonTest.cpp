/*
 * Takes a league season through repeated openings of the league scene and checks what they leave
 * in the save files and preferences. A typical test opens the scene, changes a stored tag or
 * preference, opens it again and reads the tags back. The stores outlast an opening and carry the
 * season to the next one, so a value must be stored before the opening that is to read it. Some
 * tests call the league component directly on state they have prepared.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Text.h"
#include "game/common/FighterStats.h"
#include "game/league/League.h"
#include "game/scenes/GameSetup.h"
#include "game/scenes/LeagueScene.h"
#include "tests/game/league/LeagueSceneFixture.h"

using engine::GameObject;
using game::FighterStats;
using game::League;

namespace {

class LeagueSeasonTest : public gametest::LeagueSceneFixture {
 protected:
  static std::string Table(const std::string& tag) {
    return Saves().LoadString(std::string(League::TableFile) + "?tag=" + tag).ValueOr(std::string());
  }
  // A missing tag reads as -1, so it cannot pass for the 0 points or 0 wins that a new table
  // holds.
  static int TableInt(const std::string& tag) {
    return Saves().LoadInt(std::string(League::TableFile) + "?tag=" + tag).ValueOr(-1);
  }
  static int Season(const std::string& tag) {
    return Saves().LoadInt(std::string(League::SeasonFile) + "?tag=" + tag).ValueOr(-1);
  }
  // Every stored tag of the league's files, for "nothing changed".
  static std::string Stored() {
    std::string all;
    for (const char* file : {League::TableFile, League::SeasonFile, League::OpponentCacheFile, League::FinalsFile}) {
      auto tags = Saves().Tags(file);
      // A file whose tags cannot be listed adds no lines, so the text also differs when a file
      // appears or goes away between two calls.
      if (!tags) continue;
      for (const std::string& tag : tags.Value()) {
        auto value = Saves().LoadValue(std::string(file) + "?tag=" + tag);
        // The question mark stays when the value cannot be loaded, which keeps the tag itself in
        // the comparison.
        std::string text = "?";
        if (value) {
          std::visit(
              [&text](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // The branches must be chosen at compile time: std::to_string accepts the numbers
                // but neither a string nor a colour, so a plain if would not compile.
                if constexpr (std::is_same_v<T, std::string>) {
                  text = v;
                } else if constexpr (std::is_same_v<T, engine::SaveColor>) {
                  text = "colour";
                } else {
                  text = std::to_string(v);
                }
              },
              value.Value());
        }
        all += std::string(file) + ":" + tag + "=" + text + "\n";
      }
    }
    return all;
  }
};

}  // namespace

TEST_F(LeagueSeasonTest, ANewSeasonDrawsFifteenRosterFightersAndPreparesRoundZero) {
  League* league = Open();
  ASSERT_NE(league, nullptr);
  std::set<std::string> names;
  // Ids 0 to 14 are the drawn opponents. Id 15 belongs to the player and is checked after the
  // loop.
  for (int id = 0; id < 15; ++id) {
    const std::string name = Table("Opponent" + std::to_string(id));
    const FighterStats* record = engine::Resources::Load<FighterStats>("Fighters/" + name);
    ASSERT_NE(record, nullptr) << name;
    EXPECT_FALSE(record->notForLeague || record->YourFighter || record->monster) << name;
    EXPECT_NE(name, "MultiplayerOpponent");
    names.insert(name);
    EXPECT_EQ(TableInt("Points" + std::to_string(id)), 0);
  }
  EXPECT_EQ(names.size(), 15u) << "no fighter twice";
  EXPECT_EQ(Table("Opponent15"), "My_LW_Fighter");
  EXPECT_EQ(Season("Stage"), 0);
  EXPECT_EQ(Season("FightStage"), 0);
  // Round 0 pairs the player with id 14, so the stored id and the name in Player2 have to point at
  // the same table entry.
  EXPECT_EQ(Prefs().GetInt("League_OpponnentID", -1), 14);
  EXPECT_EQ(Prefs().GetString("Player1"), "My_LW_Fighter");
  EXPECT_EQ(Prefs().GetString("Player2"), Table("Opponent14"));
  EXPECT_EQ(Prefs().GetInt("League_NextMatch", -1), 0) << "no bouts before round 0 is fought";
  EXPECT_TRUE(Saves().Exists(League::OpponentCacheFile));
  EXPECT_TRUE(league->fightButton->ActiveSelf());
}

TEST_F(LeagueSeasonTest, TheSameSeedDrawsTheSameSeasonAndReopeningChangesNothing) {
  Open(11);
  const std::string first = Stored();
  // With the table and the cache gone, the second opening has to draw again, and seed 11 must
  // bring back the same text. The opening with seed 12 finds both files in place, so any
  // difference there would mean a redraw.
  Saves().DeleteFile(League::TableFile);
  Saves().DeleteFile(League::OpponentCacheFile);
  Open(11);
  EXPECT_EQ(Stored(), first);
  Open(12);
  EXPECT_EQ(Stored(), first) << "a stored season keeps its ids, and the cache its factor";
}

TEST_F(LeagueSeasonTest, AWonFightThenReopeningPlaysRoundZerosBoutsOnceAndRanksTheTable) {
  Open();
  // Stores the result under the stage just fought, Result0, and moves Stage from 0 to 1. The other
  // seven fights of the round are played by the next opening.
  League::SavePlayerFight(true);
  EXPECT_EQ(Season("Result0"), 1);
  EXPECT_EQ(Season("Stage"), 1);
  League* league = Open();
  EXPECT_EQ(Prefs().GetInt("League_NextMatch"), 1);
  int played = 0;
  // A fight counts for both of its fighters, so eight fights give 8 x 2 = 16. A missing tag would
  // add -1 and spoil the sum.
  for (int id = 0; id < 16; ++id) played += TableInt("MatchesPlayed" + std::to_string(id));
  EXPECT_EQ(played, 16) << "round 0: the player's fight and seven bouts";
  EXPECT_EQ(Prefs().GetInt("League_OpponnentID", -1), 1);
  // Starts at 1 because an entry is compared with the one above it. Equal totals may stand next to
  // each other.
  for (std::size_t pos = 1; pos < league->leaderboard.size(); ++pos) {
    EXPECT_LE(league->leaderboard[pos].totalPoints, league->leaderboard[pos - 1].totalPoints);
  }
  const std::string after = Stored();
  Open();
  EXPECT_EQ(Stored(), after) << "the bouts are played once";
}

TEST_F(LeagueSeasonTest, TheScheduleMeetsEveryPairOnceAndUsesEveryFighterEachRound) {
  std::set<std::pair<int, int>> pairs;
  for (int r = 0; r < League::Rounds; ++r) {
    std::set<int> round{15, League::StageOpponentIndex[static_cast<std::size_t>(r)]};
    // The player's 15 is the highest id, so placing it second gives the same low-high order as the
    // min and max below. Without one order, a pair met twice with its sides swapped would count as
    // two.
    pairs.insert({League::StageOpponentIndex[static_cast<std::size_t>(r)], 15});
    for (const auto& bout : League::Schedule()[static_cast<std::size_t>(r)]) {
      round.insert(bout[0]);
      round.insert(bout[1]);
      pairs.insert({std::min(bout[0], bout[1]), std::max(bout[0], bout[1])});
    }
    // The player, his opponent and seven bouts of two make 2 + 14 = 16. A fighter used twice would
    // leave the set smaller.
    EXPECT_EQ(round.size(), 16u) << "round " << r;
  }
  // Sixteen fighters form 16 x 15 / 2 = 120 pairs. Fifteen rounds of eight fights reach that
  // number only when no pair repeats.
  EXPECT_EQ(pairs.size(), 120u);
}

TEST_F(LeagueSeasonTest, EqualTotalsGoToTheSecondFighterUnlessTheRollIsBelowFifteen) {
  League* league = Open();
  // While this flag is true AI_FightMatch plays nothing, as the end of the test shows, so it has
  // to be cleared before the loop.
  league->alreadyClaimed = false;
  FighterStats a;
  FighterStats b;
  a.Name = "A";
  b.Name = "B";
  for (std::uint32_t seed = 1; seed < 40; ++seed) {
    // The generator is seeded twice with the same value: first to read the roll in advance, then
    // to let the match draw that same roll. This works only while the tie roll is the first number
    // the match draws.
    engine::Random::InitState(seed);
    const int roll = engine::Random::Range(0, 101);
    engine::Random::InitState(seed);
    const int secondWinsBefore = TableInt("WonFights1");
    league->AI_FightMatch(a, b, 0, 1);
    // Wins pile up in the table across the loop, so only the difference counts. A roll of 14 gives
    // the fight to the first fighter and adds 0 here; a roll of 15 gives it to the second and adds
    // 1.
    EXPECT_EQ(TableInt("WonFights1") - secondWinsBefore, roll < 15 ? 0 : 1) << "roll " << roll;
  }
  league->alreadyClaimed = true;
  const std::string before = Stored();
  league->AI_FightMatch(a, b, 0, 1);
  EXPECT_EQ(Stored(), before) << "a claimed round plays no bout";
}

// A custom fighter of 100 a stat against a template of 500: each value is 5 times the factor,
// and a second opening with unchanged stats gives the same values without a write.
TEST_F(LeagueSeasonTest, TheOpponentIsScaledFromThePlayersStatsAndCached) {
  League* league = Open();
  // Opening the scene has already filled the cache for another opponent. Deleting it makes the
  // first call below compute and write its values.
  Saves().DeleteFile(League::OpponentCacheFile);
  GameObject* opponent = GameObject::Create("Opponent500");
  auto* record = opponent->AddComponent<FighterStats>();
  record->Name = "Opponent500";
  league->activeFighters[3] = opponent;
  league->CalcCurrentOpponentStrength(3);
  for (const char* stat : {"Health", "Stamina", "Defense", "Power", "Speed"}) {
    const float value = Saves().LoadFloat(std::string(League::OpponentCacheFile) + "?tag=" + stat).ValueOr(0.0f);
    // The factor lies between 0.9 and 1, so a value lies between 5 x 0.9 = 4.5 and 5. The small
    // margin absorbs float rounding.
    EXPECT_GE(value, 4.5f - 1e-4f) << stat;
    EXPECT_LE(value, 5.0f + 1e-4f) << stat;
  }
  // The factor is stored beside the values, which lets a later opening repeat them: a factor of
  // 0.96 belongs to a Health of 4.8.
  const float rng = Saves().LoadFloat(std::string(League::OpponentCacheFile) + "?tag=RNG").ValueOr(0.0f);
  EXPECT_NEAR(Saves().LoadFloat(std::string(League::OpponentCacheFile) + "?tag=Health").ValueOr(0.0f), 5.0f * rng,
              1e-4f);
  const auto writes = Saves().WriteCount(League::OpponentCacheFile);
  league->CalcCurrentOpponentStrength(3);
  EXPECT_EQ(Saves().WriteCount(League::OpponentCacheFile), writes) << "same opponent, same stats: nothing written";
  // The label shows a whole number and not the cached fraction, so 4.8 reads as 5.
  EXPECT_EQ(league->player2Health->GetText(), "5");
}

TEST_F(LeagueSeasonTest, HeadToHeadRanksWhoBeatThePlayerAboveWhoLostToHim) {
  League* league = Open();
  // Round 0 against id 14 lost, round 1 against id 1 won: both end level on points.
  Saves().Save("MY_Cyber_League.txt?tag=Stage", 2);
  Saves().Save("MY_Cyber_League.txt?tag=Result0", 0);
  Saves().Save("MY_Cyber_League.txt?tag=Result1", 1);
  // Equal points for all sixteen leave the order to the tie rule alone.
  for (int id = 0; id < 16; ++id) Saves().Save(std::string(League::TableFile) + "?tag=Points" + std::to_string(id), 2);
  // Reads the tags just saved and ranks again without reopening the scene.
  league->SyncDataLoad();
  // A position stays -1 when its name is not on the leaderboard, and the checks below then fail.
  int beatPlayer = -1;
  int lostToPlayer = -1;
  int notMet = -1;
  for (int pos = 0; pos < 16; ++pos) {
    const std::string& name = league->leaderboard[static_cast<std::size_t>(pos)].prefabName;
    if (name == Table("Opponent14")) beatPlayer = pos;
    if (name == Table("Opponent1")) lostToPlayer = pos;
    if (name == Table("Opponent0")) notMet = pos;
  }
  EXPECT_EQ(beatPlayer, 0);
  EXPECT_EQ(notMet, 1) << "then the unmet in id order";
  EXPECT_EQ(lostToPlayer, 15);
}

TEST_F(LeagueSeasonTest, PositionGoldFromTheBoostedStrength) {
  League* league = Open();
  // The same 3 units for all positions, so the expected gold does not depend on which entry is
  // read.
  league->goldPerPosition = std::vector<std::int32_t>(16, 3);
  Prefs().SetInt("PermanentBoostMy_LW_Fighter", 100);  // 500 doubled: S = 1000
  // The factor is 2.5 at a strength of 500 and so 5 at 1000. Three units give 3 x 5 = 15 gold, and
  // the play-offs reward is 2 x 5 = 10.
  league->CalcGoldForPosition(4);
  EXPECT_EQ(league->currentGoldStageText->GetText(), "15");
  EXPECT_EQ(Prefs().GetInt("LeagueCollectedGold"), 15);
  EXPECT_EQ(league->playOffsGoldReward, 10);
  EXPECT_EQ(Prefs().GetInt("LeaguePlayerStrength"), 1000);
  // Position 0 has no better place to show and position 15 no lower one; both labels then read
  // dashes.
  league->CalcGoldForPosition(0);
  EXPECT_EQ(league->nextGoldStageText->GetText(), "---");
  league->CalcGoldForPosition(15);
  EXPECT_EQ(league->lowerGoldStageText->GetText(), "---");
}

namespace {

// A finished season where the player's points put him at `place` (0-based) among the others'.
void FinishSeason(int playerPoints) {
  // Needs a season that is already drawn, since it writes points but no names. The caller must
  // open the scene again to have the end evaluated.
  auto& saves = engine::Stores::SaveFiles();
  saves.Save("MY_Cyber_League.txt?tag=Stage", 15);
  engine::Stores::Prefs().SetInt("LeagueStage", 15);
  engine::Stores::Prefs().SetInt("League_NextMatch", 1);
  for (int id = 0; id < 15; ++id) {
    // The others get 30, 28 and so on down to 2. These are even, so an odd player total cannot
    // tie: 27 has only 30 and 28 above it and comes third.
    saves.Save(std::string(League::TableFile) + "?tag=Points" + std::to_string(id), 2 * (15 - id));
  }
  saves.Save(std::string(League::TableFile) + "?tag=Points15", playerPoints);
}

}  // namespace

TEST_F(LeagueSeasonTest, ASeasonEndInTheTopEightPaysOnceAndReopenedShowsReceived) {
  Open();
  FinishSeason(27);  // third
  Prefs().SetInt("Gold", 100);
  League* league = Open();
  EXPECT_FALSE(league->fightButton->ActiveSelf());
  EXPECT_TRUE(league->POFFwinPanel->ActiveSelf());
  EXPECT_FALSE(league->POFFlosePanel->ActiveSelf());
  EXPECT_TRUE(league->playOffsBTN->ActiveSelf());
  EXPECT_FALSE(league->resetLeague->ActiveSelf());
  // The finals tags count from 0, so third place is Opponent2.
  EXPECT_EQ(Saves().LoadString(std::string(League::FinalsFile) + "?tag=Opponent2").ValueOr(""), "My_LW_Fighter");
  // S = 500: f = 2.5; third place 20 units: 50 Gold, and 2 x rhe(2.5) = 4.
  EXPECT_EQ(Prefs().GetInt("Gold"), 100 + 50 + 4);
  EXPECT_EQ(Prefs().GetInt("GotLeagueReward"), 1);
  // The reward flag is now 1, so this opening must not pay again. The 154 is 100 at the start, 20
  // x 2.5 = 50 for the place, and 2 x 2 = 4, where 2.5 is rounded to 2.
  league = Open();
  EXPECT_EQ(Prefs().GetInt("Gold"), 154);
  EXPECT_EQ(league->positionGoldReward->GetText(), "Received!");
  EXPECT_EQ(league->playOffPosGoldReward->GetText(), "Received!");
}

TEST_F(LeagueSeasonTest, ASeasonEndBelowEighthPaysNothingAndKeepsTheReset) {
  Open();
  FinishSeason(13);  // ninth
  Prefs().SetInt("Gold", 100);
  League* league = Open();
  // Nine totals, 30 down to 14, lie above 13, which puts the player outside the top eight.
  EXPECT_TRUE(league->POFFlosePanel->ActiveSelf());
  EXPECT_FALSE(league->POFFwinPanel->ActiveSelf());
  EXPECT_TRUE(league->resetLeague->ActiveSelf());
  EXPECT_EQ(Prefs().GetInt("Gold"), 100);
  // The eight finals places are stored even when the player is not among them.
  EXPECT_TRUE(Saves().Exists(std::string(League::FinalsFile) + "?tag=Opponent7"));
}

TEST_F(LeagueSeasonTest, DamagedSeasonsAreDrawnAgainAndAGoneFighterLeadsBackToTheMenu) {
  Open();
  Saves().Save(std::string(League::TableFile) + "?tag=Opponent3", std::string("Retired"));
  // Capturing starts after the bad name is stored and before the opening that finds it, so the
  // error comes from that opening.
  engine::LogCapture log;
  Open();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, League::TableFile));
  EXPECT_NE(Table("Opponent3"), "Retired") << "a new season";
  EXPECT_EQ(Saves().LoadString("MY_Cyber_League.txt?tag=Name").ValueOr(""), "My_LW_Fighter");

  // The player's fighter cannot be redrawn as an opponent can. An unknown name is removed from the
  // season file and the main menu is loaded.
  Saves().Save("MY_Cyber_League.txt?tag=Name", std::string("Nobody"));
  Open();
  EXPECT_FALSE(Saves().Exists("MY_Cyber_League.txt?tag=Name"));
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu");
}

TEST_F(LeagueSeasonTest, AStageOutsideTheSeasonIsClamped) {
  Open();
  // A negative stage would index before the first round, so the opening has to store 0 for both
  // stage tags.
  Saves().Save("MY_Cyber_League.txt?tag=Stage", -4);
  Open();
  EXPECT_EQ(Season("Stage"), 0);
  EXPECT_EQ(Season("FightStage"), 0);
}
