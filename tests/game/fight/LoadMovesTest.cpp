/*
 * Checks the two loads that turn a fighter's stats and chosen moves into fight data: the damage
 * list indexed by attack id, the special move ids, the ground move damage, the pictures and the
 * brawling flag. Each load test copies a fighter template, fills its move lists, runs
 * Load_CustomFighter or Load_MY_Fighter, and reads the results from the scripts of the player, the
 * opponent, the mini-game and the controller. Expected damage is worked out again from the
 * unscaled base values. Loads append to the player's lists and the controller is shared, so tests
 * that load repeatedly use new players or clear what was left. The last tests take the shuffle
 * alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/stores/Stores.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/FighterStats.h"
#include "game/common/GameContent.h"
#include "game/common/GameModeFile.h"
#include "game/common/MoveLevels.h"
#include "game/common/Moves.h"
#include "game/fight/HealthScript.h"
#include "game/fight/InputScript.h"
#include "game/fight/Load_Moves.h"
#include "game/fight/StartScript.h"
#include "game/fight_controls/Controller.h"
#include "game/fight_controls/CornerMiniGame.h"
#include "game/fight_controls/Tackle.h"
#include "tests/game/support/GameContentFixture.h"

using engine::GameObject;
using game::FighterStats;

namespace {

// Looks among the standing moves first, then among the ground moves. An unknown name records a
// failure and gives 0, so the calling test runs on instead of dereferencing null.
float Base(const std::string& moveName) {
  const game::Moves* m = engine::Resources::Load<game::Moves>("MovesPrefab/" + moveName);
  if (m == nullptr) {
    m = engine::Resources::Load<game::Moves>("GroundPrefabs/" + moveName);
  }
  EXPECT_NE(m, nullptr) << moveName;
  return m != nullptr ? m->BaseDamage : 0.0f;
}

int Count(const std::vector<std::int32_t>& ids, std::int32_t id) {
  return static_cast<int>(std::count(ids.begin(), ids.end(), id));
}

// The fight scene's controller object and the two fighters, as the set-up passes them.
class LoadMovesTest : public ::testing::Test {
 protected:
  LoadMovesTest() {
    // The loads shuffle the special moves with the engine's generator, so a fixed seed makes each
    // test repeat the same draw.
    engine::Random::InitState(1234);
    controller = GameObject::Create("Controller");
    director = controller->AddComponent<game::StartScript>();
    controls = controller->AddComponent<game::Controller>();
    loader = controller->AddComponent<game::Load_Moves>();
    GameObject* miniGameObject = GameObject::Create("CornerMiniGame");
    miniGame = miniGameObject->AddComponent<game::CornerMiniGame>();
    // The loader reaches the mini-game through this object; the armbar damage of a load ends up
    // there.
    loader->CornerMiniGame_GO = miniGameObject;
    player = GameObject::Create("Player1");
    input = player->AddComponent<game::InputScript>();
    tackle = player->AddComponent<game::Tackle>();
    player->AddComponent<game::HealthScript>();
    opponent = GameObject::Create("Player2");
    opponentHealth = opponent->AddComponent<game::HealthScript>();
  }

  // A copy of a fighter template, as the set-up makes it.
  FighterStats* Fighter(const std::string& name) {
    // Tests change slots, styles and stats on the result, so they work on a copy and leave the
    // template as it was. A failed copy is recorded and returned as nullptr.
    GameObject* copy = game::GameContent::CopyTemplate(game::GameContent::LoadTemplate("Fighters/" + name));
    EXPECT_NE(copy, nullptr) << name;
    return copy != nullptr ? copy->GetComponent<FighterStats>() : nullptr;
  }

  // As a member it is constructed before the constructor's body runs, so the content is in place
  // before the first object is created.
  gametest::GameContentFixture content;
  GameObject* controller = nullptr;
  game::StartScript* director = nullptr;
  game::Controller* controls = nullptr;
  game::Load_Moves* loader = nullptr;
  game::CornerMiniGame* miniGame = nullptr;
  GameObject* player = nullptr;
  game::InputScript* input = nullptr;
  game::Tackle* tackle = nullptr;
  GameObject* opponent = nullptr;
  game::HealthScript* opponentHealth = nullptr;
};

}  // namespace

// A roster fighter and a custom fighter with a save file: both move sets and their damage lists
// by attack id, against the formulas of the two loads.
TEST_F(LoadMovesTest, RosterAndCustomFighterDamageLists) {
  // The mode decides whether the illegal moves join the list, so it is written before either load.
  // In this mode neither load adds them.
  game::GameModeFile::Write("QuickFight");

  // Roster fighter: super moves from its slots, scaled by the strength factor, or the level
  // factor for a move with a level.
  FighterStats* roster = Fighter("TomasArdeni");
  ASSERT_NE(roster, nullptr);
  // Has to run before the load: it turns the fighter's slots into the two id lists checked next.
  roster->CalcAvaiblePunches();
  ASSERT_EQ(roster->SuperPunchesList, (std::vector<std::int32_t>{100, 115}));
  ASSERT_EQ(roster->SuperKicksList, (std::vector<std::int32_t>{20, 21}));
  // Only one of the four moves gets a level, so a single load shows both the level factor and the
  // strength factor.
  ASSERT_TRUE(game::MoveLevels::SetLevel("TomasArdeni", "Stepping Jab", 10));
  loader->Load_CustomFighter(*roster, player, opponent, false);

  // Power counts directly and also scales the share of Speed. With Power and Speed both 2000, rw
  // is 1 and rdm is (1 + 0.1 + 0.5) * 3 * 0.75 = 3.6.
  const float rw = roster->Power / 2000.0f;
  const float rdm = (rw + 0.1f + roster->Speed * (rw * 0.5f) / 2000.0f) * 3.0f * 0.75f;
  const float strength =
      (roster->Health + roster->Power + roster->Speed + roster->Stamina + roster->Defense) / 7000.0f + 1.0f;
  // Comes to about 2.5 and takes the place of the strength factor; the two are not multiplied
  // together.
  const float level10 = 10.0f / 6.666f + 1.0f;
  EXPECT_NEAR(loader->DamageMultiplicator, rdm, 1e-6);
  // The index is the attack id, so a list of 150 covers ids 0 to 149.
  ASSERT_EQ(input->AttackListDmg2.size(), 150u);
  std::map<int, float> expected{
      {100, -(Base("Left Jab Super") * strength * rdm)},
      {115, -(Base("Stepping Jab") * level10 * rdm)},
      {20, -(Base("Jab Cross Combo") * strength * rdm)},
      {21, -(Base("Double Jab Combo") * strength * rdm)},
  };
  for (int id = 0; id < 150; ++id) {
    // Ids without a loaded move keep a default: up to 12 it is -50 times the multiplier, from 13
    // on a flat -50. Entries are negative because they are changes to life.
    float want = id <= 12 ? rdm * -50.0f : -50.0f;
    if (auto it = expected.find(id); it != expected.end()) {
      want = it->second;
    }
    EXPECT_NEAR(input->AttackListDmg2[static_cast<std::size_t>(id)], want, 1e-3) << "roster id " << id;
  }
  // Two different punches are added in two passes, which gives four ids with each one twice.
  EXPECT_EQ(input->SuperPunchesF.size(), 4u);
  EXPECT_EQ(Count(input->SuperPunchesF, 100), 2);
  EXPECT_EQ(Count(input->SuperPunchesF, 115), 2);
  EXPECT_EQ(input->SuperKicksF.size(), 4u);
  EXPECT_EQ(Count(input->SuperKicksF, 20), 2);
  // Ground moves of the style STING: trip takedown, armbar, right elbow, left hammer.
  EXPECT_NEAR(tackle->TakeDownDamageF[2], Base("Trip Takedown") * strength * rdm, 1e-3);
  // The list holds the takedown's number, while the damage sits one index lower: 3 here and
  // element 2 above.
  EXPECT_EQ(controls->TakeDownList, std::vector<std::int32_t>{3});
  EXPECT_EQ(tackle->SubmissionList, std::vector<std::int32_t>{1});
  // The armbar value is a sixth of the scaled damage. Ground damage is stored positive, unlike the
  // attack list.
  EXPECT_NEAR(miniGame->ArmbarDmg_P1, Base("Armbar") * strength * rdm / 6.0f, 1e-3);
  EXPECT_NEAR(tackle->Damage_RightElbow, rdm * strength * Base("Ground Elbow Right"), 1e-3);
  EXPECT_NEAR(tackle->Damage_LeftGroundHammer, rdm * strength * Base("Left Hammer"), 1e-3);
  EXPECT_FLOAT_EQ(tackle->Damage_LeftElbow, 0.0f) << "not in the style";
  // The templates keep their base values.
  EXPECT_FLOAT_EQ(engine::Resources::Load<game::Moves>("MovesPrefab/Left Jab Super")->BaseDamage, 140.0f);

  // Custom fighter with its save file (stats stored divided by 10) and one upgraded move.
  FighterStats* custom = Fighter("My_LW_Fighter");
  ASSERT_NE(custom, nullptr);
  ASSERT_TRUE(game::FighterSaveFile::Write(*custom, "My_LW_Fighter", false));
  // A second copy of the template, so that the stats read back come from the file and not from the
  // object that was just saved.
  FighterStats* saved = Fighter("My_LW_Fighter");
  ASSERT_TRUE(game::FighterSaveFile::Read(*saved, "My_LW_Fighter"));
  ASSERT_FLOAT_EQ(saved->Power, 100.0f);
  saved->fightingStyle = FighterStats::FightingStyle::CLASSIC;  // the style whose moves are listed below
  // Called after the style is assigned, so that the move lists follow the new style and not the
  // template's.
  saved->Fighting_Style();
  ASSERT_TRUE(game::MoveLevels::SetLevel("My_LW_Fighter", "Jab Cross Combo", 4));

  // A fresh fight scene's player for the second fighter.
  GameObject* player2 = GameObject::Create("CustomPlayer");
  // New scripts for the second load: on the first player's input the new damage list would be
  // appended behind the old one, and ids 0 to 149 would still show the roster fighter.
  auto* input2 = player2->AddComponent<game::InputScript>();
  auto* tackle2 = player2->AddComponent<game::Tackle>();
  // The controller is shared by both loads, and the roster fighter left a 3 here that would break
  // the comparison with {1} below.
  controls->TakeDownList.clear();
  loader->Load_MY_Fighter(*saved, player2, opponent, false);

  // Power is 100, so cw is 0.05. With a Speed of 100 the bracket is 0.05 + 0.1 + 0.00125 =
  // 0.15125, and times 0.75 * 2.7 that gives the 0.30628125 expected below. The last factor is 2.7
  // here, against 3 for a roster fighter.
  const float cw = saved->Power / 2000.0f;
  const float cdm = (cw + 0.1f + saved->Speed * (cw * 0.5f) / 2000.0f) * 0.75f * 2.7f;
  EXPECT_NEAR(cdm, 0.30628125f, 1e-6);
  const float level4 = 4.0f / 6.666f + 1.0f;
  // No strength factor in this load: a move has either its level factor, about 1.6 for level 4, or
  // the plain base damage.
  std::map<int, float> customExpected{
      {20, -(Base("Jab Cross Combo") * level4 * cdm)},
      {21, -(Base("Double Jab Combo") * cdm)},
      {100, -(Base("Left Jab Super") * cdm)},
      {103, -(Base("Right Super Jab") * cdm)},
      {115, -(Base("Stepping Jab") * cdm)},
  };
  ASSERT_EQ(input2->AttackListDmg2.size(), 150u);
  for (int id = 0; id < 150; ++id) {
    // Same split at id 12 as for the roster fighter: with this multiplier id 12 holds about -15.31
    // and id 13 holds -50.
    float want = id <= 12 ? cdm * -50.0f : -50.0f;
    if (auto it = customExpected.find(id); it != customExpected.end()) {
      want = it->second;
    }
    EXPECT_NEAR(input2->AttackListDmg2[static_cast<std::size_t>(id)], want, 1e-3) << "custom id " << id;
  }
  // Two kicks and three punches, each added in two passes, while My_AllMoves below holds the five
  // moves once.
  EXPECT_EQ(input2->SuperKicksF.size(), 4u);
  EXPECT_EQ(input2->SuperPunchesF.size(), 6u);
  EXPECT_EQ(loader->My_AllMoves.size(), 5u) << "kicks then punches";
  // Ground moves of CLASSIC: slam takedown, armbar and both elbows.
  EXPECT_NEAR(tackle2->TakeDownDamageF[0], cdm * Base("Slam Takedown"), 1e-3);
  EXPECT_EQ(controls->TakeDownList, std::vector<std::int32_t>{1});
  // The mini-game object is also shared, so this shows that the second load replaces the roster
  // fighter's armbar value and does not add to it.
  EXPECT_NEAR(miniGame->ArmbarDmg_P1, cdm * Base("Armbar") / 6.0f, 1e-3);
  EXPECT_NEAR(tackle2->Damage_LeftElbow, cdm * Base("Ground Elbow Left"), 1e-3);
  EXPECT_FALSE(director->isBrawling);
}

// The pictures of the player's moves are stored on the opponent's health script. Punches and kicks
// get one per special id, so the two passes give four of each; ground moves and submissions get
// one per move.
TEST_F(LoadMovesTest, PicturesOfThePlayersMovesGoToTheOpponent) {
  FighterStats* roster = Fighter("TomasArdeni");
  roster->CalcAvaiblePunches();
  loader->Load_CustomFighter(*roster, player, opponent, false);
  ASSERT_EQ(opponentHealth->PunchImage.size(), 4u);
  ASSERT_EQ(opponentHealth->KickImage.size(), 4u);
  ASSERT_EQ(opponentHealth->GroundImage.size(), 1u);
  ASSERT_EQ(opponentHealth->SubmissionImage.size(), 1u);
  // The order is shuffled, so the names are compared without it; a multiset still checks that each
  // one comes twice.
  std::multiset<std::string> punchPictures;
  for (const auto& sprite : opponentHealth->PunchImage) {
    ASSERT_TRUE(sprite);
    punchPictures.insert(sprite->Name());
  }
  EXPECT_EQ(punchPictures,
            (std::multiset<std::string>{"Left Jab Super", "Left Jab Super", "Stepping Jab", "Stepping Jab"}));
  EXPECT_EQ(opponentHealth->GroundImage[0]->Name(), "Trip Takedown");
  for (const auto& copy : loader->All_Moves) {
    EXPECT_EQ(copy->Name().find("(Clone)"), std::string::npos);
  }
}

// The last argument marks an AI load: one pass instead of two, so two ids of each kind, and no
// pictures.
TEST_F(LoadMovesTest, AiLoadSkipsPicturesAndSecondPasses) {
  FighterStats* roster = Fighter("TomasArdeni");
  roster->CalcAvaiblePunches();
  loader->Load_CustomFighter(*roster, player, opponent, true);
  EXPECT_EQ(input->SuperPunchesF.size(), 2u);
  EXPECT_EQ(input->SuperKicksF.size(), 2u);
  EXPECT_TRUE(opponentHealth->PunchImage.empty());
  EXPECT_TRUE(opponentHealth->GroundImage.empty());
  // The AI's armbar damage goes to the second fighter's field, and the first fighter's stays at
  // zero.
  EXPECT_GT(miniGame->ArmbarDmg_P2, 0.0f);
  EXPECT_FLOAT_EQ(miniGame->ArmbarDmg_P1, 0.0f);
}

// Whether the illegal moves are added depends on the mode and on the kind of load together:
// "CyberLeague" adds them for a custom fighter but not for a roster fighter.
TEST_F(LoadMovesTest, IllegalMovesByModeAndLoad) {
  struct Case {
    const char* mode;
    bool custom;
    bool illegal;
  };
  const Case cases[] = {
      {"MW_Tournament", false, true}, {"QuickBrawl", true, true},   {"CyberLeague", false, false},
      {"CyberLeague", true, true},    {"QuickFight", false, false}, {"Rumble_Challenge", false, true},
  };
  const std::vector<std::int32_t> illegalIds{118, 122, 124};
  for (const Case& c : cases) {
    game::GameModeFile::Write(c.mode);
    FighterStats* f = Fighter(c.custom ? "My_LW_Fighter" : "TomasArdeni");
    f->CalcAvaiblePunches();
    GameObject* fighter = GameObject::Create("Fighter");
    // A new input script for each row, because the loads append to SuperPunchesF and the counts
    // below would otherwise include earlier rows.
    auto* in = fighter->AddComponent<game::InputScript>();
    fighter->AddComponent<game::Tackle>();
    // Cleared so that a flag set by the row before cannot pass for the result of this one.
    director->isBrawling = false;
    if (c.custom) {
      loader->Load_MY_Fighter(*f, fighter, opponent, false);
    } else {
      loader->Load_CustomFighter(*f, fighter, opponent, false);
    }
    std::vector<std::int32_t> punches;
    // The loader is shared by all rows, yet each illegal id is expected only once: a load starts
    // this list afresh.
    for (const auto& copy : loader->MY_Punches) {
      punches.push_back(copy->GetComponent<game::Moves>()->Attack_Int);
    }
    for (std::int32_t id : illegalIds) {
      // Once each in the punch list (which the special passes shuffle), twice among the ids.
      EXPECT_EQ(Count(punches, id), c.illegal ? 1 : 0) << c.mode << " " << id;
      EXPECT_EQ(Count(in->SuperPunchesF, id), c.illegal ? 2 : 0) << c.mode << " " << id;
    }
    EXPECT_EQ(director->isBrawling, c.illegal) << c.mode;
  }
}

TEST_F(LoadMovesTest, RosterLoadWithoutAModeFileIsNotBrawling) {
  FighterStats* f = Fighter("TomasArdeni");
  f->CalcAvaiblePunches();
  loader->Load_CustomFighter(*f, player, opponent, false);
  EXPECT_FALSE(director->isBrawling);
  // Just the fighter's own two punches, so no illegal moves came in with a missing mode file.
  EXPECT_EQ(loader->MY_Punches.size(), 2u);
}

TEST_F(LoadMovesTest, CustomLoadSkipsIdsAbove199AndAddsClinch) {
  FighterStats* f = Fighter("My_LW_Fighter");
  f->fightingStyle = FighterStats::FightingStyle::OLD_SCHOOLD;
  f->Fighting_Style();
  loader->Load_MY_Fighter(*f, player, opponent, false);
  // "OLD SCHOOL" lists "Overhead Smash" (212) and "Lunging Cross" (216): skipped.
  for (const auto& copy : loader->MY_Punches) {
    // Ids from 200 up do not get into the punch list; 199 is the highest that may.
    EXPECT_LE(copy->GetComponent<game::Moves>()->Attack_Int, 199);
  }
  EXPECT_EQ(loader->MY_Punches.size(), 2u);
  EXPECT_EQ(loader->My_Kicks.size(), 2u);
  // One "CD" entry in the order list gives the clinch move once.
  ASSERT_EQ(loader->My_Clinch.size(), 1u);
  EXPECT_EQ(loader->My_Clinch[0]->Name(), "Clinch");
}

// Loads one fighter under 40 seeds and compares the two passes. The kicks keep the order of their
// first pass, while the punches are shuffled again for the second.
TEST_F(LoadMovesTest, CustomLoadRepeatsItsKicksInOneOrderAndReshufflesThePunches) {
  // "FREESTYLE" lists four kicks and two punches.
  FighterStats* f = Fighter("My_LW_Fighter");
  f->fightingStyle = FighterStats::FightingStyle::FREESTYLE;
  f->Fighting_Style();
  std::vector<std::string> kickOrders;
  std::set<std::string> secondPunchPasses;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    // Seeded inside the loop, so that a failing seed can be run again by itself.
    engine::Random::InitState(seed);
    GameObject* fighter = GameObject::Create("Fighter");
    auto* in = fighter->AddComponent<game::InputScript>();
    fighter->AddComponent<game::Tackle>();
    loader->Load_MY_Fighter(*f, fighter, opponent, false);
    ASSERT_EQ(in->SuperKicksF.size(), 8u);
    ASSERT_EQ(in->SuperPunchesF.size(), 4u);
    // The first four ids are the first pass and the last four the second, so equal halves mean
    // that the order was repeated.
    const std::vector<std::int32_t> firstKicks(in->SuperKicksF.begin(), in->SuperKicksF.begin() + 4);
    const std::vector<std::int32_t> secondKicks(in->SuperKicksF.begin() + 4, in->SuperKicksF.end());
    EXPECT_EQ(firstKicks, secondKicks) << "seed " << seed;
    std::string order;
    for (std::int32_t id : firstKicks) order += std::to_string(id) + " ";
    kickOrders.push_back(order);
    std::string punches;
    for (std::int32_t id : in->SuperPunchesF) punches += std::to_string(id) + " ";
    // The key covers the punches of both passes. Two punches have two orders, so independent
    // passes give 2 * 2 = 4 different keys, while a repeated order would give only 2.
    secondPunchPasses.insert(punches);
  }
  // The first pass is still shuffled, and the punches' second pass is drawn anew.
  EXPECT_GT(std::set<std::string>(kickOrders.begin(), kickOrders.end()).size(), 1u);
  EXPECT_EQ(secondPunchPasses.size(), 4u) << "two orders in each of the two punch passes";
}

// Loading twice on one player does not reset it: the second 150 damage values follow the first,
// and two punches in two passes over two loads make eight ids.
TEST_F(LoadMovesTest, ASecondLoadAppendsAnotherDamageList) {
  FighterStats* f = Fighter("TomasArdeni");
  f->CalcAvaiblePunches();
  loader->Load_CustomFighter(*f, player, opponent, false);
  loader->Load_CustomFighter(*f, player, opponent, false);
  EXPECT_EQ(input->AttackListDmg2.size(), 300u);
  EXPECT_EQ(input->SuperPunchesF.size(), 8u);
}

// The same move in both slots must have its base damage multiplied once, not once for each slot,
// or the strength and damage factors would enter squared.
TEST_F(LoadMovesTest, DuplicateSlotsAreScaledOnce) {
  FighterStats* f = Fighter("TomasArdeni");
  f->superpunches1 = FighterStats::SuperPunches1::LeftJab_Special;
  f->superpunches2 = FighterStats::SuperPunches1::LeftJab_Special;
  f->CalcAvaiblePunches();
  loader->Load_CustomFighter(*f, player, opponent, false);
  const float strength = f->Strength() / 7000.0f + 1.0f;
  EXPECT_NEAR(input->AttackListDmg2[100], -(Base("Left Jab Super") * strength * loader->DamageMultiplicator), 1e-3);
  // Both slots still count for the ids: two slots in two passes give four.
  EXPECT_EQ(Count(input->SuperPunchesF, 100), 4);
}

// Three elements have 3! = 6 orders, and over 200 seeds each must turn up at least once. The
// sorted check catches a lost or doubled element.
TEST(FisherYates, KeepsTheElementsAndReachesEveryOrder) {
  gametest::GameContentFixture content;
  std::vector<GameObject*> objects{GameObject::Create("a"), GameObject::Create("b"), GameObject::Create("c")};
  std::set<std::string> orders;
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    engine::Random::InitState(seed);
    // Built anew from the unshuffled vector, so each seed starts from a, b, c and not from the
    // previous result.
    game::Load_Moves::ObjectList list(objects.begin(), objects.end());
    game::Load_Moves::Fisher_Yates_CardDeck_Shuffle(list);
    std::string order;
    for (const auto& o : list) {
      order += o->Name();
    }
    std::string sorted = order;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, "abc");
    orders.insert(order);
  }
  EXPECT_EQ(orders.size(), 6u);
  game::Load_Moves::ObjectList empty;
  // An empty list has to come back empty, without an access outside its bounds.
  EXPECT_TRUE(game::Load_Moves::Fisher_Yates_CardDeck_Shuffle(empty).empty());
}

TEST(FisherYates, ASeedRepeatsTheShuffle) {
  gametest::GameContentFixture content;
  std::vector<GameObject*> objects;
  for (int i = 0; i < 8; ++i) {
    objects.push_back(GameObject::Create(std::string(1, static_cast<char>('a' + i))));
  }
  auto run = [&] {
    // Reset inside the lambda, so both runs start from the same generator state as well as the
    // same input order. Eight objects have 40320 orders, so equal results are hardly luck.
    engine::Random::InitState(99);
    game::Load_Moves::ObjectList list(objects.begin(), objects.end());
    game::Load_Moves::Fisher_Yates_CardDeck_Shuffle(list);
    std::string order;
    for (const auto& o : list) order += o->Name();
    return order;
  };
  EXPECT_EQ(run(), run());
}
