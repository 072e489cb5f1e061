/*
 * Drives FighterModel::Show with the ready-made options of seven screens and checks where the
 * model hangs, its scale, its animator and what happened to the holder. Show also takes the
 * reference to the model shown before, gets rid of that model and puts the new one in the
 * reference. The fixture builds one holder, record and empty reference per test. They live on
 * through the table's loop, so the holder's scale, root motion and counter are reset before each
 * row.
 */
#include "game/common/FighterModel.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/common/FighterStats.h"
#include "tests/game/support/GameContentFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::FighterModel;

// Counts how often its object is switched on.
class EnableCounter : public engine::Component {
 public:
  void OnEnable() override { ++count; }
  int count = 0;
};

class FighterModelTest : public ::testing::Test {
 protected:
  FighterModelTest() {
    holder = GameObject::Create("Holder");
    holder->GetTransform().SetPosition({2, 0, 1});
    holder->AddComponent<engine::Animator>();
    counter = holder->AddComponent<EnableCounter>();
    // Attaching the component may itself count as a switch-on, so counting starts from zero after
    // it.
    counter->count = 0;
    record = GameObject::Create("Record")->AddComponent<game::FighterStats>();
    record->Name = "KenjiMorrow";
    record->Height = 170;
  }

  gametest::GameContentFixture content{"CharacterScene"};
  GameObject* holder = nullptr;
  EnableCounter* counter = nullptr;
  game::FighterStats* record = nullptr;
  // Handed to Show on each call; afterwards it refers to the new model, or to nothing when no
  // model could be made.
  engine::Ref<GameObject> previous;
};

// One screen's options and the state expected after Show. holderScale is the holder's local scale,
// modelWorldScale the model's x scale with its parents counted in. The store row leaves the holder
// at 1 and shrinks the model to 0.75, while the multiplayer row scales the holder to 17 and the
// model below it comes out at 17. holderSwitches is how often OnEnable ran on the holder during
// the call.
struct Case {
  const char* screen;
  FighterModel::Options options;
  bool parented;
  Vector3 holderScale;
  float modelWorldScale;
  bool modelRootMotion;
  bool holderRootMotion;
  int holderSwitches;
};

TEST_F(FighterModelTest, EachScreenPlacesScalesAndAnimatesItsModelAsItsOptionsSay) {
  const Case cases[] = {
      {"selection", FighterModel::Selection("Animators/SelectionAnimP1"), true, {1, 1, 1}, 1, true, false, 1},
      {"store", FighterModel::Store("Animators/SelectionAnimP1", 0.75f), true, {1, 1, 1}, 0.75f, true, false, 0},
      {"training", FighterModel::Preview("Animators/SelectionAnimP1"), true, {1, 1, 1}, 1, false, false, 0},
      {"multiplayer",
       FighterModel::Multiplayer("Animators/SelectionAnimP1", 170, 16.0f / 9.0f),
       true,
       {17, 20.493149f, 17},
       17.0f,
       true,
       true,
       0},
      {"challenge",
       FighterModel::YourFighter("Animators/SelectionAnimP1", 170, 16.0f / 9.0f),
       true,
       {30, 27.945206f, 30},
       30.0f,
       false,
       false,
       1},
      {"versus", FighterModel::Versus("Animators/SelectionAnimP2"), true, {1, 1, 1}, 1, false, false, 1},
      {"celebration", FighterModel::Celebration("Animators/SelectionAnimP1"), false, {1, 1, 1}, 1, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    holder->GetTransform().SetLocalScale({1, 1, 1});
    holder->GetComponent<engine::Animator>()->SetApplyRootMotion(false);
    counter->count = 0;
    GameObject* model = FighterModel::Show(*record, holder, previous, c.options);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(previous.Get(), model);
    EXPECT_EQ(model->GetTransform().Parent() == &holder->GetTransform(), c.parented);
    const Vector3 h = holder->GetTransform().LocalScale();
    EXPECT_NEAR(h.x, c.holderScale.x, 1e-3);
    EXPECT_NEAR(h.y, c.holderScale.y, 1e-3);
    EXPECT_NEAR(h.z, c.holderScale.z, 1e-3);
    EXPECT_NEAR(model->GetTransform().LossyScale().x, c.modelWorldScale, 1e-3);
    // The holder stands at x = 2, and the celebration model must stand there too although it is
    // not the holder's child.
    EXPECT_NEAR(model->GetTransform().Position().x, 2.0f, 1e-4);
    auto* animator = model->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->Enabled());
    EXPECT_NE(animator->Controller(), nullptr);
    EXPECT_EQ(animator->ApplyRootMotion(), c.modelRootMotion);
    EXPECT_EQ(holder->GetComponent<engine::Animator>()->ApplyRootMotion(), c.holderRootMotion);
    EXPECT_EQ(counter->count, c.holderSwitches);
  }
}

TEST_F(FighterModelTest, ANewModelReplacesThePreviousOneAndAMissingBodyLeavesNone) {
  GameObject* first = FighterModel::Show(*record, holder, previous, FighterModel::Preview("Animators/SelectionAnimP1"));
  ASSERT_NE(first, nullptr);
  engine::Ref<GameObject> firstRef = first;
  GameObject* second =
      FighterModel::Show(*record, holder, previous, FighterModel::Preview("Animators/SelectionAnimP1"));
  // One engine step has to pass before the replaced model is checked; the reference tests false
  // once its object is gone.
  content.engine.Step(0.02f);
  EXPECT_FALSE(firstRef);
  EXPECT_EQ(previous.Get(), second);

  // A body that cannot be found gives null, yet the old model is still removed, so the caller ends
  // up with an empty reference and not with a stale fighter.
  record->Prefab_MeshName = "NoSuchBody";
  engine::Ref<GameObject> secondRef = second;
  EXPECT_EQ(FighterModel::Show(*record, holder, previous, FighterModel::Preview("Animators/SelectionAnimP1")), nullptr);
  content.engine.Step(0.02f);
  EXPECT_FALSE(secondRef);
  EXPECT_FALSE(previous);
}

}  // namespace
