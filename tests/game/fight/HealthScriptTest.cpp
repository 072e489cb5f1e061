/*
 * Drives HealthScript through staged fights and checks what a blow does to life, stamina, guard,
 * critical counter, appearance and the end of the fight. Nearly all blows go through Hit, which
 * fills in the defender's damage and attack id and calls GetLife2; the effects are then read from
 * the defender, the attacker's input, the animators and the shared ending object. Time-based rules
 * are checked by stepping the simulation. Each test gets a fresh fixture, but rows of a table
 * share one fight, so the loops set or restore the state a blow leaves behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/LogCapture.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/FighterStats.h"
#include "game/common/Stores.h"
#include "game/fight/Load_Moves.h"
#include "tests/game/fight/FightFixture.h"
#include "tests/game/support/RecordingTutorial.h"
#include "tests/game/support/TempStores.h"

namespace {

using gametest::FightFixture;

class HealthScriptTest : public FightFixture {
 protected:
  HealthScriptTest() {
    // No critical build-up unless a test asks for it.
    for (auto* h : {player.health, computer.health}) {
      // A threshold far above any counter reached here, so that repeated blows cannot set off a
      // critical event in tests about something else.
      h->MaxStepsCounter = 10000;
    }
    StartFight();
  }

  // A landed standing hit on the fighter with the given raw damage.
  void Hit(game::HealthScript* defender, float lifeFloat2, int koInt = 1) {
    // Damage is negative and lives on the defender, not in an argument. GetLife2 reads these
    // fields, so they must be set before the call, and it can write a changed value back, as the
    // -1700 cap shows.
    defender->LifeFloat2 = lifeFloat2;
    defender->KOInt = koInt;
    defender->KOInteger = koInt;
    defender->GetLife2(nullptr);
  }
};

// The regeneration comes from the stamina pool: 105 / 750 + 1.35 = 1.49. Later tests rely on these
// starting values, 1000 life and 105 stamina above all.
TEST_F(HealthScriptTest, FightStartValues) {
  auto* h = computer.health;
  EXPECT_FLOAT_EQ(h->life, 1000.0f);
  EXPECT_FLOAT_EQ(h->energy, 105.0f);
  EXPECT_FLOAT_EQ(h->MaxEnergyPool, 105.0f);
  EXPECT_NEAR(h->energyRegen2, 105.0f / 750.0f + 1.35f, 1e-5f);
  EXPECT_FLOAT_EQ(h->RecovyryRegenHealth, 0.8f);
}

// One blow and the life it should cost. staminaShare is the defender's stamina as a part of its
// full value, while the combo fields go to the attacker.
struct DamageCase {
  const char* name;
  bool onPlayer;
  float lifeFloat2;
  float staminaShare;
  bool combo;
  int comboCounter;
  float expected;
};

// With the fixture's defence, -20 becomes a raw -21, because every blow costs one point more than
// its damage. Then -21 x 2 x 0.7 x 0.666 = -19.5804. The player's share is 1.05 times that and a
// combo bonus 1.15 times, while a tired defender loses more than a fresh one.
TEST_F(HealthScriptTest, DamageFormula) {
  const DamageCase cases[] = {
      {"computer, full stamina", false, -20.0f, 1.0f, false, 0, -19.5804f},
      {"player takes 5 % more", true, -20.0f, 1.0f, false, 0, -20.5594f},
      {"computer at half stamina", false, -20.0f, 0.5f, false, 0, -22.8384f},
      {"combo blow", false, -20.0f, 1.0f, true, 1, -22.5175f},
      {"combo counter 3 has no bonus", false, -20.0f, 1.0f, true, 3, -19.5804f},
      {"combo counter 4", false, -20.0f, 1.0f, true, 4, -22.5175f},
      {"no damage still costs", false, 0.0f, 1.0f, false, 0, -0.93240f},
      {"capped at -1700", false, -5000.0f, 1.0f, false, 0, -1585.48f},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    game::HealthScript* defender = c.onPlayer ? player.health : computer.health;
    // The attacker is the other fighter, and its input supplies the combo state that the
    // defender's damage depends on.
    game::InputScript* attacker = c.onPlayer ? computer.input : player.input;
    // Room for the heaviest blow without a knock-out.
    defender->StartLife = 5000.0f;
    defender->life = 5000.0f;
    // Set anew for each row, because a blow to the same fighter in an earlier row may have changed
    // its stamina.
    defender->energy = defender->StartEnergy * c.staminaShare;
    attacker->ComboBool = c.combo;
    attacker->ComboCounter = c.comboCounter;
    Hit(defender, c.lifeFloat2);
    EXPECT_NEAR(defender->life - defender->StartLife, c.expected, 0.01f);
    attacker->ComboBool = false;
  }
  // The cap is written back to the field, so the defender keeps -1700 and not the -5000 it was
  // given.
  EXPECT_FLOAT_EQ(computer.health->LifeFloat2, -1700.0f);
}

TEST_F(HealthScriptTest, DefenceAndBoostsScaleTheDamage) {
  auto* h = computer.health;
  // A factor of 0.5 halves the damage before the extra point is taken: -20 x 0.5 - 1 = -11.
  h->DefenceValue = 0.5f;
  h->DamageBoostF = 2.0f;
  h->ExtraDamageForSomeTime = 0.2f;  // raised to 1
  Hit(h, -20.0f);
  // raw = -11; (raw + raw) x 2 x 0.7 x 1 x 1 x 0.666
  EXPECT_NEAR(h->life - h->StartLife, -22.0f * 2.0f * 0.7f * 0.666f, 0.01f);
  EXPECT_FLOAT_EQ(h->ExtraDamageForSomeTime, 1.0f);
}

// A plain standing guard holds one blow and breaks on the second. A blocked blow raises the
// defender's own counters and leaves the attacker's landed hits alone.
TEST_F(HealthScriptTest, BlockedBlowDrainsOnlyStaminaAndBreaksTheGuard) {
  auto* h = computer.health;
  computer.animator->SetBool("BlockUp", true);
  const float lifeBefore = h->life;
  Hit(h, -20.0f);
  EXPECT_FLOAT_EQ(h->life, lifeBefore);
  EXPECT_EQ(player.input->RoundHits, 0);
  EXPECT_EQ(h->BlockCounter2, 1);
  EXPECT_EQ(computer.input->TotalBlocks, 1);
  EXPECT_TRUE(computer.animator->GetBool("BlockUp"));
  Hit(h, -20.0f);
  // Breaking the guard clears the count, which is why the second half of this test can raise the
  // guard again and start from zero.
  EXPECT_EQ(h->BlockCounter2, 0);
  EXPECT_FALSE(computer.animator->GetBool("BlockUp"));
  EXPECT_TRUE(computer.animator->GetBool("BlockBreaker"));

  // The extra-block ability holds one more.
  computer.animator->SetBool("BlockUp", true);
  // One extra block moves the break from the second blow to the third.
  h->ExtraBlockInt = 1;
  Hit(h, -20.0f);
  Hit(h, -20.0f);
  EXPECT_TRUE(computer.animator->GetBool("BlockUp"));
  Hit(h, -20.0f);
  EXPECT_FALSE(computer.animator->GetBool("BlockUp"));
}

// Blocked blows reach the tutorial only while the defender's block counting is on, and only
// from a standing guard: a guard held while injured counts nothing.
TEST_F(HealthScriptTest, BlockedBlowsAreReportedToTheTutorialWhileCountingIsOn) {
  auto* tutorial = engine::GameObject::Create("Tutorial")->AddComponent<gametest::RecordingTutorial>();
  auto* h = player.health;
  h->Tutorial_GO = &tutorial->GetGameObject();
  h->ExtraBlockInt = 5;  // the guard holds through every blow below
  player.animator->SetBool("BlockUp", true);
  Hit(h, -20.0f);
  EXPECT_EQ(tutorial->Count("RecievesBlocks"), 0) << "counting off";
  h->CountBlocking_Tutorial = true;
  Hit(h, -20.0f);
  Hit(h, -20.0f);
  EXPECT_EQ(tutorial->Count("RecievesBlocks"), 2);
  // Set while counting is still on, so that the injury alone explains why the count stays at 2.
  player.animator->SetBool("Injured", true);
  Hit(h, -20.0f);
  EXPECT_EQ(tutorial->Count("RecievesBlocks"), 2) << "an injured guard is not a tutorial block";
  player.animator->SetBool("Injured", false);
  player.animator->SetBool("BlockUp", false);
  Hit(h, -20.0f);
  EXPECT_EQ(tutorial->Count("RecievesBlocks"), 2) << "a landed blow is no block";
}

// The two sides follow different limits when injured: the computer's guard breaks on the fourth
// blow and keeps its count, the player's breaks on the second and starts again from 0.
TEST_F(HealthScriptTest, InjuredGuardsHoldLonger) {
  auto* h = computer.health;
  computer.animator->SetBool("Injured", true);
  computer.animator->SetBool("BlockUp", true);
  engine::LogCapture log;
  for (int i = 0; i < 3; ++i) {
    Hit(h, -20.0f);
  }
  EXPECT_TRUE(computer.animator->GetBool("BlockUp"));
  Hit(h, -20.0f);
  EXPECT_FALSE(computer.animator->GetBool("BlockUp"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "NO MORE BLOCKS"));
  EXPECT_EQ(h->BlockCounter2, 4) << "the computer's count is not reset";

  auto* p = player.health;
  player.animator->SetBool("Injured", true);
  player.animator->SetBool("BlockUp", true);
  Hit(p, -20.0f);
  EXPECT_TRUE(player.animator->GetBool("BlockUp"));
  Hit(p, -20.0f);
  EXPECT_FALSE(player.animator->GetBool("BlockUp"));
  EXPECT_EQ(p->BlockCounter2, 0);
}

// Attack id 101 is tallied as a kick, yet the text still reads "Punches: 1": it follows the landed
// hits, not TotalPunches, which stays at 0.
TEST_F(HealthScriptTest, LandedBlowsAreCountedAndTheMarksCleared) {
  auto* text = engine::GameObject::Create("Landed")->AddComponent<engine::Text>();
  computer.health->punchesLandedText = text;
  computer.health->NoseBool = true;
  Hit(computer.health, -20.0f, 101);
  EXPECT_EQ(player.input->RoundHits, 1);
  EXPECT_EQ(player.input->TotalPunches, 0);
  EXPECT_EQ(player.input->TotalKicks, 1);
  EXPECT_EQ(text->GetText(), "Punches: 1");
  EXPECT_FALSE(computer.health->NoseBool);
  EXPECT_TRUE(computer.health->DamageInterruptBool);
  // A body blow lowers the computer's full stamina.
  const float full = computer.health->StartEnergy;
  Hit(computer.health, -20.0f, 8);
  // The maximum itself drops, not just the current stamina, so regeneration cannot win this part
  // back.
  EXPECT_NEAR(full - computer.health->StartEnergy, 0.45f, 1e-4f);
}

// A part of each blow, 40 % of the raw damage, can come back: -100 becomes -101 raw, which leaves
// 40.4. It starts to return only after the pause and stops once that amount is used up.
TEST_F(HealthScriptTest, RecoverableDamageReturnsSlowlyAfterAPause) {
  auto* h = computer.health;
  Hit(h, -100.0f);
  const float raw = -101.0f;
  EXPECT_NEAR(h->RecorveryDamage, raw * -0.4f, 1e-3f);
  const float lifeAfterHit = h->life;
  StepSeconds(1.5f);
  EXPECT_FLOAT_EQ(h->life, lifeAfterHit) << "paused for 2 s";
  StepSeconds(1.0f);
  EXPECT_GT(h->life, lifeAfterHit);
  StepSeconds(5.0f);
  EXPECT_NEAR(h->life, lifeAfterHit + 40.4f, 1e-2f) << "no more than the recoverable part";
  EXPECT_FLOAT_EQ(h->RecorveryDamage, 0.0f);

  // Capped at 15 % of full health; nothing returns at 20 stamina or less.
  h->life = 1000.0f;
  Hit(h, -500.0f);
  // Without the cap the blow would leave 501 x 0.4 = 200.4; 15 % of 1000 limits it to 150.
  EXPECT_FLOAT_EQ(h->RecorveryDamage, 150.0f);
  h->energy = 20.0f;
  // A flat zero curve holds the stamina at 20. Otherwise it would climb over the limit during the
  // wait and let life return.
  h->StaminaRegenerationCruve = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
  const float low = h->life;
  // Longer than the 2 s pause, so the low stamina is what keeps life from returning, not the
  // pause.
  StepSeconds(3.0f);
  EXPECT_FLOAT_EQ(h->life, low);
}

// Each stage has its own flag, raised once life falls past that stage. The first blow leaves about
// 840 of 1000 and reaches only stage 0; the second leaves about 590 and passes stages 1 to 3 at
// once, but not stage 4.
TEST_F(HealthScriptTest, BruisesApplyOncePerStage) {
  auto* mesh = computer.root->AddComponent<engine::SkinnedMeshRenderer>();
  mesh->SetSharedMaterial(std::make_shared<engine::Material>());
  computer.health->PlayerMeshM = mesh;
  for (int k = 0; k < 5; ++k) {
    computer.health->CutsTexture.push_back(std::make_shared<engine::Texture2D>(2, 2));
  }
  computer.health->life = 860.0f;  // below 90 % after the blow
  Hit(computer.health, -20.0f);
  EXPECT_TRUE(computer.health->OnceCutBool[0]);
  EXPECT_FALSE(computer.health->OnceCutBool[1]);
  EXPECT_EQ(mesh->GetMaterial()->GetTexture("_DetailMask"), computer.health->CutsTexture[0]);
  // One heavy blow passes three more stages: the last one's textures remain.
  computer.health->life = 610.0f;
  Hit(computer.health, -20.0f);
  EXPECT_TRUE(computer.health->OnceCutBool[3]);
  EXPECT_FALSE(computer.health->OnceCutBool[4]);
  EXPECT_EQ(mesh->GetMaterial()->GetTexture("_DetailAlbedoMap"), computer.health->CutsTexture[3]);
}

// The defender's GetLife2 also advances the attacker's combo. The third landed hit ends it, clears
// the flag and the counter, and pays the attacker.
TEST_F(HealthScriptTest, ComboProgressionCompletesAtTheThirdHit) {
  player.input->ComboBool = true;
  player.input->ComboCounter = 0;
  // Low enough that the whole reward of 30 fits under the maximum of 105; nearer the top the cap
  // would hide its size.
  player.health->energy = 40.0f;
  Hit(computer.health, -20.0f);
  Hit(computer.health, -20.0f);
  EXPECT_EQ(player.input->ComboCounter, 2);
  Hit(computer.health, -20.0f);
  EXPECT_EQ(player.input->ComboCounter, 0);
  EXPECT_FALSE(player.input->ComboBool);
  EXPECT_FLOAT_EQ(player.health->energy, 70.0f) << "30 stamina for the completed combo";
}

// In tutorial mode the recoverable part stays at 0, where the same blow normally leaves 40.4. The
// fighter gets 300 life back within 0.55 s instead.
TEST_F(HealthScriptTest, TutorialHealsAndRecoversNothing) {
  auto* h = computer.health;
  h->TutorialBool = true;
  Hit(h, -100.0f);
  EXPECT_FLOAT_EQ(h->RecorveryDamage, 0.0f);
  h->life = 500.0f;
  StepSeconds(0.55f);
  EXPECT_FLOAT_EQ(h->life, 800.0f);
}

// Ids 13 and 14 are the kicks used here. Another attack, id 2, breaks the row and clears the
// count. After four kicks the counter reads 0 rather than 4, ready for the next row.
TEST_F(HealthScriptTest, FourKicksInARowBringACheer) {
  for (int i = 0; i < 3; ++i) {
    Hit(computer.health, -1.0f, 13);
  }
  EXPECT_EQ(computer.health->HardKickCounter, 3);
  Hit(computer.health, -1.0f, 2);
  EXPECT_EQ(computer.health->HardKickCounter, 0);
  for (int i = 0; i < 4; ++i) {
    Hit(computer.health, -1.0f, 14);
  }
  EXPECT_EQ(computer.health->HardKickCounter, 0);
}

// UpdateLife applies LifeFloat2 directly, without the extra point a blow costs, and a positive
// value heals. An ordinary image is resized, 500 x 0.2 = 100 wide, while a filled image gets the
// share of full health: 500 + 2000 is capped at 1000, which fills it.
TEST_F(HealthScriptTest, LifeBarsFollowTheHealth) {
  auto* bar = engine::GameObject::Create("LifeBar");
  auto* rect = bar->AddComponent<engine::RectTransform>();
  auto* image = bar->AddComponent<engine::Image>();
  rect->SetSizeDelta({200.0f, 20.0f});
  auto* h = computer.health;
  h->LifeBar = image;
  h->My_LifeBar_Rect = rect;
  h->LifeBarStartSize = 200.0f;
  h->LifePointMultiplicator = 0.2f;
  h->LifeFloat2 = -500.0f;
  // A neutral factor, so that the defence cannot change the 500 taken here.
  h->DefenceValue = 1.0f;
  h->UpdateLife();
  EXPECT_FLOAT_EQ(h->life, 500.0f);
  EXPECT_FLOAT_EQ(rect->SizeDelta().x, 100.0f);
  image->SetType(engine::ImageType::Filled);
  h->LifeFloat2 = 2000.0f;
  h->UpdateLife();
  EXPECT_FLOAT_EQ(h->life, 1000.0f) << "capped at full health";
  EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
}

// State before one stamina update and the results after it. The last two fields are the "Speed"
// and "MovementSpeed" values the update writes to the animator.
struct StaminaCase {
  const char* name;
  bool computer;
  float energy;
  float startEnergy;
  bool paused;
  float playerSpeed;
  float speedBoost;
  float slowMotion;
  float expectedEnergy;
  float expectedSpeed;
  float expectedMovement;
};

// The regeneration is scaled per side: 1.15 for the computer, and 0.97 for the player in the row
// below 35. Pausing stops the gain, but the cut to the maximum and both animator values are still
// applied. In slow motion "Speed" falls to 1.75 x 0.15 = 0.2625, while "MovementSpeed" stays at
// 0.7.
TEST_F(HealthScriptTest, StaminaUpdate) {
  const float regen = 105.0f / 750.0f + 1.35f;
  const StaminaCase cases[] = {
      {"computer regenerates", true, 50.0f, 105.0f, false, 10.0f, 1.0f, 1.0f, 50.0f + regen * 1.15f, 2.2f, 1.1f},
      {"player below 35", false, 30.0f, 105.0f, false, 10.0f, 1.0f, 1.0f, 30.0f + regen * 0.97f, 1.75f, 0.875f},
      {"paused, slow motion", false, 80.0f, 105.0f, true, 0.0f, 1.0f, 0.15f, 80.0f, 0.2625f, 0.7f},
      {"slow boost", true, 80.0f, 105.0f, true, 0.0f, 0.5f, 1.0f, 80.0f, 1.7f, 0.7f},
      {"cut to a lowered maximum", true, 120.0f, 100.0f, true, 0.0f, 1.0f, 1.0f, 100.0f, 1.75f, 0.875f},
  };
  for (const StaminaCase& c : cases) {
    SCOPED_TRACE(c.name);
    game::HealthScript* h = c.computer ? computer.health : player.health;
    h->energy = c.energy;
    h->StartEnergy = c.startEnergy;
    h->MaxEnergyPool = 105.0f;
    h->StaminaRegenSTOP = c.paused;
    h->PlayerSpeed = c.playerSpeed;
    h->SpeedBoostF = c.speedBoost;
    h->SpeedReducedMultiplierF = c.slowMotion;
    h->RegenEnergySmooth(regen);
    EXPECT_NEAR(h->energy, c.expectedEnergy, 1e-4f);
    engine::Animator* a = c.computer ? computer.animator : player.animator;
    EXPECT_NEAR(a->GetFloat("Speed"), c.expectedSpeed, 1e-4f);
    EXPECT_NEAR(a->GetFloat("MovementSpeed"), c.expectedMovement, 1e-4f);
  }
}

TEST_F(HealthScriptTest, OwnBlowPausesRegenerationHalfASecond) {
  auto* h = player.health;
  h->energy = 50.0f;
  // A free move keeps the stamina at exactly 50, so any change can only come from regeneration.
  player.input->MoveList[1]->EnergyCost = 0.0f;
  player.input->AttackFunction(1);
  StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(h->energy, 50.0f);
  StepSeconds(0.3f);
  EXPECT_GT(h->energy, 50.0f);
  // A refill long after the last blow pauses nothing.
  h->GetEnergy(-10.0f);
  const float after = h->energy;
  StepFrames(2);
  EXPECT_GT(h->energy, after);
}

// A blocked blow's drain depends on the Power in the attacker's record, and it is not clamped on
// the spot: 10 - 50 = -40. Code that reads the stamina between the blow and the next update must
// cope with a negative value.
TEST_F(HealthScriptTest, BlockedBlowCanTakeStaminaBelowZeroUntilTheNextUpdate) {
  spawn->Script_Prefab_Player1 = engine::GameObject::Create("Record")->AddComponent<game::FighterStats>();
  spawn->Script_Prefab_Player1->Power = 4000.0f;
  computer.health->energy = 10.0f;
  computer.animator->SetBool("BlockUp", true);
  Hit(computer.health, -20.0f);
  EXPECT_FLOAT_EQ(computer.health->energy, -40.0f);
  StepFrames(2);
  EXPECT_GE(computer.health->energy, 0.0f);
}

// knockout is the defender's NextPunchKO_Value before the blow. attackerInEvent puts the attacker,
// not the defender, into a critical event.
struct BuildUpCase {
  const char* name;
  bool onComputer;
  float knockout;
  float energy;
  bool combo;
  bool attackerInEvent;
};

// The counter grows with tiredness, lost life and the knock-out value. For the fresh computer the
// factor is 2 - 105 / 105 = 1, the value part 2 x 1.25 = 2.5, and the side weight 0.925. At 20
// stamina the factor jumps to 5, so 5 x 2 x 1.25 = 12.5 is cut to 7.5.
TEST_F(HealthScriptTest, CriticalBuildUp) {
  const BuildUpCase cases[] = {
      {"computer, fresh", true, 2.0f, 105.0f, false, false},
      {"player, fresh", false, 2.0f, 105.0f, false, false},
      {"knock-out value capped at 6", true, 9.0f, 105.0f, false, false},
      {"exhausted: factor 5 and the 7.5 cap", true, 2.0f, 20.0f, false, false},
      {"half stamina", true, 1.0f, 52.5f, false, false},
      {"combo blow", true, 1.0f, 105.0f, true, false},
      {"attacker in its own event fills nothing", true, 2.0f, 105.0f, false, true},
  };
  for (const BuildUpCase& c : cases) {
    SCOPED_TRACE(c.name);
    game::HealthScript* h = c.onComputer ? computer.health : player.health;
    game::HealthScript* attacker = c.onComputer ? player.health : computer.health;
    game::InputScript* attackerInput = c.onComputer ? player.input : computer.input;
    h->CriticalCounter = 0.0f;
    h->life = 800.0f;
    h->energy = c.energy;
    h->StartEnergy = 105.0f;
    h->NextPunchKO_Value = c.knockout;
    attacker->CriticalDamageBool2 = c.attackerInEvent;
    attackerInput->ComboBool = c.combo;
    attackerInput->ComboCounter = 1;
    // Even zero damage costs 0.9324 life. The expected value below is therefore worked out after
    // the blow, from the life and stamina it leaves.
    Hit(h, 0.0f);
    const float f = h->energy <= 25.0f ? 5.0f : 2.0f - h->energy / h->MaxEnergyPool;
    const float k = std::min(c.knockout, 6.0f);
    const float a = std::min(7.5f, (c.combo ? 1.3f : 1.0f) * f * k * 1.25f);
    const float w = c.onComputer ? 0.925f : 0.825f;
    const float expected = c.attackerInEvent ? 0.0f : (1.2f - (h->life / h->StartLife) / 5.0f) * a * w;
    EXPECT_NEAR(h->CriticalCounter, expected, 1e-3f);
    // The limit of 6 is stored in the field itself, so a later blow starts from the capped value.
    EXPECT_FLOAT_EQ(h->NextPunchKO_Value, k);
    // The last row leaves the attacker in its event; without this reset the example below would
    // add nothing to the counter.
    attacker->CriticalDamageBool2 = false;
    attackerInput->ComboBool = false;
  }
  // The example: value 2 on the computer at full stamina and 80 % health adds about 2.41.
  computer.health->CriticalCounter = 0.0f;
  computer.health->energy = 105.0f;
  // The blow takes 0.9324 and leaves exactly 800, so the counter gains (1.2 - 0.16) x 2.5 x 0.925
  // = 2.405.
  computer.health->life = 800.9324f;
  computer.health->NextPunchKO_Value = 2.0f;
  Hit(computer.health, 0.0f);
  EXPECT_NEAR(computer.health->CriticalCounter, 2.405f, 1e-3f);
}

struct DecayCase {
  const char* name;
  float counter;
  float energy;
  bool inEvent;
  float expected;
};

// One step takes 1.89 from the counter at full stamina and 2.646, which is 1.4 times as much, at
// none. The result stops at 0, and a fighter in a critical event loses nothing.
TEST_F(HealthScriptTest, CriticalDecay) {
  const DecayCase cases[] = {
      {"full stamina", 10.0f, 105.0f, false, 8.11f},
      {"no stamina", 10.0f, 0.0f, false, 7.354f},
      {"never below 0", 1.0f, 105.0f, false, 0.0f},
      {"not during an event", 10.0f, 105.0f, true, 10.0f},
  };
  for (const DecayCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto* h = computer.health;
    h->CriticalCounter = c.counter;
    h->energy = c.energy;
    h->CriticalDamageBool2 = c.inEvent;
    h->CriticalRegen();
    EXPECT_NEAR(h->CriticalCounter, c.expected, 1e-4f);
    h->CriticalDamageBool2 = false;
  }
  // Cadence: every 1.65 s of physics steps, 2.35 s between the rounds.
  auto* h = computer.health;
  h->CriticalCounter = 10.0f;
  // Starts the wait afresh, so the first step falls at 1.65 s, between the two checks. Stamina is
  // still 105 from the last row, which gives the full-stamina result of 8.11.
  h->RegenerationTimerF = 0.0f;
  StepSeconds(1.6f);
  EXPECT_FLOAT_EQ(h->CriticalCounter, 10.0f);
  StepSeconds(0.1f);
  EXPECT_NEAR(h->CriticalCounter, 8.11f, 1e-3f);
}

// The colour value is the counter's share of the threshold, 10 / 40 = 0.25. Green and blue drop by
// that share and red stays full, so the body reddens as the threshold nears.
TEST_F(HealthScriptTest, CriticalDisplayColoursTheBody) {
  auto* image = engine::GameObject::Create("Body")->AddComponent<engine::Image>();
  computer.health->BodyImage = image;
  computer.health->MaxStepsCounter = 40;
  computer.health->CriticalCounter = 10.0f;
  computer.health->ShowNewCriticalRegen();
  EXPECT_FLOAT_EQ(computer.health->ColorValue, 0.25f);
  EXPECT_EQ(image->GetColor(), engine::Color(1.0f, 0.75f, 0.75f, 1.0f));
}

// Several attack ids share one knock-out animation, and ids without an entry of their own, such as
// 0 or 215, fall back to 1.
TEST_F(HealthScriptTest, KnockOutAnimationTable) {
  const std::pair<int, int> cases[] = {
      {1, 2},   {119, 2},  {2, 3},    {214, 3},  {5, 4},    {113, 4}, {3, 5}, {212, 5}, {21, 6},  {118, 6},
      {18, 21}, {123, 22}, {124, 23}, {13, 999}, {36, 999}, {0, 1},   {7, 1}, {12, 1},  {215, 1}, {201, 1},
  };
  for (const auto& [id, ko] : cases) {
    SCOPED_TRACE("attack " + std::to_string(id));
    // No attack maps to -1, so a call that failed to write the value would show up here instead of
    // passing on the previous row's result.
    computer.animator->SetInteger("KO", -1);
    computer.health->CheckAttackKoInt(id);
    EXPECT_EQ(computer.animator->GetInteger("KO"), ko);
  }
  computer.health->ColldierKOCenter = {0.0f, 0.3f, 0.0f};
  // A submission, id 500, leaves "KO" as it was. It gives the defender 500 and the attacker the
  // matching 501, and moves the defender's capsule to the knock-out centre.
  computer.animator->SetInteger("KO", 4);
  computer.health->CheckAttackKoInt(500);
  EXPECT_EQ(computer.animator->GetInteger("KO"), 4);
  EXPECT_EQ(computer.animator->GetInteger("SubmissionInt"), 500);
  EXPECT_EQ(player.animator->GetInteger("SubmissionInt"), 501);
  EXPECT_EQ(computer.root->GetComponent<engine::CapsuleCollider>()->Center(), engine::Vector3(0.0f, 0.3f, 0.0f));
}

TEST_F(HealthScriptTest, KnockOutDecidesTheFightForThePlayer) {
  // An attack in progress, so the check for 0 below proves that the knock-out cancels the winner's
  // move.
  player.animator->SetInteger("Attack", 1);
  computer.health->life = 10.0f;
  Hit(computer.health, -100.0f, 5);
  // Life stops at 0 although the blow takes far more than the 10 that were left.
  EXPECT_FLOAT_EQ(computer.health->life, 0.0f);
  EXPECT_TRUE(computer.health->gameOver);
  EXPECT_TRUE(computer.health->DontCalcITonEndBool);
  EXPECT_TRUE(ending->KO_Bool);
  EXPECT_TRUE(ending->Player1WinsBool);
  EXPECT_FALSE(ending->TKO_Bool);
  EXPECT_EQ(computer.animator->GetInteger("KO"), 4);
  EXPECT_EQ(player.animator->GetInteger("Attack"), 0);
  EXPECT_FALSE(computer.look->Enabled());
  EXPECT_FALSE(player.look->Enabled());
  EXPECT_FALSE(controls->Enabled());
  StepSeconds(0.4f);
  // The celebration is picked a moment after the knock-out and can be any value from 0 to 10, so
  // only the range is checked.
  EXPECT_GE(player.animator->GetInteger("CelebrationAnim"), 0);
  EXPECT_LE(player.animator->GetInteger("CelebrationAnim"), 10);

  // A blow after the decision only replays the knock-out.
  computer.animator->SetInteger("KO", 0);
  // Taken after the decisive blow: later blows must not add to the hits any more.
  const int hits = player.input->RoundHits;
  Hit(computer.health, -100.0f, 1);
  EXPECT_EQ(computer.animator->GetInteger("KO"), 2);
  EXPECT_EQ(player.input->RoundHits, hits);
  EXPECT_FLOAT_EQ(computer.health->life, 0.0f);
}

// KO_Bool is raised whoever falls; Player1WinsBool alone tells the winner.
TEST_F(HealthScriptTest, PlayerKnockedOutLosesTheFight) {
  player.health->life = 5.0f;
  Hit(player.health, -100.0f, 3);
  EXPECT_TRUE(ending->KO_Bool);
  EXPECT_FALSE(ending->Player1WinsBool);
}

// A 4 x 4 face and a 2 x 2 cut cannot be blended. The cut is dropped with a single warning, its
// request is cleared and the cut counter stays at 0, while the fight still ends, because the
// ending is told before the blend is tried.
TEST_F(HealthScriptTest, KnockOutCutBlendsTheLeftEyeAndSurvivesUnequalTextures) {
  auto* mesh = computer.root->AddComponent<engine::SkinnedMeshRenderer>();
  mesh->SetSharedMaterial(std::make_shared<engine::Material>());
  auto* h = computer.health;
  h->PlayerMeshM = mesh;
  h->StartCutTexture = std::make_shared<engine::Texture2D>(4, 4);
  h->CutLeftEye = {std::make_shared<engine::Texture2D>(2, 2)};
  h->life = 5.0f;
  h->LeftEyeBool = true;
  {
    engine::LogCapture log;
    Hit(h, -100.0f, 2);
    EXPECT_TRUE(ending->KO_Bool) << "the knock-out is handed over first";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "AlphaBlend only works with two equal sized images"));
  }
  EXPECT_FALSE(h->LeftEyeBool);
  EXPECT_FALSE(h->AllreadyCutOnFace);
  EXPECT_EQ(h->CutLeftEyeCounter, 0);
}

TEST_F(HealthScriptTest, KnockOutCutOnEqualTextures) {
  auto* mesh = computer.root->AddComponent<engine::SkinnedMeshRenderer>();
  mesh->SetSharedMaterial(std::make_shared<engine::Material>());
  auto* h = computer.health;
  h->PlayerMeshM = mesh;
  auto start = std::make_shared<engine::Texture2D>(2, 2);
  h->StartCutTexture = start;
  // Two cuts are needed here: with a cut already on the face the second one is taken, and the
  // counter ends at 2.
  h->CutLeftEye = {std::make_shared<engine::Texture2D>(2, 2), std::make_shared<engine::Texture2D>(2, 2)};
  h->AllreadyCutOnFace = true;  // a cut was there: the next one is used
  h->life = 5.0f;
  h->LeftEyeBool = true;
  Hit(h, -100.0f, 2);
  // Blending produces a new texture rather than changing the old one. It becomes the start texture
  // for the next cut and is what the material shows.
  EXPECT_NE(h->StartCutTexture, start);
  EXPECT_EQ(h->CutLeftEyeCounter, 2);
  EXPECT_EQ(mesh->GetMaterial()->GetTexture("_Overlay"), h->StartCutTexture);
}

struct DropsCase {
  int koInteger;
  bool attackerCombo;
  bool shown;
};

// Some attack ids shake off sweat by themselves, such as 13 or 112. Id 5 does so here with the
// attacker's ComboMissedBool set, while the same flag does not help id 6.
TEST_F(HealthScriptTest, SweatDropsShowForHeavyBlowsAndCombos) {
  auto* water = engine::GameObject::Create("Water")->AddComponent<engine::Animator>();
  auto* blood = engine::GameObject::Create("Blood")->AddComponent<engine::Animator>();
  computer.health->WaterDropsAnimC = water;
  computer.health->BloodDropsAnimC = blood;
  const DropsCase cases[] = {{1, false, false},  {5, true, true},    {6, true, false},
                             {13, false, true},  {105, false, true}, {106, false, false},
                             {112, false, true}, {114, false, true}, {115, false, false}};
  for (const DropsCase& c : cases) {
    SCOPED_TRACE(c.koInteger);
    // Hidden before each blow, since drops left visible by the row before would make a row that
    // shows nothing fail.
    water->GetGameObject().SetActive(false);
    player.input->ComboMissedBool = c.attackerCombo;
    Hit(computer.health, -1.0f, c.koInteger);
    EXPECT_EQ(water->GetGameObject().ActiveSelf(), c.shown);
  }
  // Cut faces bleed instead.
  player.input->ComboMissedBool = false;
  blood->GetGameObject().SetActive(false);
  computer.health->CutLeftEyeCounter = 2;
  Hit(computer.health, -1.0f, 13);
  EXPECT_TRUE(blood->GetGameObject().ActiveSelf());
}

// The sixth landed hit raises aiBlock, which sits on the player's input although it serves the
// computer's guard. The hit counter returns to 0 at that moment, and the guard ends by itself
// about 5 s later.
TEST_F(HealthScriptTest, MultiplayerEventsRaiseTheComputersGuardAfterSixHits) {
  gametest::TempStores stores;
  game::Stores::Prefs().SetInt("MultiplayerEvent", 3);
  computer.health->Multiplayerbool = true;
  for (int i = 0; i < 5; ++i) {
    Hit(computer.health, -1.0f);
  }
  EXPECT_FALSE(player.input->aiBlock);
  Hit(computer.health, -1.0f);
  EXPECT_TRUE(player.input->aiBlock);
  EXPECT_EQ(player.input->mp_AISmartBlock, 0);
  StepSeconds(5.1f);
  EXPECT_FALSE(player.input->aiBlock);
}

// Templates are matched by attack id, and each match drains in turn: 100 - 10 - 4 = 86. The
// defender's maximum also falls, by 1.8, and the log wording differs depending on which side is
// hit.
TEST_F(HealthScriptTest, LandedMovesDrainTheDefendersStamina) {
  auto* loader = controllerObject->AddComponent<game::Load_Moves>();
  for (float drain : {10.0f, 4.0f}) {
    auto* move = engine::GameObject::Create("Drain")->AddComponent<game::Moves>();
    move->Name = "Hook";
    move->Attack_Int = 5;
    move->staminaDrain = drain;
    loader->All_Moves.emplace_back(&move->GetGameObject());
  }
  engine::LogCapture log;
  computer.health->energy = 100.0f;
  const float full = computer.health->StartEnergy;
  Hit(computer.health, -1.0f, 5);
  EXPECT_FLOAT_EQ(computer.health->energy, 86.0f) << "both templates of the id apply";
  EXPECT_NEAR(full - computer.health->StartEnergy, 1.8f, 1e-4f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Stamina Drained from Hook for -10"));
  Hit(player.health, -1.0f, 5);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Stamina AI Drained from Hook for -4"));
}

// The argument is the duration in seconds; the factor is 1.5. Once the time is over it returns to
// 1, the neutral value.
TEST_F(HealthScriptTest, ExtraDamageLastsItsTime) {
  computer.health->GetExtraDamageFunc(1.0f);
  EXPECT_FLOAT_EQ(computer.health->ExtraDamageForSomeTime, 1.5f);
  Hit(computer.health, -20.0f);
  EXPECT_NEAR(computer.health->life - 1000.0f, -19.574f * 1.5f, 0.01f);
  StepSeconds(1.1f);
  EXPECT_FLOAT_EQ(computer.health->ExtraDamageForSomeTime, 1.0f);
}

// The percentage scales the full life as well as the current one: 50 % of 1000 makes 500 the new
// maximum. Stamina refills only to the lowered StartEnergy of 90, and the pool and regeneration
// follow from it: 90 / 750 + 1.35 = 1.47.
TEST_F(HealthScriptTest, RestartForTheNextOpponent) {
  auto* h = computer.health;
  h->life = 10.0f;
  h->energy = 3.0f;
  h->StartEnergy = 90.0f;
  h->lifePercentage = 50.0f;
  h->Restart();
  EXPECT_FLOAT_EQ(h->life, 500.0f);
  EXPECT_FLOAT_EQ(h->StartLife, 500.0f);
  EXPECT_FLOAT_EQ(h->energy, 90.0f);
  EXPECT_FLOAT_EQ(h->MaxEnergyPool, 90.0f);
  EXPECT_NEAR(h->energyRegen2, 90.0f / 750.0f + 1.35f, 1e-5f);
}

// Three light blows cost only a few points of life, so the 0 at the end comes from the knock-down
// being turned into a knock-out. The points penalty of an ordinary knock-down is then not given.
TEST_F(HealthScriptTest, InABrawlingFightAKnockDownIsAKnockOut) {
  director->isBrawling = true;
  computer.animator->SetBool("Injured", true);
  computer.health->CriticalDamageBool2 = true;
  for (int i = 0; i < 3; ++i) {
    // Set again before every blow, so that each adds the same build-up whatever the last one left
    // in the field.
    computer.health->NextPunchKO_Value = 2.0f;
    Hit(computer.health, -1.0f);
  }
  EXPECT_TRUE(ending->KO_Bool);
  EXPECT_FLOAT_EQ(computer.health->life, 0.0f);
  EXPECT_EQ(roundPoints->ExtraMinuesPlayer2, 0) << "no count";
}

TEST_F(HealthScriptTest, EmptySoundListsArePassedOver) {
  auto* source = computer.root->AddComponent<engine::AudioSource>();
  // One source serves both blows and grunts, so a single IsPlaying check covers the two sounds.
  computer.health->ThisAudioSource = source;
  computer.health->painSoundSource = source;
  computer.health->PunchSound.clear();
  computer.health->knockdownGrunts.clear();
  engine::LogCapture log;
  computer.health->PlayPunchSound();
  computer.health->KnockDown();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  // The penalty shows that KnockDown ran on to its scoring instead of returning early at the empty
  // list.
  EXPECT_EQ(roundPoints->ExtraMinuesPlayer2, 1) << "the knock-down itself goes on";
}

}  // namespace
