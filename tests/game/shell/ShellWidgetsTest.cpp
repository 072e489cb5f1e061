/*
 * Steps the small shell widgets through time and reads back which objects are active, what their
 * texts say and which preferences were written. Each test builds its objects in code, fills the
 * widget's public fields and then calls the widget or lets frames run. A frame lasts a sixtieth of
 * a second, so the timing checks depend on the exact number of frames stepped. Preferences carry
 * state from one widget to the next: some tests set them first, and the widget then reads or
 * rewrites them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture2D.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/ShowObjects.h"
#include "game/common/UI_Sequence.h"
#include "game/economy/Hints_AbillityShow.h"
#include "game/modes/CareerStageSwiping.h"
#include "game/shell/ListSwitcher.h"
#include "game/shell/LoadingScreen.h"
#include "game/shell/PanelSwitcher.h"
#include "game/shell/RandomGameTips.h"
#include "tests/game/shell/ShellSceneFixture.h"

using engine::GameObject;

namespace {

class ShellWidgetsTest : public gametest::ShellSceneTest {
 protected:
  static engine::PreferenceStore& Prefs() { return engine::Stores::Prefs(); }
  // Starts an object inactive, so that finding it active later proves that the widget switched it
  // on.
  static GameObject* Hidden(const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->SetActive(false);
    return go;
  }
};

TEST_F(ShellWidgetsTest, ShowObjectsHidesFirstSoAnObjectInBothListsEndsShown) {
  auto* show = GameObject::Create("Shower")->AddComponent<game::ShowObjects>();
  GameObject* both = GameObject::Create("Both");
  GameObject* hideOnly = GameObject::Create("HideOnly");
  GameObject* showOnly = Hidden("ShowOnly");
  // The object named in both lists tells the order apart: showing first and hiding second would
  // leave it inactive.
  show->HideObjectsGO = {both, hideOnly};
  show->ShowObjectsGO = {showOnly, both};
  show->Show();
  EXPECT_TRUE(both->ActiveSelf());
  EXPECT_FALSE(hideOnly->ActiveSelf());
  EXPECT_TRUE(showOnly->ActiveSelf());
}

TEST_F(ShellWidgetsTest, PanelSwitcherToggles) {
  auto* switcher = GameObject::Create("Switcher")->AddComponent<game::PanelSwitcher>();
  GameObject* a = Hidden("A");
  GameObject* b = Hidden("B");
  switcher->panelA = {a, b};
  switcher->SwitchFunction();
  EXPECT_TRUE(switcher->switchBool);
  EXPECT_TRUE(a->ActiveSelf() && b->ActiveSelf());
  switcher->SwitchFunction();
  EXPECT_FALSE(switcher->switchBool);
  EXPECT_FALSE(a->ActiveSelf() || b->ActiveSelf());
}

TEST_F(ShellWidgetsTest, SequenceLoadsFramesUpToTheFirstGapFromTheUnderscoredFolder) {
  // With no frame 2, loading stops after frames 0 and 1 and does not reach frame 3, so the list
  // holds two sprites, not three.
  for (int i : {0, 1, 3}) {
    engine::Resources::RegisterAsset<engine::Texture2D>("Lightning_Bolt/Seq" + std::to_string(i),
                                                        [] { return std::make_unique<engine::Texture2D>(8, 4); });
  }
  GameObject* go = GameObject::Create("Bolt");
  go->AddComponent<engine::Image>();
  game::UI_Sequence* sequence = nullptr;
  {
    // The folder is set after AddComponent, yet loading must already see it. The build scope holds
    // back the component's start-up until the block ends, so a field set inside it counts as if
    // set beforehand.
    engine::Engine::BuildScope scope;
    sequence = go->AddComponent<game::UI_Sequence>();
    sequence->SequenceFolder = "Lightning Bolt";
  }
  EXPECT_EQ(sequence->SequenceFolder, "Lightning_Bolt");
  ASSERT_EQ(sequence->Sprite_List.size(), 2u);
  EXPECT_EQ(sequence->Sprite_List[0]->GetRect().width, 8.0f);
  EXPECT_EQ(sequence->Sprite_List[0]->Pivot().x, 0.5f);
  EXPECT_EQ(sequence->ThisImg.Get(), go->GetComponent<engine::Image>());

  // Loaded frames change every 0.045 s (strictly more); the object goes off after the last.
  sequence->BlizzardFunc();
  // Three frames are 3/60 = 0.05 s, past the 0.045 s limit, while two are just 0.033 s. The
  // counter therefore moves once in three frames and reaches 2 after six.
  StepFrames(3);  // 0.05 s
  EXPECT_EQ(sequence->CounterInt, 1);
  EXPECT_EQ(go->GetComponent<engine::Image>()->GetSprite(), sequence->Sprite_List[0]);
  StepFrames(3);
  EXPECT_EQ(sequence->CounterInt, 2);
  // The counter now equals the number of sprites, and the next frame switches the object off
  // without waiting for another interval.
  StepFrame();
  EXPECT_FALSE(go->ActiveSelf());
  // A restart has to work on an object that switched itself off, so it reactivates it as well as
  // resetting the counter.
  sequence->BlizzardFunc();
  EXPECT_TRUE(go->ActiveSelf());
  EXPECT_EQ(sequence->CounterInt, 0);
}

TEST_F(ShellWidgetsTest, SceneFramesLoopEveryTenthOfASecond) {
  GameObject* go = GameObject::Create("Flash");
  go->AddComponent<engine::Image>();
  game::UI_Sequence* sequence = nullptr;
  {
    engine::Engine::BuildScope scope;
    sequence = go->AddComponent<game::UI_Sequence>();
    // With loading off, the sprites must be handed over, and the interval is 0.1 s in place of
    // 0.045 s.
    sequence->DontLoadResources = true;
    sequence->LoopBool = true;
    sequence->Sprite_List = {engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2))};
  }
  sequence->BlizzardFunc();
  StepFrames(6);  // 0.1 s: not yet past the interval
  EXPECT_EQ(sequence->CounterInt, 0);
  // The seventh frame brings 7/60 = 0.117 s, which exceeds 0.1. With one sprite, a counter of 1 is
  // already the end of the list, so the eighth frame wraps it to 0 and, as looping is on, leaves
  // the object active.
  StepFrame();
  EXPECT_EQ(sequence->CounterInt, 1);
  StepFrame();
  EXPECT_EQ(sequence->CounterInt, 0) << "looped";
  EXPECT_TRUE(go->ActiveSelf());
}

TEST_F(ShellWidgetsTest, EarnedPointsBorderShowsOnce) {
  Prefs().SetInt("ShowAbillity", 1);
  Prefs().SetInt("AdPoints_Silver", 1250);
  Prefs().SetInt("AdPoints_AP", 20);
  // The second pass uses fresh objects but the same preferences. The first pass has reset
  // ShowAbillity to 0, so the new border stays hidden and its texts stay empty.
  for (bool expectShown : {true, false}) {
    auto* hints = GameObject::Create("Hints")->AddComponent<game::Hints_AbillityShow>();
    GameObject* border = Hidden("Border");
    hints->Show_Abillity_earned_Border = border;
    hints->Coins_Text = GameObject::Create("Coins")->AddComponent<engine::Text>();
    hints->Ability_Text = GameObject::Create("Ability")->AddComponent<engine::Text>();
    StepFrame();
    EXPECT_EQ(border->ActiveSelf(), expectShown);
    EXPECT_EQ(hints->Coins_Text->GetText(), expectShown ? "1250" : "");
    EXPECT_EQ(hints->Ability_Text->GetText(), expectShown ? "20" : "");
    EXPECT_EQ(Prefs().GetInt("ShowAbillity"), 0);
  }
}

TEST_F(ShellWidgetsTest, CareerHintEveryTenthStageAtMostSixTimes) {
  GameObject* go = GameObject::Create("Hints");
  auto* hints = go->AddComponent<game::Hints_AbillityShow>();
  auto* career = go->AddComponent<game::CareerStageSwiping>();
  hints->careerScript = career;
  GameObject* hint = Hidden("Hint");
  hints->HintsGO = hint;
  // Stage 0 divides by ten without remainder but still gives no hint; 5 and 11 are no multiples.
  // Stepping 0.6 s outlasts the half-second delay, so a hint that was merely late would be
  // noticed.
  for (int stage : {0, 5, 11}) {
    career->CurrentStageCounter = stage;
    hints->CheckHints();
    StepSeconds(0.6f);
    EXPECT_FALSE(hint->ActiveSelf()) << stage;
  }
  // Stages 10 to 70 are all multiples of ten, but the stored counter stops at 6, so stage 70 shows
  // nothing. The hint is hidden again at the start of each round, since otherwise the previous
  // showing would satisfy the check.
  for (int shown = 1; shown <= 7; ++shown) {
    hint->SetActive(false);
    career->CurrentStageCounter = 10 * shown;
    hints->CheckHints();
    StepSeconds(0.45f);
    EXPECT_FALSE(hint->ActiveSelf()) << "after half a second";
    StepSeconds(0.1f);
    EXPECT_EQ(hint->ActiveSelf(), shown <= 6) << shown;
  }
  EXPECT_EQ(Prefs().GetInt("Show_HintsCounter"), 6);
}

TEST_F(ShellWidgetsTest, ListSwitcherOffersTheUnsetPagesAndWraps) {
  // Builds a carousel in which key i guards page i, so the two lists must have the same length and
  // order.
  auto make = [&](std::vector<std::string> keys) {
    GameObject* go = GameObject::Create("Carousel");
    auto* list = go->AddComponent<game::ListSwitcher>();
    list->panel = Hidden("Panel");
    list->flagKeyList = keys;
    for (std::size_t i = 0; i < keys.size(); ++i) list->completeList.push_back(Hidden("Page" + std::to_string(i)));
    return list;
  };
  Prefs().SetInt("Offer_A", 1);
  Prefs().SetInt("Offer_B", 1);
  // With A and B set, the three carousels have nothing, one page (Offer_C at index 1) and three
  // pages on offer.
  game::ListSwitcher* none = make({"Offer_A", "Offer_B"});
  game::ListSwitcher* one = make({"Offer_A", "Offer_C", "Offer_B"});
  game::ListSwitcher* three = make({"Offer_C", "Offer_D", "Offer_E"});
  StepSeconds(0.45f);
  EXPECT_FALSE(one->panel->ActiveSelf()) << "shown after half a second";
  StepSeconds(0.1f);
  EXPECT_FALSE(none->panel->ActiveSelf());
  EXPECT_TRUE(none->GetGameObject().ActiveSelf()) << "only the lobby hides the carousel itself";
  EXPECT_TRUE(one->panel->ActiveSelf());
  ASSERT_EQ(one->listGOs.size(), 1u);
  EXPECT_TRUE(one->completeList[1]->ActiveSelf());

  // Jumps to the last page so that the step right must wrap from 2 to 0; the step left then wraps
  // from 0 back to 2. Each step also swaps the active page.
  three->counter = 2;
  three->GoRight();
  EXPECT_EQ(three->counter, 0);
  EXPECT_TRUE(three->listGOs[0]->ActiveSelf());
  EXPECT_FALSE(three->listGOs[2]->ActiveSelf());
  three->GoLeft();
  EXPECT_EQ(three->counter, 2);
  EXPECT_TRUE(three->listGOs[2]->ActiveSelf());
  EXPECT_FALSE(three->listGOs[0]->ActiveSelf());
}

TEST_F(ShellWidgetsTest, ListSwitcherWithNothingOnOfferHidesItselfInTheLobby) {
  Enter("Multiplayer");
  Prefs().SetInt("Offer_A", 1);
  auto* list = GameObject::Create("Carousel")->AddComponent<game::ListSwitcher>();
  // The panel and the carousel start active here, so the checks below show that they were switched
  // off, not that they had yet to appear.
  list->panel = GameObject::Create("Panel");
  list->flagKeyList = {"Offer_A"};
  list->completeList = {Hidden("Page")};
  StepSeconds(0.6f);
  EXPECT_FALSE(list->panel->ActiveSelf());
  EXPECT_FALSE(list->GetGameObject().ActiveSelf());
}

TEST_F(ShellWidgetsTest, LoadingArrowsLightOneMoreEveryHalfSecond) {
  auto* screen = GameObject::Create("Loading")->AddComponent<game::LoadingScreen>();
  std::vector<GameObject*> arrows;
  for (int i = 0; i < 3; ++i) {
    arrows.push_back(GameObject::Create("Arrow"));
    screen->LoadingArrows.push_back(arrows.back()->AddComponent<engine::Image>());
  }
  auto lit = [&] {
    int count = 0;
    for (GameObject* arrow : arrows) count += arrow->ActiveSelf() ? 1 : 0;
    return count;
  };
  StepFrame();  // started
  // Nothing has ticked after 0.45 s. The later checks fall near 0.95 s, 1.45 s and so on, shortly
  // before the next tick, so small rounding in the frame times does not change the count.
  StepSeconds(0.45f);
  EXPECT_EQ(screen->CounterInt, 0);
  // After three arrows the count returns to 1, not 0, so the first arrow stays lit throughout.
  const int expected[] = {1, 2, 3, 1, 2};
  for (int step : expected) {
    StepSeconds(0.5f);
    EXPECT_EQ(screen->CounterInt, step);
    EXPECT_EQ(lit(), step);
    EXPECT_TRUE(arrows[0]->ActiveSelf());
  }
}

TEST_F(ShellWidgetsTest, TipsComeInTurnFromTheSecond) {
  // Each call makes a new object, so the turn carries over through the stored Tips index alone.
  // The text component is added first because the tip is read back without stepping a frame.
  auto tipShown = [] {
    GameObject* go = GameObject::Create("Tip");
    auto* text = go->AddComponent<engine::Text>();
    go->AddComponent<game::RandomGameTips>();
    return text->GetText();
  };
  const auto& tips = game::RandomGameTips::Tips();
  ASSERT_EQ(tips.size(), 17u);
  EXPECT_EQ(tips[0], "Don't Forget to Block!");
  // The index is advanced before it is used: with nothing stored, the first tip shown is number 1.
  // After 16 the next index, 17, equals the list size and becomes 0.
  EXPECT_EQ(tipShown(), tips[1]);
  for (std::size_t i = 2; i <= 16; ++i) EXPECT_EQ(tipShown(), tips[i]);
  EXPECT_EQ(tipShown(), tips[0]);
  EXPECT_EQ(tipShown(), tips[1]);
  Prefs().SetInt("Tips", 16);
  EXPECT_EQ(tipShown(), tips[0]);
  // A damaged, negative index starts again at the first tip.
  Prefs().SetInt("Tips", -7);
  EXPECT_EQ(tipShown(), tips[0]);
  EXPECT_EQ(Prefs().GetInt("Tips"), 0);
}

}  // namespace
