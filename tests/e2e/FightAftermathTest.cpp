#include <gtest/gtest.h>

#include <string>

#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputRuntime.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/UiRuntime.h"
#include "game/common/Transcript.h"
#include "game/fight/HealthScript.h"
#include "game/fight/RandomRage.h"
#include "game/fight/SpawnScript.h"
#include "game/presentation/Ending.h"
#include "game/scenes/ShellScenes.h"
#include "tests/game/support/FightSceneFixture.h"

namespace {

std::string All() {
  std::string all;
  if (const engine::InputScriptPlayer* player = engine::InputRuntime::Current().Player()) {
    for (const std::string& failure : player->Failures()) all += failure + "\n";
  }
  all += "time " + std::to_string(engine::Time::UnscaledTime()) + " scene " + engine::SceneManager::ActiveSceneName() +
         "\n";
  for (const std::string& line : game::Transcript::Current().Lines()) all += line + "\n";
  return all;
}

bool Has(const std::string& text) {
  for (const std::string& line : game::Transcript::Current().Lines()) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

// A fight of a mode played in the fight scene from stores seeded as the mode's screens leave
// them: won by the development builds' cheat (the opponent's life drops to 10) or lost to a
// player left one blow from the floor, then the board's exit pressed by a wait line. The
// fighters' own movement is not built yet: once the bell rings the computer is kept at punching
// distance in front of the player.
class FightAftermathTest : public ::testing::Test, public gametest::FightSceneFixture {
 protected:
  // Plays to the board and on until the exit press has left the fight scene.
  bool Fight(const std::string& mode, bool win, const std::string& exitButton) {
    std::string text =
        "clock realtime\n"
        "0 wait 120 press \"OptionsPanel/CloseButton\"\n";
    text += win ? "0 wait 120 press \"Attacks/Jab\"\n0 every 0.35 for 600 press \"Attacks/Jab\"\n"
                : "0 every 0.7 for 600 press \"Attacks/Jab\"\n";
    text += "0 every 0.12 for 600 press \"Mash\"\n";
    if (win) text += "0.5 key tap space\n";  // the development builds' cheat
    text += "1 wait 600 press \"ReplayPanel/EndReplay\"\n";
    text += "1.5 wait 600 press \"" + exitButton + "\"\n";
    engine::InputScript script;
    std::string error;
    EXPECT_TRUE(engine::InputScript::Parse(text, script, error)) << error;
    Load(mode, "DarioVelk", "IvoBrankov", false);
    engine::UiRuntime::Ensure().PlayInputScript(std::move(script));
    auto* spawn = OnController<game::SpawnScript>();
    ending = OnController<game::Ending>();
    bool lifeSet = false;
    bool shellRegistered = false;
    bool rageForced = false;
    return driver.StepUntil(
        [&] {
          if (engine::SceneManager::ActiveSceneName() != game::MMA_GameScene::Name) return true;
          if (ending == nullptr || spawn == nullptr) return false;
          if (ending->WinboardShown() && !shellRegistered) {
            // The scenes the board's exits lead to.
            game::ShellScenes::Register();
            shellRegistered = true;
          }
          if (forceRage && !rageForced) {
            // The player's rage at its first draw, as the fight begins: the cheat ends it soon.
            for (game::RandomRage* rage : engine::Object::FindObjectsOfType<game::RandomRage>(true)) {
              if (rage->AIBool) continue;
              rage->RandomRangePercentage = 100.0f;
              rage->Interval = 0.1f;
              rageForced = true;
            }
          }
          engine::GameObject* p1 = spawn->Player1.Get();
          engine::GameObject* p2 = spawn->Player2.Get();
          engine::GameObject* attacks = engine::GameObject::Find("Attacks");
          if (!ending->SkipBool && p1 != nullptr && p2 != nullptr && attacks != nullptr &&
              attacks->ActiveInHierarchy()) {
            p2->GetTransform().SetPosition(p1->GetTransform().Position() + p1->GetTransform().Forward() * 0.9f);
            if (!win && !lifeSet) {
              p1->GetComponent<game::HealthScript>()->life = 1.0f;
              lifeSet = true;
            }
          }
          return false;
        },
        600.0f);
  }

  engine::SaveFileStore& Saves() { return engine::Stores::SaveFiles(); }
  engine::PreferenceStore& Prefs() { return engine::Stores::Prefs(); }

  engine::LogCapture log;
  game::Ending* ending = nullptr;
  bool forceRage = false;
};

}  // namespace

TEST_F(FightAftermathTest, AQuickFightWonByKnockOutPaysTheKnockOutMissionOnceAndStartsTheStreak) {
  ASSERT_TRUE(Fight("QuickFight", true, "RematchGO/Leave")) << All();
  EXPECT_TRUE(Has("Board: WINNER")) << All();
  EXPECT_EQ(Saves().LoadInt("MissionName.txt?tag=QF01_KnockOut").ValueOr(0), 1);
  EXPECT_EQ(Saves().LoadInt("MissionName.txt?tag=QF08_ThreeKnockOuts").ValueOr(0), 1);
  EXPECT_TRUE(Has("Mission paid: QF01_KnockOut 50 Gold"));
  EXPECT_FALSE(Has("Mission paid: QF08_ThreeKnockOuts"));
  EXPECT_GE(Prefs().GetInt("Gold", 0), 50);
  EXPECT_FALSE(Has("Stage:"));
  EXPECT_FALSE(Has("Run deleted"));
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "CharacterScene");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(FightAftermathTest, AWonMiddleweightRoadFinalPaysItsBankAndPrizeAndDeletesTheRoad) {
  Saves().Save("MY_Challange_Middleweight.txt?tag=Name", "RickyValdez");
  Saves().Save("MY_Challange_Middleweight.txt?tag=MyOpponent", "JonahKrell");
  Saves().Save("Challenge_Stage_MW.txt?tag=Stage", 6);
  Saves().Save("MY_Challenge_MW_Opponents.txt?tag=Opponent6", "JonahKrell");
  Saves().Save("Challenge_Brawling_Rings.txt?tag=6", "Brawling_WorldTour");
  Prefs().SetInt("My_Slected_Opponent_Stage", 6);
  Prefs().SetInt("MW_Challenge_StoredGold", 120);
  ASSERT_TRUE(Fight("MW_Challenge", true, "QuitGO/Quit")) << All();
  EXPECT_TRUE(Has("Stage: MW_Challenge 7"));
  EXPECT_TRUE(Has("Stage banked:"));
  EXPECT_TRUE(Has("Bank paid:"));
  EXPECT_TRUE(Has("Big celebration"));
  EXPECT_FALSE(Prefs().HasKey("MW_Challenge_StoredGold"));
  EXPECT_GT(Prefs().GetInt("Gold", 0), 120 + 100);  // the bank, this stage's bank and the prize
  EXPECT_EQ(Prefs().GetInt("Complete_MW_Challenge", 0), 1);
  EXPECT_EQ(Prefs().GetInt("Challange_MW_Once", 0), 1);
  for (const char* gone : {"MY_Challange_Middleweight.txt?tag=Name", "Challenge_Stage_MW.txt?tag=Stage",
                           "MY_Challenge_MW_Opponents.txt", "Challenge_Brawling_Rings.txt"}) {
    EXPECT_FALSE(Saves().Exists(gone)) << gone;
  }
  EXPECT_NE(engine::SceneManager::ActiveSceneName(), game::MMA_GameScene::Name);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(FightAftermathTest, ALostTournamentQuarterFinalIsThrownAwayAtTheExit) {
  Saves().Save("MY_Tournament_Lightweight.txt?tag=Name", "RickyValdez");
  Saves().Save("MY_Tournament_Lightweight.txt?tag=MyOpponent", "JonahKrell");
  Saves().Save("MY_Tournament_Lightweight_Opponents.txt?tag=Name1", "JonahKrell");
  Saves().Save("Tournament_Stage_LW.txt?tag=Stage", 0);
  Prefs().SetInt("My_Slected_Opponent_Stage_Tournament", 0);
  ASSERT_TRUE(Fight("LW_Tournament", false, "QuitGO/Quit")) << All();
  // A quarter-final's quit button shows at once: it is pressed as the board comes up.
  EXPECT_TRUE(Has("Fight over: the opponent wins"));
  EXPECT_TRUE(Has("Stage: LW_Tournament 1"));      // the lost tree moved on at the board ...
  EXPECT_TRUE(Has("Run deleted: LW_Tournament"));  // ... and was thrown away at the exit
  EXPECT_FALSE(Saves().Exists("MY_Tournament_Lightweight.txt?tag=Name"));
  EXPECT_FALSE(Saves().Exists("Tournament_Stage_LW.txt?tag=Stage"));
  EXPECT_EQ(Prefs().GetInt("Complete_Tournamnet_LW", 0), 0);
  EXPECT_NE(engine::SceneManager::ActiveSceneName(), game::MMA_GameScene::Name);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(FightAftermathTest, AWonPlayOffFinalPaysSixtyAndClearsTheLeague) {
  Prefs().SetInt("LeaguePlayerStrength", 2000);
  Saves().Save("MY_Cyber_League.txt?tag=Name", "RickyValdez");
  Saves().Save("My_Cyber_League.txt?tag=PlayOffStage", 2);
  Saves().Save("My_Cyber_League_Opponents.txt?tag=Opponent15", "RickyValdez");
  Saves().Save("My_CyberLeague_PlayOffs_Finals.txt?tag=Opponent0", "RickyValdez");
  Prefs().SetInt("My_Slected_Opponent_Stage_League", 2);
  Prefs().SetString("Player2", "JonahKrell");
  ASSERT_TRUE(Fight("CyberLeague_PlayOffs", true, "QuitGO/Quit")) << All();
  EXPECT_TRUE(Has("Stage: CyberLeague_PlayOffs 3"));
  EXPECT_TRUE(Has("Big celebration"));
  EXPECT_EQ(Prefs().GetInt("CyberLeague_Completed", 0), 1);
  EXPECT_EQ(Prefs().GetInt("Career_IsBelt", 0), 1);
  for (const char* gone : {"MY_Cyber_League.txt", "My_Cyber_League.txt", "My_Cyber_League_Opponents.txt",
                           "My_CyberLeague_PlayOffs_Finals.txt"}) {
    EXPECT_FALSE(Saves().Exists(gone)) << gone;
  }
  EXPECT_GE(Prefs().GetInt("Gold", 0), 60);
  EXPECT_NE(engine::SceneManager::ActiveSceneName(), game::MMA_GameScene::Name);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// A career milestone: stored stage 59 won is stage 60 with its belt and big celebration; the
// board's celebration button leads to the celebration, which ends the final. A loss then counts
// a fight and keeps the stage.
TEST_F(FightAftermathTest, ACareerBeltStageWonCelebratesAndALossThenKeepsTheStage) {
  Prefs().SetString("Current_Career_Fighter", "DarioVelk");
  Saves().Save("DarioVelkCareer.txt?tag=CareerStage", 59);
  Prefs().SetInt("My_Selected_Opponent_Career_Stage", 59);
  ASSERT_TRUE(Fight("Career", true, "WinBoard/celebrateButton")) << All();
  EXPECT_TRUE(Has("Big celebration"));
  EXPECT_TRUE(Has("Camera: the championship move (FinalEndCam)"));
  EXPECT_EQ(Saves().LoadInt("DarioVelkCareer.txt?tag=CareerStage").ValueOr(0), 60);
  EXPECT_EQ(Saves().LoadInt("DarioVelk.txt?tag=Career_Wins").ValueOr(0), 1);
  EXPECT_EQ(Saves().LoadInt("DarioVelk.txt?tag=Career_TotalFights").ValueOr(0), 1);
  EXPECT_EQ(Prefs().GetInt("AbillityPoints", 0) >= 20, true);
  driver.StepSeconds(3.0f);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "CelebrationScene");
  EXPECT_EQ(Prefs().GetInt("FinalStageMatch", -1), 0);
  EXPECT_EQ(Prefs().GetInt("Career_IsBelt", -1), 0);  // the belt was shown
  game::Transcript::Current().Clear();
  Prefs().SetInt("My_Selected_Opponent_Career_Stage", 60);  // as the ladder starts the next stage
  ASSERT_TRUE(Fight("Career", false, "RematchGO/Leave")) << All();
  EXPECT_EQ(Saves().LoadInt("DarioVelkCareer.txt?tag=CareerStage").ValueOr(0), 60);
  EXPECT_EQ(Saves().LoadInt("DarioVelk.txt?tag=Career_Loses").ValueOr(0), 1);
  EXPECT_EQ(Saves().LoadInt("DarioVelk.txt?tag=Career_TotalFights").ValueOr(0), 2);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// The ability career's fighter takes its stored picks into the fight: the transcript shows the
// perks as the fight begins, and the rage forced at its first draw. Without picks, no perk.
TEST_F(FightAftermathTest, TheAbilityCareersPicksAndAForcedRageShowInTheFight) {
  Prefs().SetString("Current_Career_Fighter", "My_LW_Fighter");
  Saves().Save("My_LW_FighterCareer.txt?tag=CareerStage", 12);
  Prefs().SetInt("My_Selected_Opponent_Career_Stage", 12);
  Prefs().SetInt("ExtraBlock_Bool", 1);
  Prefs().SetInt("Hits_25_InRow_GivesStaminaBoost", 1);
  forceRage = true;
  ASSERT_TRUE(Fight("Career", true, "QuitGO/Quit")) << All();
  EXPECT_TRUE(Has("Perk: the player, the guard holds one blocked blow longer")) << All();
  EXPECT_TRUE(Has("Perk: the player, stamina every 25 landed blows"));
  EXPECT_FALSE(Has("Perk: the opponent"));
  EXPECT_TRUE(Has("Rage: the player")) << All();
  EXPECT_EQ(Saves().LoadInt("My_LW_FighterCareer.txt?tag=CareerStage").ValueOr(0), 13);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

  game::Transcript::Current().Clear();
  Prefs().DeleteKey("ExtraBlock_Bool");
  Prefs().DeleteKey("Hits_25_InRow_GivesStaminaBoost");
  forceRage = false;
  Prefs().SetInt("My_Selected_Opponent_Career_Stage", 13);
  ASSERT_TRUE(Fight("Career", false, "RematchGO/Leave")) << All();
  EXPECT_FALSE(Has("Perk:")) << All();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}
