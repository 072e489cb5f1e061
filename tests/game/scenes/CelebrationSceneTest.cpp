/*
 * Loads the celebration, versus and press screens on a headless engine and checks which fighters
 * Load_Career_Fighters puts on them, in which pose and with which numbers. The game mode, the
 * player and opponent preferences and the save files are written before each load, because the
 * screen picks its fighters from them as it starts and then rewrites some of them. Open loads a
 * scene, lets it start and returns the component whose models and cards are compared. Later tests
 * press the screen's buttons or step the clock to follow scene changes and the timed stage
 * effects.
 */
#include "game/scenes/CelebrationScene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/FighterStats.h"
#include "game/common/GameContent.h"
#include "game/common/GameModeFile.h"
#include "game/common/RosterServices.h"
#include "game/common/Stores.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/roster/Load_Career_Fighters.h"
#include "game/scenes/CareerShowScene.h"
#include "game/scenes/GameSetup.h"
#include "game/shell/RequiresDepthTexture.h"
#include "tests/game/support/TempStores.h"

namespace {

using engine::GameObject;
using game::Load_Career_Fighters;
using game::Stores;

// The screens around a fight, built as the game builds them, on the shipped content.
class CelebrationSceneTest : public ::testing::Test {
 protected:
  CelebrationSceneTest() : driver(engine, 0.02f) {
    const char* root = std::getenv("PROJECT_SOURCE_DIR");
    engine::Resources::SetContentRoot(std::string(root != nullptr ? root : ".") + "/content");
    game::GameSetup::RegisterContent();
    game::CelebrationScene::Register();
    game::CareerShowScene::Register();
    // An empty scene is enough here, since the tests look at its name or use it to leave another
    // scene.
    engine::SceneManager::RegisterScene("MainMenu", [] {});
  }

  // Saves a fighter's file from its template with the health given.
  static void SaveFighter(const std::string& name, float health) {
    // The health goes into a copy, so the template keeps its own value for tests that show the
    // fighter without a save.
    GameObject* copy = game::GameContent::CopyTemplate(game::GameContent::LoadTemplate("Fighters/" + name));
    auto* record = copy->GetComponent<game::FighterStats>();
    record->Health = health;
    ASSERT_TRUE(game::FighterSaveFile::Write(*record, name, true));
  }

  Load_Career_Fighters* Open(const std::string& scene) {
    engine::SceneManager::LoadScene(scene);
    // The fighters are placed while the scene starts, so a caller must not read them before these
    // frames have run.
    driver.StepFrames(2);
    // The versus and press screens use the same object name, so one lookup serves them all. A
    // scene without the object gives null.
    GameObject* object = GameObject::Find(game::CelebrationScene::FightersObject);
    return object != nullptr ? object->GetComponent<Load_Career_Fighters>() : nullptr;
  }

  static std::string ControllerOf(const engine::Ref<GameObject>& model) {
    // No model, no animator and no controller all give an empty string, which is how the table
    // writes a side with nobody on it.
    const GameObject* m = model.Get();
    const auto* animator = m != nullptr ? m->GetComponent<engine::Animator>() : nullptr;
    return animator != nullptr && animator->Controller() ? animator->Controller()->name : "";
  }

  static bool BeltShown(const engine::Ref<GameObject>& model) {
    GameObject* m = model.Get();
    engine::Transform* belt =
        m != nullptr ? game::TransformDeepChildExtension::FindDeepChild(m->GetTransform(), "Belt") : nullptr;
    // Reads the belt's own active flag; a missing model or belt counts as not shown.
    return belt != nullptr && belt->GetGameObject().ActiveSelf();
  }

  // Declared before the driver, which takes the engine in its constructor.
  engine::Engine engine;
  engine::HeadlessDriver driver;
  gametest::TempStores stores;
};

struct Row {
  const char* scene;
  const char* mode;
  const char* player1;  // "Player1" before the scene
  const char* shown1;   // the player's fighter shown ("" none)
  const char* controller1;
  // Whether the model hangs under Player1GO; not looked at when no model is shown.
  bool parented1;
  const char* shown2;  // the opponent shown ("" none)
  const char* controller2;
  bool belt;
};

TEST_F(CelebrationSceneTest, EachModeAndSceneShowsItsFightersPosesAndFlags) {
  // Player1 is mostly KenjiMorrow so that the source of the fighter can be told apart: the Career
  // rows must show the career fighter instead. In the same way the Career opponent comes from the
  // career file's stage 4, not from Player2. Prison_Challenge shows nobody in the plain
  // celebration but both fighters in its own scene, and CyberLeague shows no opponent although
  // Player2 is set.
  const Row rows[] = {
      {"CelebrationScene", "QuickFight", "My_LW_Fighter", "My_LW_Fighter", "VictoryArmsUP", false, "", "", true},
      {"CelebrationScene_Multiplayer", "Multiplayer", "My_Multiplayer_Fighter", "My_Multiplayer_Fighter",
       "VictoryArmsUP", false, "", "", true},
      {"GRAND FINAL CELEBRATION", "Career", "KenjiMorrow", "My_LW_Fighter", "VictoryArmsUP", false, "", "", true},
      {"CelebrationScene", "LW_Challenge", "KenjiMorrow", "KenjiMorrow", "VictoryArmsUP", false, "", "", true},
      {"CelebrationScene", "Prison_Challenge", "KenjiMorrow", "", "", false, "", "", false},
      {"Celebration PRISON", "Prison_Challenge", "KenjiMorrow", "KenjiMorrow", "VictoryArmsUP", false, "JonahKrell",
       "SelectionAnimP2", true},
      {"Celebration WAR ZONE", "Career", "KenjiMorrow", "My_LW_Fighter", "VictoryArmsUP", false, "MultiplayerOpponent",
       "SelectionAnimP2", true},
      {"CareerShow", "QuickFight", "KenjiMorrow", "KenjiMorrow", "SelectionAnimP1", true, "JonahKrell",
       "SelectionAnimP2", false},
      {"CareerPress", "Career", "KenjiMorrow", "My_LW_Fighter", "Taunts Press P1", true, "MultiplayerOpponent",
       "Taunts Press P2", false},
      {"CareerShow", "CyberLeague", "KenjiMorrow", "KenjiMorrow", "SelectionAnimP1", true, "", "", false},
      {"CareerShow", "QuickBrawl", "KenjiMorrow", "", "", false, "", "", false},
  };
  // Saved once for all the rows. KenjiMorrow and JonahKrell get no save file and must be shown all
  // the same.
  SaveFighter("My_LW_Fighter", 321.0f);
  SaveFighter("My_Multiplayer_Fighter", 654.0f);
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.scene) + " in " + row.mode);
    // Everything is written again for each row because the screens change it: a versus screen
    // rewrites Player1, and a celebration clears the two flags below.
    game::GameModeFile::Write(row.mode);
    Stores::Prefs().SetString("Player1", row.player1);
    Stores::Prefs().SetString("Player2", "JonahKrell");
    Stores::Prefs().SetString("Current_Career_Fighter", "My_LW_Fighter");
    Stores::Prefs().SetInt("Current_Career_Opponent_Int", 4);
    Stores::Saves().Save("My_LW_FighterCareer.txt?tag=Career_Opponent_Stage4", std::string("MultiplayerOpponent"));
    // The multiplayer celebration starts with the flag at 0 and still expects the belt, so there
    // the belt does not depend on it.
    Stores::Prefs().SetInt("Career_IsBelt", row.scene == std::string("CelebrationScene_Multiplayer") ? 0 : 1);
    Stores::Prefs().SetInt("FinalStageMatch", 1);

    Load_Career_Fighters* screen = Open(row.scene);
    ASSERT_NE(screen, nullptr);
    const bool celebration = Load_Career_Fighters::IsCelebration(row.scene);
    const std::string shown1 = screen->Script_Prefab_Player1 ? screen->Script_Prefab_Player1->Name : "";
    const std::string shown2 = screen->Script_Prefab_Player2 ? screen->Script_Prefab_Player2->Name : "";
    EXPECT_EQ(shown1, row.shown1);
    EXPECT_EQ(shown2, row.shown2);
    EXPECT_EQ(ControllerOf(screen->PreviousPlayer1GO), row.controller1);
    EXPECT_EQ(ControllerOf(screen->PreviousPlayer2GO), row.controller2);
    if (GameObject* model = screen->PreviousPlayer1GO.Get()) {
      // Versus and press models are children of their slot, while celebration models are not.
      EXPECT_EQ(model->GetTransform().Parent() == &screen->Player1GO->GetTransform(), row.parented1);
    }
    EXPECT_EQ(BeltShown(screen->PreviousPlayer1GO), row.belt);
    if (celebration) {
      // The final flag is cleared even in the row that shows nobody. The fallback of -1 keeps a
      // missing key from passing as 0.
      EXPECT_EQ(Stores::Prefs().GetInt("FinalStageMatch", -1), 0);
      // The belt flag is used up when a fighter is shown. In the Prison_Challenge row with nobody
      // on stage it stays at 1.
      EXPECT_EQ(Stores::Prefs().GetInt("Career_IsBelt", -1), *row.shown1 != '\0' ? 0 : 1);
      EXPECT_EQ(Stores::Prefs().GetString("Player1"), row.player1) << "a celebration does not rewrite Player1";
    } else {
      EXPECT_EQ(Stores::Prefs().GetInt("FinalStageMatch", -1), 1);
      // The fighter on the versus or press screen becomes Player1, so the CareerPress row turns
      // KenjiMorrow into My_LW_Fighter. With nobody shown, as in QuickBrawl, the old value stays.
      EXPECT_EQ(Stores::Prefs().GetString("Player1"), *row.shown1 != '\0' ? row.shown1 : row.player1);
    }
  }
}

TEST_F(CelebrationSceneTest, CardsShowSavedStatsWithThePermanentBoostAndTheCareerRuleOnTheOpponent) {
  // A bought fighter: owned, with a save file, but no YourFighter on its template.
  SaveFighter("KenjiMorrow", 200.0f);
  ASSERT_TRUE(game::RosterServices::AddOwned("KenjiMorrow"));
  Stores::Prefs().SetInt("PermanentBoostKenjiMorrow", 3);
  Stores::Prefs().SetString("Player1", "KenjiMorrow");
  Stores::Prefs().SetString("Player2", "MultiplayerOpponent");
  Stores::Prefs().SetString("Current_Career_Fighter", "My_LW_Fighter");
  // The career stage matters although the mode is QuickFight: this opponent's strength follows the
  // current career fighter.
  Stores::Saves().Save("My_LW_FighterCareer.txt?tag=CareerStage", 4);
  game::GameModeFile::Write("QuickFight");
  Load_Career_Fighters* screen = Open("CareerShow");
  ASSERT_NE(screen, nullptr);
  // 200 from the save file plus 3 % is 206, so the boost is applied to the saved record.
  EXPECT_EQ(screen->Player1Health->GetText(), "206");
  EXPECT_EQ(screen->Player1Power->GetText(), "412") << "400 and 3 %";
  // The quick-fight opponent is shown at the career fighter's stage 4: 880.8 in five.
  for (const auto& text : {screen->Player2Health, screen->Player2Power, screen->Player2Speed, screen->Player2Stamina,
                           screen->Player2Defence}) {
    EXPECT_EQ(text->GetText(), "176");
  }
  // The total is rounded from 880.8 itself. Adding up the five cards would give 5 * 176 = 880.
  EXPECT_EQ(screen->Player2TotalStrength->GetText(), "881");
  EXPECT_EQ(Stores::Prefs().GetString("Player2"), "MultiplayerOpponent");
}

TEST_F(CelebrationSceneTest, WithoutACareerTheOpponentIsAtStageZeroAndTheMainMenuButtonLeaves) {
  Stores::Prefs().SetString("Player1", "KenjiMorrow");
  Stores::Prefs().SetString("Player2", "MultiplayerOpponent");
  game::GameModeFile::Write("Prison_Challenge");
  Load_Career_Fighters* screen = Open("Celebration BRAWLING");
  ASSERT_NE(screen, nullptr);
  // With no career fighter set, stage 0 applies: a strength of 420, split over five cards as 84
  // each.
  EXPECT_EQ(screen->Player2TotalStrength->GetText(), "420");
  EXPECT_EQ(screen->Player2Health->GetText(), "84");
  engine::Transform* button = GameObject::Find("Canvas")->GetTransform().Find("Controls/MainMenu");
  ASSERT_NE(button, nullptr);
  button->GetGameObject().GetComponent<engine::Button>()->Press();
  // The button does not switch scenes at once, so time has to pass before the name is checked.
  driver.StepSeconds(1.0f);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu");
}

TEST_F(CelebrationSceneTest, TheFightButtonPutsBothVersusFightersInTheReadyPose) {
  Stores::Prefs().SetString("Player1", "KenjiMorrow");
  Stores::Prefs().SetString("Player2", "JonahKrell");
  game::GameModeFile::Write("QuickFight");
  // The fixture does not register the fight scene, and the Fight button needs it to exist when the
  // pause ends.
  engine::SceneManager::RegisterScene("MMA_GameScene", [] {});
  Load_Career_Fighters* screen = Open("CareerShow");
  ASSERT_NE(screen, nullptr);
  auto ready = [](const engine::Ref<GameObject>& model) {
    // An empty reference counts as not ready, so the checks after the press also prove that both
    // models exist.
    return model && model->GetComponent<engine::Animator>()->GetBool("Ready");
  };
  EXPECT_FALSE(ready(screen->PreviousPlayer1GO));
  GameObject::Find("Canvas")
      ->GetTransform()
      .Find("Controls/Fight")
      ->GetGameObject()
      .GetComponent<engine::Button>()
      ->Press();
  // A single frame separates the two effects of the press: the pose changes right away, the scene
  // later.
  driver.StepFrames(1);
  EXPECT_TRUE(ready(screen->PreviousPlayer1GO));
  EXPECT_TRUE(ready(screen->PreviousPlayer2GO));
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "CareerShow") << "the ready pause comes first";
  driver.StepSeconds(2.0f);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MMA_GameScene");
}

// The stage effects run in the scenes the game builds: the celebrations' stage light cycles
// its tint, the war zone's explosions go off one at a time from a second in, and no other
// celebration carries either.
TEST_F(CelebrationSceneTest, TheStageLightCyclesAndTheWarZoneExplodes) {
  Stores::Prefs().SetString("Player1", "KenjiMorrow");
  Stores::Prefs().SetString("Player2", "JonahKrell");
  for (const char* scene : Load_Career_Fighters::CelebrationScenes) {
    SCOPED_TRACE(scene);
    const std::string name = scene;
    ASSERT_NE(Open(name), nullptr);
    const bool warZone = name == "Celebration WAR ZONE";
    // These three celebrations have the stage light and the war zone has the explosions; the
    // remaining ones must have neither.
    const bool lit =
        name == "CelebrationScene" || name == "CelebrationScene_Multiplayer" || name == "GRAND FINAL CELEBRATION";
    GameObject* light = GameObject::Find(game::CelebrationScene::StageLightObject);
    GameObject* explosions = GameObject::Find(game::CelebrationScene::ExplosionsObject);
    EXPECT_EQ(light != nullptr, lit);
    EXPECT_EQ(explosions != nullptr, warZone);
    // The depth texture is requested in the war zone alone. A later celebration must find the
    // camera back at the pipeline's setting.
    EXPECT_EQ(GameObject::Find("Main Camera")->GetComponent<engine::Camera>()->DepthTexture(),
              warZone ? engine::CameraDepthTexture::On : engine::CameraDepthTexture::AsPipeline);
    if (lit) {
      auto* renderer = light->GetComponent<engine::MeshRenderer>();
      ASSERT_NE(renderer, nullptr);
      const auto tint = [&] { return renderer->SharedMaterial()->GetColor("_TintColor"); };
      // Each lit scene has to begin at red, even though the one before it was left at white, so
      // the cycle must not carry over between loads. The later readings, 2.6 and 5.1 seconds on,
      // are blue and white.
      EXPECT_EQ(tint(), engine::Color(1, 0, 0, 1));
      driver.StepSeconds(2.6f);
      EXPECT_EQ(tint(), engine::Color(0, 0, 1, 1));
      driver.StepSeconds(2.5f);
      EXPECT_EQ(tint(), engine::Color(1, 1, 1, 1));
    }
    if (warZone) {
      std::vector<engine::ParticleSystem*> particles;
      for (engine::Transform* child : explosions->GetTransform().Children()) {
        // The systems are collected while their objects are still inactive, so the play counts
        // cover them from the first explosion on.
        particles.push_back(child->GetGameObject().GetComponent<engine::ParticleSystem>());
        ASSERT_NE(particles.back(), nullptr);
        EXPECT_FALSE(child->GetGameObject().ActiveSelf()) << "each waits for its turn";
      }
      ASSERT_EQ(particles.size(), static_cast<std::size_t>(game::CelebrationScene::ExplosionCount));
      // Adds up all the systems, since which of them plays next is not fixed by the test.
      const auto plays = [&] {
        int total = 0;
        for (auto* p : particles) total += p->PlayCount();
        return total;
      };
      // The frames stepped in Open count towards the first second as well, so this stops slightly
      // short of it and the next step crosses it.
      driver.StepSeconds(0.9f);
      EXPECT_EQ(plays(), 0) << "the first a second in";
      driver.StepSeconds(0.2f);
      EXPECT_EQ(plays(), 1);
      // Then one every 1 to 3 whole seconds: 3 to 10 more in the next 10 s.
      driver.StepSeconds(10.0f);
      // The first explosion is at about 1 s and the window ends near 11 s. Gaps of 3 s put others
      // at 4, 7 and 10, which is three more; gaps of 1 s put them at 2 to 11, which is ten more.
      EXPECT_GE(plays(), 1 + 3);
      EXPECT_LE(plays(), 1 + 10);
    }
  }
  // The count is static and outlives any scene, so it is read after moving to an empty one. A
  // value above zero would mean that a component did not sign off when its scene was unloaded.
  engine::SceneManager::LoadScene("MainMenu");
  driver.StepFrames(1);
  EXPECT_EQ(game::RequiresDepthTexture::ActiveCount(), 0) << "the war zone's explosions left with it";
}

}  // namespace
