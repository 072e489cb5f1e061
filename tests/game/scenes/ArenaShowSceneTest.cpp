#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "game/presentation/Arena_Script.h"
#include "game/presentation/CrowdGeneratorRuntime.h"
#include "game/presentation/MegaArenaEmissionControl.h"
#include "game/presentation/PlayMeshSequence.h"
#include "tests/game/support/FightSceneFixture.h"

namespace {

class ArenaShowSceneTest : public ::testing::Test, public gametest::FightSceneFixture {
 protected:
  engine::GameObject* Location() const { return OnController<game::Arena_Script>()->currentLocation.Get(); }
};

// The mega arena's stands are generated with the place, its light show runs from the start,
// and its animated crowd plays the in-game rows' own mesh until the whole crowd is shown.
TEST_F(ArenaShowSceneTest, TheMegaArenaBuildsItsStandsRunsItsLightShowAndPlaysItsCrowd) {
  Load("QuickFight", "DarioVelk", "IvoBrankov");
  engine::GameObject* place = Location();
  ASSERT_NE(place, nullptr);
  auto* stands = place->GetComponentInChildren<game::CrowdGeneratorRuntime>();
  ASSERT_NE(stands, nullptr);
  EXPECT_TRUE(stands->_generated);
  EXPECT_EQ(stands->GetTransform().Children().size(), 8u);
  auto* show = place->GetComponentInChildren<game::MegaArenaEmissionControl>();
  ASSERT_NE(show, nullptr);
  auto* playback = place->GetComponentInChildren<game::PlayMeshSequence>();
  ASSERT_NE(playback, nullptr);
  driver.StepSeconds(12.0f);
  EXPECT_GE(show->lightSwitch3.r, 1.0f) << "every bank has flashed";
  EXPECT_TRUE(show->laserAnimators.front()->GetCurrentAnimatorStateInfo(0).IsName("LasersOn"));
  ASSERT_FALSE(playback->Not_IngameCrowed_GO->ActiveSelf());
  EXPECT_EQ(playback->AllMeshFilder.back()->SharedMesh()->Name(), "1234") << "the in-game rows' own mesh";
  // The breaks show the not-in-game crowd: then every holder plays the one mesh.
  OnController<game::Arena_Script>()->SetNotInGameCrowd(true);
  driver.StepSeconds(0.1f);
  for (const auto& holder : playback->AllMeshFilder) EXPECT_EQ(holder->SharedMesh()->Name(), "123");
}

// A place that is not a big arena has no stands to generate and no light show.
TEST_F(ArenaShowSceneTest, ASmallArenaHasNeitherStandsNorALightShow) {
  game::Stores::Prefs().SetString("Map", "SmallArena");
  Load("QuickFight", "DarioVelk", "IvoBrankov");
  engine::GameObject* place = Location();
  ASSERT_NE(place, nullptr);
  EXPECT_EQ(place->GetComponentInChildren<game::CrowdGeneratorRuntime>(), nullptr);
  EXPECT_EQ(place->GetComponentInChildren<game::MegaArenaEmissionControl>(), nullptr);
  EXPECT_NE(place->GetComponentInChildren<game::PlayMeshSequence>(true), nullptr);
}

}  // namespace
