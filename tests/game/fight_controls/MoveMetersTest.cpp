/*
 * Lands blows on the fight fixture's two fighters and checks how the meters fill, light a button
 * with a picture and start over. The fixture class hangs bars, buttons and picture lists on the
 * health and input components and starts the fight last, because the start measures the bars. The
 * tests then count blows through two helpers, one standing and one on the ground, and read bar
 * widths, active buttons, sprite names and counters. Standing blows on the computer feed the super
 * punch and the combo, those on the player feed the clinch, and ground blows on the computer feed
 * the three ground buttons.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/fight/HealthScript.h"
#include "tests/game/fight_controls/GrappleFixture.h"

namespace {

using gametest::GrappleFixture;

// The width given here is the full width of the meter: the start divides it by the interval, so
// 120 with an interval of 3 grows by 40 a blow.
engine::Image* Bar(const std::string& name, float width) {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->AddComponent<engine::RectTransform>()->SetSizeDelta({width, 10.0f});
  return object->AddComponent<engine::Image>();
}

float Width(const engine::Image* bar) {
  return bar->GetGameObject().GetComponent<engine::RectTransform>()->SizeDelta().x;
}

// Starts hidden, so a test that later finds the button active knows that a meter lit it.
engine::GameObject* Button(const std::string& name) {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->AddComponent<engine::RectTransform>();
  object->AddComponent<engine::Image>();
  object->AddComponent<engine::Button>();
  object->SetActive(false);
  return object;
}

// Names count up from 0, so a test can tell from the sprite's name which list entry a meter
// picked: "punch" with a count of 2 gives punch0 and punch1.
std::vector<std::shared_ptr<engine::Sprite>> Pictures(const std::string& prefix, int count) {
  std::vector<std::shared_ptr<engine::Sprite>> pictures;
  for (int i = 0; i < count; ++i) {
    auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2));
    sprite->SetName(prefix + std::to_string(i));
    pictures.push_back(sprite);
  }
  return pictures;
}

// The meters on the fight fixture: super punch every 3 blows, combo every 4, clinch every 2,
// ground every 2; bars 120 wide.
class MoveMetersTest : public GrappleFixture {
 protected:
  MoveMetersTest() {
    game::HealthScript& c = *computer.health;
    c.MaxStepsCounter = 10000;
    player.health->MaxStepsCounter = 10000;
    c.SuperPunchIntervall = 3;
    c.ComboInterval = 4;
    c.GroundPunchIntervall2 = 2;
    // The same pointer goes to the component and to the fixture, so the tests read the very bar
    // the meter draws. The super punch meter draws in the field named for kicks.
    c.KickBarOtherPlayer = superBar = Bar("SuperBar", 120.0f);
    c.ComboBarOtherPlayer = comboBar = Bar("ComboBar", 120.0f);
    c.GroundBarImage = groundBar = Bar("GroundBar", 120.0f);
    // The computer's health and the player's input share these two objects: blows on the computer
    // light them, and the player's input keeps the kind that is lit and uses it up.
    c.SuperPunchBtn1 = player.input->SuperPunchBtn1 = special1 = Button("SuperPunchBtn1");
    c.SuperPunchBtn2 = player.input->SuperPunchBtn2 = special2 = Button("SuperPunchBtn2");
    c.PunchImage = Pictures("punch", 2);
    c.KickImage = Pictures("combo", 2);
    c.Elbow_Images = Pictures("elbow", 2);
    c.Hammer_Images = Pictures("hammer", 2);
    c.SubmissionImage = Pictures("submission", 2);
    // The order carries meaning: 0 to 2 are the buttons for the player on top and 3 to 5 their
    // twins for the player underneath, so ground[i + 3] is the twin of ground[i].
    const char* names[] = {"Elbow", "Hammer", "Submission", "ElbowPassiv", "HammerPassiv", "SubmissionPassiv"};
    for (int i = 0; i < 6; ++i) ground[i] = Button(names[i]);
    c.SuperGroundBtn1 = ground[0];
    c.SuperGroundBtn2 = ground[1];
    c.SuperGroundBtn3 = ground[2];
    c.SuperGroundBtn1_Passiv = ground[3];
    c.SuperGroundBtn2_Passiv = ground[4];
    c.SuperGroundBtn3_Passiv = ground[5];
    // The clinch meter sits on the player's health because the blows the player takes fill it.
    player.health->ClinchInterval = 2;
    player.health->ClinchBarOtherPlayer = clinchBar = Bar("ClinchBar", 120.0f);
    player.input->clinchButton = clinch = Button("ClinchButton");
    // Has to come last: a bar assigned after the start would keep its width of 120 and go
    // unmeasured.
    StartFight();
  }

  // Sets the pending damage and both KO fields afresh before the call, so repeated calls are equal
  // blows and the number of calls is the number of blows.
  void Standing(game::HealthScript* defender) {
    defender->LifeFloat2 = -1.0f;
    defender->KOInt = 1;
    defender->KOInteger = 1;
    defender->GetLife2(nullptr);
  }
  void Ground() {
    computer.health->LifeFloat2 = -1.0f;
    computer.health->Get_LifeGround(1);
  }
  // A button that has no sprite yet gives an empty string, so a comparison fails instead of
  // reading through a null pointer.
  std::string Picture(engine::GameObject* button) const {
    const auto& sprite = button->GetComponent<engine::Image>()->GetSprite();
    return sprite ? sprite->Name() : "";
  }

  engine::Image* superBar = nullptr;
  engine::Image* comboBar = nullptr;
  engine::Image* groundBar = nullptr;
  engine::Image* clinchBar = nullptr;
  engine::GameObject* special1 = nullptr;
  engine::GameObject* special2 = nullptr;
  engine::GameObject* clinch = nullptr;
  engine::GameObject* ground[6] = {};
};

TEST_F(MoveMetersTest, BarsAreMeasuredAndEmptiedAtTheStart) {
  // Width over interval: 120 / 3 = 40, 120 / 4 = 30, and 120 / 2 = 60 for both the ground and the
  // clinch.
  EXPECT_FLOAT_EQ(computer.health->SuperBarMultiplicator, 40.0f);
  EXPECT_FLOAT_EQ(computer.health->ComboBarMultiplicator, 30.0f);
  EXPECT_FLOAT_EQ(computer.health->GroundBarMultiplicator, 60.0f);
  EXPECT_FLOAT_EQ(player.health->ClinchBarMultiplicator, 60.0f);
  for (const engine::Image* bar : {superBar, comboBar, groundBar, clinchBar}) EXPECT_FLOAT_EQ(Width(bar), 0.0f);
}

TEST_F(MoveMetersTest, LandedBlowsLightTheSuperPunchAndTheComboInTurn) {
  Standing(computer.health);
  Standing(computer.health);
  EXPECT_FLOAT_EQ(Width(superBar), 80.0f);
  EXPECT_FALSE(special1->ActiveSelf());
  Standing(computer.health);
  EXPECT_TRUE(special1->ActiveSelf());
  EXPECT_EQ(Picture(special1), "punch0");
  // The kind is stored as a number: 1 for a super punch, 2 for a combo, and 0 once the button is
  // used.
  EXPECT_EQ(player.input->SuperBtn1Int, 1);
  EXPECT_EQ(player.input->Punch_ID1, 0);
  EXPECT_FLOAT_EQ(Width(superBar), 0.0f);
  EXPECT_EQ(computer.health->SuperPunchHits, 0);
  Standing(computer.health);
  EXPECT_TRUE(special2->ActiveSelf()) << "four blows fill the combo";
  EXPECT_EQ(Picture(special2), "combo0");
  EXPECT_EQ(player.input->SuperBtn2Int, 2);
  EXPECT_EQ(player.input->Kick_ID2, 0);
  // The next full meters take the next pictures, then wrap; the same button is reused.
  for (int i = 0; i < 2; ++i) Standing(computer.health);
  EXPECT_EQ(Picture(special1), "punch1");
  EXPECT_EQ(player.input->Punch_ID1, 1);
  // Blows 7 to 9. The combo fills at the eighth and takes combo1; the super punch fills at the
  // ninth, its third time, and its list of two has wrapped to punch0.
  for (int i = 0; i < 3; ++i) Standing(computer.health);
  EXPECT_EQ(Picture(special1), "punch0");
  EXPECT_EQ(Picture(special2), "combo1");
  EXPECT_EQ(player.input->Kick_ID2, 1);
  EXPECT_TRUE(Logged("Special button 1 lit: super punch"));
  EXPECT_TRUE(Logged("Special button 2 lit: combo"));
}

TEST_F(MoveMetersTest, ALitButtonIsUsedOnce) {
  // The first lighting stores picture index 0, and the attack performed is entry 0 of this list,
  // 101.
  player.input->SuperPunchesF = {101, 102};
  for (int i = 0; i < 3; ++i) Standing(computer.health);
  ASSERT_TRUE(special1->ActiveSelf());
  player.input->SuperBtn1();
  EXPECT_EQ(player.animator->GetInteger("Attack"), 101);
  EXPECT_EQ(player.input->SuperBtn1Int, 0);
  EXPECT_FALSE(special1->ActiveSelf());
  EXPECT_TRUE(Logged("Special button 1 used: super punch"));
  // Without this the "used" line of the first press would still be in the log and spoil the check
  // on the second.
  game::Transcript::Current().Clear();
  player.input->SuperBtn1();
  EXPECT_FALSE(Logged("used")) << "an unlit button performs nothing";
}

TEST_F(MoveMetersTest, ASuperPunchTakesTheButtonBackFromAGroundKind) {
  // Input and controls each keep their own reference to the button, so both have to be dropped
  // when the super punch takes it over.
  player.input->GroundBtnGO1 = special1;
  controls->GroundBtnGO1 = special1;
  for (int i = 0; i < 3; ++i) Standing(computer.health);
  EXPECT_EQ(player.input->GroundBtnGO1.Get(), nullptr);
  EXPECT_EQ(controls->GroundBtnGO1.Get(), nullptr);
}

TEST_F(MoveMetersTest, NoButtonFromAnEmptyPictureList) {
  computer.health->PunchImage.clear();
  for (int i = 0; i < 3; ++i) Standing(computer.health);
  EXPECT_FALSE(special1->ActiveSelf());
  EXPECT_EQ(player.input->SuperBtn1Int, 0);
  EXPECT_EQ(computer.health->SuperPunchHits, 0) << "the meter starts again";
}

TEST_F(MoveMetersTest, BlockedBlowsAndTheTutorialFillNothing) {
  for (int i = 0; i < 3; ++i) {
    // Raised anew on each pass, otherwise the third blow would meet no guard and count.
    computer.animator->SetBool("BlockUp", true);  // the guard breaks at the second
    Standing(computer.health);
  }
  EXPECT_EQ(computer.health->SuperPunchHits, 0);
  computer.animator->SetBool("BlockUp", false);
  computer.health->TutorialBool = true;
  for (int i = 0; i < 3; ++i) Standing(computer.health);
  EXPECT_EQ(computer.health->SuperPunchHits, 0);
  EXPECT_FALSE(special1->ActiveSelf());
}

TEST_F(MoveMetersTest, BlowsTakenLightTheClinchButtonWithinReach) {
  Standing(player.health);
  EXPECT_FLOAT_EQ(Width(clinchBar), 60.0f);
  Standing(player.health);
  EXPECT_TRUE(clinch->ActiveSelf());
  EXPECT_FLOAT_EQ(Width(clinchBar), 0.0f);
  EXPECT_EQ(player.health->ClinchHits, 0);
  auto* button = clinch->GetComponent<engine::Button>();
  player.look->Distance = 1.5f;
  // The distance is a plain field, so the button can follow it only once frames have run.
  StepFrames(3);
  EXPECT_FALSE(button->Interactable()) << "greyed beyond 1.2 even when lit";
  player.look->Distance = 1.0f;
  StepFrames(3);
  EXPECT_TRUE(button->Interactable());
  EXPECT_TRUE(Logged("Clinch button lit"));
}

TEST_F(MoveMetersTest, InTheTutorialTheClinchMeterOnlyCounts) {
  // This flag is set on the spawn, while the standing meters above take theirs from the health
  // component. The count stays at 2 here instead of returning to 0.
  spawn->TutorialBool = true;
  Standing(player.health);
  Standing(player.health);
  EXPECT_EQ(player.health->ClinchHits, 2);
  EXPECT_FALSE(clinch->ActiveSelf());
  EXPECT_FLOAT_EQ(Width(clinchBar), 0.0f);
}

TEST_F(MoveMetersTest, GroundBlowsLightElbowHammerAndSubmissionInTurn) {
  Ground();
  EXPECT_FLOAT_EQ(Width(groundBar), 60.0f);
  Ground();
  EXPECT_TRUE(ground[0]->ActiveSelf());
  EXPECT_EQ(Picture(ground[0]), "elbow0");
  EXPECT_FLOAT_EQ(Width(groundBar), 0.0f);
  Ground();
  Ground();
  EXPECT_TRUE(ground[1]->ActiveSelf());
  EXPECT_EQ(Picture(ground[1]), "hammer0");
  Ground();
  Ground();
  EXPECT_TRUE(ground[2]->ActiveSelf());
  EXPECT_EQ(Picture(ground[2]), "submission0");
  // The counter chooses elbow, hammer or submission and is back at the first after six blows.
  EXPECT_EQ(computer.health->SuperGroundBtnCounter, 0);
  // Lit again while shown: one stored use each for elbow and hammer; the elbow keeps its
  // picture, the hammer and submission take the next.
  for (int i = 0; i < 6; ++i) Ground();
  EXPECT_EQ(player.input->SuperPunchAvaibleCounter, 1);
  EXPECT_EQ(player.input->SuperKicksAvaibleCounter, 1);
  EXPECT_EQ(Picture(ground[0]), "elbow0");
  EXPECT_EQ(Picture(ground[1]), "hammer1");
  EXPECT_EQ(Picture(ground[2]), "submission1");
  for (int i = 3; i < 6; ++i) EXPECT_FALSE(ground[i]->ActiveSelf());
  EXPECT_TRUE(Logged("Ground button lit: hammer"));
}

TEST_F(MoveMetersTest, UnderneathTheTwinsLight) {
  // Read from the computer's Tackle, this flag moves the light from the top row to the twins.
  computerTackle->Player1_LAY_On_Ground_Bool = true;
  for (int i = 0; i < 6; ++i) Ground();
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(ground[i]->ActiveSelf()) << i;
    EXPECT_TRUE(ground[i + 3]->ActiveSelf()) << i;
  }
  // A "BRAWLER" has no submission pictures: the twin underneath still lights, the top one not.
  computerTackle->Player1_LAY_On_Ground_Bool = false;
  computer.health->SubmissionImage.clear();
  // Six blows bring the turn round to the submission once more, now with an empty list.
  for (int i = 0; i < 6; ++i) Ground();
  EXPECT_FALSE(ground[2]->ActiveSelf());
}

TEST_F(MoveMetersTest, NoGroundMeterWhileBlockingOrInASubmission) {
  // One condition is lifted before the next is set, so each of the three blows is refused for a
  // single reason, and one that slipped through would leave the count at 1.
  computer.animator->SetBool("BlockUp", true);
  Ground();
  computer.animator->SetBool("BlockUp", false);
  mini->Player1_DMG_MiniGame = true;
  Ground();
  mini->Player1_DMG_MiniGame = false;
  mini->Player2_DMG_MiniGame = true;
  Ground();
  EXPECT_EQ(computer.health->SuperGroundAttacks, 0);
  // Blows on the player fill nothing.
  mini->Player2_DMG_MiniGame = false;
  player.health->LifeFloat2 = -1.0f;
  player.health->Get_LifeGround(1);
  EXPECT_EQ(computer.health->SuperGroundAttacks, 0);
  EXPECT_EQ(player.health->SuperGroundAttacks, 0);
}

TEST_F(MoveMetersTest, ResetGroundButtonsEmptiesTheCountButNotTheBar) {
  for (int i = 0; i < 3; ++i) Ground();
  ASSERT_TRUE(ground[0]->ActiveSelf());
  // Switched on by hand, because the reset has to hide the twins as well as the top row.
  ground[4]->SetActive(true);
  computer.health->ResetGroundBtns();
  EXPECT_EQ(computer.health->SuperGroundAttacks, 0);
  EXPECT_EQ(computer.health->SuperGroundBtnCounter, 0);
  for (engine::GameObject* button : ground) EXPECT_FALSE(button->ActiveSelf());
  EXPECT_FLOAT_EQ(Width(groundBar), 60.0f) << "redrawn by the next ground blow";
  // The count goes from 0 to 1, which draws 60 again. Had the reset kept the old count of 1, this
  // blow would have filled the meter and emptied the bar.
  Ground();
  EXPECT_FLOAT_EQ(Width(groundBar), 60.0f);
  Ground();
  EXPECT_TRUE(ground[0]->ActiveSelf()) << "the elbow comes first again";
}

}  // namespace
