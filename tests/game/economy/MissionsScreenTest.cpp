/*
 * Checks the mission content and the screen that presents it. Progress is written to the save
 * files first and the scene loaded afterwards; the screen then turns the stored values into one
 * row per category, showing the next open mission, and writes the number of finished missions to
 * preferences. Other tests skip the scene: they build a row by hand to check rounding and fill, or
 * call the colour and enumeration helpers directly. Missions come from the registered content, so
 * the expected totals and texts change with it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/MissionPrefab.h"
#include "game/economy/achievment_select.h"
#include "game/economy/achievmentsystem_base.h"
#include "game/economy/calcprozent.h"
#include "game/scenes/GameSetup.h"
#include "game/scenes/MissionsScene.h"
#include "tests/game/economy/EconomyFixture.h"

namespace {

using engine::GameObject;
using game::MissionPrefab;

class MissionsScreenTest : public gametest::EconomyTest {
 protected:
  MissionsScreenTest() {
    game::GameSetup::RegisterContent();
    game::MissionsScene::Register();
  }
  // Stores a mission's progress where the screen will look for it, so it has to run before Open().
  // A failed save ends only this helper, not the calling test, because a fatal assertion returns
  // from the function it stands in.
  static void Done(const std::string& mission, std::int32_t value) {
    ASSERT_TRUE(engine::Stores::SaveFiles().Save(MissionPrefab::ProgressAddress(mission), value).Ok());
  }
  // Loads the scene and steps two frames before looking for the screen, so its rows are built by
  // the time a test reads them. The result is null if the scene holds no such component.
  game::achievmentsystem_base* Open() {
    engine::SceneManager::LoadScene(game::MissionsScene::Name);
    StepFrames(2);
    return engine::Object::FindObjectOfType<game::achievmentsystem_base>();
  }
  // Finds an entry by its category title, not by a mission's name. The pointer refers into the
  // screen's own list, so it is good only while that list is unchanged; null means the category
  // has no row.
  static const game::Achievement* Row(game::achievmentsystem_base* screen, const std::string& name) {
    for (const auto& entry : screen->achievments) {
      if (entry.archievmentName == name) return &entry;
    }
    return nullptr;
  }
  static std::string TextOf(const engine::Ref<engine::Text>& text) { return text->GetText(); }
};

TEST_F(MissionsScreenTest, TheShippedMissionsCoverEveryCategoryAndConditionAndCanAllBeMet) {
  const auto missions = engine::Resources::LoadAll<MissionPrefab>(MissionPrefab::Folder);
  ASSERT_FALSE(missions.empty());
  std::set<MissionPrefab::Catetegory> categories;
  // A flag goes up as soon as one mission uses that condition and never comes down, so the final
  // check asks for each condition at least once across the whole set, not in one mission.
  bool ko = false, points = false, submission = false, mode = false, fighter = false, opponent = false;
  bool margin = false, share = false, streak = false;
  for (const MissionPrefab* m : missions) {
    const std::string name = m->GetGameObject().Name();
    categories.insert(m->category);
    // Bools add up as 0 or 1, so the sum is the number of ways of winning the mission demands. A
    // sum of 0 passes too: such a mission does not prescribe how to win.
    const int winFlags = m->WinningBy_KO_Bool + m->WinningBy_Points_Bool + m->WinningBy_Submission_Bool;
    EXPECT_LE(winFlags, 1) << name << ": two win flags can never hold together";
    if (m->In_A_Row) {
      EXPECT_GE(m->Wins_In_A_Row, 2) << name << ": a streak below 2 never completes";
    }
    EXPECT_FALSE(m->MissionText.empty()) << name;
    EXPECT_GT(m->RewardGold, 0) << name;
    ko |= m->WinningBy_KO_Bool;
    points |= m->WinningBy_Points_Bool;
    submission |= m->WinningBy_Submission_Bool;
    mode |= m->gamemode != MissionPrefab::GameMode::None;
    fighter |= !m->YourFighterName.empty();
    opponent |= !m->OpponentName.empty();
    margin |= m->Your_TotalStrength_Advantage != 0.0f;
    share |= m->PercentageMoreHits != 0.0f;
    streak |= m->In_A_Row;
    // Named fighters are roster templates.
    for (const std::string* who : {&m->YourFighterName, &m->OpponentName}) {
      if (!who->empty()) {
        EXPECT_TRUE(engine::Resources::TemplateExists("Fighters/" + *who)) << name << ": " << *who;
      }
    }
  }
  EXPECT_EQ(categories.size(), 5u);
  EXPECT_TRUE(ko && points && submission && mode && fighter && opponent && margin && share && streak);
}

TEST_F(MissionsScreenTest, EachCategoryShowsItsNextOpenMissionWithItsProgress) {
  // The first two quick fights are finished, so the row must move on to the third. A stored 1
  // counts as done, even for a streak, whereas the 2 of C04 does not, which is why Challanges is
  // expected at 0/4 further down.
  Done("QF01_KnockOut", 1);
  Done("QF02_OnPoints", 1);
  Done("T02_MiddleweightKnockOuts", 1);  // a streak's first step counts as done
  Done("T01_LightweightWin", 1);
  Done("C04_RumbleStreak", 2);  // a streak at 2 is not done
  game::achievmentsystem_base* screen = Open();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->achievments.size(), 4u) << "special missions are not shown";
  const game::Achievement* quick = Row(screen, "Quick Fight");
  ASSERT_NE(quick, nullptr);
  EXPECT_EQ(quick->archievmentDesc, "Win a quick fight by submission");
  EXPECT_EQ(quick->CountText(), "2/8");
  // Two of eight missions is 2 / 8 * 100 = 25. The entry keeps the number; the row's widgets are
  // checked separately below because they hold their own texts.
  EXPECT_FLOAT_EQ(quick->procent, 25.0f);
  auto* select = quick->ui_this->GetComponent<game::achievment_select>();
  EXPECT_EQ(TextOf(select->ui_archievment_counts), "2/8");
  EXPECT_EQ(TextOf(select->ui_archievment_desc), "Win a quick fight by submission");
  EXPECT_EQ(TextOf(select->GoldText), "75");
  EXPECT_EQ(select->calcthis->GetComponent<game::calcprozent>()->y->GetText(), "25 %");
  EXPECT_EQ(Row(screen, "Tournament")->CountText(), "2/4");
  EXPECT_EQ(Row(screen, "Challanges")->CountText(), "0/4");
  EXPECT_EQ(Row(screen, "Multiplayer")->CountText(), "0/2");
  auto& prefs = engine::Stores::Prefs();
  // Opening the screen also stores the finished count of each category. These must agree with the
  // left-hand numbers of the row texts.
  EXPECT_EQ(prefs.GetInt("QuickFightsDone"), 2);
  EXPECT_EQ(prefs.GetInt("TournamentDone"), 2);
  EXPECT_EQ(prefs.GetInt("ChallangeDone"), 0);
  EXPECT_EQ(prefs.GetInt("MultiplayerDone"), 0);
  EXPECT_EQ(quick->ui_this->Name(), "Quick Fight");
  EXPECT_EQ(quick->ui_this->GetTransform().Parent(), &screen->list->GetTransform());
}

TEST_F(MissionsScreenTest, ACategoryWithEveryMissionDoneHasNoRow) {
  // The character at index 2 tells the names apart: M01 gets 1 and the streak M02 gets 999. Both
  // values count as done, so the category reaches 2 of 2 and has no next mission to show.
  for (const char* m : {"M01_OnlineKnockOut", "M02_OnlineStreak"}) Done(m, m[2] == '2' ? 999 : 1);
  game::achievmentsystem_base* screen = Open();
  EXPECT_EQ(Row(screen, "Multiplayer"), nullptr);
  EXPECT_EQ(screen->achievments.size(), 3u);
  EXPECT_EQ(engine::Stores::Prefs().GetInt("MultiplayerDone"), 2);
}

TEST_F(MissionsScreenTest, FiltersShowAllLockedOrUnlockedRows) {
  game::achievmentsystem_base* screen = Open();
  // Counts the rows that are active. Filtering only switches row objects on and off; the entries
  // stay in the list, so a later filter can bring them back.
  auto shown = [&] {
    return std::count_if(screen->achievments.begin(), screen->achievments.end(),
                         [](const game::Achievement& a) { return a.ui_this->ActiveSelf(); });
  };
  EXPECT_EQ(shown(), 4);
  screen->xsort(1);  // the entries are all unlocked: none is shown
  EXPECT_EQ(shown(), 0);
  screen->xsort(2);
  EXPECT_EQ(shown(), 4);
  // Hides the rows first, so that an unknown filter falling back to showing everything would be
  // noticed.
  screen->xsort(1);
  screen->xsort(7);  // no such filter: nothing changes
  EXPECT_EQ(shown(), 0);
  screen->xsort(0);
  EXPECT_EQ(shown(), 4);
}

TEST_F(MissionsScreenTest, ProgressRoundsHalfToEvenAndFillsItsShare) {
  struct Case {
    std::int32_t counts, maxCounts;
    const char* text;
    float fill;
  };
  // The text is rounded to a whole percent with ties going to the even neighbour: 1/8 is 12.5 and
  // becomes 12, 3/8 is 37.5 and becomes 38. The fill keeps the exact share, so 2/3 reads 67 % but
  // fills 0.6667 of the image.
  const Case cases[] = {{2, 3, "67 %", 2.0f / 3.0f},
                        {1, 2, "50 %", 0.5f},
                        {1, 8, "12 %", 0.125f},
                        {3, 8, "38 %", 0.375f},
                        {0, 4, "0 %", 0.0f}};
  for (const Case& c : cases) {
    GameObject* row = GameObject::Create("Row");
    auto* select = row->AddComponent<game::achievment_select>();
    GameObject* widget = GameObject::Create("Widget");
    auto* progress = widget->AddComponent<game::calcprozent>();
    progress->x = GameObject::Create("Fill")->AddComponent<engine::Image>();
    progress->y = GameObject::Create("Percent")->AddComponent<engine::Text>();
    select->calcthis = widget;
    select->ui_archievment_counts = GameObject::Create("Count")->AddComponent<engine::Text>();
    game::Achievement entry("Quick Fight", 0, "", c.counts, c.maxCounts, true,
                            game::Achievement::AchievmentType::QuickFight, 1, "1", "1", "1");
    // The entry reaches its widgets through this row, so the row and its texts must be in place
    // before unlockthis() writes the count, the percentage and the fill.
    entry.ui_this = row;
    entry.unlockthis();
    EXPECT_EQ(progress->y->GetText(), c.text) << c.counts << "/" << c.maxCounts;
    EXPECT_NEAR(progress->x->FillAmount(), c.fill, 1e-6f);
    EXPECT_EQ(select->ui_archievment_counts->GetText(), entry.CountText());
  }
}

TEST_F(MissionsScreenTest, TheIconTintFollowsTheColourId) {
  std::uint8_t r = 0, g = 0, b = 0;
  // The colour comes back through the three references, and the return value tells whether the id
  // is known. Ids 0 and 6 lie just outside the accepted range and must be refused.
  EXPECT_TRUE(game::achievment_select::ColorOf(3, r, g, b));
  EXPECT_EQ(r, 83);
  EXPECT_EQ(g, 205);
  EXPECT_EQ(b, 255);
  EXPECT_TRUE(game::achievment_select::ColorOf(5, r, g, b));
  EXPECT_EQ(r, 234);
  EXPECT_FALSE(game::achievment_select::ColorOf(0, r, g, b));
  EXPECT_FALSE(game::achievment_select::ColorOf(6, r, g, b));
}

TEST_F(MissionsScreenTest, CategoryAndModeStringsFollowTheirEnumerations) {
  MissionPrefab mission;
  mission.category = MissionPrefab::Catetegory::Challanges;
  mission.gamemode = MissionPrefab::GameMode::Rumble_Tournament;
  mission.CatetegoryFunc();
  mission.Game_Modes();
  EXPECT_EQ(mission.CatergoryString, "Challanges");
  EXPECT_EQ(mission.GameModeString, "Rumble_Tournament");
  // Values outside the enumerations, one above and one below. The strings still hold the results
  // of the first calls, which shows that the functions assign only on a match and do not clear
  // beforehand.
  mission.category = static_cast<MissionPrefab::Catetegory>(9);
  mission.gamemode = static_cast<MissionPrefab::GameMode>(-1);
  mission.CatetegoryFunc();
  mission.Game_Modes();
  EXPECT_EQ(mission.CatergoryString, "Challanges") << "an unknown value leaves the string";
  EXPECT_EQ(mission.GameModeString, "Rumble_Tournament");
}

}  // namespace
