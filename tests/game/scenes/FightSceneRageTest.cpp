/*
 * Checks the random rages of the fight scene: how the scene wires and tunes them, what a rage
 * shows and plays, and when none may begin. Rages puts the player's rage first, and the tests that
 * load a fight rely on that order or on there being exactly two. Chance is taken out by setting
 * the percentage to 100 or 0 after the load. RageBool tells whether a rage is running, while
 * RageBoolOnce still tells of it afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioPlayLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "game/common/Transcript.h"
#include "game/fight/RandomRage.h"
#include "game/fight/SpawnScript.h"
#include "game/fight_controls/Controller.h"
#include "game/presentation/CameraScript.h"
#include "game/presentation/Ending.h"
#include "game/scenes/MMA_GameScene.h"
#include "game/scenes/TutorialScene.h"
#include "tests/game/support/FightSceneFixture.h"

namespace {

class FightSceneRageTest : public ::testing::Test, public gametest::FightSceneFixture {
 protected:
  // The player's rage and the computer's, in that order.
  std::vector<game::RandomRage*> Rages() const {
    std::vector<game::RandomRage*> rages = engine::Object::FindObjectsOfType<game::RandomRage>(true);
    // The search order is not relied on: if the computer's rage came first, the two change places.
    // With any other number of rages the list stays as found, which the tutorial test depends on.
    if (rages.size() == 2 && rages[0]->AIBool) std::swap(rages[0], rages[1]);
    return rages;
  }

  bool Heard(const std::string& source, const std::string& clip) const {
    for (const engine::AudioPlayEntry& entry : engine::AudioPlayLog::Current().Entries()) {
      // The clip must match exactly, but the source only by its ending, so an object's own name is
      // enough even if the log holds a longer path.
      if (entry.clip == clip && entry.source.ends_with(source)) return true;
    }
    return false;
  }
};

TEST_F(FightSceneRageTest, EachSideHasItsRageUnderTheAttackButtonsWithTheSceneValues) {
  // Opened before the load, so errors logged while the scene is built are counted too.
  engine::LogCapture log;
  Load("QuickFight", "DarioVelk", "IvoBrankov");
  driver.StepFrames(2);
  const std::vector<game::RandomRage*> rages = Rages();
  ASSERT_EQ(rages.size(), 2u);
  auto* spawn = OnController<game::SpawnScript>();
  auto* ending = OnController<game::Ending>();
  const struct {
    bool computer;
    float percentage;
    float interval;
    const char* name;
  } expected[] = {{false, 3.0f, 10.0f, "RandomRagePlayer1"}, {true, 3.0f, 12.0f, "RandomRagePlayer2"}};
  // The index pairs each rage with its expected row, so row 0 must describe the player and row 1
  // the computer.
  for (std::size_t i = 0; i < 2; ++i) {
    const game::RandomRage& rage = *rages[i];
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(rage.GetGameObject().Name(), expected[i].name);
    EXPECT_EQ(rage.AIBool, expected[i].computer);
    EXPECT_FLOAT_EQ(rage.RandomRangePercentage, expected[i].percentage);
    EXPECT_FLOAT_EQ(rage.Interval, expected[i].interval);
    // Under the buttons the ending hides: no rage begins once the fight is over.
    EXPECT_EQ(&rage.GetTransform().Parent()->GetGameObject(), ending->UI_BtnsGO.Get());
    EXPECT_EQ(rage.Player1.Get(), spawn->Player1.Get());
    EXPECT_EQ(rage.Player2.Get(), spawn->Player2.Get());
    ASSERT_NE(rage.MainCamGO.Get(), nullptr);
    EXPECT_NE(rage.MainCamGO->GetComponent<game::CameraScript>(), nullptr);
    ASSERT_NE(rage.RageImgPlayer.Get(), nullptr);
    EXPECT_FALSE(rage.RageImgPlayer->ActiveSelf());
    EXPECT_NE(rage.SoundsGO->GetComponent<engine::AudioSource>(), nullptr);
    EXPECT_NE(rage.RageSound, nullptr);
    // Both sides are booleans: for the player, computer is false and the image must be bound; for
    // the computer it must be missing.
    EXPECT_EQ(rage.RageBGImage.Get() != nullptr, !expected[i].computer) << "only the player's rage tints the screen";
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(FightSceneRageTest, AForcedRageShowsThePlayersPictureAndPlaysTheRageSound) {
  Load("QuickFight", "DarioVelk", "IvoBrankov");
  auto* controls = OnController<game::Controller>();
  ASSERT_TRUE(driver.StepUntil([&] { return controls->Enabled(); }, 60.0f));
  const std::vector<game::RandomRage*> rages = Rages();
  ASSERT_EQ(rages.size(), 2u);
  game::RandomRage& player = *rages[0];
  player.RandomRangePercentage = 100.0f;
  rages[1]->RandomRangePercentage = 0.0f;
  // The limit is one interval plus a second, 11 s with the scene's 10, so the rage has to begin on
  // the first chance.
  ASSERT_TRUE(driver.StepUntil([&] { return player.RageBool; }, player.Interval + 1.0f));
  EXPECT_TRUE(player.RageImgPlayer->ActiveInHierarchy());
  EXPECT_TRUE(player.RageBGImage->ActiveInHierarchy());
  EXPECT_TRUE(Heard("RandomRagePlayer1", "Rage"));
  EXPECT_NE(game::Transcript::Current().Text().find("Rage: the player"), std::string::npos);
  ASSERT_TRUE(driver.StepUntil([&] { return !player.RageBool; }, 10.0f));
  EXPECT_FALSE(player.RageImgPlayer->ActiveSelf());
  // Still set after the rage has ended, which makes it the flag to ask whether a rage ever began.
  EXPECT_TRUE(player.RageBoolOnce);
}

TEST_F(FightSceneRageTest, NoRageBeginsWhileTheAttackButtonsAreHidden) {
  Load("QuickFight", "DarioVelk", "IvoBrankov");
  auto* controls = OnController<game::Controller>();
  ASSERT_TRUE(driver.StepUntil([&] { return controls->Enabled(); }, 60.0f));
  const std::vector<game::RandomRage*> rages = Rages();
  ASSERT_EQ(rages.size(), 2u);
  for (game::RandomRage* rage : rages) rage->RandomRangePercentage = 100.0f;
  OnController<game::Ending>()->UI_BtnsGO->SetActive(false);
  // Longer than both intervals, 10 s and 12 s, so each rage would have had its chance if the
  // hidden parent did not hold it back.
  driver.StepSeconds(15.0f);
  for (game::RandomRage* rage : rages) EXPECT_FALSE(rage->RageBoolOnce);
}

TEST_F(FightSceneRageTest, TheTutorialsFightHasNoRageOfItsOwn) {
  game::TutorialScene::Register();
  engine::SceneManager::LoadScene(game::TutorialScene::Name);
  driver.StepFrames(2);
  for (const game::RandomRage* rage : Rages()) {
    // rfind with start 0 returns 0 only when the name begins with the prefix, so any other result
    // passes. A tutorial without rages passes as well, since the loop then has nothing to check.
    EXPECT_NE(rage->GetGameObject().Name().rfind("RandomRagePlayer", 0), 0u) << rage->GetGameObject().Name();
  }
}

}  // namespace
