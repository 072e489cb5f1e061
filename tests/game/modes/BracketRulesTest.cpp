/*
 * Checks the bracket rules on small hand-made fighters: who wins a pair, how the rounds are filled
 * from seven opponents, how the play-offs are ordered and seeded, and how names and icons reach
 * the widgets. The tests follow the data in that order, from fighter lists through the three round
 * lists to name slots and then to text and image components. The expected lists are worked out by
 * hand from the strengths, so changing one strength can change several rounds. Only the play-off
 * order and the custom fighter's names go through the save files.
 */
#include "game/modes/BracketRules.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/FighterStats.h"
#include "game/common/Stores.h"
#include "game/scenes/SceneUi.h"
#include "tests/game/support/TempStores.h"

using engine::GameObject;
using engine::Ref;
using game::BracketRules;
using game::FighterStats;

namespace {

// The engine and stores members are built before the constructor body runs, so the empty scene can
// be registered and loaded there. The fighters that tests create afterwards have an active scene
// to live in.
class BracketRulesTest : public ::testing::Test {
 protected:
  BracketRulesTest() {
    engine::SceneManager::RegisterScene("Tree", [] {});
    engine::SceneManager::LoadScene("Tree");
  }

  // A fighter whose five stats add up to `total`.
  GameObject* Fighter(const std::string& name, float total, bool custom = false) {
    GameObject* object = GameObject::Create(name);
    auto* r = object->AddComponent<FighterStats>();
    r->Name = name;
    r->ShownName = name + "Shown";
    r->Surname = name + "Sur";
    // The whole total goes into one stat and the other four are set to zero, so the sum is the
    // given number without rounding. A total such as 500.25 depends on that.
    r->Power = r->Speed = r->Health = r->Defense = 0.0f;
    r->Stamina = total;
    r->Your_Customize_Fighter_LW = custom;
    r->profileImage = game::SceneUi::Picture("Icon", {1, 1, 1, 1});
    return object;
  }
  BracketRules::FighterList List(const std::vector<GameObject*>& objects) {
    return BracketRules::FighterList(objects.begin(), objects.end());
  }
  static std::vector<std::string> Names(const BracketRules::FighterList& list) {
    std::vector<std::string> names;
    // An empty reference reads as an empty name and keeps its place, so list positions still
    // match.
    for (const auto& o : list) names.push_back(o ? o->Name() : "");
    return names;
  }
  static engine::SaveFileStore& Saves() { return game::Stores::Saves(); }

  engine::Engine engine;
  gametest::TempStores stores;
};

}  // namespace

// The pair rule compares the float sums: the first goes on only when strictly stronger.
TEST_F(BracketRulesTest, ThePairRuleFavoursTheSecondOnEqualStrength) {
  struct Case {
    float first, second;
    bool firstWins;
  } cases[] = {{501.0f, 500.0f, true},
               {500.0f, 500.0f, false},
               {499.5f, 500.0f, false},
               {500.25f, 500.0f, true},  // the same integer strength: the fraction decides
               {0.0f, -1.0f, true}};
  for (const Case& c : cases) {
    GameObject* a = Fighter("A", c.first);
    GameObject* b = Fighter("B", c.second);
    EXPECT_EQ(BracketRules::Winner(a, b), c.firstWins ? a : b) << c.first << " vs " << c.second;
  }
  // An object without a fighter record loses to one that has a record, on either side of the pair
  // and however weak the other is. Two null fighters give null and not a crash.
  GameObject* plain = GameObject::Create("No record");
  GameObject* weak = Fighter("Weak", 1.0f);
  EXPECT_EQ(BracketRules::Winner(plain, weak), weak);
  EXPECT_EQ(BracketRules::Winner(weak, plain), weak);
  EXPECT_EQ(BracketRules::Winner(nullptr, nullptr), nullptr);
}

// The player always goes on; the computer pairs (o1, o2), (o3, o4), (o5, o6) and then the two
// computer semi-finalists; the opponent by stage.
TEST_F(BracketRulesTest, TheRoundsFollowThePairRule) {
  // The player is by far the weakest here, so he can only go on because his own pairs are not
  // compared.
  GameObject* player = Fighter("Me", 1.0f);
  const auto opponents = List({Fighter("O0", 900), Fighter("O1", 600), Fighter("O2", 700), Fighter("O3", 800),
                               Fighter("O4", 800), Fighter("O5", 650), Fighter("O6", 640)});
  BracketRules::FighterList quarter{Ref<GameObject>(player)}, semi, final;  // replaced, not added to
  // Holds the three lists by reference: Play fills them through it, and Opponent later reads the
  // same lists.
  const BracketRules::Rounds rounds{quarter, semi, final};
  BracketRules::Play(player, opponents, rounds);
  EXPECT_EQ(Names(quarter), (std::vector<std::string>{"Me", "O0", "O1", "O2", "O3", "O4", "O5", "O6"}));
  // O2 beats O1 with 700 to 600 and O5 beats O6 with 650 to 640.
  EXPECT_EQ(Names(semi), (std::vector<std::string>{"Me", "O2", "O4", "O5"}));  // O3 and O4 equal: O4
  // The computer semi-final is O4 against O5, 800 to 650. O2 is the player's own semi-final
  // opponent and drops out.
  EXPECT_EQ(Names(final), (std::vector<std::string>{"Me", "O4"}));
  struct Case {
    int stage;
    // Stages outside 0 to 2 are held at the nearest round: -1 gives the quarter-final opponent and
    // 3 the final one.
    const char* opponent;
  } cases[] = {{-1, "O0"}, {0, "O0"}, {1, "O2"}, {2, "O4"}, {3, "O4"}};
  for (const Case& c : cases) EXPECT_EQ(BracketRules::Opponent(c.stage, rounds)->Name(), c.opponent) << c.stage;

  // Too few opponents: no computer semi-final to play, and no opponent past the lists.
  BracketRules::Play(player, List({Fighter("Only", 5)}), rounds);
  EXPECT_EQ(Names(semi), (std::vector<std::string>{"Me"}));
  EXPECT_EQ(Names(final), (std::vector<std::string>{"Me"}));
  EXPECT_EQ(BracketRules::Opponent(0, rounds)->Name(), "Only");
  EXPECT_EQ(BracketRules::Opponent(1, rounds), nullptr);
  EXPECT_EQ(BracketRules::Opponent(2, rounds), nullptr);
}

// The player's own fighter gives way to the dummy, which the sort then places by its strength.
TEST_F(BracketRulesTest, TheOwnFighterGivesWayToTheDummy) {
  GameObject* dummy = Fighter("Dummy", 550);
  struct Case {
    const char* mine;
    bool withDummy;
    // The count tells how many entries were the player's own, whether a dummy replaced them or
    // they were just removed. Sorting is ascending: with 550 the dummy lands between B at 500 and
    // A at 600.
    std::size_t replaced;
    std::vector<std::string> sorted;
  } cases[] = {
      {"Nobody", true, 0, {"B", "Me", "A"}},
      {"Me", true, 1, {"B", "Dummy", "A"}},
      {"Me", false, 1, {"B", "A"}},
  };
  for (const Case& c : cases) {
    // Built anew for every case because GiveWay changes the list it is given.
    auto ladder = List({Fighter("A", 600), Fighter("Me", 520), Fighter("B", 500)});
    EXPECT_EQ(BracketRules::GiveWay(ladder, c.mine, c.withDummy ? Ref<GameObject>(dummy) : Ref<GameObject>()),
              c.replaced);
    EXPECT_EQ(Names(BracketRules::Sorted(ladder)), c.sorted) << c.mine;
  }
  auto twice = List({Fighter("Me", 520), Fighter("X", 500), Fighter("Me", 520)});
  EXPECT_EQ(BracketRules::GiveWay(twice, "Me", dummy), 2u);
  // The own entries are taken out and one dummy for each is added at the end, which is why X moves
  // to the front. Replacing in place would give Dummy, X, Dummy.
  EXPECT_EQ(Names(twice), (std::vector<std::string>{"X", "Dummy", "Dummy"}));
}

// The finals file is rewritten once with the player first; the seeding follows the new order.
TEST_F(BracketRulesTest, ThePlayOffsPutThePlayerFirstAndSeedTheRest) {
  const std::string finals = "My_CyberLeague_PlayOffs_Finals.txt";
  const std::vector<std::string> stored{"A", "B", "Me", "D", "E", "F", "G", "H"};
  for (std::size_t i = 0; i < stored.size(); ++i) {
    Saves().Save(finals + "?tag=Opponent" + std::to_string(i), stored[i]);
  }
  const auto entrants = BracketRules::PlayerFirst("Me");
  ASSERT_TRUE(entrants.has_value());
  // The player changes places with the first entrant and nobody else moves. Me at 2 and A at 0
  // swap while B stays at 1; shifting the others down would give Me, A, B.
  const std::vector<std::string> rewritten{"Me", "B", "A", "D", "E", "F", "G", "H"};
  EXPECT_EQ(*entrants, rewritten);
  for (std::size_t i = 0; i < rewritten.size(); ++i) {
    EXPECT_EQ(Saves().LoadString(finals + "?tag=Opponent" + std::to_string(i)).ValueOr(""), rewritten[i]);
  }
  EXPECT_EQ(*BracketRules::PlayerFirst("Me"), rewritten);  // found first: nothing moves
  // A name that is not among the entrants, or an empty one, gives no list and leaves the file as
  // it was, as the last check shows.
  EXPECT_FALSE(BracketRules::PlayerFirst("Stranger").has_value());
  EXPECT_FALSE(BracketRules::PlayerFirst("").has_value());
  EXPECT_EQ(Saves().LoadString(finals + "?tag=Opponent0").ValueOr(""), "Me");

  // e0..e6 are the finals' places 1 to 7: o0..o6 = e6, e2, e3, e1, e4, e0, e5.
  BracketRules::FighterList places;
  // Starts at 1 because the player in place 0 is not seeded. The equal strengths show that seeding
  // goes by place: H, the last, becomes o0 and so the player's first opponent.
  for (std::size_t e = 1; e < rewritten.size(); ++e) places.emplace_back(Fighter(rewritten[e], 500));
  EXPECT_EQ(Names(BracketRules::Seeded(places)), (std::vector<std::string>{"H", "D", "E", "A", "F", "B", "G"}));
  // Seeding needs exactly the seven others; with six the result is empty and not a partial
  // bracket.
  places.pop_back();
  EXPECT_TRUE(BracketRules::Seeded(places).empty());
}

// The semi-final and final slots by stage and naming; the player's custom fighter is named from
// its save file; a fighter without a record leaves its slot alone.
TEST_F(BracketRulesTest, CalcNamesFillsTheSlotsByStageAndNaming) {
  GameObject* me = Fighter("Mine", 500, true);
  // The saved names differ from those in the record, MineSur and MineShown, so the result tells
  // which source was read.
  Saves().Save(game::FighterSaveFile::Address("Mine", "Surname"), std::string("SavedSur"));
  Saves().Save(game::FighterSaveFile::Address("Mine", "ShownName"), std::string("SavedShown"));
  // Sits in the middle of the semi-final list to show that a missing record leaves a gap and does
  // not move S3 forward.
  GameObject* plain = GameObject::Create("No record");
  const auto semi = List({me, Fighter("S1", 600), plain, Fighter("S3", 700)});
  const auto final = List({me, Fighter("F1", 800)});
  using N = BracketRules::Naming;
  struct Case {
    int stage;
    // Hub puts the surname in the semi-final and the shown name with the surname in the final.
    // ShownNames uses the shown name alone in both.
    N naming;
    bool custom;
    std::vector<std::string> semiNames, finalNames;  // "" for an empty slot
  } cases[] = {
      {0, N::Hub, true, {}, {}},
      {1, N::Hub, true, {"SavedSur", "S1Sur", "", "S3Sur"}, {}},
      {2, N::Hub, true, {"SavedSur", "S1Sur", "", "S3Sur"}, {"SavedShown SavedSur", "F1Shown F1Sur"}},
      {2, N::ShownNames, true, {"SavedShown", "S1Shown", "", "S3Shown"}, {"SavedShown", "F1Shown"}},
      {2, N::Hub, false, {"MineSur", "S1Sur", "", "S3Sur"}, {"MineShown MineSur", "F1Shown F1Sur"}},
      {2, N::ShownNames, false, {"MineShown", "S1Shown", "", "S3Shown"}, {"MineShown", "F1Shown"}},
  };
  for (const Case& c : cases) {
    // The flag alone decides between save file and record. The saved names stay stored when it is
    // false, and the record's names are still expected.
    me->GetComponent<FighterStats>()->Your_Customize_Fighter_LW = c.custom;
    const auto names = BracketRules::CalcNames(semi, final, c.stage, me->GetComponent<FighterStats>(), c.naming);
    const auto read = [](const std::vector<std::optional<BracketRules::Slot>>& slots) {
      std::vector<std::string> out;
      for (const auto& s : slots) out.push_back(s ? s->name : "");
      return out;
    };
    EXPECT_EQ(read(names.semiFinals), c.semiNames) << c.stage;
    EXPECT_EQ(read(names.final), c.finalNames) << c.stage;
    EXPECT_EQ(names.Filled(), c.stage >= 1);
    EXPECT_EQ(names.CustomSemiFinalist(), c.stage >= 1 && c.custom);
    // At stage 0 there are no semi-final slots, so indexing one would read past the end.
    if (c.stage >= 1) {
      EXPECT_EQ(names.semiFinals[1]->icon, semi[1]->GetComponent<FighterStats>()->profileImage);
    }
  }
}

// Every text reads "-" first; a slot beyond the widgets is dropped, a widget beyond the slots
// and an empty slot keep "-".
TEST_F(BracketRulesTest, ShowWritesTheSlotsIntoTheWidgets) {
  // Three semi-final widgets meet four slots, so D has nowhere to go. The one final widget has no
  // slot, and there is no final icon at all.
  std::vector<Ref<engine::Text>> semiNames, finalNames;
  std::vector<Ref<engine::Image>> semiIcons, finalIcons;
  for (int i = 0; i < 3; ++i) {
    semiNames.emplace_back(GameObject::Create("Semi")->AddComponent<engine::Text>());
    semiIcons.emplace_back(GameObject::Create("Semi Icon")->AddComponent<engine::Image>());
  }
  finalNames.emplace_back(GameObject::Create("Final")->AddComponent<engine::Text>());
  // An old text shows that Show resets the widget even when no slot is there to fill it.
  finalNames.back()->SetText("old");
  BracketRules::Names names;
  auto icon = game::SceneUi::Picture("Icon", {1, 1, 1, 1});
  names.semiFinals = {BracketRules::Slot{"A", icon}, std::nullopt, BracketRules::Slot{"C", nullptr},
                      BracketRules::Slot{"D", nullptr}};
  BracketRules::Show(names, {semiNames, semiIcons, finalNames, finalIcons});
  EXPECT_EQ(semiNames[0]->GetText(), "A");
  EXPECT_EQ(semiNames[1]->GetText(), "-");
  EXPECT_EQ(semiNames[2]->GetText(), "C");
  EXPECT_EQ(semiIcons[0]->GetSprite(), icon);
  EXPECT_EQ(finalNames[0]->GetText(), "-");
}

// The current match by stage: the quarter-final's shown slot at stage 0, then the opponent's
// ShownName; the undecided icons take the empty picture until their round is reached.
TEST_F(BracketRulesTest, TheCurrentMatchFollowsTheStage) {
  GameObject* player = Fighter("Me", 1.0f);
  // O2 wins its quarter-final and O4 wins its own and the semi-final, so the player meets O0, O2
  // and O4 in turn.
  const auto opponents = List({Fighter("O0", 900), Fighter("O1", 600), Fighter("O2", 700), Fighter("O3", 800),
                               Fighter("O4", 810), Fighter("O5", 650), Fighter("O6", 640)});
  BracketRules::FighterList quarter, semi, final;
  const BracketRules::Rounds rounds{quarter, semi, final};
  BracketRules::Play(player, opponents, rounds);
  std::vector<Ref<engine::Text>> quarterNames;
  // The second text differs from O0's shown name. Stage 0 is therefore seen to copy what the
  // widget shows and not to ask the fighter.
  for (const char* name : {"Me", "Shown slot"}) {
    quarterNames.emplace_back(GameObject::Create("Quarter")->AddComponent<engine::Text>());
    quarterNames.back()->SetText(name);
  }
  std::vector<Ref<engine::Image>> semiIcons{GameObject::Create("Semi")->AddComponent<engine::Image>()};
  std::vector<Ref<engine::Image>> finalIcons{GameObject::Create("Final")->AddComponent<engine::Image>()};
  Ref<engine::Text> match = GameObject::Create("Match")->AddComponent<engine::Text>();
  const auto empty = game::SceneUi::Picture("Empty", {1, 1, 1, 1});
  const auto shown = game::SceneUi::Picture("Shown", {1, 0, 0, 1});
  struct Case {
    int stage;
    const char* text;
    bool semiEmpty, finalEmpty;
  } cases[] = {{0, "P VS Shown slot", true, true}, {1, "P VS O2Shown", false, true}, {2, "P VS O4Shown", false, false}};
  for (const Case& c : cases) {
    // Both icons are set again for every case, so an empty picture can only come from this call
    // and not from an earlier stage.
    semiIcons[0]->SetSprite(shown);
    finalIcons[0]->SetSprite(shown);
    BracketRules::ShowMatch(c.stage, "P", rounds, {quarterNames, semiIcons, finalIcons, match, empty});
    EXPECT_EQ(match->GetText(), c.text);
    EXPECT_EQ(semiIcons[0]->GetSprite(), c.semiEmpty ? empty : shown) << c.stage;
    EXPECT_EQ(finalIcons[0]->GetSprite(), c.finalEmpty ? empty : shown) << c.stage;
  }
}
