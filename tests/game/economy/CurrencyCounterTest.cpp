/*
 * Checks the counters that draw a currency wallet as text. Each counter reads its own preference
 * key when it starts, and its Calc method takes an amount off the stored balance, saves the result
 * and redraws. The tests therefore fill the store, build a counter on a text object, step one
 * frame, then spend and compare the store with the text. They also fix the number format, the
 * limits of a balance, the wallet chosen by game mode, and the purchase of online points with
 * gold.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "game/common/GameModeFile.h"
#include "game/common/PlaySingleAudio.h"
#include "game/economy/GlobalAbillityPoints.h"
#include "game/economy/GlobalExpScript.h"
#include "game/economy/GlobalGoldScript.h"
#include "game/economy/GlobalMultiplayerAttributes.h"
#include "game/economy/GlobalPermanentBoost.h"
#include "game/economy/GlobalTrainingTickets.h"
#include "tests/game/economy/EconomyFixture.h"

namespace {

using game::GlobalAbillityPoints;
using game::GlobalExpScript;
using game::GlobalGoldScript;
using game::GlobalMultiplayerAttributes;

class CurrencyCounterTest : public gametest::EconomyTest {};

TEST_F(CurrencyCounterTest, ABalanceRendersWithSeparatorsByLengthAndANegativeKeepsItsSign) {
  struct Case {
    std::int32_t balance;
    const char* shown;
  };
  // Separators appear from four to eight digits; shorter and longer numbers stay plain. The sign
  // is not counted as a digit, so -100 gets no separator.
  const Case cases[] = {
      {0, "0"},
      {7, "7"},
      {999, "999"},
      {1000, "1.000"},
      {12345, "12.345"},
      {123456, "123.456"},
      {1234567, "1.234.567"},
      {12345678, "12.345.678"},
      {123456789, "123456789"},  // nine digits stay plain
      {-1234, "-1.234"},         // the sign, then the grouped digits
      {-100, "-100"},
  };
  for (const Case& c : cases) {
    // A negative balance comes only from an overdraft (one read from the store is taken as 0).
    engine::Stores::Prefs().SetInt("Gold", std::max(c.balance, 0));
    auto* gold = Counter<GlobalGoldScript>();
    StepFrame();
    // The counter started at 0, so spending 1234 leaves -1234.
    if (c.balance < 0) gold->CalcGold(-c.balance);
    const std::string plain = std::to_string(c.balance);
    EXPECT_EQ(Shown(gold), c.shown) << c.balance;
    // Two strings are kept: showGold as drawn and GoldString without separators. StringINt is the
    // length of the plain one with its sign, so -1234 gives 5.
    EXPECT_EQ(gold->showGold, c.shown) << c.balance;
    EXPECT_EQ(gold->GoldString, plain) << c.balance;
    EXPECT_EQ(gold->StringINt, static_cast<std::int32_t>(plain.size())) << c.balance;
    EXPECT_EQ(Lines().back().substr(11), std::string("Counter Gold: ") + c.shown) << c.balance;
  }
}

// The balances are all different, so a counter that read a neighbour's wallet would show a wrong
// number. The class names do not tell the key: GlobalExpScript draws "Silver" and
// GlobalMultiplayerAttributes draws "MultiplayerAbillityPoints".
TEST_F(CurrencyCounterTest, EveryCounterRendersItsOwnWalletWhenTheSceneStarts) {
  auto& prefs = engine::Stores::Prefs();
  prefs.SetInt("Gold", 1);
  prefs.SetInt("Silver", 2500);
  prefs.SetInt("PermanentBoosts", 3);
  prefs.SetInt("TrainingTickets", 4);
  prefs.SetInt("MultiplayerAbillityPoints", 5);
  auto* gold = Counter<GlobalGoldScript>();
  auto* silver = Counter<GlobalExpScript>();
  auto* permanent = Counter<game::GlobalPermanentBoost>();
  auto* tickets = Counter<game::GlobalTrainingTickets>();
  auto* online = Counter<GlobalMultiplayerAttributes>();
  StepFrame();
  EXPECT_EQ(Shown(gold), "1");
  EXPECT_EQ(Shown(silver), "2.500");
  EXPECT_EQ(silver->showSilver, "2.500");
  EXPECT_EQ(Shown(permanent), "3");
  EXPECT_EQ(permanent->PermanentBoostsString, "3");
  EXPECT_EQ(Shown(tickets), "4");
  EXPECT_EQ(tickets->showTrainingTickets, "4");
  EXPECT_EQ(Shown(online), "5");
}

TEST_F(CurrencyCounterTest, SpendingHasNoFloorAndAMissingKeyIsWrittenOnTheFirstRedraw) {
  auto& prefs = engine::Stores::Prefs();
  auto* gold = Counter<GlobalGoldScript>();
  auto* silver = Counter<GlobalExpScript>();
  StepFrame();

  // Spending nothing serves as a plain redraw, and it also writes the key.
  gold->CalcGold(0);
  EXPECT_TRUE(prefs.HasKey("Gold"));
  // The fallback of -1 tells a stored 0 from a key that is still missing.
  EXPECT_EQ(prefs.GetInt("Gold", -1), 0);
  EXPECT_EQ(Shown(gold), "0");

  // Changed behind the running counter: CalcSilver must work from the stored balance and not from
  // one remembered at the start. 200 - 300 gives -100, with no stop at 0.
  prefs.SetInt("Silver", 200);
  silver->CalcSilver(300);
  EXPECT_EQ(prefs.GetInt("Silver"), -100);
  EXPECT_EQ(Shown(silver), "-100");
  EXPECT_EQ(silver->SilverString, "-100");
  EXPECT_EQ(silver->StringINt, 4);

  prefs.SetInt("Silver", 12000);
  // A negative amount is a gain: 12000 + 345 = 12345.
  silver->CalcSilver(-345);
  EXPECT_EQ(Shown(silver), "12.345");
}

TEST_F(CurrencyCounterTest, AWalletStaysInsideItsThirtyTwoBits) {
  auto& prefs = engine::Stores::Prefs();
  auto* gold = Counter<GlobalGoldScript>();
  StepFrame();
  prefs.SetInt("Gold", std::numeric_limits<std::int32_t>::max());
  // One more than the largest 32-bit value has to stop at that value. Wrapping around would turn
  // the fullest wallet into a deep debt.
  gold->CalcGold(-1);
  EXPECT_EQ(prefs.GetInt("Gold"), std::numeric_limits<std::int32_t>::max());
  // A negative balance found in the store (a damaged file) is taken as 0 before the spend.
  prefs.SetInt("Gold", std::numeric_limits<std::int32_t>::min() + 1);
  gold->CalcGold(2);
  EXPECT_EQ(prefs.GetInt("Gold"), -2);
}

TEST_F(CurrencyCounterTest, AbilityPointsFollowTheGameMode) {
  struct Case {
    const char* mode;  // nullptr: no mode written
    const char* shownAtStart;
    std::int32_t abilityAfter, onlineAfter;
    const char* shownAfter;
  };
  // "AbillityPoints" 50, "MultiplayerAbillityPoints" 70, then a spend of 20.
  const Case cases[] = {
      {"Multiplayer", "70", 50, 50, "50"},
      {"QuickFight", "50", 30, 70, "30"},
      {nullptr, "0", 50, 70, "-20"},  // no mode: nothing read or written
  };
  for (const Case& c : cases) {
    auto& prefs = engine::Stores::Prefs();
    // The mode lives in a save file that outlasts a case, so it is removed first; otherwise the
    // last row would still see "QuickFight".
    engine::Stores::SaveFiles().DeleteFile(game::GameModeFile::File);
    if (c.mode != nullptr) game::GameModeFile::Write(c.mode);
    // Both wallets are refilled in each round, because the previous spend has lowered one of them.
    prefs.SetInt("AbillityPoints", 50);
    prefs.SetInt("MultiplayerAbillityPoints", 70);
    auto* points = Counter<GlobalAbillityPoints>();
    StepFrame();
    const std::string mode = c.mode != nullptr ? c.mode : "none";
    EXPECT_EQ(Shown(points), c.shownAtStart) << mode;
    points->CalcAbillityPoints(20);
    EXPECT_EQ(prefs.GetInt("AbillityPoints"), c.abilityAfter) << mode;
    EXPECT_EQ(prefs.GetInt("MultiplayerAbillityPoints"), c.onlineAfter) << mode;
    EXPECT_EQ(Shown(points), c.shownAfter) << mode;
  }
}

TEST_F(CurrencyCounterTest, BuyingOnlinePointsTakesTwoThousandGoldOrOnlySounds) {
  struct Case {
    std::int32_t gold;
    bool bought;
  };
  // The price is 2000 gold, and the first two cases sit on either side of it: 1999 is refused,
  // exactly 2000 is enough.
  for (const Case c : {Case{1999, false}, Case{2000, true}, Case{2500, true}}) {
    auto& prefs = engine::Stores::Prefs();
    prefs.SetInt("Gold", c.gold);
    prefs.SetInt("MultiplayerAbillityPoints", 40);
    auto* goldCounter = Counter<GlobalGoldScript>("Gold");
    auto* online = Counter<GlobalMultiplayerAttributes>("MultiplayerAbillityPoints");
    auto* source = online->GetGameObject().AddComponent<engine::AudioSource>();
    auto* sound = online->GetGameObject().AddComponent<game::PlaySingleAudio>();
    sound->SoundFile = engine::AudioClip::WithLength("Beep", 0.5f);
    auto* second = Counter<GlobalMultiplayerAttributes>("Second Display");
    // A second display of the same wallet, which the purchase must redraw too. If it were left
    // out, one screen would show 40 and 140 together.
    online->FakeGO = &second->GetGameObject();
    StepFrame();
    // Remembered before the purchase, so the later check can show that the gold text stays old
    // even where 2000 gold has left the store.
    const std::string goldShown = Shown(goldCounter);

    online->Fake_Buy_Points(100);
    const std::string label = std::to_string(c.gold);
    EXPECT_EQ(prefs.GetInt("Gold"), c.bought ? c.gold - 2000 : c.gold) << label;
    EXPECT_EQ(prefs.GetInt("MultiplayerAbillityPoints"), c.bought ? 140 : 40) << label;
    EXPECT_EQ(Shown(online), c.bought ? "140" : "40") << label;
    EXPECT_EQ(Shown(second), c.bought ? "140" : "40") << label;
    EXPECT_EQ(Shown(goldCounter), goldShown) << label << ": the Gold display is the caller's to redraw";
    // The sound marks a refusal; a successful purchase stays silent.
    EXPECT_EQ(source->IsPlaying(), !c.bought) << label;
    if (!c.bought) {
      // Guards the two lines below, which dereference the clip.
      ASSERT_NE(source->Clip(), nullptr);
      EXPECT_EQ(source->Clip()->Name(), "Beep");
      EXPECT_FALSE(source->Loop());
    }
    // The next round builds counters under the same names, so this round's are removed at once.
    engine::GameObject::DestroyImmediate(&goldCounter->GetGameObject());
    engine::GameObject::DestroyImmediate(&online->GetGameObject());
    engine::GameObject::DestroyImmediate(&second->GetGameObject());
  }
}

}  // namespace
