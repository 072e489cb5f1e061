/*
 * Loads complete fight scenes and checks what the spawn step puts on the two fighters: life,
 * stamina, defence, size, AI settings and move lists. A test first registers roster records and
 * writes saves or preferences, then calls Load() with a mode and two names, and reads the results
 * from the spawned objects and the stores. The order matters, because loading works from what is
 * registered and stored by then. Tests that go through several modes or waves build a new scene
 * for each case. One test near the end checks just the stored move levels and needs no scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Resources.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Text.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/FighterStats.h"
#include "game/common/MoveLevels.h"
#include "game/common/RosterServices.h"
#include "game/common/Stores.h"
#include "game/common/SurvivalRecord.h"
#include "game/fight/HealthScript.h"
#include "game/fight/InputScript.h"
#include "game/fight/SpawnScript.h"
#include "game/fight/StartScript.h"
#include "game/fight_controls/AICombat.h"
#include "game/presentation/Ending.h"
#include "tests/game/support/FightSceneFixture.h"

using game::FighterStats;

namespace {

// Registers a roster fighter "Fighters/<name>": a copy of a shipped record with the given
// changes.
void RegisterFighter(const std::string& name, const std::function<void(FighterStats&)>& change) {
  // The callback can run long after this function has returned, so it captures name and change by
  // value.
  engine::Resources::RegisterTemplate("Fighters/" + name, [name, change](engine::GameObject& root) {
    const FighterStats* shipped = engine::Resources::Load<FighterStats>("Fighters/IvoBrankov");
    auto* record = root.AddComponent<FighterStats>();
    // Without the shipped record the new one keeps its defaults, and the changes below still
    // apply.
    if (shipped != nullptr) *record = *shipped;
    record->Name = name;
    // The digits are there for the name plate test, which expects the plates to show the name
    // without them.
    record->Surname = name + "42";
    // Runs last, so a test can override anything set above, the names included.
    change(*record);
  });
}

// Gives all five stats the same value, so the fighter's total strength is five times that value.
void Stats(FighterStats& r, float value) {
  r.Health = r.Power = r.Speed = r.Stamina = r.Defense = value;
}

class SpawnScriptTest : public ::testing::Test, public gametest::FightSceneFixture {
 protected:
  // Being const, this does not override the virtual SetUp() of the test base class but hides it,
  // which is why it can return the spawn component.
  game::SpawnScript* SetUp() const { return OnController<game::SpawnScript>(); }
  game::HealthScript* Health(int n) const {
    auto* s = SetUp();
    return (n == 1 ? s->Player1 : s->Player2)->GetComponent<game::HealthScript>();
  }
};

// Stats of 100 show the scales: life is ten times Health, and strength is the plain sum, 500. The
// defence factor is 1 - 100 / 4750, about 0.979.
TEST_F(SpawnScriptTest, ARosterPlayerOfHundredsGetsItsFightValues) {
  RegisterFighter("HundredA", [](FighterStats& r) { Stats(r, 100); });
  RegisterFighter("HundredB", [](FighterStats& r) { Stats(r, 100); });
  Load("QuickFight", "HundredA", "HundredB");
  auto* spawn = SetUp();
  game::HealthScript* h = Health(1);
  EXPECT_FLOAT_EQ(h->life, 1000.0f);
  EXPECT_FLOAT_EQ(h->StartLife, 1000.0f);
  EXPECT_FLOAT_EQ(h->energy, 105.0f);
  EXPECT_NEAR(h->DefenceValue, 100.0f / -4750.0f + 1.0f, 1e-5);
  EXPECT_FLOAT_EQ(spawn->TotalStrengthP1, 500.0f);
  EXPECT_NEAR(OnController<game::StartScript>()->Player1SpeedF, 1.452f, 1e-5);
  EXPECT_FLOAT_EQ(spawn->Player1->GetComponent<game::InputScript>()->DodgeChance, 6.0f);
  // Name plates drop the digits.
  EXPECT_EQ(spawn->Player1Text[0]->GetText(), "HundredA");
  EXPECT_EQ(spawn->Player2Text[0]->GetText(), "HundredB");
}

// The two boosts are percentages that are added before they apply: 20 + 10 = 30 turns a Health of
// 100 into 130 and a life of 1300. Applied one after the other they would give 1320. The stored
// boost of 20 is set to 0 by the load but can still be read from Load_All_Boosts.
TEST_F(SpawnScriptTest, BoostsAreUsedUpByOneFightAndPermanentBoostsAdd) {
  RegisterFighter("Boosted", [](FighterStats& r) { Stats(r, 100); });
  auto& saves = game::Stores::Saves();
  saves.Save(game::FighterSaveFile::Address("Boosted", "Boosts"), std::int32_t{20});
  game::Stores::Prefs().SetInt("PermanentBoostBoosted", 10);
  Load("QuickFight", "Boosted", "IvoBrankov");
  EXPECT_FLOAT_EQ(Health(1)->life, 1300.0f);
  EXPECT_EQ(SetUp()->Load_All_Boosts, 20);
  EXPECT_EQ(saves.LoadInt(game::FighterSaveFile::Address("Boosted", "Boosts")).Value(), 0);
}

// A scale is the height divided by 182.5. The player keeps its own, 170 / 182.5 = 0.93151. The
// opponent's 0.97847 stands for a height of about 178.6 instead of 190, which would have given
// 1.0411.
TEST_F(SpawnScriptTest, TheOpponentsHeightMovesTowardsThePlayers) {
  RegisterFighter("Short", [](FighterStats& r) { r.Height = 170; });
  RegisterFighter("Tall", [](FighterStats& r) { r.Height = 190; });
  Load("QuickFight", "Short", "Tall");
  EXPECT_NEAR(SetUp()->Player1->GetTransform().LocalScale().x, 0.93151f, 1e-4);
  EXPECT_NEAR(SetUp()->Player2->GetTransform().LocalScale().x, 0.97847f, 1e-4);
}

// Five stats of 280 make a strength of 1400, low enough for the AI to become less aggressive and
// to block less.
TEST_F(SpawnScriptTest, AWeakOpponentIsTunedDown) {
  RegisterFighter("Weak", [](FighterStats& r) { Stats(r, 280); });
  Load("QuickFight", "IvoBrankov", "Weak");
  auto* ai = SetUp()->Player2->GetComponent<game::AICombat>();
  EXPECT_FLOAT_EQ(SetUp()->TotalStrengthP2, 1400.0f);
  EXPECT_FLOAT_EQ(ai->MoreAgressivF, -0.75f);
  EXPECT_FALSE(ai->noCounterAttacks);
  EXPECT_TRUE(ai->notSoSmart);
  EXPECT_EQ(Health(2)->MinusBlockToWeak, -3);
}

// The computer's super punches and combos go to its striking, which throws them once six (or
// ten) of its blows have landed; its input component keeps none.
TEST_F(SpawnScriptTest, TheOpponentsSuperStrikesAreListedOnItsStriking) {
  RegisterFighter("Stocked", [](FighterStats& r) {
    // With this flag the opponent uses the lists of its own record; the next test shows a fighter
    // that takes them from its style.
    r.Avaible_Store = true;
    r.SuperPunchesList = {101, 114};
    r.SuperKicksList = {20};
  });
  Load("QuickFight", "IvoBrankov", "Stocked");
  auto* ai = SetUp()->Player2->GetComponent<game::AICombat>();
  const FighterStats& record = *SetUp()->Script_Prefab_Player2;
  // Two empty lists would also compare equal, so the record has to hold some punches first.
  ASSERT_FALSE(record.SuperPunchesList.empty());
  EXPECT_EQ(ai->SuperPunchesF, record.SuperPunchesList);
  EXPECT_EQ(ai->SuperKicksF, record.SuperKicksList);
}

TEST_F(SpawnScriptTest, AnOpponentOutsideTheStoreTakesItsSuperStrikesFromItsStyle) {
  Load("QuickFight", "IvoBrankov", "IvoBrankov");
  auto* ai = SetUp()->Player2->GetComponent<game::AICombat>();
  // The loop below would pass on an empty list without checking anything. The kicks have no such
  // guard and may be empty.
  ASSERT_FALSE(ai->SuperPunchesF.empty());
  // Punches have ids from 100 to 199 and kicks ids up to 99, so an id in the wrong list is
  // noticed.
  for (std::int32_t id : ai->SuperPunchesF) {
    EXPECT_GT(id, 99);
    EXPECT_LE(id, 199);
  }
  for (std::int32_t id : ai->SuperKicksF) EXPECT_LE(id, 99);
}

// Five stats of 4000 would make 20000. The defence factor would be 1 - 4000 / 4750, about 0.16,
// and is held at 0.5.
TEST_F(SpawnScriptTest, TheOpponentsStrengthIsCappedAt15000) {
  RegisterFighter("Giant", [](FighterStats& r) { Stats(r, 4000); });
  Load("QuickFight", "IvoBrankov", "Giant");
  EXPECT_FLOAT_EQ(SetUp()->TotalStrengthP2, 15000.0f);
  EXPECT_FLOAT_EQ(Health(2)->DefenceValue, 0.5f) << "the opponent's defence factor stops at 0.5";
}

// 1 - 6000 / 4750 is about -0.26, and a negative factor would turn a blow into a gain of life. The
// player's factor stops at 0, the opponent's at 0.5.
TEST_F(SpawnScriptTest, StrongDefenceNeverTurnsThePlayersDamageIntoHealing) {
  RegisterFighter("Wall", [](FighterStats& r) { r.Defense = 6000; });
  Load("QuickFight", "Wall", "IvoBrankov");
  EXPECT_FLOAT_EQ(Health(1)->DefenceValue, 0.0f);
}

struct ThresholdCase {
  const char* mode;
  std::int32_t player;
  std::int32_t opponent;
};

// Both fighters have the same strength of 3000, so differences between the rows come from the
// mode: 48 and 68 steps in the brawling modes, 38 for both fighters in the others.
TEST(SpawnScriptThresholdTest, CriticalThresholdsFollowTheModesBrawlingList) {
  const ThresholdCase cases[] = {{"QuickBrawl", 48, 68}, {"QuickFight", 38, 38},   {"MW_Challenge", 48, 68},
                                 {"Career", 38, 38},     {"HW_Challenge", 38, 38}, {"CyberLeague", 48, 68}};
  for (const ThresholdCase& c : cases) {
    SCOPED_TRACE(c.mode);
    gametest::FightSceneFixture scene;
    RegisterFighter("Even", [](FighterStats& r) { Stats(r, 600); });
    // Without an addition from the challenge, the opponent is not raised above the player's
    // strength.
    game::Stores::Prefs().SetFloat("ChallangeStrength_MW", 0.0f);
    scene.Load(c.mode, "Even", "Even");
    auto* spawn = scene.OnController<game::SpawnScript>();
    EXPECT_FLOAT_EQ(spawn->TotalStrengthP1, 3000.0f);
    EXPECT_EQ(spawn->Player1->GetComponent<game::HealthScript>()->MaxStepsCounter, c.player);
    // In these two modes the opponent's strength comes from the career stage or the league values
    // and not from its record, so its threshold is left out and the table's third column is not
    // used for them.
    if (std::string(c.mode) != "Career" && std::string(c.mode) != "CyberLeague") {
      EXPECT_EQ(spawn->Player2->GetComponent<game::HealthScript>()->MaxStepsCounter, c.opponent);
    }
  }
}

TEST_F(SpawnScriptTest, AHeavyweightPlayerRemovesOnlyWarmUpsThatExistAndSkipsTheBigCelebration) {
  RegisterFighter("Heavy", [](FighterStats& r) { r.weightclass = FighterStats::WeightClass::Heavyweight; });
  // Starts listening before the load, so that an error from removing a missing warm-up would be
  // counted.
  engine::LogCapture log;
  Load("QuickFight", "Heavy", "IvoBrankov");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_TRUE(OnController<game::StartScript>()->WarmingUpList.empty());
  EXPECT_FALSE(OnController<game::Ending>()->BigCelebrationBool);
}

// Wave 0 is divisible by five as well but still brings an infected; the first mutant comes on wave
// 5.
TEST(SpawnScriptSurvivalTest, SurvivalBringsAMutantOnEveryFifthWaveAndAnInfectedOtherwise) {
  const struct {
    std::int32_t wave;
    const char* body;
  } cases[] = {{0, "ZombieBase"}, {4, "ZombieBase"}, {5, "Mutant"}, {10, "Mutant"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wave);
    gametest::FightSceneFixture scene;
    game::SurvivalRecord::Create("IvoBrankov", 2000.0f);
    // Creating the record comes first, then the wave under test is written over the one it starts
    // with.
    game::Stores::Saves().Save(game::SurvivalRecord::FileOf("IvoBrankov") + "?tag=CurrentWave", c.wave);
    game::Stores::Prefs().SetString("Current_Career_Fighter", "IvoBrankov");
    // The opponent's name stays empty because this mode picks the monster itself. The last check
    // of the loop shows that the pick is also written to the Player2 preference.
    scene.Load("Survival", "IvoBrankov", "");
    auto* spawn = scene.OnController<game::SpawnScript>();
    ASSERT_NE(spawn->Script_Prefab_Player2.Get(), nullptr);
    EXPECT_EQ(spawn->Script_Prefab_Player2->Prefab_MeshName, c.body);
    EXPECT_TRUE(spawn->SurvivalBool);
    EXPECT_EQ(game::Stores::Prefs().GetString("Player2", ""), spawn->Script_Prefab_Player2->Name);
  }
}

TEST_F(SpawnScriptTest, AWonSurvivalWaveAdvancesTheRecordAndBringsTheNextMonster) {
  game::SurvivalRecord::Create("IvoBrankov", 2000.0f);
  game::Stores::Prefs().SetString("Current_Career_Fighter", "IvoBrankov");
  Load("Survival", "IvoBrankov", "");
  auto* spawn = SetUp();
  // Kept just to compare addresses later. It must not be used after CreateNextZombie(), which
  // replaces the opponent.
  engine::GameObject* first = spawn->opponentGO.Get();
  // An unusual value set before the call, so the stored remaining health can be traced back to the
  // player's life at that moment.
  Health(1)->life = 1234.0f;
  spawn->CreateNextZombie();
  const std::string file = game::SurvivalRecord::FileOf("IvoBrankov");
  auto& saves = game::Stores::Saves();
  // The record starts at wave 0, so one win takes each of these counters to 1; the beaten monster
  // was an infected, not a mutant.
  EXPECT_EQ(saves.LoadInt(file + "?tag=CurrentWave").Value(), 1);
  EXPECT_EQ(saves.LoadInt(file + "?tag=WavesSurvived").Value(), 1);
  EXPECT_EQ(saves.LoadInt(file + "?tag=WaveHighscore").Value(), 1);
  EXPECT_EQ(saves.LoadInt(file + "?tag=InfectedKilled").Value(), 1);
  EXPECT_FLOAT_EQ(saves.LoadFloat(file + "?tag=RemainingHealth").Value(), 1234.0f);
  EXPECT_NE(spawn->opponentGO.Get(), first);
}

// Levels read back lie between 1 and 10: 1000 becomes 10, 0 and -3 become 1, and 7 stays. The
// check covers the write and the read together and does not tell which of them clamps.
TEST(MoveLevelClampTest, StoredLevelsOutsideTheShopsRangeAreClamped) {
  gametest::TempStores stores;
  const struct {
    std::int32_t stored;
    std::int32_t read;
  } cases[] = {{1000, 10}, {0, 1}, {-3, 1}, {7, 7}};
  for (const auto& c : cases) {
    game::MoveLevels::SetLevel("Clamped", "Jab", c.stored);
    std::int32_t level = 0;
    ASSERT_TRUE(game::MoveLevels::TryGetLevel("Clamped", "Jab", level));
    EXPECT_EQ(level, c.read) << c.stored;
  }
}

}  // namespace

namespace {

// The saved Health of 300 differs from the roster's 100, so the life shows which record was used:
// 300 with 10 percent more is 330, times ten 3300. The roster record would have given 1100.
TEST_F(SpawnScriptTest, AnOwnedFighterIsBuiltFromItsSaveFileWithItsPermanentBoost) {
  RegisterFighter("Owned", [](FighterStats& r) { Stats(r, 100); });
  FighterStats saved;
  // Assigns a copy, so raising Health below leaves the roster record at 100.
  saved = *engine::Resources::Load<FighterStats>("Fighters/Owned");
  saved.Health = 300;
  ASSERT_TRUE(game::FighterSaveFile::Write(saved, "Owned", /*finalValues=*/true));
  // The save file alone does not mark the fighter as owned; this entry in the ownership file does.
  game::Stores::Saves().Save(std::string(game::RosterServices::OwnershipFile) + "?tag=Owned", std::int32_t{1});
  game::Stores::Prefs().SetInt("PermanentBoostOwned", 10);
  Load("QuickFight", "Owned", "IvoBrankov");
  auto* spawn = SetUp();
  ASSERT_TRUE(spawn->Player1_Prefab_GO);
  EXPECT_FLOAT_EQ(Health(1)->life, 3300.0f) << "the saved Health with the permanent boost";
  // The saved stats sum to 700, and the permanent boost of 10 percent makes the strength 770.
  const float raw = 300 + 4 * 100;
  EXPECT_FLOAT_EQ(spawn->TotalStrengthP1, raw + raw * 10 / 100);
  // The owned build puts the player's own head collider on the head and resets two parts.
  EXPECT_EQ(spawn->headCollider_Player1->GetTransform().Parent()->GetGameObject().Name(), "mixamorig:Head");
  EXPECT_EQ(spawn->RightArmPlayer1->GetTransform().LocalPosition(), engine::Vector3::Zero());
  EXPECT_EQ(spawn->BodyColliderPlayer1->GetTransform().LocalPosition(), engine::Vector3::Zero());
}

}  // namespace
