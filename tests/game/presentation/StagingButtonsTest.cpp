/*
 * Checks two small button components: one plays a click, the other switches an object off. Most
 * calls go through SendMessage with the method's name, as a scene's button would make them, so
 * renaming a method breaks these tests at run time rather than at compile time.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/presentation/ButtonSound.h"
#include "game/presentation/HideObject.h"
#include "tests/engine/core/support/HeadlessTest.h"

namespace {

class StagingButtonsTest : public engine::HeadlessTest {};

// The scene's buttons call both by name; each click plays over the last one.
TEST_F(StagingButtonsTest, AButtonSoundPlaysItsClickOnItsOwnSourceEachPress) {
  engine::GameObject* button = engine::GameObject::Create("SkipBtn");
  button->AddComponent<engine::AudioSource>();
  auto* sound = button->AddComponent<game::ButtonSound>();
  sound->BtnSound = engine::AudioClip::WithLength("Click", 0.2f);
  button->SendMessage("PressedBtnSound");
  // No time is stepped between the presses, so the second comes while the 0.2 s click is still
  // playing and must be logged all the same.
  button->SendMessage("PressedBtnSound");
  EXPECT_EQ(engine::AudioPlayLog::Current().Count("Click"), 2u);
  EXPECT_EQ(engine::AudioPlayLog::Current().Entries().back().source, "SkipBtn");
}

// The first object has a clip but no source, the second a source but no clip. The one check at the
// end covers both.
TEST_F(StagingButtonsTest, WithoutAClipOrASourceTheButtonIsSilent) {
  engine::GameObject* bare = engine::GameObject::Create("Bare");
  bare->AddComponent<game::ButtonSound>()->BtnSound = engine::AudioClip::WithLength("Click", 0.2f);
  bare->SendMessage("PressedBtnSound");
  engine::GameObject* mute = engine::GameObject::Create("Mute");
  mute->AddComponent<engine::AudioSource>();
  mute->AddComponent<game::ButtonSound>();
  mute->SendMessage("PressedBtnSound");
  EXPECT_TRUE(engine::AudioPlayLog::Current().Entries().empty());
}

TEST_F(StagingButtonsTest, HideObjectSwitchesItsObjectOffAndToleratesNone) {
  engine::GameObject* panel = engine::GameObject::Create("Panel");
  engine::GameObject* button = engine::GameObject::Create("CloseBtn");
  auto* hide = button->AddComponent<game::HideObject>();
  hide->ObjectToHide = panel;
  button->SendMessage("HideThisGO");
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_TRUE(button->ActiveSelf());
  // The component still refers to the panel after it is gone. The last call has no expectation
  // after it: returning without a crash is what is tested.
  engine::GameObject::DestroyImmediate(panel);
  hide->HideThisGO();
}

}  // namespace
