/*
 * Exercises the two views that show a story character, either as a still picture or as a live
 * model rendered through a preview rig. Views and characters are built in code on the content
 * fixture's engine, and the driver advances frames and seconds so that loading and fading can be
 * observed midway. The narrative view is checked for its switch between picture and model and for
 * its visibility event, the hero view for its placeholder and name plate.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRuntime.h"
#include "game/common/FighterStats.h"
#include "game/story/JourneyArtImage.h"
#include "game/story/JourneyFighterPreviewRig.h"
#include "game/story/JourneyHeroFighterView.h"
#include "game/story/JourneyNarrativeCharacterView.h"
#include "game/story/JourneyStoryDefinition.h"
#include "game/story/JourneyTheme.h"
#include "tests/game/support/GameContentFixture.h"

namespace {

using namespace game;

// The default width of 200 matters: it is the width the rig is later expected to request.
engine::GameObject* Rect(const std::string& name, engine::GameObject* parent, engine::Vector2 size = {200, 400}) {
  engine::GameObject* object = engine::GameObject::Create(name);
  if (parent != nullptr) object->GetTransform().SetParent(&parent->GetTransform(), false);
  object->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
  return object;
}

class JourneyCharacterViewsTest : public ::testing::Test {
 protected:
  JourneyCharacterViewsTest() { engine::UiRuntime::Ensure(); }
  // Works for both view classes because each has the same three fields for live image, picture and
  // message.
  template <class View>
  View* MakeView(const std::string& name) {
    engine::GameObject* object = Rect(name, nullptr);
    auto* view = object->AddComponent<View>();
    view->liveImage = Rect("Live", object)->AddComponent<engine::RawImage>();
    view->image = Rect("Art", object)->AddComponent<JourneyArtImage>();
    view->fallbackLabel = Rect("Message", object)->AddComponent<engine::Text>();
    return view;
  }
  JourneyCharacterRef Fighter(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    // Switched off before the stats are added, so the component never sits on an active object
    // here.
    object->SetActive(false);
    auto* stats = object->AddComponent<FighterStats>();
    stats->ShownName = name;
    JourneyCharacterRef ref;
    ref.source = JourneyCharacterSource::Fighter;
    ref.fighter = stats;
    // Gives the character a still picture as well, which is what the view shows until the model is
    // ready.
    ref.portrait = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4));
    return ref;
  }

  // Owns the engine and is declared first, because the driver's initializer refers to
  // content.engine.
  gametest::GameContentFixture content{"JourneyScene"};
  engine::HeadlessDriver driver{content.engine};
};

// The still picture stands in until the model is ready, then the live image fades in; the same
// character again is live at once without a new load; a new character keeps the old model on
// screen until its own is ready.
TEST_F(JourneyCharacterViewsTest, ALiveCharacterReplacesItsPictureAndSwitchesWithoutAGap) {
  auto* view = MakeView<JourneyNarrativeCharacterView>("Mentor");
  JourneyCharacterRef first = Fighter("First");
  ASSERT_TRUE(view->Show(&first));
  EXPECT_TRUE(view->image->Enabled()) << "the picture while the model loads";
  EXPECT_FALSE(view->liveImage->Enabled());
  // Stops the test on null, since the following lines call through the rig.
  ASSERT_NE(view->Rig(), nullptr);
  EXPECT_EQ(view->Rig()->RequestedWidth(), 200) << "sized to the image";
  // Three frames are enough for the model to load but not for the fade to end, so alpha is still
  // below 1; the 0.3 seconds afterwards finish it.
  driver.StepFrames(3);
  EXPECT_TRUE(view->IsLive());
  EXPECT_FALSE(view->image->Enabled());
  EXPECT_LT(view->liveImage->GetColor().a, 1.0f) << "fading in";
  driver.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(view->liveImage->GetColor().a, 1.0f);

  // Kept to tell the models apart: the pointer must stay the same right after the second character
  // is requested and differ once that one is ready.
  engine::GameObject* model = view->Rig()->CharacterInstance();
  ASSERT_TRUE(view->Show(&first));
  EXPECT_TRUE(view->IsLive()) << "the same character: live at once";
  EXPECT_FALSE(view->Rig()->IsLoading()) << "without a new load";
  EXPECT_FLOAT_EQ(view->liveImage->GetColor().a, 1.0f) << "and without a fade";

  JourneyCharacterRef second = Fighter("Second");
  view->Show(&second);
  EXPECT_TRUE(view->liveImage->Enabled()) << "the first model stays on screen";
  EXPECT_EQ(view->Rig()->CharacterInstance(), model);
  driver.StepFrames(3);
  EXPECT_NE(view->Rig()->CharacterInstance(), model);
  EXPECT_TRUE(view->IsLive());
}

// A protagonist with a name but nothing to show gets the tinted placeholder and no plate, its
// name text still set; a plate hidden with animation fades out over 0.18 s and then goes.
TEST_F(JourneyCharacterViewsTest, TheHeroPlaceholderAndThePlateFade) {
  auto* hero = MakeView<JourneyHeroFighterView>("Hero");
  // The plate is an object with a group of its own, so the group's alpha can fade while the object
  // stays active until the fade ends.
  engine::GameObject* plate = Rect("Plate", &hero->GetGameObject());
  hero->namePlate = plate;
  hero->namePlateGroup = plate->AddComponent<engine::CanvasGroup>();
  hero->nameText = Rect("Name", plate)->AddComponent<engine::Text>();
  hero->roleLabel = Rect("Role", plate)->AddComponent<engine::Text>();
  JourneyTheme theme;
  theme.comingSoonArt = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4));
  // Only a display name is filled in, so there is neither a fighter nor a portrait and the theme's
  // coming-soon art has to stand in.
  JourneyStoryDefinition story;
  story.protagonist.displayName = "Nobody Yet";
  hero->ShowStoryFighter(&story, nullptr, &theme);
  EXPECT_FALSE(plate->ActiveSelf());
  EXPECT_EQ(hero->nameText->GetText(), "NOBODY YET");
  EXPECT_EQ(hero->roleLabel->GetText(), "STORY FIGHTER");
  EXPECT_TRUE(hero->image->Enabled());
  EXPECT_EQ(hero->image->GetColor(), hero->placeholderTint);

  // The same view now gets a real fighter, and the plate hidden for the placeholder must come
  // back.
  story.protagonist = Fighter("Ricky");
  hero->ShowStoryFighter(&story, nullptr, &theme);
  EXPECT_TRUE(plate->ActiveSelf());
  hero->SetNamePlateVisible(false, true);
  // Half of the 0.18 seconds, so the alpha must lie strictly between 0 and 1 while the plate is
  // still active.
  driver.StepSeconds(0.09f);
  EXPECT_TRUE(plate->ActiveSelf());
  EXPECT_GT(hero->namePlateGroup->Alpha(), 0.0f);
  EXPECT_LT(hero->namePlateGroup->Alpha(), 1.0f);
  hero->SetNamePlateVisible(true, true);
  // Longer than a full fade, so a hide that had not been cancelled would have switched the plate
  // off by now.
  driver.StepSeconds(0.3f);
  EXPECT_TRUE(plate->ActiveSelf()) << "shown again mid-fade it stays";
  hero->SetNamePlateVisible(false, true);
  driver.StepSeconds(0.3f);
  EXPECT_FALSE(plate->ActiveSelf());
}

// VisibilityChanged only on a change; a hidden character hides the root.
TEST_F(JourneyCharacterViewsTest, TheNarrativeViewReportsVisibilityChangesOnly) {
  auto* view = MakeView<JourneyNarrativeCharacterView>("Mentor");
  std::vector<bool> changes;
  view->VisibilityChanged.AddListener([&changes](bool visible) { changes.push_back(visible); });
  JourneyCharacterRef picture;
  picture.displayName = "Coach";
  picture.portrait = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4));
  view->ShowCharacter(&picture, nullptr);
  // Showing the same picture again must add nothing to the list of changes.
  view->ShowCharacter(&picture, nullptr);
  EXPECT_EQ(view->Rig(), nullptr) << "a picture needs no rig";
  JourneyCharacterRef hidden = picture;
  hidden.presentation = JourneyPresentationMode::Hidden;
  view->ShowCharacter(&hidden, nullptr);
  EXPECT_FALSE(view->GetGameObject().ActiveSelf());
  // The view is already hidden, so passing no character is not a change and the list ends at true,
  // false.
  view->ShowCharacter(nullptr, nullptr);
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

}  // namespace
