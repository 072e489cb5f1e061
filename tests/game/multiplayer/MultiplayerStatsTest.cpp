/*
 * Drives the multiplayer lobby's stats panel from outside: a test writes preferences or save-file
 * tags, opens the lobby, and reads back what the texts, squares, slots and buttons show. The
 * stored values are the shared state, so they have to be in place before OpenLobby; a later change
 * shows up through an energy event, a direct call on the panel or stepped frames. The other tests
 * cover the training bars' scale, the timer and guard that survive repeated visits, the online
 * state on pausing, and the way to the creation screen.
 */
#include "game/multiplayer/MultiplayerStats.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/CooldownTimer.h"
#include "game/common/FighterStats.h"
#include "game/economy/Abillity_Script.h"
#include "game/multiplayer/MPCONF.h"
#include "game/scenes/CustomizationScene.h"
#include "tests/game/multiplayer/LobbyFixture.h"

namespace {

using game::CooldownTimer;
using game::MultiplayerStats;

class MultiplayerStatsTest : public ::testing::Test, public gametest::LobbyFixture {
 protected:
  // Counts the squares whose own active flag is set, so a test can compare the drawn bars with the
  // stored energy as one number.
  int SquaresShown() {
    int shown = 0;
    for (const auto& square : Panel()->energySquares) shown += square.Get()->ActiveSelf() ? 1 : 0;
    return shown;
  }
  int SlotsShown() {
    int shown = 0;
    for (const auto& slot : Panel()->winStreaks) shown += slot.Get()->ActiveSelf() ? 1 : 0;
    return shown;
  }
  // Goes through Panel() on every call instead of keeping a pointer, so the result does not depend
  // on a panel from before another OpenLobby.
  engine::Button* Start() { return Panel()->startFightBtn.Get()->GetComponent<engine::Button>(); }
  std::string TextOf(const engine::Ref<engine::Text>& text) { return text.Get()->GetText(); }
};

TEST_F(MultiplayerStatsTest, TheFirstVisitFillsTheBarsAndTheCountdownShowsTheFullCooldown) {
  LoggedIn();
  OpenLobby();
  // No energy was stored beforehand: the first visit itself writes five bars and sets the
  // FirstTimeEnergy mark.
  EXPECT_EQ(Prefs().GetInt(CooldownTimer::EnergyKey), 5);
  EXPECT_EQ(Prefs().GetInt("FirstTimeEnergy"), 1);
  EXPECT_EQ(SquaresShown(), 5);
  EXPECT_TRUE(Start()->Interactable());
  EXPECT_TRUE(Start()->Enabled());
  EXPECT_EQ(TextOf(Panel()->energyCooldownCounter), "00:15:00");
  // Without any fights there is nothing to divide, so the total and the percentage show a dash
  // instead of zero.
  EXPECT_EQ(TextOf(Panel()->TotalFights_Text), "-");
  EXPECT_EQ(TextOf(Panel()->Percentage_Text), "-");
  // Spending redraws through the energy event; the countdown follows the clock.
  ASSERT_TRUE(CooldownTimer::SpendEnergy());
  EXPECT_EQ(SquaresShown(), 4);
  // 15:00 less 61 seconds is 13:59. The half second of frames that follows gives the panel time to
  // rewrite its text from the moved clock.
  now += 61 * engine::UtcClock::kTicksPerSecond;
  Seconds(0.5f);
  EXPECT_EQ(TextOf(Panel()->energyCooldownCounter), "00:13:59");
}

TEST_F(MultiplayerStatsTest, NoBarsLeftLocksTheStartButton) {
  LoggedIn();
  // Marks the first visit as already done. Otherwise opening the lobby would fill the bars to five
  // and overwrite the zero stored on the next line.
  Prefs().SetInt("FirstTimeEnergy", 1);
  Prefs().SetInt(CooldownTimer::EnergyKey, 0);
  OpenLobby();
  EXPECT_EQ(SquaresShown(), 0);
  EXPECT_FALSE(Start()->Interactable());
  EXPECT_FALSE(Start()->Enabled());
  // Redraws with two bars directly, without touching the stored energy, to show that the same
  // method that locks the button also unlocks it.
  Panel()->GetEnergySlot(2);
  EXPECT_EQ(SquaresShown(), 2);
  EXPECT_TRUE(Start()->Interactable());
}

TEST_F(MultiplayerStatsTest, TheRecordAndPercentageComeFromTheFightersSaveFile) {
  struct Case {
    int wins, losses;
    const char* total;
    const char* percent;
  };
  // The percentage is rounded to a whole number: two wins in three fights are 66.67, shown as 67%.
  // The 3-0 and 0-4 records pin both ends of the range.
  const Case cases[] = {{3, 0, "3", "100%"}, {2, 1, "3", "67%"}, {0, 4, "4", "0%"}};
  EXPECT_EQ(MultiplayerStats::WholePercent(0, 0), "-");
  LoggedIn();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.percent);
    // Both tags are written before the lobby opens, because the panel takes the record from the
    // file on its way up. Each pass therefore opens the lobby anew.
    game::Stores::Saves().Save("My_Multiplayer_Fighter.txt?tag=Multiplayer_Wins", c.wins);
    game::Stores::Saves().Save("My_Multiplayer_Fighter.txt?tag=Multiplayer_Loses", c.losses);
    OpenLobby();
    EXPECT_EQ(TextOf(Panel()->Wins_Text), std::to_string(c.wins));
    EXPECT_EQ(TextOf(Panel()->LoosesText), std::to_string(c.losses));
    EXPECT_EQ(TextOf(Panel()->TotalFights_Text), c.total);
    EXPECT_EQ(TextOf(Panel()->Percentage_Text), c.percent);
  }
}

TEST_F(MultiplayerStatsTest, AStreakOfTenShowsTheBeltFightLook) {
  LoggedIn();
  // Nine is the last value below the belt fight, so the same test can check both sides of the
  // threshold at ten.
  Prefs().SetInt("MultiplayerWinStreak", 9);
  Prefs().SetInt("Multiplayer_WonBelts", 2);
  OpenLobby();
  MultiplayerStats* panel = Panel();
  EXPECT_EQ(SlotsShown(), 9);
  EXPECT_FALSE(panel->beltFightBG.Get()->ActiveSelf());
  EXPECT_TRUE(panel->beltIcon.Get()->ActiveSelf());
  EXPECT_TRUE(panel->beltStreakText.Get()->ActiveSelf());
  EXPECT_EQ(TextOf(panel->wonBeltsText), "2");
  Prefs().SetInt("MultiplayerWinStreak", 10);
  // Changing the preference alone redraws nothing; this call reads the streak again and applies
  // both the slots and the belt look.
  panel->CheckWinStreakSlots();
  EXPECT_EQ(SlotsShown(), 10);
  EXPECT_TRUE(panel->beltFightBG.Get()->ActiveSelf());
  EXPECT_TRUE(panel->beltbiggerIcon.Get()->ActiveSelf());
  EXPECT_FALSE(panel->beltIcon.Get()->ActiveSelf());
  EXPECT_FALSE(panel->beltStreakText.Get()->ActiveSelf());
  EXPECT_EQ(panel->startFightBtn.Get()->GetComponent<engine::Image>()->GetSprite(), panel->beltRing);
  // A streak that falls leaves the slots shown until the scene loads again.
  Prefs().SetInt("MultiplayerWinStreak", 0);
  panel->CheckWinStreakSlots();
  EXPECT_EQ(SlotsShown(), 10);
  // Unlike the slots, the belt background is decided afresh from the current streak, so it
  // disappears at zero while ten slots stay lit.
  EXPECT_FALSE(panel->beltFightBG.Get()->ActiveSelf());
}

TEST_F(MultiplayerStatsTest, OneRequestOpensTheStorePanelOnce) {
  LoggedIn();
  // The requests travel as preferences: a scene sets them, and the lobby acts on them when it
  // opens and resets them to 0, so the next visit does not open the store again.
  Prefs().SetInt("MP_STORE", 1);
  Prefs().SetInt("ShowMPAbillity", 1);
  Prefs().SetInt("ShowMpAbilityAmount", 40);
  OpenLobby();
  EXPECT_TRUE(Panel()->storePanel.Get()->ActiveSelf());
  EXPECT_FALSE(Panel()->trainPanel.Get()->ActiveSelf());
  EXPECT_EQ(TextOf(Panel()->mpAbilityBorderText), "40");
  EXPECT_EQ(Prefs().GetInt("MP_STORE"), 0);
  EXPECT_EQ(Prefs().GetInt("ShowMPAbillity"), 0);
  // The fight tab was pressed once as the lobby came up, and its button hid itself.
  EXPECT_EQ(engine::GameObject::Find("Fight Tab"), nullptr);
  // Finding the lobby object shows that lookup works in this scene, so the null result above means
  // a hidden button and not an empty scene.
  EXPECT_TRUE(engine::GameObject::Find("Lobby") != nullptr);
  // A training request opens the tab after that press; its bars show the fighter's stats.
  Prefs().SetInt("MP_TRAIN", 1);
  OpenLobby();
  engine::GameObject* train = Panel()->trainPanel.Get();
  EXPECT_TRUE(train->ActiveSelf());
  // The training tab needs a few frames after opening before its fighter is loaded and its bars
  // have their widths.
  Seconds(0.2f);
  auto* training = train->GetComponent<game::Abillity_Script>();
  ASSERT_NE(training->Script_Prefab_Player1.Get(), nullptr);
  const game::FighterStats& fighter = *training->Script_Prefab_Player1.Get();
  // Compares addresses, not contents: training on the template itself would change the record that
  // new fighters are made from.
  EXPECT_NE(&fighter, engine::Resources::Load<game::FighterStats>(game::MultiplayerStats::FighterTemplate))
      << "the tab trains the saved fighter, not its template";
  EXPECT_EQ(fighter.Name, "My_Multiplayer_Fighter");
  EXPECT_TRUE(fighter.YourFighter);
  auto width = [](const engine::Ref<engine::Image>& bar) {
    return bar.Get()->GetGameObject().GetComponent<engine::RectTransform>()->SizeDelta().x;
  };
  // A bar reaches its full width at a stat of 4000. With a start size of 400, for example, a stat
  // of 1000 would give 400 / 4000 * 1000 = 100.
  EXPECT_FLOAT_EQ(width(training->HealthBar_Image), training->BarStartSize / 4000.0f * fighter.Health);
  EXPECT_FLOAT_EQ(width(training->Defence_Image), training->BarStartSize / 4000.0f * fighter.Defense);
  EXPECT_FLOAT_EQ(width(training->SpeedBar_Image), training->BarStartSize / 4000.0f * fighter.Speed);
}

// Shows that the fighter's name picks the scale of the bars. For My_LW_Fighter a stat of 1000 is
// half of 2000 and gives 200 of 400 units; for My_MW_Fighter it is a quarter of 4000 and gives
// 100. The height of 30 must stay as it was.
TEST(AbillityScriptTest, ALightweightCustomFighterFillsItsBarsAtTwoThousand) {
  gametest::GameContentFixture content;
  auto* object = engine::GameObject::Create("Training");
  auto* training = object->AddComponent<game::Abillity_Script>();
  auto* record = object->AddComponent<game::FighterStats>();
  auto* bar = engine::GameObject::Create("Bar");
  auto* rect = bar->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({400, 30});
  auto* image = bar->AddComponent<engine::Image>();
  training->BarStartSize = 400.0f;
  training->Script_Prefab_Player1 = record;
  record->Name = "My_LW_Fighter";
  training->Re_Calc_Bars(image, 1000.0f);
  EXPECT_FLOAT_EQ(rect->SizeDelta().x, 200.0f);
  EXPECT_FLOAT_EQ(rect->SizeDelta().y, 30.0f);
  // Renaming the same record is enough, since Re_Calc_Bars reads the name again on each call.
  record->Name = "My_MW_Fighter";
  training->Re_Calc_Bars(image, 1000.0f);
  EXPECT_FLOAT_EQ(rect->SizeDelta().x, 100.0f);
}

TEST_F(MultiplayerStatsTest, EachVisitKeepsOneTimerAndOneGuardAndPausingLogsOut) {
  LoggedIn();
  OpenLobby();
  // The pointers from the first visit are kept to prove that later visits reuse these very
  // objects, rather than replacing them with new ones of the same type.
  CooldownTimer* timer = CooldownTimer::Instance();
  game::MPCONF* guard = game::MPCONF::Instance();
  ASSERT_NE(timer, nullptr);
  ASSERT_NE(guard, nullptr);
  OpenLobby();
  OpenLobby();
  EXPECT_EQ(CooldownTimer::Instance(), timer);
  EXPECT_EQ(game::MPCONF::Instance(), guard);
  // Equal pointers alone would not reveal a duplicate left in the scene, so the live objects are
  // counted too.
  EXPECT_EQ(engine::Object::FindObjectsOfType<CooldownTimer>().size(), 1u);
  EXPECT_EQ(engine::Object::FindObjectsOfType<game::MPCONF>().size(), 1u);
  // Pausing clears the online state; resuming does not bring it back.
  engine.SendApplicationPause(true);
  EXPECT_EQ(Prefs().GetInt("!MP_Connected"), 0);
  EXPECT_EQ(Prefs().GetInt("!MP_WelcomeBack"), 0);
  // Set by hand so that a resume that wrote the key would be noticed. Losing the focus afterwards
  // must clear it just as pausing does.
  Prefs().SetInt("!MP_Connected", 1);
  engine.SendApplicationPause(false);
  EXPECT_EQ(Prefs().GetInt("!MP_Connected"), 1);
  engine.SendApplicationFocus(false);
  EXPECT_EQ(Prefs().GetInt("!MP_Connected"), 0);
}

}  // namespace

namespace {

// The lobby's CUSTOMIZE button leads to the multiplayer fighter's creation screen.
TEST_F(MultiplayerStatsTest, CustomizeOpensTheMultiplayerCreationScreen) {
  // The creation scene has to be registered before the click, so that the button's scene change
  // has something to load.
  game::CustomizationScene::Register();
  LoggedIn();
  OpenLobby();
  engine::GameObject* button = engine::GameObject::Find("Customize");
  ASSERT_NE(button, nullptr);
  button->GetComponent<engine::Button>()->OnClick().Invoke();
  // Gives the scene change time to finish before the active scene's name is read.
  Seconds(3.0f);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), game::CustomizationScene::MultiplayerName);
}

}  // namespace
