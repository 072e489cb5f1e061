/*
 * Drives the league's result saving and season clearing directly on temporary stores, without
 * loading the league scene. The fixture writes a zeroed table of sixteen fighters, a test chooses
 * round and opponent, saves a fight, and reads the season file, the preferences and the table
 * back. Id 15 is the player's row and 0 to 14 are opponents. A fight touches all three places, so
 * the checks compare them together.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "game/common/GameModeFile.h"
#include "game/league/League.h"
#include "game/presentation/Ending.h"
#include "tests/game/support/TempStores.h"

using game::League;

namespace {

// A season at round `stage` with an empty table; the player is about to fight `opponent`.
class LeagueResultTest : public ::testing::Test {
 protected:
  // The engine and stores members are already built when this body runs, so it can write to the
  // stores.
  LeagueResultTest() {
    auto table = Saves().BeginBatch(League::TableFile);
    for (int id = 0; id < 16; ++id) {
      table.Save("Opponent" + std::to_string(id), "F" + std::to_string(id));
      for (const char* counter : {"WonFights", "LostFights", "Points", "MatchesPlayed"}) {
        table.Save(counter + std::to_string(id), 0);
      }
    }
    // EXPECT rather than ASSERT, because ASSERT returns from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(table.Commit());
  }

  // Equal Stage and FightStage mean a first fight of the current round. Once a result is saved
  // Stage moves on while FightStage stays, and that difference marks a rematch.
  void Round(int stage, int opponent) {
    Saves().Save("MY_Cyber_League.txt?tag=Stage", stage);
    Saves().Save("MY_Cyber_League.txt?tag=FightStage", stage);
    Prefs().SetInt("League_OpponnentID", opponent);
  }

  static engine::SaveFileStore& Saves() { return engine::Stores::SaveFiles(); }
  static engine::PreferenceStore& Prefs() { return engine::Stores::Prefs(); }
  // -1 stands for a missing tag, so an unrecorded result can be told from a stored loss, which is
  // 0.
  static int Season(const std::string& tag) { return Saves().LoadInt("MY_Cyber_League.txt?tag=" + tag).ValueOr(-1); }
  // Won, lost, points, played of one id.
  static std::string Counters(int id) {
    std::string text;
    for (const char* counter : {"WonFights", "LostFights", "Points", "MatchesPlayed"}) {
      text += std::to_string(
          Saves().LoadInt(std::string(League::TableFile) + "?tag=" + counter + std::to_string(id)).ValueOr(-1));
      text += " ";
    }
    return text;
  }

  // Members are built in this order and destroyed in reverse, so the stores go before the engine.
  engine::Engine engine;
  gametest::TempStores stores;
};

}  // namespace

TEST_F(LeagueResultTest, ALossThenAWonRematchOfTheSameRoundLeavesOneWin) {
  Round(0, 14);
  Prefs().SetInt("League_NextMatch", 1);
  League::SavePlayerFight(false);
  EXPECT_EQ(Season("Result0"), 0);
  EXPECT_EQ(Season("Stage"), 1);
  EXPECT_EQ(Prefs().GetInt("LeagueStage"), 1);
  // The default of -1 proves that a 0 was stored, not that the key is absent.
  EXPECT_EQ(Prefs().GetInt("League_NextMatch", -1), 0);
  EXPECT_EQ(Counters(15), "0 1 0 1 ");
  EXPECT_EQ(Counters(14), "1 0 2 1 ");
  // The rematch replaces the loss instead of adding a fight: the player goes from "0 1 0 1" to "1
  // 0 2 1", the opponent loses the win and its 2 points, and both stay at one fight played.
  League::SavePlayerFight(true);  // FightStage still 0: the same round fought again
  EXPECT_EQ(Season("Result0"), 1);
  EXPECT_EQ(Season("Stage"), 1) << "the round is not advanced twice";
  EXPECT_EQ(Counters(15), "1 0 2 1 ");
  EXPECT_EQ(Counters(14), "0 1 0 1 ");
}

TEST_F(LeagueResultTest, AWonRoundIsNotChangedByARematch) {
  Round(3, 11);
  League::SavePlayerFight(true);
  // A stored win is final: neither a lost nor a won rematch changes the result, the stage or
  // either fighter's counters.
  for (bool rematchWon : {false, true}) {
    League::SavePlayerFight(rematchWon);
    EXPECT_EQ(Season("Result3"), 1);
    EXPECT_EQ(Season("Stage"), 4);
    EXPECT_EQ(Counters(15), "1 0 2 1 ");
    EXPECT_EQ(Counters(11), "0 1 0 1 ");
  }
}

TEST_F(LeagueResultTest, NothingIsRecordedForAStaleRoundAnOpponentOutsideTheSeasonOrNoTable) {
  Round(5, 7);
  // FightStage 2 against Stage 5 is neither the current round nor the one just finished, so the
  // fight belongs to no round that may still be written.
  Saves().Save("MY_Cyber_League.txt?tag=FightStage", 2);  // two rounds behind
  League::SavePlayerFight(true);
  EXPECT_EQ(Season("Stage"), 5);
  EXPECT_EQ(Counters(15), "0 0 0 0 ");

  // One id below the range, the player's own row, and one beyond the table. Result5 staying at -1
  // shows that the check comes before any write.
  for (int id : {-1, 15, 99}) {
    Round(5, id);
    League::SavePlayerFight(true);
    EXPECT_EQ(Season("Stage"), 5) << id;
    EXPECT_EQ(Season("Result5"), -1) << id;
  }

  Saves().DeleteFile(League::TableFile);
  Round(5, 7);
  League::SavePlayerFight(true);
  EXPECT_FALSE(Saves().Exists(League::TableFile)) << "no table, and so no season, out of nothing";
}

TEST_F(LeagueResultTest, ClearingDeletesTheSeasonThePlayOffsAndTheCache) {
  Round(15, 12);
  Saves().Save("My_Cyber_League.txt?tag=PlayOffStage", 1);
  Saves().Save("My_CyberLeague_PlayOffs_Finals.txt?tag=Opponent0", std::string("F3"));
  Saves().Save("My_Cyber_League_Current_Opponent.txt?tag=RNG", 0.95f);
  Saves().Save("MY_Cyber_League.txt?tag=Name", std::string("My_LW_Fighter"));
  // Set to 1 first, so that the zeros read after clearing come from the reset. The keys are kept
  // with value 0, not deleted, as the -1 default would reveal.
  for (const char* key : {"GotLeagueReward", "LeagueStage", "League_NextMatch"}) Prefs().SetInt(key, 1);
  Prefs().SetInt("LeagueCollectedGold", 40);
  League::ClearLeagueSave();
  for (const char* file : {"My_Cyber_League_Opponents.txt", "My_CyberLeague_PlayOffs_Finals.txt", "My_Cyber_League.txt",
                           "MY_Cyber_League.txt", "My_Cyber_League_Current_Opponent.txt"}) {
    EXPECT_FALSE(Saves().Exists(file)) << file;
  }
  for (const char* key : {"GotLeagueReward", "LeagueStage", "League_NextMatch"}) EXPECT_EQ(Prefs().GetInt(key, -1), 0);
  EXPECT_EQ(Prefs().GetInt("LeagueCollectedGold"), 40) << "left for the next season to reset";
}

TEST_F(LeagueResultTest, TheEndingSavesALeagueFightOnceWhetherWonOrLost) {
  for (bool won : {false, true}) {
    Round(0, 14);
    // The second pass runs on the same stores, so the player's two checked counters start from
    // zero again.
    Saves().Save(std::string(League::TableFile) + "?tag=WonFights15", 0);
    Saves().Save(std::string(League::TableFile) + "?tag=LostFights15", 0);
    game::GameModeFile::Write("CyberLeague");
    auto* ending = engine::GameObject::Create("GameLogic")->AddComponent<game::Ending>();
    // The component is disabled and no frame is stepped, so the two direct calls below are what
    // saves the fight.
    ending->SetEnabled(false);
    ending->Player1WinsBool = won;
    ending->CheckGameMode();
    // A second call must add nothing: Stage stays at 1 and the player keeps a single win or loss.
    ending->CheckGameMode();
    EXPECT_EQ(Season("Result0"), won ? 1 : 0);
    EXPECT_EQ(Season("Stage"), 1);
    // The first three characters are the won and lost counters. Points and fights played are not
    // reset between the passes, so they are left out.
    EXPECT_EQ(Counters(15).substr(0, 3), won ? "1 0" : "0 1");
  }
}
