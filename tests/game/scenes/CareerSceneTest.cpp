/*
 * Plays the career ladder, its reward box and the versus screen behind it on a headless engine
 * with temporary stores. A test first writes the stage, box count and opponents, then loads the
 * scene, because the screen takes its state from the stores as it starts. After that it calls the
 * ladder component or presses a button, steps the driver until waits and scene loads are through,
 * and reads labels, buttons and stored values back. The ladder has 150 stages in pages of five.
 * The last test checks two settings parsers and needs no engine.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/GameModeFile.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/economy/Unboxing.h"
#include "game/modes/CareerStageSwiping.h"
#include "game/roster/Load_Career_Fighters.h"
#include "game/scenes/CareerScene.h"
#include "game/scenes/CareerShowScene.h"
#include "game/scenes/GameSetup.h"
#include "game/scenes/LeagueScene.h"
#include "game/scenes/MainMenuScene.h"
#include "tests/game/support/TempStores.h"

using engine::GameObject;
using game::CareerScene;
using game::CareerStageSwiping;

namespace {

// The name is the fighter set as Current_Career_Fighter in the constructor plus "Career.txt". If
// the two drift apart, the tests write a file that the screen does not read.
constexpr const char* kFile = "My_LW_FighterCareer.txt";

// The shipped "Career" scene on fresh stores, the career of "My_LW_Fighter".
class CareerSceneTest : public ::testing::Test {
 protected:
  CareerSceneTest() : driver(engine, 0.02f) {
    const char* root = std::getenv("PROJECT_SOURCE_DIR");
    engine::Resources::SetContentRoot(std::string(root != nullptr ? root : ".") + "/content");
    game::GameSetup::RegisterContent();
    CareerScene::Register();
    game::CareerShowScene::Register();
    // Empty builders give these names something to load, so a test can check a scene change by
    // name without building a menu or a fight.
    engine::SceneManager::RegisterScene("MainMenu", [] {});
    engine::SceneManager::RegisterScene("MMA_GameScene", [] {});
    Prefs().SetString("Current_Career_Fighter", "My_LW_Fighter");
  }

  // Opens the screen at a stage, with the box count stored or not (-1).
  CareerStageSwiping* Open(int stage, int boxes) {
    // Stage 0 writes nothing here, which leaves the drawing of the opponents to the screen.
    if (stage > 0) {
      Ladder0();  // a list exists first, so the opening reads it rather than drawing one
      // Has to follow Ladder0, whose batch sets CareerStage to 0 and would overwrite the wanted
      // stage.
      Saves().Save(std::string(kFile) + "?tag=CareerStage", stage);
    }
    if (boxes >= 0) Saves().Save("My_LW_FighterCareerRewards.txt?tag=CareerBoxStage", boxes);
    engine::SceneManager::LoadScene(CareerScene::Name);
    driver.StepFrames(2);
    return Ladder();
  }
  static void Ladder0() {
    auto batch = Saves().BeginBatch(kFile);
    for (int i = 0; i < 150; ++i) batch.Save("Career_Opponent_Stage" + std::to_string(i), "GenericJay");
    batch.Save("Career_Max_Stages", 150);
    batch.Save("CareerStage", 0);
    // A fatal assertion needs a function returning void, and a failure leaves this helper alone:
    // the caller carries on.
    ASSERT_TRUE(batch.Commit());
  }
  static CareerStageSwiping* Ladder() {
    GameObject* object = GameObject::Find(CareerScene::LadderObject);
    return object != nullptr ? object->GetComponent<CareerStageSwiping>() : nullptr;
  }
  static GameObject* Named(const std::string& path) {
    // Paths are resolved from the ladder panel. A missing panel or child gives null, which the
    // helpers below dereference unchecked, so they need the career scene open.
    GameObject* panel = GameObject::Find(CareerScene::LadderPanel);
    engine::Transform* found = panel != nullptr ? panel->GetTransform().Find(path) : nullptr;
    return found != nullptr ? &found->GetGameObject() : nullptr;
  }
  static bool Lit(int b) {
    // Buttons are counted from 0 in the tests but named from 1, so b = 4 is "Stage 5".
    GameObject* button = Named("Stage " + std::to_string(b + 1));
    return button->GetComponent<engine::Button>()->Enabled() && button->GetComponent<engine::Animator>()->Enabled();
  }
  static bool Open_(int b) {
    return Named("Stage " + std::to_string(b + 1))->GetComponent<engine::Button>()->Enabled();
  }
  static bool Star(int b) { return Named("Stage " + std::to_string(b + 1) + "/Star")->ActiveSelf(); }
  static std::string Label() { return Named("Page")->GetComponent<engine::Text>()->GetText(); }
  static bool BoxClickable() { return Named("Reward Box")->GetComponent<engine::Button>()->Enabled(); }
  // "L" lit, "o" open with a star, "." locked, for the five buttons.
  static std::string Buttons() {
    std::string shown;
    // Lit is asked first because a lit button is enabled too and would otherwise read as open. A
    // '?' means open without a star; no test expects it, so that state shows up as a mismatch.
    for (int b = 0; b < 5; ++b) shown += Lit(b) ? 'L' : Open_(b) ? (Star(b) ? 'o' : '?') : '.';
    return shown;
  }
  static engine::SaveFileStore& Saves() { return engine::Stores::SaveFiles(); }
  static engine::PreferenceStore& Prefs() { return engine::Stores::Prefs(); }

  engine::Engine engine;
  gametest::TempStores stores;
  engine::HeadlessDriver driver;
};

}  // namespace

TEST_F(CareerSceneTest, AFirstOpeningDrawsTheListAndLightsTheFirstStage) {
  CareerStageSwiping* ladder = Open(0, -1);
  ASSERT_NE(ladder, nullptr);
  // With no list stored beforehand, opening the screen must have saved an opponent for each of the
  // stages 0 to 149.
  for (int i = 0; i < 150; ++i) {
    ASSERT_TRUE(Saves().Exists(std::string(kFile) + "?tag=Career_Opponent_Stage" + std::to_string(i))) << i;
  }
  EXPECT_EQ(Label(), "1/30");
  EXPECT_EQ(Buttons(), "L....");
  EXPECT_FALSE(Named("Left")->ActiveSelf());
  EXPECT_FALSE(BoxClickable());
  EXPECT_EQ(Saves().LoadInt("My_LW_FighterCareerRewards.txt?tag=CareerBoxStage").ValueOr(-1), 0);
}

// The ladder table: the page label, the five buttons, the arrows and the box by stage and boxes
// opened.
TEST_F(CareerSceneTest, TheShownPageByStageAndOpenedBoxes) {
  // Stage 7 is on page index 7 / 5 = 1, so "2/30", with 7 % 5 = 2 starred buttons before the lit
  // one. At stage 10 two blocks of five are done but one box is opened: the page stays at 2/30 and
  // all five buttons are locked until the box is taken. At 150 the division gives 30, past the
  // last index 29, and the last page is shown.
  struct Case {
    int stage, boxes;
    const char* label;
    const char* buttons;
    bool box, left, right;
  } cases[] = {
      {7, 1, "2/30", "ooL..", false, true, true},     {10, 1, "2/30", ".....", true, true, true},
      {12, 1, "3/30", ".....", true, true, true},     {40, -1, "9/30", "L....", false, true, true},
      {150, 29, "30/30", ".....", true, true, false},
  };
  for (const Case& c : cases) {
    // Without this the row with no box count would find the count 1 left by the row before it.
    Saves().DeleteAll();
    Prefs().SetString("Current_Career_Fighter", "My_LW_Fighter");
    Open(c.stage, c.boxes);
    EXPECT_EQ(Label(), c.label) << c.stage;
    EXPECT_EQ(Buttons(), c.buttons) << c.stage;
    EXPECT_EQ(BoxClickable(), c.box) << c.stage;
    EXPECT_EQ(Named("Left")->ActiveSelf(), c.left) << c.stage;
    EXPECT_EQ(Named("Right")->ActiveSelf(), c.right) << c.stage;
  }
}

TEST_F(CareerSceneTest, AMissingBoxCountIsCreatedThenTheNextCheckShowsTheBoxOnItsPage) {
  CareerStageSwiping* ladder = Open(40, -1);
  EXPECT_FALSE(BoxClickable()) << "the first check only creates the count";
  ladder->SwipeStageLeft();
  // Stage 40 means eight finished blocks, and the box of the eighth belongs to page index 7.
  // Swiping runs the box check again, this time with a count in the store.
  EXPECT_TRUE(BoxClickable());
  EXPECT_EQ(Label(), "8/30");
  ladder->PressOnBox();
  driver.StepSeconds(1.0f);
  // The count catches up with the finished blocks, 40 / 5 = 8, so no box is pending and the
  // current page lights its first stage.
  EXPECT_EQ(Saves().LoadInt("My_LW_FighterCareerRewards.txt?tag=CareerBoxStage").ValueOr(-1), 8);
  EXPECT_EQ(Label(), "9/30");
  EXPECT_EQ(Buttons(), "L....");
}

// The box at stage 10: input blocked for half a second, then the reward shows, the page moves
// to the next stage, and collect pays the block once.
TEST_F(CareerSceneTest, OpeningTheBoxBlocksRevealsAndPaysOnce) {
  // Starting from zero makes the final balance equal to what was paid.
  Prefs().SetInt("Gold", 0);
  CareerStageSwiping* ladder = Open(10, 1);
  ASSERT_TRUE(BoxClickable());
  Named("Reward Box")->GetComponent<engine::Button>()->Press();
  GameObject* blocker = ladder->BlockingLayer.Get();
  GameObject* reward = &ladder->unboxing_script->GetGameObject();
  // One frame in, the blocker is up and the box is already disabled, so a second press cannot open
  // it again during the wait.
  driver.StepFrame();
  EXPECT_TRUE(blocker->ActiveSelf());
  EXPECT_FALSE(reward->ActiveSelf());
  EXPECT_FALSE(BoxClickable());
  // Just over the half second, which is enough for the reveal, the page change and the new count
  // 10 / 5 = 2.
  driver.StepSeconds(0.6f);
  EXPECT_FALSE(blocker->ActiveSelf());
  EXPECT_TRUE(reward->ActiveSelf());
  EXPECT_EQ(Label(), "3/30");
  EXPECT_EQ(Buttons(), "L....");
  EXPECT_EQ(Saves().LoadInt("My_LW_FighterCareerRewards.txt?tag=CareerBoxStage").ValueOr(-1), 2);
  EXPECT_EQ(Prefs().GetInt("_ChangedData"), 1);
  driver.StepSeconds(3.0f);
  engine::Transform* collect = reward->GetTransform().Find("Collect");
  ASSERT_NE(collect, nullptr);
  collect->GetGameObject().GetComponent<engine::Button>()->Press();
  // The second press comes before any frame has run. If it paid too, the balance would be twice
  // the amount shown.
  collect->GetGameObject().GetComponent<engine::Button>()->Press();
  driver.StepFrame();
  const game::Unboxing::Amounts paid = reward->GetComponent<game::Unboxing>()->Shown();
  EXPECT_EQ(Prefs().GetInt("Gold"), paid.gold);
  // Rules out a match of zero with zero in the line above.
  EXPECT_GT(paid.gold, 0);
}

TEST_F(CareerSceneTest, StageButtonsWriteTheStageAndOpenTheVersusOrThePressScreen) {
  CareerStageSwiping* ladder = Open(24, 4);
  ladder->SwipeStageLeft();
  ladder->SwipeStageLeft();  // page index 2: stages 10 to 14, completed
  // Page index 2 and button 2 give 2 * 5 + 2 = 12. The career is at 24, so a completed stage can
  // be fought again.
  ladder->StartFight(2);
  // The choice and the mode are checked before any stepping: StartFight writes them at once, while
  // the scene change takes time.
  EXPECT_EQ(Prefs().GetInt("My_Selected_Opponent_Career_Stage"), 12);
  EXPECT_EQ(Prefs().GetInt("Current_Career_Opponent_Int"), 12);
  EXPECT_EQ(game::GameModeFile::Read(), "Career");
  driver.StepSeconds(0.5f);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "CareerShow");

  // The four boxes stored by the opening match 20 / 5 = 4, so no pending box locks the buttons.
  Saves().Save(std::string(kFile) + "?tag=CareerStage", 20);
  Prefs().SetInt("FinalStageMatch", 0);
  engine::SceneManager::LoadScene(CareerScene::Name);
  driver.StepFrames(2);
  // The ladder is looked up again because the earlier pointer belongs to a scene that has since
  // been replaced. One swipe goes from page index 4 to 3, whose last button is 3 * 5 + 4 = 19.
  Ladder()->SwipeStageLeft();
  Ladder()->StartFight(4);  // stage 19 with the career at 20: a final
  EXPECT_EQ(Prefs().GetInt("FinalStageMatch"), 1);
  driver.StepSeconds(0.5f);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "CareerPress");
}

TEST_F(CareerSceneTest, TheVersusScreenShowsTheCareerFighterAndTheScaledStageOpponent) {
  Ladder0();
  // These two saves replace the stage and the stage 4 opponent that Ladder0 has just written, so
  // they must come after it.
  Saves().Save(std::string(kFile) + "?tag=CareerStage", 4);
  Saves().Save(std::string(kFile) + "?tag=Career_Opponent_Stage4", std::string("DaleStroud"));
  Prefs().SetInt("Current_Career_Opponent_Int", 4);
  game::GameModeFile::Write("Career");
  engine::SceneManager::LoadScene(game::CareerShowScene::ShowName);
  driver.StepFrames(2);
  auto* fighters = GameObject::Find(game::CareerShowScene::FightersObject)->GetComponent<game::Load_Career_Fighters>();
  ASSERT_TRUE(fighters->Script_Prefab_Player2);
  // The test does not set Player1 or Player2; the versus screen fills them in from the career.
  EXPECT_EQ(Prefs().GetString("Player1"), "My_LW_Fighter");
  EXPECT_EQ(Prefs().GetString("Player2"), "DaleStroud");
  // The strength at stage 4 is 880.8, shown rounded to a whole number.
  EXPECT_EQ(fighters->Player2TotalStrength->GetText(), "881");
  EXPECT_FLOAT_EQ(game::Load_Career_Fighters::CareerOpponentStrength(0), 420.0f);
  EXPECT_NEAR(game::Load_Career_Fighters::CareerOpponentStrength(149), 14800.8f, 0.01f);
}

TEST(CareerScreenValues, ShippedValuesAndBadFilesGiveAReasonAndTheDefaults) {
  // The same object goes through all the parses. A good text fills in missing keys from the
  // defaults, and a refused text puts the defaults back instead of keeping the [1, 2, 3] read
  // before.
  CareerScene::Values values;
  std::string error;
  ASSERT_TRUE(CareerScene::Parse(R"({"stageLevelRequirement": [1, 2, 3], "endCareerFight": "Boss"})", values, error));
  EXPECT_EQ(values.stageLevelRequirement, (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(values.endCareerFight, "Boss");
  EXPECT_EQ(values.dummyFighterLW, "StandInLight") << "a missing key keeps its default";
  // In order: not an object, not a list, a number beyond 32 bits, a level of zero, a number where
  // a name belongs, and broken JSON.
  for (const char* bad : {"[1]", R"({"stageLevelRequirement": 3})", R"({"stageLevelRequirement": [1e30]})",
                          R"({"stageLevelRequirement": [0]})", R"({"dummyFighterLW": 4})", "{"}) {
    // Cleared each time so that a reason left by the previous text cannot pass for this one's.
    error.clear();
    EXPECT_FALSE(CareerScene::Parse(bad, values, error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
    EXPECT_EQ(values.stageLevelRequirement.size(), static_cast<std::size_t>(CareerScene::Cities + 1)) << bad;
  }
  // Unlike Parse above, this parser leaves its output alone on failure. Two entries are too few,
  // and sixteen with a negative one are refused as well.
  std::vector<std::int32_t> gold{7};
  EXPECT_FALSE(game::LeagueScene::ParseGoldPerPosition(R"({"goldPerPosition": [1, 2]})", gold, error));
  EXPECT_FALSE(game::LeagueScene::ParseGoldPerPosition(
      R"({"goldPerPosition": [1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, -1]})", gold, error));
  EXPECT_EQ(gold, std::vector<std::int32_t>{7}) << "a refused list changes nothing";
  EXPECT_TRUE(game::LeagueScene::ParseGoldPerPosition(
      R"({"goldPerPosition": [16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1]})", gold, error));
  EXPECT_EQ(gold.size(), 16u);
}
