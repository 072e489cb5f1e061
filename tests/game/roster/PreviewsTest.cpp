/*
 * Runs the fighter preview components in a headless engine on temporary stores, and checks both
 * what they display and what they write back. A test puts fighter records and preference keys into
 * the stores, opens the club scene or builds a bare screen object by hand, and steps frames so
 * that the components run. It then reads texts, active flags, positions and preference keys. The
 * stores have to be filled before those frames, because the components take their fighter from
 * them. Table-driven tests run their rows on one fixture, so a row must set again whatever the row
 * before it changed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/FighterStats.h"
#include "game/common/GameContent.h"
#include "game/common/GameModeFile.h"
#include "game/common/RosterServices.h"
#include "game/common/Stores.h"
#include "game/roster/ShowMultiplayerFighter.h"
#include "game/roster/Show_Club_Fighters.h"
#include "game/roster/Show_Your_Fighter.h"
#include "game/scenes/ClubScene.h"
#include "game/scenes/GameSetup.h"
#include "tests/game/support/TempStores.h"

namespace {

using engine::GameObject;
using game::FighterStats;
using game::Stores;

// The shipped "Club" scene on fresh stores.
class PreviewsTest : public ::testing::Test {
 protected:
  // The members are already built when this body runs, in the order engine, driver, stores. The
  // driver is constructed from the engine, so the engine has to stay declared before it. Without
  // the environment variable the content is looked up relative to the working directory.
  PreviewsTest() : driver(engine, 0.02f) {
    const char* root = std::getenv("PROJECT_SOURCE_DIR");
    engine::Resources::SetContentRoot(std::string(root != nullptr ? root : ".") + "/content");
    game::GameSetup::RegisterContent();
    game::ClubScene::Register();
  }
  // An owned fighter saved from its template with the health given.
  static void Own(const std::string& name, float health) {
    // ASSERT_TRUE needs a function returning void, and a failure in here leaves only this helper.
    // The calling test goes on and fails later at its own checks.
    GameObject* copy = game::GameContent::CopyTemplate(game::GameContent::LoadTemplate("Fighters/" + name));
    auto* r = copy->GetComponent<FighterStats>();
    r->Health = health;
    ASSERT_TRUE(game::FighterSaveFile::Write(*r, name, true));
    ASSERT_TRUE(game::RosterServices::AddOwned(name));
  }
  // Returns null when the scene object is not found, so that a caller can assert on it instead of
  // crashing.
  game::Show_Club_Fighters* Open() {
    engine::SceneManager::LoadScene(game::ClubScene::Name);
    driver.StepFrames(2);
    GameObject* o = GameObject::Find(game::ClubScene::ObjectName);
    return o != nullptr ? o->GetComponent<game::Show_Club_Fighters>() : nullptr;
  }
  // Gives an empty text when no fighter is shown, which keeps the comparisons in the tests free of
  // null checks.
  static std::string Shown(const game::Show_Club_Fighters& club) {
    return club.Script_Prefab_Player1 ? club.Script_Prefab_Player1->Name : "";
  }

  engine::Engine engine;
  engine::HeadlessDriver driver;
  gametest::TempStores stores;
};

// The percentages are summed before they are applied to the saved health of 200. With 4 permanent
// and 2 applied, 200 x 1.06 = 212, and one more point gives 200 x 1.07 = 214. Without the applied
// boost the same step goes from 208 to 210.
TEST_F(PreviewsTest, TheClubAddsPermanentAndAppliedBoostsAndABoostPointAddsOnePercent) {
  const struct {
    bool applied;
    const char* before;
    const char* after;
  } rows[] = {{true, "212", "214"}, {false, "208", "210"}};
  // Both rows share the stores. The first leaves 5 on the fighter and 2 in the wallet, so the
  // second has to write 4 and 3 again.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.before);
    Own("KenjiMorrow", 200.0f);
    Stores::Prefs().SetString("Current_Career_Fighter", "KenjiMorrow");
    Stores::Prefs().SetInt("PermanentBoostKenjiMorrow", 4);
    Stores::Prefs().SetInt("PermanentBoosts", 3);
    if (row.applied) {
      Stores::Saves().Save("KenjiMorrow.txt?tag=Boosts", 2);
    } else {
      // The first row saved this tag, and it would still add its 2 percent here if it were not
      // removed.
      Stores::Saves().DeleteTag("KenjiMorrow.txt?tag=Boosts");
    }
    game::Show_Club_Fighters* club = Open();
    ASSERT_NE(club, nullptr);
    EXPECT_EQ(club->Player1Health->GetText(), row.before);
    club->PermanentBoost();
    EXPECT_EQ(club->Player1Health->GetText(), row.after);
    EXPECT_EQ(Stores::Prefs().GetInt("PermanentBoosts"), 2);
    EXPECT_EQ(Stores::Prefs().GetInt("PermanentBoostKenjiMorrow"), 5);
    EXPECT_FALSE(club->PermBoostSEQ->ActiveSelf()) << "the effect waits a frame";
    driver.StepFrames(2);
    EXPECT_TRUE(club->PermBoostSEQ->ActiveSelf());
    driver.StepSeconds(1.2f);
    EXPECT_FALSE(club->PermBoostSEQ->ActiveSelf()) << "for a second";
  }
}

TEST_F(PreviewsTest, AnEmptyWalletBeepsShowsTheBannerAndChangesNothing) {
  Own("KenjiMorrow", 200.0f);
  Stores::Prefs().SetString("Current_Career_Fighter", "KenjiMorrow");
  Stores::Prefs().SetInt("PermanentBoosts", 0);
  game::Show_Club_Fighters* club = Open();
  club->PermanentBoost();
  EXPECT_TRUE(club->BannerGO->ActiveSelf());
  // The default of -1 tells a key that was never written from one that was written as 0.
  EXPECT_EQ(Stores::Prefs().GetInt("PermanentBoostKenjiMorrow", -1), -1);
  EXPECT_EQ(Stores::Prefs().GetInt("PermanentBoosts"), 0);
  EXPECT_EQ(club->Player1Health->GetText(), "200");
}

TEST_F(PreviewsTest, SwipesWrapAndEveryFighterShownBecomesTheCareerFighter) {
  Own("My_LW_Fighter", 160.0f);
  Own("My_MW_Fighter", 160.0f);
  Own("KenjiMorrow", 200.0f);
  game::Show_Club_Fighters* club = Open();  // no career fighter: the first entry
  ASSERT_EQ(club->AllAvaibleFighters.size(), 3u);
  const std::string first = Shown(*club);
  // The club starts on the first of three entries, so one step left has to wrap to index 2, and
  // the step right further down wraps back from there.
  club->SwipeLeft();
  const std::string last = club->AllAvaibleFighters[2]->GetComponent<FighterStats>()->Name;
  EXPECT_EQ(Shown(*club), last);
  EXPECT_EQ(Stores::Prefs().GetString("Current_Career_Fighter"), last);
  EXPECT_EQ(Stores::Prefs().GetString("Player1"), last);
  club->SwipeRight();
  EXPECT_EQ(Shown(*club), first);
}

// The portrait moves between the start at 100 and the end at 300. Stage 5 is half of the first
// class limit of 10, so x = 100 + 0.5 x 200 = 200. A stage of -1 is stored back as 0 and leaves
// the portrait at the start.
TEST_F(PreviewsTest, TheMultiplayerFighterIsTheSavedOneAndItsPortraitFollowsTheStage) {
  const struct {
    std::int32_t stage;
    std::int32_t stored;
    float x;
  } rows[] = {{-1, 0, 100.0f}, {5, 5, 200.0f}, {0, 0, 100.0f}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.stage);
    engine::SceneManager::LoadScene(game::ClubScene::Name);
    driver.StepFrames(1);
    GameObject* saved =
        game::GameContent::CopyTemplate(game::GameContent::LoadTemplate("Fighters/My_Multiplayer_Fighter"));
    // This health marks the saved record, so the "777" read below shows that the save was used and
    // not the template's own value.
    saved->GetComponent<FighterStats>()->Health = 777.0f;
    ASSERT_TRUE(game::FighterSaveFile::Write(*saved->GetComponent<FighterStats>(), "My_Multiplayer_Fighter", true));
    Stores::Prefs().SetInt("StageCounterMultiplayer", row.stage);
    GameObject* screen = GameObject::Create("Multiplayer Fighter");
    auto rect = [](const char* name, float x) {
      GameObject* o = GameObject::Create(name);
      o->AddComponent<engine::RectTransform>()->SetAnchoredPosition({x, 0});
      return o;
    };
    // The fields are filled between AddComponent and the next frame, so that the component finds
    // them set when the frame runs it.
    auto* shown = screen->AddComponent<game::ShowMultiplayerFighter>();
    shown->Player1GO = GameObject::Create("Holder");
    shown->UI_StarPos = rect("Start", 100.0f);
    shown->UI_EndPos = rect("End", 300.0f);
    GameObject* portrait = rect("Portrait", 100.0f);
    shown->MyPortraitImage = portrait->AddComponent<engine::Image>();
    shown->Stage_Class_Int = {10, 20};
    shown->ClassesImage = {GameObject::Create("Class 0"), GameObject::Create("Class 1")};
    // Starts switched off, so that finding it active afterwards proves the component chose class
    // 0.
    shown->ClassesImage[0]->SetActive(false);
    shown->Player1Health = GameObject::Create("Health")->AddComponent<engine::Text>();
    driver.StepFrames(1);
    ASSERT_TRUE(shown->DummyFighter);
    EXPECT_EQ(shown->Player1Health->GetText(), "777");
    EXPECT_EQ(Stores::Prefs().GetInt("StageCounterMultiplayer"), row.stored);
    EXPECT_FLOAT_EQ(portrait->GetComponent<engine::RectTransform>()->AnchoredPosition().x, row.x);
    EXPECT_TRUE(shown->ClassesImage[0]->ActiveSelf());
    EXPECT_EQ(Stores::Prefs().GetString("Player1"), "My_Multiplayer_Fighter");
  }
}

// The fighter's name is saved for the lightweight road alone. The prison row therefore has no name
// from this test to show, although it is a challenge mode too.
TEST_F(PreviewsTest, TheChallengeScreenShowsTheRoadsFighterAndNothingInAQuickFight) {
  const struct {
    const char* mode;
    bool shown;
  } rows[] = {{"QuickFight", false}, {"LW_Challenge", true}, {"Prison_Challenge", false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.mode);
    engine::SceneManager::LoadScene(game::ClubScene::Name);
    driver.StepFrames(1);
    game::GameModeFile::Write(row.mode);
    Stores::Saves().Save("MY_Challange_Lightweight.txt?tag=Name", std::string("KenjiMorrow"));
    // A marker value: a row that shows nothing must leave it in place.
    Stores::Prefs().SetString("Player1", "Before");
    GameObject* holder = GameObject::Create("Holder");
    holder->AddComponent<engine::Animator>();
    auto* screen = GameObject::Create("Challenge Fighter")->AddComponent<game::Show_Your_Fighter>();
    screen->Player1GO = holder;
    screen->Player1WeightClassImage = GameObject::Create("Weight")->AddComponent<engine::Image>();
    screen->Player1_WeightClassImage = GameObject::Create("Weight 2")->AddComponent<engine::Image>();
    driver.StepFrames(2);
    EXPECT_EQ(screen->PreviousPlayer1GO.Get() != nullptr, row.shown);
    EXPECT_EQ(Stores::Prefs().GetString("Player1"), row.shown ? "KenjiMorrow" : "Before");
    // The checks below need a fighter on the holder, so rows without one end here.
    if (!row.shown) continue;
    const FighterStats* templ = engine::Resources::Load<FighterStats>("Fighters/KenjiMorrow");
    EXPECT_NEAR(holder->GetTransform().LocalScale().y, static_cast<float>(templ->Height) * 0.16438356f, 1e-3f);
    EXPECT_EQ(screen->Player1_WeightClassImage->GetSprite(), screen->Player1WeightClassImage->GetSprite());
    // The equality above would also hold for two images without a sprite, so one of them is
    // checked for null as well.
    EXPECT_NE(screen->Player1WeightClassImage->GetSprite(), nullptr);
    EXPECT_FALSE(screen->Script_Prefab_Player1) << "the template's scene instance is gone";
  }
}

}  // namespace
