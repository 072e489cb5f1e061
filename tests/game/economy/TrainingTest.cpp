/*
 * Checks how a trainee's stats grow, both by spending ability points and by running a ticket
 * training, using the real training scene on temporary stores. Open writes the fighter's save
 * file, marks it owned and loads the scene; a test then calls the scripts' button methods and
 * compares the fighter in memory, the preferences, the texts and the save file. Two limits run
 * through the tests: the template's value for each stat and the total over all stats. Timed parts,
 * such as the ticket run and the countdowns, advance through the driver's 0.02 s steps, so no test
 * waits for real time.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/NumberFormat.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/FighterStats.h"
#include "game/common/GameContent.h"
#include "game/common/RosterServices.h"
#include "game/common/Stores.h"
#include "game/economy/Abillity_Script.h"
#include "game/economy/TrainingPoints.h"
#include "game/economy/UI_Timer.h"
#include "game/scenes/GameSetup.h"
#include "game/scenes/TrainingScene.h"
#include "game/shell/RewardGrants.h"
#include "tests/game/support/TempStores.h"

namespace {

using engine::GameObject;
using game::Abillity_Script;
using game::FighterStats;
using game::Stores;
using game::TrainingPoints;

// Differs from the other maxima so that a cap taken from the wrong stat would show in the power
// tests.
constexpr float kMax = 1300.0f;  // the trainee template's power; its other stats are 1000

// The shipped "Training" scene on fresh stores, training the owned fighter "Trainee" (its
// template carries the maxima) from its save file.
class TrainingTest : public ::testing::Test {
 protected:
  // The root falls back to the working directory when PROJECT_SOURCE_DIR is not set. Content root,
  // templates and the career fighter all have to be in place before Open loads the scene, which
  // starts from them.
  TrainingTest() : driver(engine, 0.02f) {
    const char* root = std::getenv("PROJECT_SOURCE_DIR");
    engine::Resources::SetContentRoot(std::string(root != nullptr ? root : ".") + "/content");
    game::GameSetup::RegisterContent();
    game::TrainingScene::Register();
    engine::Resources::RegisterTemplate("Fighters/Trainee", [](GameObject& templ) {
      auto* r = templ.AddComponent<FighterStats>();
      r->Name = "Trainee";
      r->Health = r->Stamina = r->Speed = r->Defense = 1000.0f;
      r->Power = kMax;
    });
    Stores::Prefs().SetString("Current_Career_Fighter", "Trainee");
  }

  // Saves the trainee with the stats given, owned, and opens the screen.
  Abillity_Script* Open(float health, float power, float others = 160.0f) {
    // Works on a copy, because the template's own numbers are the maxima that the trainee is later
    // measured against.
    GameObject* copy = game::GameContent::CopyTemplate(game::GameContent::LoadTemplate("Fighters/Trainee"));
    auto* r = copy->GetComponent<FighterStats>();
    r->Health = health;
    r->Power = power;
    r->Stamina = r->Speed = r->Defense = others;
    // EXPECT is used because ASSERT can't return from a function with a result. File and ownership
    // come before LoadScene, since the scene picks the trainee up from there.
    EXPECT_TRUE(game::FighterSaveFile::Write(*r, "Trainee", true));
    EXPECT_TRUE(game::RosterServices::AddOwned("Trainee"));
    engine::SceneManager::LoadScene(game::TrainingScene::Name);
    driver.StepFrames(2);
    return Training();
  }
  // Returns null when the scene has no such object. Abillity_Script and TrainingPoints sit on the
  // same object, so this and Ticket search by the same name.
  static Abillity_Script* Training() {
    GameObject* o = GameObject::Find(TrainingPoints::ObjectName);
    return o != nullptr ? o->GetComponent<Abillity_Script>() : nullptr;
  }
  static TrainingPoints* Ticket() {
    GameObject* o = GameObject::Find(TrainingPoints::ObjectName);
    return o != nullptr ? o->GetComponent<TrainingPoints>() : nullptr;
  }
  // A missing or unreadable tag gives -1, which none of the expected stats equals, so a stat that
  // was never saved fails the comparison.
  static float Saved(const char* stat) {
    return Stores::Saves().LoadFloat(std::string("Trainee.txt?tag=") + stat).ValueOr(-1.0f);
  }
  static std::string Text(const engine::Ref<engine::Text>& t) { return t ? t->GetText() : "(none)"; }
  static float Width(const engine::Ref<engine::Image>& bar) {
    return bar->GetGameObject().GetComponent<engine::RectTransform>()->SizeDelta().x;
  }
  static bool Shown(const engine::Ref<GameObject>& o) { return o && o->ActiveSelf(); }

  // The driver is constructed from the engine, and members are built in declaration order, so
  // engine must stay declared before driver.
  engine::Engine engine;
  engine::HeadlessDriver driver;
  gametest::TempStores stores;
};

// The balances sit in pairs at the edges of each bracket: 100 still spends 1 and 101 spends 5, 199
// spends 5 and 200 spends 10, 499 spends 10 and 500 spends 25.
TEST(TrainingRules, PointsPerPressAndTheGainTableEntries) {
  const struct {
    std::int32_t balance, spent;
  } presses[] = {{1, 1}, {100, 1}, {101, 5}, {199, 5}, {200, 10}, {499, 10}, {500, 25}, {9000, 25}};
  for (const auto& p : presses) EXPECT_EQ(Abillity_Script::PointsPerPress(p.balance), p.spent) << p.balance;
  const struct {
    float stat;
    std::size_t entry;
  } entries[] = {{150.0f, 0}, {199.9f, 0}, {200.0f, 1}, {1234.5f, 11}, {4000.0f, 39}, {9999.0f, 40}, {-5.0f, 0}};
  for (const auto& e : entries) EXPECT_EQ(Abillity_Script::GainEntry(e.stat), e.entry) << e.stat;
  // The checked factors fit 0.91 raised to the entry: entry 0 gives 1, entry 1 gives 0.91 and
  // entry 10 about 0.3894. The higher a stat, the less each point adds.
  const auto table = Abillity_Script::GainTable();
  EXPECT_FLOAT_EQ(table[0], 1.0f);
  EXPECT_FLOAT_EQ(table[1], 0.91f);
  EXPECT_NEAR(table[10], 0.3894f, 1e-4);
  EXPECT_NEAR(table[20], 0.1516f, 1e-4);
  EXPECT_NEAR(table[40], 0.0230f, 1e-4);
}

// The gain is the points spent times the table's factor. Balance 200 at power 200 spends 10 at
// 0.91 and adds 9.1; balance 150 at 1234.5 spends 5 at about 0.354 and adds 1.772. The factor is
// chosen by the stat before the press, so 199.9 still gains the full 5.
TEST_F(TrainingTest, APressSpendsByTheBalanceGainsByTheTableAndSavesTheStat) {
  const struct {
    std::int32_t balance;
    float power;
    float after;
    std::int32_t left;
  } rows[] = {
      {100, 150.0f, 151.0f, 99},      {101, 150.0f, 155.0f, 96},  {199, 199.9f, 204.9f, 194},
      {200, 200.0f, 209.1f, 190},     {250, 250.0f, 259.1f, 240}, {500, 150.0f, 175.0f, 475},
      {150, 1234.5f, 1236.272f, 145},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.power);
    Abillity_Script* training = Open(160.0f, row.power);
    ASSERT_NE(training, nullptr);
    ASSERT_TRUE(training->HasFighter());
    // The balance is set once the screen is open; the press reads it from the preferences at that
    // moment.
    Stores::Prefs().SetInt("AbillityPoints", row.balance);
    training->ADD_Abillity_Points_Power();
    EXPECT_EQ(Stores::Prefs().GetInt("AbillityPoints"), row.left);
    EXPECT_NEAR(training->Script_Prefab_Player1->Power, row.after, 0.01f);
    EXPECT_NEAR(Saved("Power"), row.after, 0.01f);
    EXPECT_EQ(Text(training->Player1Power), engine::NumberFormat::Format(row.after, "0.0"));
  }
}

// From 1297, 25 points at about 0.354 would add nearly 8.9 and pass 1300, so the stat stops there.
// That press still costs its full 25, leaving 575. The panel comes with the next press, which
// finds the stat already full.
TEST_F(TrainingTest, TheTemplateStopsAStatThenItsPressShowsTheMaximumPanel) {
  Abillity_Script* training = Open(160.0f, kMax - 3.0f);
  Stores::Prefs().SetInt("AbillityPoints", 600);
  training->ADD_Abillity_Points_Power();
  EXPECT_FLOAT_EQ(training->Script_Prefab_Player1->Power, kMax);
  EXPECT_EQ(Stores::Prefs().GetInt("AbillityPoints"), 575);
  EXPECT_FALSE(Shown(training->MAX_AbillityPointsBorderGO));
  training->ADD_Abillity_Points_Power();
  EXPECT_TRUE(Shown(training->MAX_AbillityPointsBorderGO));
  EXPECT_EQ(Stores::Prefs().GetInt("AbillityPoints"), 575) << "a refused press spends nothing";
  EXPECT_FLOAT_EQ(Saved("Power"), kMax);
}

// Two rules meet here: a ticket gain may carry a stat past its template, but a stat already past
// it gains nothing more. Once the total reaches 5300, even a stat below its own maximum is
// refused.
TEST_F(TrainingTest, TicketGainsPastTheTemplateReachItsTotalAndThenEveryPressShowsTheTotalPanel) {
  // 1000 + 1300 + 3 x 1000 = 5300 at most; power and the others stay below theirs.
  Abillity_Script* training = Open(200.0f, 1000.0f, 990.0f);
  training->Recalc_Health(5000.0f);  // health passes its template's 1000: only through the table
  EXPECT_GT(training->Script_Prefab_Player1->Health, 1000.0f);
  const float health = training->Script_Prefab_Player1->Health;
  training->Recalc_Health(5.0f);
  EXPECT_FLOAT_EQ(training->Script_Prefab_Player1->Health, health) << "a stat past its template takes nothing";
  // Power and the three others add up to 1000 + 3 x 990 = 3970, so health has to reach at least
  // 1330 for the total to be met.
  ASSERT_GE(training->Script_Prefab_Player1->Strength(), 5300.0f);
  Stores::Prefs().SetInt("AbillityPoints", 600);
  training->ADD_Abillity_Points_Stamina();
  EXPECT_TRUE(Shown(training->Max_PermanentBorderGO));
  EXPECT_EQ(Stores::Prefs().GetInt("AbillityPoints"), 600);
  EXPECT_FLOAT_EQ(training->Script_Prefab_Player1->Stamina, 990.0f);
}

// Both stats start at 250, entry 1 of the table. Health gets 0.91 x 2 = 1.82 while power gets the
// plain 2, which shows the difference between the two paths.
TEST_F(TrainingTest, TicketGainsGoThroughTheTableOnlyForHealthAndStopAt4000) {
  Abillity_Script* training = Open(250.0f, 250.0f);
  training->Recalc_Health(2.0f);
  training->Recalc_Power(2.0f);
  EXPECT_FLOAT_EQ(training->Script_Prefab_Player1->Health, 250.0f + 0.91f * 2.0f);
  EXPECT_FLOAT_EQ(training->Script_Prefab_Player1->Power, 252.0f);
  EXPECT_FLOAT_EQ(Saved("Health"), 250.0f + 0.91f * 2.0f);
  // The gain starts below the template's 1000 and is allowed to jump past it in one go; StatLimit
  // is what stops it.
  training->Recalc_Speed(9000.0f);
  EXPECT_FLOAT_EQ(training->Script_Prefab_Player1->Speed, Abillity_Script::StatLimit);
  EXPECT_FLOAT_EQ(Saved("Speed"), Abillity_Script::StatLimit);
}

// With a boost of 3, power 200 reads 206.0, but the bar is still sized from 200: 200 / 4000 is a
// twentieth of its starting width.
TEST_F(TrainingTest, TextsCarryThePermanentBoostAndBarsThePlainStat) {
  Stores::Prefs().SetInt("PermanentBoostTrainee", 3);
  Abillity_Script* training = Open(160.0f, 200.0f);
  EXPECT_EQ(Text(training->Player1Power), "206.0");
  EXPECT_FLOAT_EQ(Width(training->PowerBar_Image), training->BarStartSize / 4000.0f * 200.0f);
  EXPECT_EQ(Stores::Prefs().GetString("Player1"), "Trainee");
}

TEST_F(TrainingTest, AWeightClassTabOtherThanTheFirstMakesTheSwipesInert) {
  Abillity_Script* training = Open(160.0f, 200.0f);
  ASSERT_EQ(training->WeightClass_Counter, 0);
  EXPECT_EQ(training->Weight_Clasees_image[0]->GetColor(), engine::Color::White());
  // The chosen tab turns white and the one left behind grey. Going back to tab 0 later is what
  // lets the swipes act again.
  training->ChangeWeightClass(1);
  EXPECT_EQ(training->Weight_Clasees_image[0]->GetColor(), engine::Color::Grey());
  EXPECT_EQ(training->Weight_Clasees_image[1]->GetColor(), engine::Color::White());
  const auto before = training->Player1Counter;
  training->Player1SwipeR();
  training->Player1SwipeL();
  EXPECT_EQ(training->Player1Counter, before);
  training->ChangeWeightClass(0);
  training->Player1SwipeR();  // a list of one wraps onto itself
  EXPECT_EQ(training->Player1Counter, 0);
}

// The press must be all or nothing: if the save fails, the balance, the stat in memory and its
// text all keep their old values.
TEST_F(TrainingTest, AStatTheStoreRefusesToSaveCostsNothing) {
  Abillity_Script* training = Open(160.0f, 200.0f);
  // The fighter's save file can no longer be written: a folder stands in its place.
  const std::filesystem::path file = std::filesystem::path(stores.Folder()) / "SaveFiles" / "Trainee.txt";
  std::filesystem::remove(file);
  // This has to follow Open, which writes the file itself. A directory of the same name makes the
  // store's next write to that path fail.
  std::filesystem::create_directories(file);
  Stores::Prefs().SetInt("AbillityPoints", 600);
  training->ADD_Abillity_Points_Power();
  EXPECT_EQ(Stores::Prefs().GetInt("AbillityPoints"), 600);
  EXPECT_FLOAT_EQ(training->Script_Prefab_Player1->Power, 200.0f);
  EXPECT_EQ(Text(training->Player1Power), "200.0");
}

// Open still saves and owns the trainee, but the career preference names a fighter who isn't
// owned, so the screen has nobody to train.
TEST_F(TrainingTest, WithoutAnOfferedFighterNothingCanBeTrainedAndNoTicketIsSpent) {
  Stores::Prefs().SetString("Current_Career_Fighter", "KenjiMorrow");  // not owned
  Abillity_Script* training = Open(160.0f, 200.0f);
  EXPECT_FALSE(training->HasFighter());
  GameObject* button = GameObject::Find("Train Health");
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->GetComponent<engine::Button>()->Interactable());
  EXPECT_FALSE(Ticket()->TrainButtonGO->GetComponent<engine::Button>()->Interactable());
  Stores::Prefs().SetInt("TrainingTickets", 1);
  // Called directly, past the disabled button, to show that the method itself also refuses and
  // keeps the ticket.
  Ticket()->StartTraining();
  EXPECT_EQ(Stores::Prefs().GetInt("TrainingTickets"), 1);
}

TEST_F(TrainingTest, OneTicketRunsOnceShowsItsNumbersAndCollectsInFiveSteps) {
  // The offered amount is 5 x gain + 1.25, rounded for display: a gain of 0 gives 1.25 and shows
  // 1, 419/375 gives about 6.84 and shows 7, and 419/500 gives 5.44 and shows 5.
  EXPECT_EQ(engine::NumberFormat::Format(TrainingPoints::Offered(0.0f / 375.0f), "0"), "1");
  EXPECT_EQ(engine::NumberFormat::Format(TrainingPoints::Offered(419.0f / 375.0f), "0"), "7");
  EXPECT_EQ(engine::NumberFormat::Format(TrainingPoints::Offered(419.0f / 500.0f), "0"), "5");

  Abillity_Script* training = Open(250.0f, 200.0f);
  TrainingPoints* ticket = Ticket();
  Stores::Prefs().SetInt("TrainingTickets", 1);
  ticket->StartTraining();
  EXPECT_EQ(Stores::Prefs().GetInt("TrainingTickets"), 0);
  EXPECT_EQ(Stores::Prefs().GetInt("_ChangedData"), 1);
  // StartTraining has drawn the gains by now. They are checked against their range and then
  // overwritten with 0.4, so every later number is fixed.
  for (float* gain :
       {&ticket->PowerFloat, &ticket->HealthFloat, &ticket->StaminaFloat, &ticket->SpeedFloat, &ticket->DefenceFloat}) {
    EXPECT_GE(*gain, 0.0f);
    EXPECT_LE(*gain, 419.0f / 375.0f);
    *gain = 0.4f;  // 5 x 0.4 + 1.25 = 3.25 offered
  }
  // The power flipbook of 20 frames ends the run; the results follow 0.15 s later.
  EXPECT_TRUE(driver.StepUntil([&] { return ticket->CollectButtonGO->ActiveInHierarchy(); }, 3.0f));
  EXPECT_GT(engine::Time::GameTime(), 1.15f);
  EXPECT_EQ(Text(ticket->PowerText), "3");
  EXPECT_TRUE(ticket->Watch_Btn->ActiveSelf());
  ticket->StartTraining();
  EXPECT_TRUE(ticket->No_Tickets->ActiveSelf()) << "the second start finds no ticket";

  // Collecting pays in timed steps. The first has landed within 0.55 s and adds 0.4 + 1, taking
  // power from 200 to 201.4; after 1.5 s more the whole 3.25 is in, giving 203.25.
  ticket->EndTraining();
  EXPECT_EQ(Text(ticket->PowerText), "");
  driver.StepSeconds(0.55f);
  EXPECT_NEAR(training->Script_Prefab_Player1->Power, 201.4f, 1e-3) << "the first step offers gain + 1";
  driver.StepSeconds(1.5f);
  EXPECT_NEAR(training->Script_Prefab_Player1->Power, 203.25f, 1e-3);
  EXPECT_NEAR(training->Script_Prefab_Player1->Stamina, 163.25f, 1e-3);
  // Health moves from 250 to about 252.96 and so stays in entry 1 throughout, which is why a
  // single factor of 0.91 covers all five steps.
  EXPECT_NEAR(training->Script_Prefab_Player1->Health, 250.0f + 0.91f * 3.25f, 1e-3) << "health through the table";
  EXPECT_NEAR(Saved("Defense"), 163.25f, 1e-3);
}

// The granted ticket is used up by the training it starts, so the count goes back to 0.
// _ChangedData is deleted first so that the 1 found afterwards must come from the payment.
TEST_F(TrainingTest, TheRewardedTicketIsSpentAtOnceOnATicketTraining) {
  Open(250.0f, 200.0f);
  TrainingPoints* ticket = Ticket();
  Stores::Prefs().SetInt("TrainingTickets", 0);
  Stores::Prefs().DeleteKey("_ChangedData");
  game::RewardGrants::Pay(game::RewardKind::Training, nullptr);
  EXPECT_EQ(Stores::Prefs().GetInt("TrainingTickets"), 0) << "the wallet ends where it started";
  EXPECT_EQ(Stores::Prefs().GetInt("_ChangedData"), 1);
  EXPECT_TRUE(driver.StepUntil([&] { return ticket->CollectButtonGO->ActiveInHierarchy(); }, 3.0f))
      << "the training runs to its results";
}

TEST_F(TrainingTest, TheMenuCountdownCountsTenSecondsDownAndClearsWhileATrainingOneWaitsAtFive) {
  engine::SceneManager::RegisterScene("Countdowns", [] {});
  engine::SceneManager::LoadScene("Countdowns");
  driver.StepFrames(1);
  auto* menuText = GameObject::Create("Menu")->AddComponent<engine::Text>();
  auto* menu = menuText->GetGameObject().AddComponent<game::UI_Timer>();
  // Set before the next frame, in which the timer first writes its text: with it the count begins
  // at 10 and runs by itself, without it the text stays at 5 until CountDown is called.
  menu->Main_MenuBool = true;
  auto* waitingText = GameObject::Create("Training")->AddComponent<engine::Text>();
  auto* waiting = waitingText->GetGameObject().AddComponent<game::UI_Timer>();
  driver.StepFrames(1);
  EXPECT_EQ(menuText->GetText(), "10");
  EXPECT_EQ(waitingText->GetText(), "5");
  driver.StepSeconds(1.01f);
  EXPECT_EQ(menuText->GetText(), "9");
  // Going from 9 to 1 takes eight more one-second ticks; the 8.5 s limit leaves half a second of
  // slack.
  EXPECT_TRUE(driver.StepUntil([&] { return menuText->GetText() == "1"; }, 8.5f));
  driver.StepSeconds(0.9f);
  EXPECT_EQ(menuText->GetText(), "1") << "a second for each number";
  EXPECT_TRUE(driver.StepUntil([&] { return menuText->GetText().empty(); }, 0.5f)) << "then it clears";
  EXPECT_EQ(waitingText->GetText(), "5");
  waiting->CountDown();
  EXPECT_EQ(waitingText->GetText(), "4");
  // Restarts the waiting countdown from 5, whatever number it had reached.
  waiting->StartSeq();
  EXPECT_EQ(waitingText->GetText(), "5");
}

}  // namespace
