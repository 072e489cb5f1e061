/*
 * Loads the fight scene and checks how it is put together: the controller's components, the two
 * fighters with their body models, colliders and heights, the ending's spots and the results
 * board's routers. The fixture's Load builds the scene, and a few stepped frames let it settle
 * before anything is read. Fighter fetches a fighter through the spawn script, while FindBelow and
 * ParentName tell which bone an object ended up under. The last test leaves the scene through a
 * router and follows the load into the next one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/FighterStats.h"
#include "game/fight/HealthScript.h"
#include "game/fight/HitScript.h"
#include "game/fight/InputScript.h"
#include "game/fight/LookAtScript.h"
#include "game/fight/RoundPoints.h"
#include "game/fight/RoundTimer.h"
#include "game/fight/SpawnScript.h"
#include "game/fight/StartScript.h"
#include "game/fight_controls/AICombat.h"
#include "game/fight_controls/AIMovement.h"
#include "game/fight_controls/Controller.h"
#include "game/fight_controls/Tackle.h"
#include "game/fight_controls/TouchScript.h"
#include "game/presentation/Arena_Script.h"
#include "game/presentation/Ending.h"
#include "game/presentation/SkipScript.h"
#include "game/presentation/WinBoard.h"
#include "game/presentation/WinningByPoints.h"
#include "game/shell/LoadLevel.h"
#include "game/shell/LoadingScreen.h"
#include "tests/game/support/FightSceneFixture.h"

using engine::GameObject;

namespace {

class FightSceneTest : public ::testing::Test, public gametest::FightSceneFixture {
 protected:
  // Any number other than 1 gives the second fighter. Without a spawn script the result is null,
  // so callers that check the fighter fail cleanly there.
  GameObject* Fighter(int n) const {
    auto* spawn = OnController<game::SpawnScript>();
    return spawn == nullptr ? nullptr : (n == 1 ? spawn->Player1.Get() : spawn->Player2.Get());
  }
};

// The bone a scene object (found by name among the fighters' descendants, hidden ones too)
// ended up under.
const engine::Transform* FindBelow(const engine::Transform& t, const std::string& name) {
  // Goes depth first: a child is compared, then its whole subtree is searched before the next
  // sibling, and the first match wins. The starting transform itself is never compared.
  for (const engine::Transform* child : t.Children()) {
    if (child->GetGameObject().Name() == name) return child;
    if (const engine::Transform* found = FindBelow(*child, name)) return found;
  }
  return nullptr;
}

// Searches the first fighter before the second, so an object's name has to be unique across both
// for the answer to be the right one. A match always has a parent, because FindBelow never returns
// the root it was given.
std::string ParentName(GameObject* p1, GameObject* p2, const char* object) {
  for (GameObject* root : {p1, p2}) {
    const engine::Transform* t = root != nullptr ? FindBelow(root->GetTransform(), object) : nullptr;
    if (t != nullptr) return t->Parent()->GetGameObject().Name();
  }
  return "";
}

TEST_F(FightSceneTest, LoadsAQuickFightAndStepsWithoutErrors) {
  // The capture starts before the load, so messages from building the scene count along with those
  // of the three seconds after it.
  engine::LogCapture log;
  Load("QuickFight", "DarioVelk", "IvoBrankov");
  driver.StepSeconds(3.0f);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << (log.Entries().empty() ? "" : log.Entries().front().message);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << (log.Entries().empty() ? "" : log.Entries().front().message);

  // The controller object carries the fight's one-per-scene components.
  EXPECT_NE(OnController<game::SpawnScript>(), nullptr);
  EXPECT_NE(OnController<game::StartScript>(), nullptr);
  EXPECT_NE(OnController<game::RoundTimer>(), nullptr);
  EXPECT_NE(OnController<game::RoundPoints>(), nullptr);
  EXPECT_NE(OnController<game::WinningByPoints>(), nullptr);
  EXPECT_NE(OnController<game::Ending>(), nullptr);
  EXPECT_NE(OnController<game::Controller>(), nullptr);
  EXPECT_NE(OnController<game::TouchScript>(), nullptr);
  EXPECT_NE(OnController<game::SkipScript>(), nullptr);
  EXPECT_NE(OnController<game::Arena_Script>(), nullptr);
}

TEST_F(FightSceneTest, FightersCarryTheirComponentsAndTheirBodyModels) {
  Load("QuickFight", "DarioVelk", "IvoBrankov");
  driver.StepFrames(2);
  for (int n : {1, 2}) {
    GameObject* fighter = Fighter(n);
    ASSERT_NE(fighter, nullptr) << n;
    EXPECT_NE(fighter->GetComponent<engine::Animator>(), nullptr);
    EXPECT_TRUE(fighter->GetComponent<engine::Animator>()->HasParameter("Attack"));
    EXPECT_NE(fighter->GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_NE(fighter->GetComponent<game::InputScript>(), nullptr);
    EXPECT_NE(fighter->GetComponent<game::HealthScript>(), nullptr);
    EXPECT_NE(fighter->GetComponent<game::LookAtScript>(), nullptr);
    EXPECT_NE(fighter->GetComponent<game::Tackle>(), nullptr);
    // The search includes inactive children, so a hitbox that is switched off still counts towards
    // the four.
    EXPECT_EQ(fighter->GetComponentsInChildren<game::HitScript>(true).size(), 4u) << n;
  }
  // Only the second fighter is driven by the computer; an AI component on the first would compete
  // with the player's input.
  EXPECT_EQ(Fighter(1)->GetComponent<game::AICombat>(), nullptr);
  EXPECT_NE(Fighter(2)->GetComponent<game::AICombat>(), nullptr);
  EXPECT_NE(Fighter(2)->GetComponent<game::AIMovement>(), nullptr);

  auto* spawn = OnController<game::SpawnScript>();
  ASSERT_NE(spawn->Script_Prefab_Player1.Get(), nullptr);
  // Load takes the player's fighter first and the opponent second, and the spawn script must keep
  // that order.
  EXPECT_EQ(spawn->Script_Prefab_Player1->Name, "DarioVelk");
  EXPECT_EQ(spawn->Script_Prefab_Player2->Name, "IvoBrankov");
  // The placeholders are gone.
  EXPECT_EQ(Object("Player1_Dummy_Rig"), nullptr);
  EXPECT_EQ(Object("Player2_Dummy_Mesh"), nullptr);
}

TEST_F(FightSceneTest, HitboxesAndBodyCollidersSitOnTheBodyModelsBones) {
  Load("QuickFight", "DarioVelk", "IvoBrankov");
  driver.StepFrames(2);
  struct Row {
    const char* object;
    const char* bone;
  };
  // Each row names a scene object and the bone that must be its direct parent; sitting deeper
  // under the right bone is not enough.
  const Row rows[] = {
      {"LeftArmPlayer1", "mixamorig:LeftForeArm"},        {"RightArmPlayer1", "mixamorig:RightForeArm"},
      {"LowerLegLegPlayer1_Right", "mixamorig:RightLeg"}, {"LowerLegLegPlayer1_Left", "mixamorig:LeftLeg"},
      {"BodyColliderPlayer1", "mixamorig:Spine1"},        {"HeadPlayer1", "mixamorig:Head"},
      {"headCollider_Player2", "mixamorig:Head"},         {"LeftArm_Player2", "mixamorig:LeftForeArm"},
      {"RightArm_Player2", "mixamorig:RightForeArm"},     {"LowerLegLeg_Player2_Right", "mixamorig:RightLeg"},
      {"BodyCollider_Player2", "mixamorig:Spine1"},       {"Head_Player2", "mixamorig:Head"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(ParentName(Fighter(1), Fighter(2), row.object), row.bone) << row.object;
  }
  auto* spawn = OnController<game::SpawnScript>();
  EXPECT_EQ(spawn->BodyColliderPlayer1->Tag(), "BodyP1");
  EXPECT_EQ(spawn->BodyCollider_Player2->Tag(), "BodyP2");
  // The bones belong to each fighter's own body model.
  engine::Transform* bone = &spawn->BodyCollider_Player2->GetTransform();
  while (bone->Parent() != nullptr) bone = bone->Parent();
  // The two models share bone names such as mixamorig:Spine1, so the names in the table cannot
  // tell whose bone it is. Climbing to the topmost parent and comparing the object itself does.
  EXPECT_EQ(&bone->GetGameObject(), Fighter(2));
}

TEST_F(FightSceneTest, FightersStandOnTheRingFloor) {
  Load("Training", "DarioVelk", "IvoBrankov");
  driver.StepSeconds(2.0f);
  // A fighter of scale 1 stands with its root at 1.01; the capsule scales with the fighter.
  for (int n : {1, 2}) {
    const engine::Transform& t = Fighter(n)->GetTransform();
    // The root height grows with the scale: scale 1 gives 1.011 - 0.001 = 1.010, and scale 1.1
    // gives 1.1121 - 0.001 = 1.1111. The tolerance of 0.002 is tight enough to catch a fighter
    // placed at the height of another scale.
    EXPECT_NEAR(t.Position().y, 1.011f * t.LocalScale().y - 0.001f, 0.002f) << n;
  }
}

}  // namespace

namespace {

// The ending places the fighters on its spots: they stand at a standing fighter's root height
// from the scene file, not on the floor.
TEST_F(FightSceneTest, TheEndingSpotsStandAtTheRootHeight) {
  Load("QuickFight", "DarioVelk", "IvoBrankov");
  driver.StepFrames(2);
  for (const char* spot : {"VictoryRopes", "LooserSitting", "LooserPlaceEnd", "WinnerPlaceEnd", "RefEndPos"}) {
    GameObject* object = Object((std::string("EndingSpots/") + spot).c_str());
    ASSERT_NE(object, nullptr) << spot;
    // The same height at which a fighter of scale 1 stands in the ring, so a fighter moved to a
    // spot neither sinks nor floats.
    EXPECT_FLOAT_EQ(object->GetTransform().Position().y, 1.01f) << spot;
  }
}

}  // namespace

namespace {

// Every router on the results board (its exits, the celebrations, the play-offs' continue)
// covers the screen with the fight scene's loading screen while the next scene loads; the
// covers lie on top of the whole HUD.
TEST_F(FightSceneTest, TheBoardsRoutersShowTheLoadingScreenDuringTheLoad) {
  // An empty scene under this name gives the exit below something to load without building the
  // real one.
  engine::SceneManager::RegisterScene("CharacterScene", [] {});
  Load("QuickFight", "DarioVelk", "IvoBrankov");
  driver.StepFrames(2);
  auto* board = engine::Object::FindObjectOfType<game::WinBoard>(true);
  ASSERT_NE(board, nullptr);
  GameObject* canvas = GameObject::Find("Canvas");
  ASSERT_NE(canvas, nullptr);
  const engine::Transform& top = canvas->GetTransform();
  // Guards the index arithmetic below, which would go negative with fewer than two children. With
  // nine children the loading screen must be number 7 and the blocker number 8; later siblings are
  // drawn over earlier ones, so this order keeps both above the HUD.
  ASSERT_GE(top.ChildCount(), 2);
  GameObject& loading = top.GetChild(top.ChildCount() - 2)->GetGameObject();
  GameObject& blocker = top.GetChild(top.ChildCount() - 1)->GetGameObject();
  EXPECT_EQ(loading.Name(), "Loading Screen");
  EXPECT_NE(loading.GetComponent<game::LoadingScreen>(), nullptr);
  EXPECT_EQ(blocker.Name(), "UI Blocker");
  EXPECT_FALSE(loading.ActiveSelf());
  EXPECT_FALSE(blocker.ActiveSelf());

  game::LoadLevel* leave = nullptr;
  // Inactive routers are included, since the board and its buttons are still hidden at this point.
  std::vector<game::LoadLevel*> routers = board->GetComponentsInChildren<game::LoadLevel>(true);
  EXPECT_GE(routers.size(), 4u) << "leave, continue, the league's and the play-offs' continue";
  for (game::LoadLevel* router : routers) {
    const std::string name = router->GetGameObject().Name();
    // Compares addresses, so a router bound to a second object of the same name would fail.
    EXPECT_EQ(router->LoadingScreen.Get(), &loading) << name;
    EXPECT_EQ(router->UIBlockerGO.Get(), &blocker) << name;
    if (name == "RematchGO") leave = router;
  }
  ASSERT_NE(leave, nullptr);
  // The board up with its leave button, as the ending shows them.
  board->GetGameObject().SetActive(true);
  leave->GetGameObject().SetActive(true);
  // Both covers are read before another frame is stepped, because the load that follows switches
  // away from the scene they belong to.
  leave->Exit_InGame();
  EXPECT_TRUE(loading.ActiveSelf()) << "no wait: the loading screen at once";
  EXPECT_FALSE(blocker.ActiveSelf());
  // The scene change is not expected within the call itself; these frames give the load time to
  // finish.
  driver.StepFrames(3);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "CharacterScene");
}

}  // namespace
