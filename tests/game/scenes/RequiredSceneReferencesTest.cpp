/*
 * Loads each scene named in a table and fails with a list of the required references its
 * components leave unset. The scenes run as separate parameterised cases, so one faulty scene does
 * not hide the next. Every case registers the scenes on a scripted network transport, loads its
 * scene, steps three frames and then runs the check. A second test compares the registered scenes
 * with the table, so that a scene cannot be left out unnoticed.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <set>
#include <string>

#include "engine/core/LogCapture.h"
#include "engine/core/RequiredReferences.h"
#include "engine/core/SceneManager.h"
#include "engine/net/Network.h"
#include "engine/net/ScriptedTransport.h"
#include "game/scenes/MMA_GameScene.h"
#include "game/scenes/MultiplayerLadderScene.h"
#include "game/scenes/MultiplayerScene.h"
#include "game/scenes/ShellScenes.h"
#include "tests/game/support/FightSceneFixture.h"

namespace {

// Every shipped scene, built by the game's own builder on the shipped content, sets every
// reference its components declare required.
class RequiredSceneReferencesTest : public ::testing::TestWithParam<const char*>, public gametest::FightSceneFixture {
 protected:
  // The base fixture is constructed first. The scripted transport is then put in place ahead of
  // any scene load, so a scene that uses the network finds it there instead of a real connection.
  RequiredSceneReferencesTest() {
    engine::Network::UseTransport(std::make_unique<engine::ScriptedTransport>());
    game::ShellScenes::Register();
    game::MultiplayerScene::Register();
    game::MultiPlayerSelectionScene::Register();
  }
  // The transport is static state that would outlive the fixture, so it is reset for whichever
  // test runs next.
  ~RequiredSceneReferencesTest() override { engine::Network::Reset(); }
};

TEST_P(RequiredSceneReferencesTest, EveryRequiredReferenceIsSet) {
  const std::string scene = GetParam();
  // A name in the table that no registration knows stops here, so the table cannot keep a scene
  // that has been renamed or removed.
  ASSERT_TRUE(engine::SceneManager::IsSceneInBuild(scene));
  // Capturing begins before the load, because the warning looked for at the end may come while the
  // scene is being built.
  engine::LogCapture log;
  // The fight scene needs a mode and two fighters chosen beforehand, so it goes through the
  // fixture's own loader; the other scenes are loaded by name alone.
  if (scene == game::MMA_GameScene::Name) {
    Load("QuickFight", "DarioVelk", "IvoBrankov");
  } else {
    engine::SceneManager::LoadScene(scene);
  }
  driver.StepFrames(3);
  // The gaps are gathered into one text, a line each in the form "path (component) field", so a
  // single run reports all of them and not just the first.
  std::string unset;
  for (const engine::RequiredReferences::Missing& m : engine::RequiredReferences::Check()) {
    unset += m.objectPath + " (" + m.component + ") " + m.field + "\n";
  }
  EXPECT_TRUE(unset.empty()) << unset;
  // This covers what the check above cannot see: a reference that was reported as unset earlier on
  // but has been filled in by the third frame.
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "leaves the required reference"));
}

// Every scene the game registers (the runner's --scene list).
constexpr const char* kShippedScenes[] = {"IntroScene",
                                          "MainMenu",
                                          "EmptyScene",
                                          "CharacterScene",
                                          "MMA_GameScene",
                                          "Tutorial",
                                          "Multiplayer",
                                          "MultiPlayerSelection",
                                          "MultiplayerCustomization",
                                          "Training",
                                          "Club",
                                          "Career",
                                          "CareerSelection",
                                          "CareerPress",
                                          "CareerShow",
                                          "CelebrationScene",
                                          "CelebrationScene_Multiplayer",
                                          "GRAND FINAL CELEBRATION",
                                          "Celebration BRAWLING",
                                          "Celebration PRISON",
                                          "Celebration WAR ZONE",
                                          "Ch_Fighter_Selection",
                                          "Ch_Selection",
                                          "Ch_Show_Fighter",
                                          "Ch_Tree",
                                          "TournamentSelection",
                                          "TournamentShow",
                                          "Tournament_Fighter",
                                          "Tournament_Tree",
                                          "League",
                                          "League_Fighter",
                                          "ZirerSurvival",
                                          "JourneyScene",
                                          "Cinematics",
                                          "LockerRoom",
                                          "Customization",
                                          "Moves",
                                          "MovesMultiplayer",
                                          "Missions",
                                          "GoldShop",
                                          "Store",
                                          "IconCapture",
                                          "ResetSaveFiles"};

// No name generator is given, so GoogleTest names each case by its index in the table. Inserting a
// scene in the middle therefore changes the names of the cases after it.
INSTANTIATE_TEST_SUITE_P(ShippedScenes, RequiredSceneReferencesTest, ::testing::ValuesIn(kShippedScenes));

// A scene added to the game is added to the table above.
TEST(RequiredSceneReferencesListTest, TheTableNamesEveryRegisteredScene) {
  // This is a plain test, so the fixture is a local object; it stays alive while the scenes are
  // registered and their list is read.
  gametest::FightSceneFixture fight;
  game::ShellScenes::Register();
  const std::set<std::string> listed(std::begin(kShippedScenes), std::end(kShippedScenes));
  for (const std::string& scene : engine::SceneManager::ScenesInBuild()) {
    // Checks one direction, that a registered scene is in the table. The other direction, that a
    // name in the table is registered, is covered by the first assertion of the parameterised
    // test.
    EXPECT_TRUE(listed.count(scene) == 1) << scene;
  }
}

}  // namespace
