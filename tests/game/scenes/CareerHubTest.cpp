#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/FighterStats.h"
#include "game/common/GameContent.h"
#include "game/common/Transcript.h"
#include "game/modes/Career.h"
#include "game/modes/CareerAbilityPicks.h"
#include "game/modes/CareerSelection.h"
#include "game/modes/FirstTimeCareer.h"
#include "game/modes/StartCareer.h"
#include "game/scenes/CareerScene.h"
#include "game/scenes/CareerSelectionScene.h"
#include "game/scenes/GameSetup.h"
#include "tests/game/support/TempStores.h"

using engine::GameObject;
using game::CareerScene;

namespace {

// The shipped "Career" and "CareerSelection" scenes on fresh stores; the player owns
// "My_LW_Fighter" (with a save file) and "RickyValdez".
class CareerHubTest : public ::testing::Test {
 protected:
  CareerHubTest() : driver(engine, 0.02f) {
    const char* root = std::getenv("PROJECT_SOURCE_DIR");
    engine::Resources::SetContentRoot(std::string(root != nullptr ? root : ".") + "/content");
    game::GameSetup::RegisterContent();
    CareerScene::Register();
    game::CareerSelectionScene::Register();
    engine::SceneManager::RegisterScene("MainMenu", [] {});
    for (const char* owned : {"My_LW_Fighter", "RickyValdez"}) {
      Saves().Save(std::string("ALL_MY_FIGHTERS.txt?tag=") + owned, std::string(owned));
    }
    GameObject* copy = game::GameContent::CopyTemplate(game::GameContent::LoadTemplate("Fighters/My_LW_Fighter"));
    copy->GetComponent<game::FighterStats>()->Health = 200;
    EXPECT_TRUE(game::FighterSaveFile::Write(*copy->GetComponent<game::FighterStats>(), "My_LW_Fighter", true));
    engine::Object::Destroy(copy);
    Prefs().SetString("Current_Career_Fighter", "My_LW_Fighter");
  }

  // Opens "Career" at a stage (a stored ladder first, so that the opening reads it).
  game::Career* Open(int stage) {
    auto batch = Saves().BeginBatch("My_LW_FighterCareer.txt");
    for (int i = 0; i < 150; ++i) batch.Save("Career_Opponent_Stage" + std::to_string(i), "GenericJay");
    batch.Save("Career_Max_Stages", 150);
    batch.Save("CareerStage", stage);
    EXPECT_TRUE(batch.Commit());
    engine::SceneManager::LoadScene(CareerScene::Name);
    driver.StepFrames(2);
    return GameObject::Find(CareerScene::LadderObject)->GetComponent<game::Career>();
  }
  static game::FirstTimeCareer* Prompts() {
    return GameObject::Find(CareerScene::LadderObject)->GetComponent<game::FirstTimeCareer>();
  }
  static game::CareerSpecialAbillities* Abilities() {
    return engine::Object::FindObjectOfType<game::CareerSpecialAbillities>(true);
  }
  static bool Interactable(game::CareerSpecialAbillities& a, int tier) {
    return a.Stage[static_cast<std::size_t>(tier)][0]->GetComponent<engine::Button>()->Interactable();
  }
  static std::string Text(const engine::Ref<engine::Text>& label) { return label ? label->GetText() : ""; }
  static engine::SaveFileStore& Saves() { return engine::Stores::SaveFiles(); }
  static engine::PreferenceStore& Prefs() { return engine::Stores::Prefs(); }
  static engine::PreferenceStore& Plain() { return engine::Stores::PlainPrefs(); }

  engine::Engine engine;
  gametest::TempStores stores;
  engine::HeadlessDriver driver;
};

}  // namespace

// The record texts: "-" without fights; 3 wins and 1 loss show 3, 1, 4 and "75%". The stats
// add the permanent and the temporary boost: health 200 with 10 and 5 shows 230.
TEST_F(CareerHubTest, TheHubShowsTheRecordAndTheBoostedStats) {
  game::Career* hub = Open(0);
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(Text(hub->C_TotalWins) + Text(hub->C_TotalLoses) + Text(hub->C_TotalFights) + Text(hub->C_TotalPCT),
            "----");
  Saves().Save("My_LW_Fighter.txt?tag=Career_Wins", 3);
  Saves().Save("My_LW_Fighter.txt?tag=Career_Loses", 1);
  Prefs().SetInt("PermanentBoostMy_LW_Fighter", 10);
  Saves().Save("My_LW_Fighter.txt?tag=Boosts", 5);
  hub = Open(0);
  EXPECT_EQ(Text(hub->C_TotalWins), "3");
  EXPECT_EQ(Text(hub->C_TotalLoses), "1");
  EXPECT_EQ(Text(hub->C_TotalFights), "4");
  EXPECT_EQ(Text(hub->C_TotalPCT), "75%");
  EXPECT_EQ(Text(hub->Player1Health), "230");
  EXPECT_EQ(Prefs().GetString("Player1"), "My_LW_Fighter");
  // Both arrows switch the career fighter; the left one draws the missing ladder in place.
  hub->Player1SwipeL();
  EXPECT_EQ(Prefs().GetString("Current_Career_Fighter"), "RickyValdez");
  EXPECT_TRUE(Saves().Exists("RickyValdezCareer.txt?tag=Career_Opponent_Stage0"));
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), CareerScene::Name);
}

// The prompts: the welcome border once; a rate banner at its exact stage only, once; the
// champion reward at 100 pays 1000 Gold and 2 permanent boosts once per fighter name and names
// the amounts won.
TEST_F(CareerHubTest, ThePromptsShowOnceAtTheirStages) {
  game::Transcript::Current().Clear();
  Open(5);
  EXPECT_TRUE(Prompts()->WelcomeBorderGO->ActiveSelf());
  EXPECT_TRUE(Prompts()->RateBannerGO->ActiveSelf());
  EXPECT_EQ(Plain().GetInt("FirstTime_RateIt", 0), 1);
  Open(5);
  EXPECT_FALSE(Prompts()->WelcomeBorderGO->ActiveSelf());
  EXPECT_FALSE(Prompts()->RateBannerGO->ActiveSelf());
  Open(6);
  EXPECT_FALSE(Prompts()->RateBannerGO->ActiveSelf());
  Prefs().SetInt("Gold", 100);
  Open(100);
  EXPECT_TRUE(Prompts()->FirstTimeChampion_100_GO->ActiveSelf());
  EXPECT_EQ(Prefs().GetInt("Gold"), 1100);
  EXPECT_EQ(Prefs().GetInt("PermanentBoosts"), 2);
  EXPECT_EQ(Text(Prompts()->Gold_Reward_100_Text), "X 1000");
  EXPECT_EQ(Text(Prompts()->Permanent_Reward_100_Text), "X 2");
  Open(100);
  EXPECT_FALSE(Prompts()->FirstTimeChampion_100_GO->ActiveSelf());
  EXPECT_EQ(Prefs().GetInt("Gold"), 1100);
  Open(150);
  EXPECT_EQ(Prefs().GetInt("Gold"), 3100);
  EXPECT_EQ(Prefs().GetInt("PermanentBoosts"), 7);
  std::vector<std::string> prompts;
  for (const std::string& line : game::Transcript::Current().Lines()) {
    if (line.find("Career prompt: ") != std::string::npos) prompts.push_back(line.substr(line.find("Career prompt: ")));
  }
  EXPECT_EQ(prompts, (std::vector<std::string>{
                         "Career prompt: welcome", "Career prompt: rate the game at stage 5",
                         "Career prompt: champion at stage 100, 1000 Gold and 2 permanent boosts (My_LW_Fighter)",
                         "Career prompt: champion at stage 150, 2000 Gold and 5 permanent boosts (My_LW_Fighter)"}));
}

// The ability panel: at stage 35 tiers 1 to 3 open; a new pick replaces the tier's old one; the
// tier-2 notice at stage 25 only; another career fighter opens nothing; pick 19 writes nothing.
TEST_F(CareerHubTest, TheAbilityPanelOpensTiersByStageAndKeepsOnePickPerTier) {
  Open(35);
  game::CareerSpecialAbillities* a = Abilities();
  a->CheckIfYourFighter();
  for (int tier = 0; tier < 6; ++tier) EXPECT_EQ(Interactable(*a, tier), tier < 3) << tier;
  a->ClickOnSpecialAbility(1);
  a->ClickOnSpecialAbility(2);
  EXPECT_EQ(Prefs().GetInt("ExtraTimeBlock_Bool", -1), 0);
  EXPECT_EQ(Prefs().GetInt("StaminaBoostOnCombo_Bool", -1), 1);
  EXPECT_EQ(Prefs().GetInt("ReducedStaminaCoost_Bool", -1), 0);
  EXPECT_EQ(a->Stage_Abillity[0]->GetSprite(), a->Stage[0][1]->GetComponent<engine::Image>()->GetSprite());
  EXPECT_EQ(Prefs().GetInt("FirstTimeSpecialAbillity3", 0), 1);
  a->ClickOnSpecialAbility(19);
  EXPECT_FALSE(Prefs().HasKey("ClinchOnCriticalEvent_Bool"));

  Open(25);
  a = Abilities();
  a->CheckIfYourFighter();
  EXPECT_TRUE(a->ShowNewCarrerStageBorder->ActiveSelf());
  EXPECT_FALSE(a->ShowFirstTimeBorder->ActiveSelf());
  EXPECT_EQ(Prefs().GetInt("FirstTimeSpecialAbillity2", 0), 1);
  EXPECT_EQ(Prefs().GetInt("FirstTimeSpecialAbillity1", 0), 0);

  Prefs().SetString("Current_Career_Fighter", "RickyValdez");
  Open(35);
  a = Abilities();
  a->CheckIfYourFighter();
  EXPECT_FALSE(Interactable(*a, 0));
  EXPECT_EQ(a->Stage_Abillity[0]->GetSprite(), nullptr);
}

// The career picker: on opening it shows the first own fighter, left from there the last; the
// holder grows with the height, the model with the screen's aspect; a fighter without a career
// shows stage "1"; start makes it the career fighter at stage 0 and opens "Career".
TEST_F(CareerHubTest, TheCareerPickerShowsTheFirstFighterAndStartsItsCareer) {
  engine::Screen::SetResolution(1920, 1080);
  engine::SceneManager::LoadScene(game::CareerSelectionScene::Name);
  driver.StepFrames(2);
  GameObject* object = GameObject::Find(game::CareerSelectionScene::PickerObject);
  auto* picker = object->GetComponent<game::CareerSelection>();
  ASSERT_EQ(picker->Light_Weight_list.size(), 2u);
  const std::string first = picker->Light_Weight_list[0]->GetComponent<game::FighterStats>()->Name;
  EXPECT_EQ(picker->Script_Prefab_Player1->Name, first);
  const float height = picker->Script_Prefab_Player1->Height;
  EXPECT_NEAR(picker->Player1GO->GetTransform().LocalScale().x, height * 0.16438356f, 1e-3f);
  EXPECT_NEAR(picker->PreviousPlayer1GO->GetTransform().LossyScale().x, 30.0f, 1e-2f);
  picker->Player1SwipeL();
  const std::string last = picker->Script_Prefab_Player1->Name;
  EXPECT_NE(last, first);
  EXPECT_EQ(Text(picker->CareerStage), Saves().Exists(last + "Career.txt?tag=CareerStage") ? "0" : "1");
  object->GetComponent<game::StartCareer>()->LoadLevelFunc(CareerScene::Name);
  driver.StepFrames(3);
  EXPECT_EQ(Prefs().GetString("Current_Career_Fighter"), last);
  EXPECT_EQ(Saves().LoadInt(last + "Career.txt?tag=CareerStage").ValueOr(-1), 0);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), CareerScene::Name);
  engine::Screen::Reset();
}

// The career picker's boost panel redraws the shown fighter's stats with its applied boosts as
// the carousel comes to it.
TEST_F(CareerHubTest, TheCareerPickersBoostPanelShowsTheAppliedBoosts) {
  Saves().Save("My_LW_Fighter.txt?tag=Boosts", std::int32_t{5});
  engine::SceneManager::LoadScene(game::CareerSelectionScene::Name);
  driver.StepFrames(2);
  auto* picker = GameObject::Find(game::CareerSelectionScene::PickerObject)->GetComponent<game::CareerSelection>();
  ASSERT_TRUE(picker->RecalcBoosts);
  for (int swipe = 0; swipe < 2 && picker->Script_Prefab_Player1->Name != "My_LW_Fighter"; ++swipe) {
    picker->Player1SwipeR();
  }
  ASSERT_EQ(picker->Script_Prefab_Player1->Name, "My_LW_Fighter");
  EXPECT_EQ(Text(picker->Player1Health), "210") << "200 and 5 %";
}
