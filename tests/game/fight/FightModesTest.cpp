/*
 * Loads the fight scene once per test in a given mode and checks what that mode changes: damages,
 * life, clock, referee, saved marks and the time of the first bell. Preferences and save files are
 * written before Load, because the set-up reads them while the scene comes up. After that a test
 * steps a few frames for start-up results, or steps on to the bell for timing.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Text.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/Stores.h"
#include "game/common/SurvivalRecord.h"
#include "game/fight/HealthScript.h"
#include "game/fight/InputScript.h"
#include "game/fight/RoundTimer.h"
#include "game/fight/SpawnScript.h"
#include "game/fight/StartScript.h"
#include "game/fight_controls/AICombat.h"
#include "tests/game/support/FightSceneFixture.h"

namespace {

class FightModesTest : public ::testing::Test, public gametest::FightSceneFixture {
 protected:
  game::StartScript* Director() const { return OnController<game::StartScript>(); }
  game::SpawnScript* SetUp() const { return OnController<game::SpawnScript>(); }
  // Reads the director without a null check, so it may be called after Load and not before.
  bool BellRung() const { return Director()->AttackBtnsGO->ActiveSelf(); }
  float Now() const { return static_cast<float>(engine::Time::GameTime()); }
};

TEST_F(FightModesTest, ABrawlRunsWithoutTheClockAndHitsHarderFromTheFirstBell) {
  Load("QuickBrawl", "DarioVelk", "IvoBrankov");
  driver.StepFrames(2);
  auto* director = Director();
  EXPECT_TRUE(director->isBrawling);
  EXPECT_FALSE(director->roundPanel->ActiveSelf());
  EXPECT_TRUE(director->brawlingBoxingRing->ActiveSelf());
  EXPECT_FALSE(director->regularBoxingRing->ActiveSelf());
  // A reference, so the later reads see the list as the director has changed it.
  auto& damages = director->player2Inputscript->AttackListDmg2;
  ASSERT_FALSE(damages.empty());
  // Taken after start-up but before the bell, which is what raises the damages. A damage of -20
  // would become -30 at the bell and -90 in the rampage.
  const float before = damages[3];
  ASSERT_TRUE(driver.StepUntil([&] { return BellRung(); }, 60.0f));
  EXPECT_FALSE(OnController<game::RoundTimer>()->Enabled());
  EXPECT_FLOAT_EQ(damages[3], before * 1.5f);
  // The rampage between 60 s and 65 s of brawling triples the damages once.
  driver.StepSeconds(70.0f);
  EXPECT_TRUE(director->isRampage);
  EXPECT_FLOAT_EQ(damages[3], before * 1.5f * 3.0f);
  EXPECT_FLOAT_EQ(director->Player2->GetComponent<game::AICombat>()->MoreAgressivF, 50.0f);
}

TEST_F(FightModesTest, TrainingMakesBothFightersUnbreakableAndHidesTheClock) {
  Load("Training", "DarioVelk", "IvoBrankov");
  driver.StepFrames(2);
  auto* director = Director();
  for (game::HealthScript* h : {director->Player1_HealthScript.Get(), director->Player2_HealthScript.Get()}) {
    // Life and StartLife are raised together, so the fighters begin with full life.
    EXPECT_FLOAT_EQ(h->life, 100000.0f);
    EXPECT_FLOAT_EQ(h->StartLife, 100000.0f);
    EXPECT_EQ(h->MaxStepsCounter, 500);
  }
  for (float damage : director->player2Inputscript->AttackListDmg2) EXPECT_FLOAT_EQ(damage, -1.0f);
  auto* clock = OnController<game::RoundTimer>();
  EXPECT_FALSE(clock->RoundTimerText->GetGameObject().ActiveSelf());
  ASSERT_TRUE(driver.StepUntil([&] { return BellRung(); }, 20.0f));
  EXPECT_TRUE(clock->Enabled()) << "the clock runs behind its hidden texts";
}

TEST_F(FightModesTest, ACareerFightInTheBigArenaClearsTheFinalStageMark) {
  // Starts as 1, so that a 0 afterwards proves that the mark was cleared and not just missing.
  game::Stores::Saves().Save(game::FighterSaveFile::Address("DarioVelk", "isFinalStageMatch"), std::int32_t{1});
  // Stage 101 and on are fought in the big arenas.
  game::Stores::Prefs().SetString("Current_Career_Fighter", "DarioVelk");
  game::Stores::Saves().Save(game::Stores::Address("DarioVelkCareer.txt", "CareerStage"), std::int32_t{110});
  Load("Career", "DarioVelk", "IvoBrankov");
  driver.StepFrames(2);
  EXPECT_EQ(game::Stores::Saves().LoadInt(game::FighterSaveFile::Address("DarioVelk", "isFinalStageMatch")).Value(), 0);
}

TEST_F(FightModesTest, AQuickFightInTheBigArenaLeavesTheFinalStageMarkAlone) {
  Load("QuickFight", "DarioVelk", "IvoBrankov");
  driver.StepFrames(2);
  // The mark must not be written at all here; a stored 0 would fail as well.
  EXPECT_FALSE(game::Stores::Saves().Exists(game::FighterSaveFile::Address("DarioVelk", "isFinalStageMatch")));
}

TEST_F(FightModesTest, WithTheRefereeSwitchedOffNoWalkingRefereeAppears) {
  // A value of 1 switches the referee off.
  game::Stores::Prefs().SetInt("Options_RefSettings", 1);
  Load("QuickFight", "DarioVelk", "IvoBrankov");
  ASSERT_TRUE(driver.StepUntil([&] { return BellRung(); }, 60.0f));
  EXPECT_FALSE(Director()->Ref_AI->ActiveSelf());
  EXPECT_FALSE(Director()->Ref_AI_Brawling->ActiveSelf());
}

TEST_F(FightModesTest, WithTheRefereeOnTheWalkingRefereeTakesTheGreetPlace) {
  Load("QuickFight", "DarioVelk", "IvoBrankov");
  ASSERT_TRUE(driver.StepUntil([&] { return BellRung(); }, 60.0f));
  EXPECT_TRUE(Director()->Ref_AI->ActiveSelf());
  EXPECT_FALSE(Director()->Ref->ActiveSelf());
}

TEST_F(FightModesTest, SurvivalStartsTheFightAfterTenSeconds) {
  // The record must exist before Load, which gets an empty opponent name in this mode.
  game::SurvivalRecord::Create("IvoBrankov", 2000.0f);
  game::Stores::Prefs().SetString("Current_Career_Fighter", "IvoBrankov");
  Load("Survival", "IvoBrankov", "");
  ASSERT_TRUE(driver.StepUntil([&] { return BellRung(); }, 30.0f));
  // The fight start at 10 s plus the usual 2.75 s until the bell.
  EXPECT_NEAR(Now(), 12.75f, 0.1f);
  EXPECT_TRUE(Director()->isSurvival);
  EXPECT_FALSE(Director()->Ref_AI->ActiveSelf());
}

TEST_F(FightModesTest, AMultiplayerFightGreetsAndRetunesTheOpponentForItsEvent) {
  auto& prefs = game::Stores::Prefs();
  prefs.SetInt("MultiplayerEvent", 3);
  prefs.SetString("!MP_USERNAME", "Sam99");
  // The five stats share one value, and the health check below shows that it reaches the opponent.
  for (const char* stat : {"Fake_Health", "Fake_Stamina", "Fake_Power", "Fake_Defence", "Fake_Speed"}) {
    prefs.SetFloat(stat, 600.0f);
  }
  Load("Multiplayer", "DarioVelk", "IvoBrankov");
  auto* spawn = SetUp();
  // Checked straight after Load without a step in between, so the set-up must have finished its
  // work while loading.
  ASSERT_TRUE(spawn->MultiplayerBool);
  EXPECT_FLOAT_EQ(spawn->HealthP2, 600.0f);
  EXPECT_EQ(spawn->player2Inputscript->AttackListDmg2.size(), 300u);
  EXPECT_EQ(spawn->playe1healthscript->MaxStepsCounter, 100);
  EXPECT_EQ(spawn->playe2healthscript->MaxStepsCounter, 150);
  EXPECT_FLOAT_EQ(spawn->player2AIcombat->MoreAgressivF, 155.0f);
  EXPECT_FLOAT_EQ(spawn->player2AIcombat->RandomGroundF, 70.0f);
  EXPECT_EQ(spawn->playe2healthscript->counterat, 0);
  EXPECT_FLOAT_EQ(spawn->player1Inputscript->DodgeChance, 0.0f);
  // Checked as a range, 0 to 99, because no fixed value is expected here.
  EXPECT_GE(spawn->Agressiv, 0);
  EXPECT_LT(spawn->Agressiv, 100);
  ASSERT_TRUE(driver.StepUntil([&] { return BellRung(); }, 30.0f));
  // 5 + 7 + 2.75 = 14.75 s.
  EXPECT_NEAR(Now(), 14.75f, 0.1f) << "greet scene after 5 s, fight 7 s later";
}

TEST_F(FightModesTest, TheTutorialDirectorStaysPassive) {
  Load("QuickFight", "DarioVelk", "IvoBrankov");
  auto* director = Director();
  // The tutorial scene sets the flag; here it is set before the director's start.
  director->TutorialBool = true;
  // Longer than the 37.75 s after which a normal quick fight in the big arena rings its first
  // bell.
  driver.StepSeconds(40.0f);
  EXPECT_FALSE(director->Enabled()) << "no per-frame work";
  EXPECT_FALSE(BellRung());
  // The dressing shows the place's start camera; no intro ever switches away from it.
  EXPECT_TRUE(director->FirstStartCam->ActiveSelf()) << "no place set-up, no intro";
}

}  // namespace
