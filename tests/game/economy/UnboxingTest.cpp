/*
 * Checks the reward box: which amounts it chooses, how it reveals its three items over time and
 * what collecting adds to the wallet. The amounts come from the career tables by stage, from a
 * seeded random draw, or from a caller who has paid them already. The fixture's Box method builds
 * a box with its texts, items and bar counters by hand instead of loading a scene. A test then
 * opens the box, steps frames until the texts are filled in, and calls CollectItems.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Text.h"
#include "game/economy/Boosts.h"
#include "game/economy/GlobalGoldScript.h"
#include "game/economy/Unboxing.h"
#include "game/modes/CareerStageSwiping.h"
#include "tests/game/economy/EconomyFixture.h"

namespace {

using engine::GameObject;
using game::Unboxing;

// The pointers gold, boosts and ladder are null until Box has run, and they follow the box built
// last. A random box gets no ladder.
class UnboxingTest : public gametest::EconomyTest {
 protected:
  // A hidden box with its three items and texts, counters on the bar, as a scene builds it.
  Unboxing* Box(bool random) {
    GameObject* object = GameObject::Create("Reward Box");
    // The box stays inactive while its fields are wired. A test opens it afterwards through
    // BlizzardFunc, ShowPaid or SetActive.
    object->SetActive(false);
    auto* box = object->AddComponent<Unboxing>();
    box->UnboxingRewardSystemBool = random;
    // Keeps the box on screen after the reveal so that it can be collected; the test of the hiding
    // behaviour turns this off.
    box->Do_Not_Disable_It = true;
    box->Text_1 = Text("Ability Text");
    box->Text_2 = Text("Gold Text");
    box->Text_3 = Text("Boost Text");
    box->Show_Object1 = Hidden("Item 1");
    box->Show_Object2 = Hidden("Item 2");
    box->Show_Object3 = Hidden("Item 3");
    box->ShowFighter = GameObject::Create("Career Fighter");
    box->MY_Career_Fighter_Portrait = GameObject::Create("Portrait");
    gold = Counter<game::GlobalGoldScript>("Gold");
    boosts = Counter<game::Boosts>("Boost");
    box->GlobalGold = &gold->GetGameObject();
    box->GlobalBoost = &boosts->GetGameObject();
    if (!random) {
      ladder = GameObject::Create("Ladder")->AddComponent<game::CareerStageSwiping>();
      // Only its fields: a started ladder would open the career of the stores' fighter.
      ladder->SetEnabled(false);
      ladder->MaxStages = 150;
      box->Career_Script = ladder;
    }
    return box;
  }
  static GameObject* Hidden(const std::string& name) {
    GameObject* object = GameObject::Create(name);
    object->SetActive(false);
    return object;
  }
  static GameObject* Text(const std::string& name) {
    GameObject* object = Hidden(name);
    object->AddComponent<engine::Text>();
    return object;
  }
  static std::string TextOf(const engine::Ref<GameObject>& object) {
    return object->GetComponent<engine::Text>()->GetText();
  }
  static std::int32_t Pref(const char* key) { return engine::Stores::Prefs().GetInt(key); }

  game::GlobalGoldScript* gold = nullptr;
  game::Boosts* boosts = nullptr;
  game::CareerStageSwiping* ladder = nullptr;
};

// The block is the stage divided by 5 in whole numbers, so 150 and 153 both give block 30. Gold in
// the early blocks is 100 + 25 x block, for example 575 at block 19, while blocks 20 and 26 stand
// out with 2000 and 3000. Points and boosts are the same in every case listed.
TEST_F(UnboxingTest, TheCareerTablesPayByBlockOfFiveStages) {
  struct Case {
    std::int32_t stage;
    std::int32_t gold;
  };
  const Case cases[] = {{0, 100},    {5, 125},    {10, 150},   {95, 575},   {100, 2000}, {105, 1000},
                        {125, 1000}, {130, 3000}, {135, 1000}, {150, 1000}, {153, 1000}};
  Unboxing box;
  box.BuildCareerTables(150);
  // Stages 0 to 150 in steps of five make 150 / 5 + 1 = 31 blocks.
  ASSERT_EQ(box.Gold.size(), 31u);
  for (const Case& c : cases) {
    const Unboxing::Amounts amounts = box.CareerAmounts(c.stage / 5);
    EXPECT_EQ(amounts.gold, c.gold) << c.stage;
    EXPECT_EQ(amounts.abillityPoints, 100) << c.stage;
    EXPECT_EQ(amounts.boosts, 5) << c.stage;
  }
  // A block past the tables pays the last one rather than nothing.
  EXPECT_EQ(box.CareerAmounts(40).gold, 1000);
}

TEST_F(UnboxingTest, TheCareerBoxShowsRevealsAndPaysTheLaddersBlockOnce) {
  engine::Stores::Prefs().SetInt("Gold", 1000);
  Unboxing* box = Box(false);
  // Stage 5 is block 1 and pays 125 gold, so 1000 becomes 1125, which the bar shows with a dot
  // between the thousands.
  ladder->CurrentStageCounter = 5;
  StepFrame();
  box->BlizzardFunc();
  StepFrame();
  EXPECT_EQ(TextOf(box->Text_1), "100");
  EXPECT_EQ(TextOf(box->Text_2), "125");
  EXPECT_EQ(TextOf(box->Text_3), "5");
  EXPECT_FALSE(box->MY_Career_Fighter_Portrait->ActiveSelf());

  // The items come one after the other, about 0.15 s, 0.9 s and 1.65 s after the box opens.
  const float opened = engine::Time::GameTime();
  ASSERT_TRUE(StepUntil([&] { return box->Show_Object1->ActiveSelf(); }, 3.0f));
  // The allowed error grows from 0.1 to 0.45 s with each item, because the items follow one
  // another and delays from frame steps add up.
  EXPECT_NEAR(engine::Time::GameTime() - opened, 0.15f, 0.1f);
  EXPECT_FALSE(box->Show_Object2->ActiveSelf());
  ASSERT_TRUE(StepUntil([&] { return box->Show_Object2->ActiveSelf(); }, 3.0f));
  EXPECT_NEAR(engine::Time::GameTime() - opened, 0.9f, 0.25f);
  EXPECT_FALSE(box->Show_Object3->ActiveSelf());
  ASSERT_TRUE(StepUntil([&] { return box->Show_Object3->ActiveSelf(); }, 3.0f));
  EXPECT_NEAR(engine::Time::GameTime() - opened, 1.65f, 0.45f);
  EXPECT_TRUE(box->Text_3->ActiveSelf());
  StepSeconds(1.0f);
  EXPECT_TRUE(box->GetGameObject().ActiveSelf()) << "kept on screen for the collect button";

  box->CollectItems();
  EXPECT_EQ(Pref("Gold"), 1125);
  EXPECT_EQ(Pref("AbillityPoints"), 100);
  EXPECT_EQ(Pref("Boosts"), 5);
  EXPECT_EQ(Shown(gold), "1.125");
  EXPECT_EQ(Shown(boosts), "5");
  // Collecting hides the box and the fighter and brings back the portrait that opening had hidden.
  EXPECT_FALSE(box->GetGameObject().ActiveSelf());
  EXPECT_FALSE(box->ShowFighter->ActiveSelf());
  EXPECT_TRUE(box->MY_Career_Fighter_Portrait->ActiveSelf());
}

// Opens the same box twice, for block 19 and then block 20. The second opening must look its
// amounts up again, or it would show and pay 575 once more instead of 2000.
TEST_F(UnboxingTest, ALaterBoxOfTheSameVisitShowsWhatItPays) {
  Unboxing* box = Box(false);
  ladder->CurrentStageCounter = 95;
  box->BlizzardFunc();
  StepFrame();
  box->CollectItems();
  ladder->CurrentStageCounter = 100;
  box->BlizzardFunc();
  StepFrame();
  EXPECT_EQ(TextOf(box->Text_2), "2000");
  box->CollectItems();
  EXPECT_EQ(Pref("Gold"), 575 + 2000);
}

TEST_F(UnboxingTest, WithoutKeepingItTheBoxHidesAfterTheRevealAndALoopStartsAgain) {
  Unboxing* box = Box(false);
  box->Do_Not_Disable_It = false;
  box->BlizzardFunc();
  // The last item appears at about 1.65 s, so 2.5 s is enough for the step that hides the box or
  // starts the loop again.
  StepSeconds(2.5f);
  EXPECT_FALSE(box->GetGameObject().ActiveSelf());

  Unboxing* looping = Box(false);
  looping->Do_Not_Disable_It = false;
  looping->LoopBool = true;
  looping->BlizzardFunc();
  StepSeconds(2.5f);
  EXPECT_TRUE(looping->GetGameObject().ActiveSelf());
  // A looping box has to bring its step counter back, so it never rests beyond the last item's
  // step.
  EXPECT_LE(looping->CounterInt, Unboxing::LastItemStep);
}

TEST_F(UnboxingTest, RandomAmountsAreMultiplesOfFiveInsideTheirBounds) {
  std::set<std::int32_t> golds, points, boostsSeen;
  // Each seed fixes its draw, so the 400 boxes are the same on every run and the check that both
  // ends turn up can't fail by chance.
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    engine::Random::InitState(seed);
    const Unboxing::Amounts a = Unboxing::DrawRandomAmounts();
    ASSERT_EQ(a.gold % 5, 0);
    ASSERT_GE(a.gold, 200);
    ASSERT_LE(a.gold, 395);
    ASSERT_EQ(a.abillityPoints % 5, 0);
    ASSERT_GE(a.abillityPoints, 100);
    ASSERT_LE(a.abillityPoints, 195);
    ASSERT_TRUE(a.boosts == 10 || a.boosts == 15 || a.boosts == 20) << a.boosts;
    golds.insert(a.gold);
    points.insert(a.abillityPoints);
    boostsSeen.insert(a.boosts);
  }
  // Both ends are reached, the excluded upper bounds never.
  EXPECT_TRUE(golds.count(200) && golds.count(395));
  EXPECT_TRUE(points.count(100) && points.count(195));
  EXPECT_EQ(boostsSeen, (std::set<std::int32_t>{10, 15, 20}));
  // Seeded: the same seed draws the same box.
  engine::Random::InitState(7);
  const Unboxing::Amounts first = Unboxing::DrawRandomAmounts();
  engine::Random::InitState(7);
  EXPECT_EQ(Unboxing::DrawRandomAmounts(), first);
}

// The draw happens when the box opens, and collecting must pay those same amounts instead of
// drawing again. The wallet starts at 0, so the preferences equal the shown amounts exactly.
TEST_F(UnboxingTest, TheRandomBoxPaysWhatItShows) {
  Unboxing* box = Box(true);
  box->GetGameObject().SetActive(true);
  StepFrame();
  const Unboxing::Amounts shown = box->Shown();
  EXPECT_EQ(TextOf(box->Text_2), std::to_string(shown.gold));
  box->CollectItems();
  EXPECT_EQ(Pref("Gold"), shown.gold);
  EXPECT_EQ(Pref("AbillityPoints"), shown.abillityPoints);
  EXPECT_EQ(Pref("Boosts"), shown.boosts);
}

TEST_F(UnboxingTest, ABoxPaidByItsCallerOnlyRevealsAndCollectPaysNothingMore) {
  engine::Stores::Prefs().SetInt("Gold", 300);  // the caller paid 300 already
  Unboxing* box = Box(true);
  // The order is gold, ability points, boosts, whereas the texts show the points first. The given
  // amounts take the place of a random draw, and collecting only redraws the counters and closes
  // the box.
  box->ShowPaid({300, 150, 15});
  StepFrame();
  EXPECT_EQ(TextOf(box->Text_1), "150");
  EXPECT_EQ(TextOf(box->Text_2), "300");
  EXPECT_EQ(TextOf(box->Text_3), "15");
  box->CollectItems();
  EXPECT_EQ(Pref("Gold"), 300);
  EXPECT_EQ(Pref("Boosts"), 0);
  EXPECT_EQ(Shown(gold), "300");
  EXPECT_FALSE(box->GetGameObject().ActiveSelf());
}

}  // namespace
