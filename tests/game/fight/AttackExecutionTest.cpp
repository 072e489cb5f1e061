/*
 * Runs attacks, dodge checks and animation events on the two fighters of a started fight and
 * compares the fields they leave behind. One call to AttackFunction writes to both sides: the
 * attacker gets an armed hitbox, a reaction number and a stamina charge, the defender gets the
 * mark, the knock-out value, the attack id and the damage of the coming hit. A large table covers
 * the attack ids, while the later tests isolate one rule each. Charges, dodges and combo ends run
 * on timers, so a test has to step the clock before the next blow, or it measures the timer
 * instead of its rule.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/GameContent.h"
#include "tests/game/fight/FightFixture.h"

namespace {

using gametest::FightFixture;

enum class Box { Left, Right, Leg };
// None stands for all five flags of the defender being down, which is the expected result for the
// many rows that mark nothing.
enum class Mark { None, Nose, LeftEye, RightEye, LeftBody, RightBody };

// One attack id with everything it should leave behind. Rows such as 118 to 124 borrow the record
// of another attack, so the id and the move index have to be kept apart.
struct CaseRow {
  int id;
  // Index into the attacker's MoveList and, through AttackIdAt, the shipped record whose energy
  // cost is expected.
  int move;  // 0: knock-out value 1.5 instead of the move's
  // Compared with 0 and not used as an index: 0 expects the fixed 1.5, while another value takes
  // KnockoutValue from the record that move selects. Row 118 has move 41 and valueMove 0, so it
  // expects 1.5 but the energy cost of record 113.
  int valueMove;
  Mark mark;
  Box box;
  // Expected AttackInt_Passiv on the attacker after the blow.
  int passive;
};

// The attack case table as the game plays it: which move the knock-out value and charge come
// from, the struck part, the hitbox and the reaction.
const CaseRow kCases[] = {
    {1, 1, 1, Mark::Nose, Box::Left, 1},
    {2, 2, 2, Mark::LeftEye, Box::Left, 2},
    {3, 3, 3, Mark::None, Box::Left, 3},
    {4, 4, 4, Mark::Nose, Box::Right, 1},
    {5, 5, 5, Mark::RightEye, Box::Right, 4},
    {6, 6, 6, Mark::None, Box::Right, 3},
    {7, 7, 7, Mark::LeftBody, Box::Left, 40},
    {8, 8, 8, Mark::LeftBody, Box::Left, 41},
    {9, 9, 9, Mark::LeftBody, Box::Left, 40},
    {10, 10, 10, Mark::RightBody, Box::Right, 40},
    {11, 11, 11, Mark::RightBody, Box::Right, 42},
    {12, 12, 12, Mark::RightBody, Box::Right, 42},
    {13, 13, 13, Mark::None, Box::Left, 9},
    {14, 14, 14, Mark::None, Box::Right, 7},
    {15, 15, 15, Mark::None, Box::Left, 12},
    {16, 16, 16, Mark::None, Box::Right, 6},
    {17, 17, 17, Mark::None, Box::Left, 8},
    {18, 18, 18, Mark::None, Box::Left, 13},
    {19, 19, 19, Mark::None, Box::Left, 7},
    {20, 20, 20, Mark::None, Box::Left, 2},
    {21, 21, 21, Mark::None, Box::Right, 7},
    {22, 22, 22, Mark::None, Box::Right, 7},
    {23, 23, 23, Mark::None, Box::Left, 11},
    {24, 24, 24, Mark::None, Box::Left, 8},
    {25, 25, 25, Mark::None, Box::Right, 8},
    {26, 26, 26, Mark::None, Box::Left, 1},
    {27, 27, 27, Mark::None, Box::Right, 4},
    {100, 28, 28, Mark::Nose, Box::Left, 10},
    {101, 29, 29, Mark::LeftEye, Box::Left, 11},
    {102, 30, 30, Mark::None, Box::Left, 12},
    {103, 31, 31, Mark::Nose, Box::Right, 10},
    {104, 32, 32, Mark::RightEye, Box::Right, 12},
    {105, 33, 33, Mark::None, Box::Right, 10},
    {106, 34, 34, Mark::LeftBody, Box::Left, 5},
    {107, 35, 35, Mark::LeftBody, Box::Left, 8},
    {108, 36, 36, Mark::LeftBody, Box::Left, 10},
    {109, 37, 37, Mark::RightBody, Box::Right, 10},
    {110, 38, 38, Mark::RightBody, Box::Right, 8},
    {111, 39, 39, Mark::RightBody, Box::Right, 7},
    {112, 40, 40, Mark::LeftEye, Box::Left, 11},
    {113, 41, 41, Mark::RightEye, Box::Right, 12},
    {114, 42, 42, Mark::LeftEye, Box::Right, 12},
    {115, 43, 43, Mark::RightBody, Box::Left, 8},
    {116, 44, 44, Mark::LeftBody, Box::Right, 8},
    {117, 35, 35, Mark::LeftBody, Box::Left, 6},
    {118, 41, 0, Mark::None, Box::Leg, 52},
    {119, 41, 0, Mark::RightEye, Box::Left, 53},
    {120, 41, 0, Mark::RightEye, Box::Right, 53},
    {121, 41, 0, Mark::RightEye, Box::Right, 10},
    {122, 41, 0, Mark::RightEye, Box::Right, 10},
    {123, 42, 0, Mark::LeftEye, Box::Left, 12},
    {124, 41, 0, Mark::RightEye, Box::Right, 11},
};

// The shipped move template of an attack id.
const game::Moves* ShippedMove(int attackId) {
  // Takes the first template whose Attack_Int matches and passes over templates without a Moves
  // component. An id that is not among them gives null, so a caller that reads a field directly
  // relies on the id being shipped.
  for (engine::GameObject* moveTemplate : game::GameContent::LoadAllTemplates("MovesPrefab")) {
    const auto* move = moveTemplate->GetComponent<game::Moves>();
    if (move != nullptr && move->Attack_Int == attackId) return move;
  }
  return nullptr;
}

// The attack id whose record stands at a move list index: 1 to 27 the basic strikes, kicks and
// combos, 28 to 44 the super punches 100 to 116.
int AttackIdAt(int move) {
  // Index 28 gives 100 + 28 - 28 = 100 and index 44 gives 116. Index 41, used by several rows
  // above 117, gives 113.
  return move <= 27 ? move : 100 + move - 28;
}

// Each test gets a new fixture object and so its own StartFight. Within a test the state carries
// over from blow to blow, which is why the longer tests reset fields by hand.
class AttackExecutionTest : public FightFixture {
 protected:
  AttackExecutionTest() { StartFight(); }

  // The marks belong to the defender, here the computer. Without this reset a mark of the previous
  // row could stay up beside the new one and DefenderMark would report neither.
  void ClearMarks() {
    auto* d = computer.health;
    d->NoseBool = d->LeftEyeBool = d->RightEyeBool = d->LeftBodyBool = d->RightBodyBool = false;
  }

  Mark DefenderMark() const {
    const auto* d = computer.health;
    // Adding the flags counts how many are up, since each bool contributes 0 or 1.
    const int set = d->NoseBool + d->LeftEyeBool + d->RightEyeBool + d->LeftBodyBool + d->RightBodyBool;
    // Two marks at once give a value that equals no enumerator, so the comparison with the
    // expected mark fails instead of quietly accepting the first flag found.
    if (set > 1) return static_cast<Mark>(-1);
    if (d->NoseBool) return Mark::Nose;
    if (d->LeftEyeBool) return Mark::LeftEye;
    if (d->RightEyeBool) return Mark::RightEye;
    if (d->LeftBodyBool) return Mark::LeftBody;
    if (d->RightBodyBool) return Mark::RightBody;
    return Mark::None;
  }

  game::HitScript* Hitbox(Box box) const {
    return box == Box::Left ? player.leftHand : box == Box::Right ? player.rightHand : player.rightLeg;
  }

  // Lets the 0.25 s charge guard run out.
  void AfterGuard() { StepSeconds(0.3f); }
};

// All rows run in one fight, one after the other, so each row first restores what it is going to
// measure.
TEST_F(AttackExecutionTest, EveryCaseArmsItsHitboxWithItsReactionMarkAndMove) {
  for (const CaseRow& row : kCases) {
    SCOPED_TRACE("attack id " + std::to_string(row.id));
    ClearMarks();
    // The leg is disarmed by hand, but the hands are not. A right-hand row following a left-hand
    // row therefore also checks that the left hand does not stay armed.
    player.rightLeg->HitCheckBool = false;
    // No row expects -1, so a blow that fails to write its reaction cannot pass on the number left
    // by the row before.
    player.input->AttackInt_Passiv = -1;
    // Refilled for each row, so that the charges of some fifty blows do not add up and drain the
    // attacker.
    player.health->StartEnergy = 105.0f;
    player.health->energy = 100.0f;
    const float energyBefore = player.health->energy;
    player.input->AttackFunction(row.id);

    for (Box box : {Box::Left, Box::Right, Box::Leg}) {
      game::HitScript* hit = Hitbox(box);
      EXPECT_EQ(hit->HitCheckBool, box == row.box);
      // A hand's object is active just while that hand is the armed one. The leg's object is
      // expected to be active in every row, so for the leg HitCheckBool alone tells whether it is
      // armed.
      EXPECT_EQ(hit->GetGameObject().ActiveSelf(), box == row.box || box == Box::Leg);
    }
    EXPECT_EQ(player.input->AttackInt_Passiv, row.passive);
    EXPECT_EQ(DefenderMark(), row.mark);
    // The knock-out value and the charge are those of the shipped move the row reads.
    const game::Moves* record = ShippedMove(AttackIdAt(row.move));
    ASSERT_NE(record, nullptr);
    // Compares addresses: the list has to hold the shipped record itself, not one with equal
    // values.
    EXPECT_EQ(player.input->MoveList[static_cast<std::size_t>(row.move)].Get(), record);
    const float value = row.valueMove == 0 ? 1.5f : record->KnockoutValue;
    EXPECT_FLOAT_EQ(computer.health->NextPunchKO_Value, value);
    EXPECT_EQ(computer.health->KOInt, row.id);
    EXPECT_EQ(computer.health->KOInteger, row.id);
    // Attack 4 is charged 15 first; the guard waives its move's charge.
    const float charge = row.id == 4 ? 15.0f : record->EnergyCost;
    EXPECT_NEAR(energyBefore - player.health->energy, charge, 1e-4f);
    // Stepping 0.3 s outlasts the 0.25 s guard. Without it the next row's blow would go uncharged
    // and its energy check would fail.
    AfterGuard();
  }
}

// Id 212 plays the row of 112: left hand, left eye, reaction 11. The defender receives the reduced
// id, while the attacker remembers 212 as given, and the blow is counted as a kick although it
// arms a hand.
TEST_F(AttackExecutionTest, IdsAbove200PlayTheirSuperCaseAndKeepTheReducedId) {
  player.input->AttackFunction(212);
  EXPECT_TRUE(player.leftHand->HitCheckBool);
  EXPECT_EQ(player.input->AttackInt_Passiv, 11);
  EXPECT_TRUE(computer.health->LeftEyeBool);
  EXPECT_FLOAT_EQ(computer.health->NextPunchKO_Value, ShippedMove(112)->KnockoutValue);
  EXPECT_EQ(computer.health->KOInt, 112);
  EXPECT_EQ(computer.health->KOInteger, 112);
  EXPECT_EQ(player.input->MyLastAttacKFunction, 212);
  EXPECT_EQ(player.input->TotalKicksStarted, 1);
}

TEST_F(AttackExecutionTest, ADodgedStraightPunchArmsNothingButStillMarksAndCharges) {
  // The flag is kept on the attacker, although it is the defender who dodged. The attack uses it
  // up, so it has to be raised again before the second blow.
  player.input->SuccesfullDodge = true;
  // No attack in the table has reaction 99, so finding it afterwards shows that the dodged blow
  // left the field alone.
  player.input->AttackInt_Passiv = 99;
  const float energyBefore = player.health->energy;
  player.input->AttackFunction(1);
  EXPECT_FALSE(player.leftHand->HitCheckBool);
  EXPECT_EQ(player.input->AttackInt_Passiv, 99);
  EXPECT_TRUE(computer.health->NoseBool);
  EXPECT_FLOAT_EQ(computer.health->NextPunchKO_Value, ShippedMove(1)->KnockoutValue);
  EXPECT_LT(player.health->energy, energyBefore);
  EXPECT_FALSE(player.input->SuccesfullDodge);

  AfterGuard();
  player.input->SuccesfullDodge = true;
  player.input->AttackFunction(7);
  EXPECT_TRUE(player.leftHand->HitCheckBool) << "body punches are never dodged";
}

TEST_F(AttackExecutionTest, UnknownIdChargesAndArmsNothingButWritesTheDamage) {
  const float energyBefore = player.health->energy;
  player.input->AttackInt_Passiv = 7;
  // Two different values tell which entry was read: id 60 has to yield its own -44, and id 170 has
  // to fall back to the -33 of entry 2.
  player.input->AttackListDmg2[2] = -33.0f;
  player.input->AttackListDmg2[60] = -44.0f;
  player.input->AttackFunction(60);
  EXPECT_FALSE(player.leftHand->HitCheckBool);
  EXPECT_FALSE(player.rightHand->HitCheckBool);
  EXPECT_EQ(player.input->AttackInt_Passiv, 7);
  EXPECT_FLOAT_EQ(player.health->energy, energyBefore);
  EXPECT_FLOAT_EQ(computer.health->LifeFloat2, -44.0f);
  // Beyond the damage list: entry 2.
  player.input->AttackFunction(170);
  EXPECT_FLOAT_EQ(computer.health->LifeFloat2, -33.0f);
}

TEST_F(AttackExecutionTest, StaminaChargeGuardAndTiredness) {
  auto* own = player.health;
  // Two blows 0.1 s apart: only the first is charged.
  player.input->AttackFunction(1);
  const float afterFirst = own->energy;
  StepSeconds(0.1f);
  player.input->AttackFunction(2);
  // Blow 2 comes 0.1 s after blow 1, inside the 0.25 s guard, so the energy must stay exactly
  // where the first blow left it.
  EXPECT_FLOAT_EQ(own->energy, afterFirst);
  AfterGuard();

  // At half stamina a blow takes 0.255 points off the full stamina.
  own->energy = own->StartEnergy / 2.0f;
  const float fullBefore = own->StartEnergy;
  // Id 60 has no case and costs no energy, so the drop of the full stamina can be measured without
  // a charge mixed in.
  player.input->AttackFunction(60);
  EXPECT_NEAR(fullBefore - own->StartEnergy, 0.255f, 1e-4f);
  EXPECT_TRUE(own->StaminaRegenSTOP);
  EXPECT_FLOAT_EQ(own->StaminaRegenTimerF, 0.0f);
  AfterGuard();

  // The cheaper-stamina ability on a move costing 1 gives a point back, capped at full.
  player.input->ReducedStaminaCoost_Bool = true;
  // The list holds the shipped record itself, so this writes to that record and not to a private
  // copy.
  player.input->MoveList[1]->EnergyCost = 1.0f;
  // Starting at full puts the cap to work: the point given back would otherwise lift the energy to
  // StartEnergy + 1.
  own->energy = own->StartEnergy;
  player.input->AttackFunction(1);
  EXPECT_FLOAT_EQ(own->energy, own->StartEnergy);
  AfterGuard();

  // The super punch waives the next two charges.
  player.input->ReducedStaminaCoost_Bool = false;
  // The counter is set one above the number of waived charges: with 3, blows one and two are free
  // and the third one costs energy again.
  player.input->NoEnergyCounter = 3;
  own->energy = 50.0f;
  for (int i = 0; i < 2; ++i) {
    player.input->AttackFunction(7);
    // Waiting out the guard between the blows makes sure that the unchanged energy comes from the
    // counter and not from the guard.
    AfterGuard();
  }
  EXPECT_FLOAT_EQ(own->energy, 50.0f);
  player.input->AttackFunction(7);
  EXPECT_LT(own->energy, 50.0f);
}

TEST_F(AttackExecutionTest, FullStaminaNeverSinksBelowItsFloor) {
  auto* own = player.health;
  // Covers both limits in one blow: 1.2 is close enough to the floor for the drop to be clamped
  // there, and an energy of 0 would be the divisor in the damage factor.
  own->energy = 0.0f;
  own->StartEnergy = 1.2f;
  player.input->AttackFunction(60);
  EXPECT_FLOAT_EQ(own->StartEnergy, game::HealthScript::MinStartEnergy);
  // Exhausted: the damage factor is 1 (no division by zero stamina).
  EXPECT_FLOAT_EQ(computer.health->LifeFloat2, -20.0f);
}

TEST_F(AttackExecutionTest, BetweenTheRoundsABlowArmsAndCountsNothing) {
  // True is the state between the rounds here, contrary to how the name reads. The blow then arms,
  // marks and counts nothing, yet it still lowers the full stamina, stops the regeneration and
  // writes the damage.
  player.input->NotBetweenTheRounds = true;
  player.health->energy = 50.0f;
  const float fullBefore = player.health->StartEnergy;
  player.input->AttackFunction(1);
  EXPECT_FALSE(player.leftHand->HitCheckBool);
  EXPECT_EQ(player.input->TotalPunchesStarted, 0);
  EXPECT_FALSE(computer.health->NoseBool);
  EXPECT_LT(player.health->StartEnergy, fullBefore);
  EXPECT_TRUE(player.health->StaminaRegenSTOP);
  EXPECT_FLOAT_EQ(computer.health->LifeFloat2, -20.0f);
}

TEST_F(AttackExecutionTest, DamageOfTheComingHitFollowsTheAttackersStamina) {
  // energy above the full stamina: factor StartEnergy / energy + 0.45 below 1.
  player.health->StartEnergy = 50.0f;
  player.health->energy = 100.0f;
  player.input->AttackFunction(60);
  // Read after the blow, because the blow may lower the full stamina before the damage is worked
  // out. If it were still 50, the factor would be 50 / 100 + 0.45 = 0.95 and the damage -19.
  const float start = player.health->StartEnergy;
  EXPECT_NEAR(computer.health->LifeFloat2, -20.0f * (start / 100.0f + 0.45f), 1e-3f);
}

TEST_F(AttackExecutionTest, ThrownBlowsShowOnTheHud) {
  auto* text = engine::GameObject::Create("Thrown")->AddComponent<engine::Text>();
  player.health->punchesThrownText = text;
  player.input->AttackFunction(1);
  AfterGuard();
  // Id 13 counts as a kick and id 1 as a punch. The text shows the sum of both counters, hence 2.
  player.input->AttackFunction(13);
  EXPECT_EQ(player.input->TotalPunchesStarted, 1);
  EXPECT_EQ(player.input->TotalKicksStarted, 1);
  EXPECT_EQ(text->GetText(), "T: 2");
}

TEST_F(AttackExecutionTest, ComboBookkeeping) {
  // While this flag is down, the next blow is taken as the first of a combo and its id is stored
  // in ComboInt. The later blow 5 must not replace the 3.
  player.input->FirstComboAttackBool = false;
  player.input->AttackFunction(3);
  EXPECT_EQ(computer.health->ComboInt, 3);
  AfterGuard();
  player.input->AttackFunction(5);
  EXPECT_EQ(computer.health->ComboInt, 3) << "only the first blow of a combo";

  // A started combo whose third blow is executed ends 0.25 s later.
  player.input->ComboBool = true;
  player.input->ComboMissedBool = true;
  player.input->ComboThroughCounter = 0;
  player.input->ComboCounter = 1;
  // The three blows fall into the same moment with no step between them, so counting a combo's
  // blows does not depend on the charge guard.
  for (int i = 0; i < 3; ++i) {
    player.input->AttackFunction(1);
  }
  // Right after the third blow the combo is still open. The delayed end needs the clock to move,
  // which the following step provides.
  EXPECT_TRUE(player.input->ComboMissedBool);
  StepSeconds(0.3f);
  EXPECT_FALSE(player.input->ComboMissedBool);
  EXPECT_FALSE(player.input->ComboBool);
  EXPECT_EQ(player.input->ComboCounter, 0);
}

TEST_F(AttackExecutionTest, AttackEndEventsDisarmTheHandsAndClearTheMarks) {
  auto* blockButton = engine::GameObject::Create("Block");
  auto* button = blockButton->AddComponent<engine::Button>();
  button->SetInteractable(false);
  controls->blockButton = blockButton;  // the field the scene sets
  player.input->AttackFunction(5);
  player.animator->SetInteger("Attack", 5);
  player.input->EndOfAttack();
  // Disarming lowers HitCheckBool and leaves the object active, so the two have to be checked
  // separately.
  EXPECT_FALSE(player.rightHand->HitCheckBool);
  EXPECT_TRUE(player.rightHand->GetGameObject().ActiveSelf()) << "the hitbox stays where it is";
  EXPECT_EQ(player.animator->GetInteger("Attack"), 0);
  EXPECT_FALSE(computer.health->RightEyeBool);
  EXPECT_TRUE(button->Interactable());

  // In the tutorial the block button is left alone.
  spawn->TutorialBool = true;
  button->SetInteractable(false);
  computer.input->EndOfAttack2();
  EXPECT_FALSE(button->Interactable());
}

TEST_F(AttackExecutionTest, ComboPicturesFollowTheLandedComboHits) {
  std::vector<engine::Image*> pictures;
  for (int i = 0; i < 3; ++i) {
    pictures.push_back(engine::GameObject::Create("Combo" + std::to_string(i))->AddComponent<engine::Image>());
    player.input->ComboImgs.push_back(pictures.back());
  }
  // The counter is one ahead of the picture index: 2 landed hits show pictures[1] and no other.
  player.input->ComboBool = true;
  player.input->ComboCounter = 2;
  player.input->ShowComboImg2();
  EXPECT_FALSE(pictures[0]->GetGameObject().ActiveSelf());
  EXPECT_TRUE(pictures[1]->GetGameObject().ActiveSelf());
  EXPECT_FALSE(pictures[2]->GetGameObject().ActiveSelf());
  player.input->TunrOFCombo();
  EXPECT_FALSE(player.input->ComboBool);
  // Ending the combo drops its flag at once, but the picture stays up for a while and is gone by
  // 1.1 s.
  EXPECT_TRUE(pictures[1]->GetGameObject().ActiveSelf());
  StepSeconds(1.1f);
  EXPECT_FALSE(pictures[1]->GetGameObject().ActiveSelf());
  // The computer's combos show nothing.
  computer.input->ComboImgs = player.input->ComboImgs;
  computer.input->ComboBool = true;
  computer.input->ComboCounter = 1;
  computer.input->ShowComboImg2();
  EXPECT_FALSE(pictures[0]->GetGameObject().ActiveSelf());
}

struct DodgeCase {
  const char* name;
  float chance;
  float distance;
  int defenderAttack;
  bool blocking;
  bool dodged;
};

// The first row meets every condition for a dodge. Each later row changes a single field of it, so
// a failing row points at the condition that broke.
TEST_F(AttackExecutionTest, ComputerDodgesAPlayersBlowByItsChance) {
  const DodgeCase cases[] = {
      {"chance 100 within reach", 100.0f, 1.2f, 0, false, true},
      {"chance 0", 0.0f, 1.2f, 0, false, false},
      {"too far", 100.0f, 1.9f, 0, false, false},
      {"blocking", 100.0f, 1.2f, 0, true, false},
      {"own attack above 12", 100.0f, 1.2f, 13, false, false},
  };
  for (const DodgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // These three fields can suppress a dodge or fake one, so they are cleared before each row.
    player.input->NotSoMuchDodges = false;
    player.input->SuccesfullDodge = false;
    player.input->NoDodgeCounter = 0;
    computer.input->DodgeChance = c.chance;
    player.look->Distance = c.distance;
    computer.animator->SetInteger("Attack", c.defenderAttack);
    computer.animator->Play(c.blocking ? "Blocking" : "NoBlock", 4);
    // Starting at 0 makes the 0.35 that a dodge puts on layer 1 visible, and shows that a refused
    // dodge leaves the weight alone.
    computer.animator->SetLayerWeight(1, 0.0f);
    player.input->SendDodge(2);
    EXPECT_EQ(player.input->SuccesfullDodge, c.dodged);
    EXPECT_FLOAT_EQ(computer.animator->GetLayerWeight(1), c.dodged ? 0.35f : 0.0f);
    if (c.dodged) {
      EXPECT_EQ(computer.animator->GetInteger("Attack"), 0);
      EXPECT_TRUE(computer.animator->GetCurrentAnimatorStateInfo(0).IsName("ExitAnim"));
    }
    // Takes the defender out of ExitAnim and lets the 0.4 s dodge spacing of this row run out, so
    // that neither reaches into the next row.
    computer.animator->Play("idle", 0, 0.0f);
    StepSeconds(0.45f);
  }
}

TEST_F(AttackExecutionTest, DodgeChecksAreWaivedAndSpacedOut) {
  computer.input->DodgeChance = 100.0f;
  player.look->Distance = 1.0f;
  // As with the energy counter, 3 means two waived checks: the first two calls cannot dodge even
  // at a chance of 100, and the third can.
  player.input->NoDodgeCounter = 3;
  player.input->SendDodge(1);
  player.input->SendDodge(1);
  EXPECT_FALSE(player.input->SuccesfullDodge);
  player.input->SendDodge(1);
  EXPECT_TRUE(player.input->SuccesfullDodge);
  EXPECT_TRUE(player.input->NotSoMuchDodges);
  // Clears the result but leaves NotSoMuchDodges up, so the next refusal is due to the spacing
  // alone.
  player.input->SuccesfullDodge = false;
  player.input->SendDodge(1);
  EXPECT_FALSE(player.input->SuccesfullDodge) << "at most one dodge in 0.4 s";
  StepSeconds(0.45f);
  EXPECT_FALSE(player.input->NotSoMuchDodges);
}

TEST_F(AttackExecutionTest, PlayerInDodgeModeDodgesTheComputersBlowWithinReach) {
  // The mode is switched on at the attacker's input, here the computer's, although the player is
  // the one who dodges.
  computer.input->DummyDodgeActive = true;
  computer.look->Distance = 1.5f;
  player.animator->SetLayerWeight(1, 0.0f);
  computer.input->SendDodge(4);
  EXPECT_TRUE(computer.input->SuccesfullDodge);
  EXPECT_FLOAT_EQ(player.animator->GetLayerWeight(1), 0.35f);
  // Waits out the spacing, so the second blow is refused for its distance of 1.7 and not for
  // coming too soon. Nothing here lowers the first dodge's flag by hand, so the last check also
  // shows that it does not linger.
  StepSeconds(0.45f);
  computer.look->Distance = 1.7f;
  computer.input->SendDodge(1);
  EXPECT_FALSE(computer.input->SuccesfullDodge);
}

TEST_F(AttackExecutionTest, SlowMotionScalesBothFightersUntilItEnds) {
  player.input->SlowMotionVoid(2);
  EXPECT_FLOAT_EQ(player.health->SpeedReducedMultiplierF, 1.0f);
  player.input->SlowMotionVoid(1);
  EXPECT_FLOAT_EQ(player.health->SpeedReducedMultiplierF, 0.15f);
  EXPECT_FLOAT_EQ(computer.health->SpeedReducedMultiplierF, 0.15f);
  player.input->ComboMissedBool = true;
  // The same call did nothing at the start of the test and takes effect now that ComboMissedBool
  // is set. It replaces the running factor: 0.4 is expected, not 0.15 * 0.4 = 0.06.
  player.input->SlowMotionVoid(2);
  EXPECT_FLOAT_EQ(computer.health->SpeedReducedMultiplierF, 0.4f);
  player.input->SlowMotionEnd(0);
  EXPECT_FLOAT_EQ(player.health->SpeedReducedMultiplierF, 1.0f);
  EXPECT_FLOAT_EQ(computer.health->SpeedReducedMultiplierF, 1.0f);
}

TEST_F(AttackExecutionTest, SmallAnimationEvents) {
  player.look->Distance = 1.0f;
  // The distance of 1.0 lies within 1.5, which writes 0 to the animator. Measured against 0.5 it
  // is out of reach, which writes 1.
  player.input->CheckDistance(1.5f);
  EXPECT_FLOAT_EQ(player.animator->GetFloat("distance"), 0.0f);
  player.input->CheckDistance(0.5f);
  EXPECT_FLOAT_EQ(player.animator->GetFloat("distance"), 1.0f);
  player.animator->SetInteger("KO", 3);
  player.animator->SetInteger("EndingInt", 2);
  player.input->EndingEnd();
  EXPECT_EQ(player.animator->GetInteger("KO"), 0);
  EXPECT_EQ(player.animator->GetInteger("EndingInt"), 0);
  player.input->HighKick();
  EXPECT_EQ(player.animator->GetInteger("Attack"), 15);
}

TEST_F(AttackExecutionTest, SuperButtonsGreyWhileTheFighterIsBusy) {
  auto* button = engine::GameObject::Create("Super1");
  auto* image = button->AddComponent<engine::Image>();
  auto* clickable = button->AddComponent<engine::Button>();
  player.input->SuperPunchBtn1 = button;
  player.animator->SetBool("BlockUp", true);
  // The buttons follow the animator state over the next frames, so the test steps before reading
  // colour and enabled state.
  StepFrames(3);
  EXPECT_EQ(image->GetColor(), engine::Color::Grey());
  EXPECT_FALSE(clickable->Enabled());
  player.animator->SetBool("BlockUp", false);
  StepFrames(3);
  EXPECT_EQ(image->GetColor(), engine::Color::White());
  EXPECT_TRUE(clickable->Enabled());
  // A special button serving as the ground button is the controller's.
  player.input->GroundBtnGO1 = button;
  player.animator->SetBool("BlockUp", true);
  StepFrames(3);
  EXPECT_EQ(image->GetColor(), engine::Color::White());
}

}  // namespace

namespace {

TEST_F(AttackExecutionTest, AMissingMoveRecordWarnsOnceNamingItsCase) {
  player.input->MoveList[13] = nullptr;
  engine::LogCapture log;
  const float energyBefore = player.health->energy;
  player.input->AttackFunction(13);
  // Past the guard the second blow could be charged again, so the unchanged energy comes from the
  // absent record. The second blow also gives the warning a chance to repeat, which it must not.
  AfterGuard();
  player.input->AttackFunction(13);
  EXPECT_FLOAT_EQ(player.health->energy, energyBefore);
  EXPECT_FLOAT_EQ(computer.health->NextPunchKO_Value, 0.0f);
  int warnings = 0;
  for (const engine::LogEntry& entry : log.Entries()) {
    if (entry.message.find("move list index 13 for attack id 13") != std::string::npos) ++warnings;
  }
  EXPECT_EQ(warnings, 1);
}

}  // namespace
