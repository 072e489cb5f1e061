/*
 * Drives Ending::CheckGameMode directly and checks what a won or lost fight leaves behind in each
 * game mode: props, camera, fighter places, board flag and preference keys. The constructor builds
 * a small scene around one Ending, and each test then writes the mode, the stored stage and,
 * outside the career, the selected stage before it makes the call. The stores are the input and
 * also part of the output, so the table tests wipe them before every row. The scene lives on from
 * row to row, so whatever a row checks as unchanged has to be put back by hand first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Transform.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "game/common/GameModeFile.h"
#include "game/fight/StartScript.h"
#include "game/presentation/Ending.h"
#include "game/presentation/WinBoard.h"
#include "tests/game/support/GameContentFixture.h"

using engine::GameObject;

namespace {

// Builds the two states the celebration camera needs, with no transition between them, so only an
// explicit Play can move it to "FinalEndCam". The states go into the layer before push_back copies
// it into the controller; a state added to the local layer afterwards would be lost.
engine::AnimatorControllerPtr CameraController() {
  auto c = std::make_shared<engine::AnimatorController>();
  c->name = "LastCam";
  engine::AnimatorLayerData layer;
  layer.name = "Base";
  for (const char* name : {"Idle", "FinalEndCam"}) {
    engine::AnimatorStateData state;
    state.name = name;
    layer.states.push_back(state);
  }
  c->layers.push_back(layer);
  c->Resolve();
  return c;
}

// The ending's bookkeeping at the celebration: two fighters, the celebration camera, the spots,
// one prop shown and one hidden, the last stage's prop and the board.
class EndingCelebrationTest : public ::testing::Test {
 protected:
  EndingCelebrationTest() : driver(content.engine, 0.02f) {
    GameObject* logic = GameObject::Create("GameLogic");
    start = logic->AddComponent<game::StartScript>();
    // Both scripts stay disabled, and the tests reach the ending through direct calls to
    // CheckGameMode.
    start->SetEnabled(false);
    ending = logic->AddComponent<game::Ending>();
    ending->SetEnabled(false);
    ending->Player1GO = GameObject::Create("Player1");
    // The opponent starts hidden, so an active Player2 later shows that the celebration brought
    // him in.
    ending->Player2GO = Object("Player2", false);
    GameObject* camera = Object("LastCam", true);
    camera->AddComponent<engine::Animator>()->SetController(CameraController());
    ending->LastCamGO = camera;
    ending->BigCelebrationPosition = Object("CelebrationSpot", true);
    ending->BigCelebrationPosition->GetTransform().SetPosition({1, 0, 2});
    ending->WinnerPlaceEndGO = Object("WinnerSpot", true);
    ending->WinnerPlaceEndGO->GetTransform().SetPosition({-3, 0, 0});
    ending->BigCelebrationShow.emplace_back(Object("Confetti", false));
    ending->BigCelebrationHide.emplace_back(Object("RingCrew", true));
    ending->BigCelebration_130 = Object("LastStageProp", false);
    GameObject* boardObject = Object("WinBoard", false);
    board = boardObject->AddComponent<game::WinBoard>();
    ending->WinboardGO = boardObject;
    // The player has won by default; only the lost-fight test turns this off.
    ending->Player1WinsBool = true;
    driver.StepFrame();
  }

  GameObject* Object(const std::string& name, bool active) {
    GameObject* o = GameObject::Create(name);
    o->SetActive(active);
    return o;
  }

  // Steps a frame before reading the animator, so the state requested by CheckGameMode has been
  // taken up. Asking therefore also advances the scene.
  bool CameraMoved() {
    driver.StepFrame();
    return ending->LastCamGO->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("FinalEndCam");
  }

  bool Celebrated() const { return ending->BigCelebrationShow[0]->ActiveSelf(); }
  // An absent key reads as 0, so an expected 0 covers both "never written" and "written as 0".
  int Pref(const char* key) const { return engine::Stores::Prefs().GetInt(key, 0); }
  float X(const engine::Ref<GameObject>& o) const { return o->GetTransform().Position().x; }

  // Members are built in declaration order, and the driver takes content.engine in its
  // constructor, so content has to stay above it.
  gametest::GameContentFixture content;
  engine::HeadlessDriver driver;
  game::StartScript* start = nullptr;
  game::Ending* ending = nullptr;
  game::WinBoard* board = nullptr;
};

TEST_F(EndingCelebrationTest, TheCareerMilestonesFromTheStoredStage) {
  struct Case {
    int stored;
    bool final, belt, celebration, lastProp;
  } cases[] = {
      {9, true, false, false, false},   {49, true, false, false, false},  {59, true, true, true, false},
      {69, true, false, true, false},   {74, false, false, false, false}, {84, false, false, true, false},
      {99, true, true, true, false},    {129, true, true, true, false},   {149, true, true, true, true},
      {-1, false, false, false, false}, {55, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Without the wipe, the belt written for stage 59 would still be 1 when stage 69 expects 0.
    engine::Stores::Prefs().DeleteAll();
    engine::Stores::SaveFiles().DeleteAll();
    game::GameModeFile::Write("Career");
    engine::Stores::Prefs().SetString("Current_Career_Fighter", "My_LW_Fighter");
    // The file name is the current fighter's name followed by "Career.txt", so this key has to
    // match the Current_Career_Fighter value set above.
    engine::Stores::SaveFiles().Save("My_LW_FighterCareer.txt?tag=CareerStage", c.stored);
    ending->BigCelebrationShow[0]->SetActive(false);
    ending->BigCelebration_130->SetActive(false);
    ending->LastCamGO->GetComponent<engine::Animator>()->Play("Idle", 0);
    ending->isBelt = false;
    ending->CheckGameMode();
    // A celebration raises the flag even where the row's final is false: stage 84 expects 1, stage
    // 74 expects 0.
    EXPECT_EQ(Pref("FinalStageMatch"), c.final || c.celebration ? 1 : 0);
    EXPECT_EQ(Pref("Career_IsBelt"), c.belt ? 1 : 0);
    EXPECT_EQ(ending->isBelt, c.belt);
    EXPECT_EQ(Celebrated(), c.celebration);
    EXPECT_EQ(ending->BigCelebration_130->ActiveSelf(), c.lastProp);
    EXPECT_EQ(CameraMoved(), c.celebration);
    // The fighters are not moved back between rows, so their places say something only for a row
    // that celebrates. The numbers are the x of CelebrationSpot and of WinnerSpot.
    if (c.celebration) {
      EXPECT_FLOAT_EQ(X(ending->Player1GO), 1.0f);
      EXPECT_TRUE(ending->Player2GO->ActiveSelf());
      EXPECT_FLOAT_EQ(X(ending->Player2GO), -3.0f);
      EXPECT_TRUE(board->WonFinalFight_OF_Event_Bool);
    }
  }
}

TEST_F(EndingCelebrationTest, AWonFinalOfARoadOrTreeIsAChampionshipWithItsOnceKey) {
  // A stage counts as just won when stored equals selected. Challenges celebrate at 6 and not at
  // 5, tournaments at 2 and not at 1, and the Rumble row stays quiet because it replays stage 5
  // with 6 stored.
  struct Case {
    const char* mode;
    int stored, selected;
    bool celebration;
    const char* onceKey;
  } cases[] = {
      {"LW_Challenge", 6, 6, true, "Challange_LW_Once"},
      {"MW_Challenge", 5, 5, false, nullptr},
      {"Prison_Challenge", 6, 6, true, "Challange_Prison_Once"},
      {"Rumble_Challenge", 6, 5, false, nullptr},
      {"LW_Tournament", 2, 2, true, "Tournament_LW_Once"},
      {"HW_Tournament", 2, 2, true, nullptr},
      {"MW_Tournament", 1, 1, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    engine::Stores::Prefs().DeleteAll();
    engine::Stores::SaveFiles().DeleteAll();
    game::GameModeFile::Write(c.mode);
    const bool tree = std::string(c.mode).find("Tournament") != std::string::npos;
    // The word before the underscore names the save file: "Prison_Challenge" gives "Prison" and so
    // "Challenge_Stage_Prison.txt".
    const std::string shortWord = std::string(c.mode).substr(0, std::string(c.mode).find('_'));
    engine::Stores::SaveFiles().Save((tree ? "Tournament_Stage_" : "Challenge_Stage_") + shortWord + ".txt?tag=Stage",
                                     c.stored);
    engine::Stores::Prefs().SetInt(tree ? "My_Slected_Opponent_Stage_Tournament" : "My_Slected_Opponent_Stage",
                                   c.selected);
    ending->BigCelebrationShow[0]->SetActive(false);
    ending->Player2GO->SetActive(false);
    ending->CheckGameMode();
    // Winning the current stage moves on by one, so 6 and 6 give 7; the Rumble row with 6 and 5
    // stays at 6.
    EXPECT_EQ(ending->YourStageInt, c.stored + (c.stored == c.selected ? 1 : 0));
    EXPECT_EQ(Celebrated(), c.celebration);
    EXPECT_EQ(Pref("Career_IsBelt"), c.celebration ? 1 : 0);
    EXPECT_EQ(Pref("FinalStageMatch"), c.celebration ? 1 : 0);
    EXPECT_EQ(ending->Player2GO->ActiveSelf(), c.celebration);
    // All six keys are read for each row, so a key written for the wrong weight class or mode
    // fails too. The null test comes first because a std::string must not be built from a null
    // pointer.
    for (const char* key : {"Challange_LW_Once", "Challange_MW_Once", "Challange_HW_Once", "Challange_Rumble_Once",
                            "Challange_Prison_Once", "Tournament_LW_Once"}) {
      EXPECT_EQ(Pref(key), c.onceKey != nullptr && std::string(key) == c.onceKey ? 1 : 0) << key;
    }
  }
}

TEST_F(EndingCelebrationTest, AOnceKeyAlreadySetIsNotWrittenAgain) {
  game::GameModeFile::Write("HW_Challenge");
  engine::Stores::SaveFiles().Save("Challenge_Stage_HW.txt?tag=Stage", 6);
  engine::Stores::Prefs().SetInt("My_Slected_Opponent_Stage", 6);
  // Seeded with 2 rather than 1, so that writing the key a second time would show.
  engine::Stores::Prefs().SetInt("Challange_HW_Once", 2);
  ending->CheckGameMode();
  EXPECT_EQ(Pref("Challange_HW_Once"), 2);
  EXPECT_EQ(Pref("Career_IsBelt"), 1);
}

TEST_F(EndingCelebrationTest, ABrawlingFinalKeepsThePropsButMovesTheCameraAndRaisesTheFlags) {
  // The stage numbers below are those of a celebrated final, so the brawling flag alone accounts
  // for the props staying as they were.
  start->isBrawling = true;
  game::GameModeFile::Write("Rumble_Challenge");
  engine::Stores::SaveFiles().Save("Challenge_Stage_Rumble.txt?tag=Stage", 6);
  engine::Stores::Prefs().SetInt("My_Slected_Opponent_Stage", 6);
  ending->CheckGameMode();
  EXPECT_FALSE(Celebrated());
  EXPECT_TRUE(ending->BigCelebrationHide[0]->ActiveSelf());
  EXPECT_TRUE(CameraMoved());
  EXPECT_EQ(Pref("FinalStageMatch"), 1);
  EXPECT_EQ(Pref("Challange_Rumble_Once"), 1);
  EXPECT_FLOAT_EQ(X(ending->Player2GO), -3.0f);
}

TEST_F(EndingCelebrationTest, ThePlayOffFinalCelebratesWithoutCameraBeltOrOpponent) {
  game::GameModeFile::Write("CyberLeague_PlayOffs");
  engine::Stores::Prefs().SetInt("My_Slected_Opponent_Stage_League", 1);
  ending->CheckGameMode();  // no stage tag: stage 0, not the selected one
  EXPECT_FALSE(Celebrated());
  engine::Stores::SaveFiles().Save("My_Cyber_League.txt?tag=PlayOffStage", 2);
  engine::Stores::Prefs().SetInt("My_Slected_Opponent_Stage_League", 2);
  ending->CheckGameMode();
  EXPECT_TRUE(Celebrated());
  // Stage 2 shows the props and moves the player to his spot, yet the camera, the belt and the
  // opponent stay untouched, unlike a road or tree final.
  EXPECT_FALSE(CameraMoved());
  EXPECT_EQ(Pref("Career_IsBelt"), 0);
  EXPECT_FALSE(ending->Player2GO->ActiveSelf());
  EXPECT_FLOAT_EQ(X(ending->Player1GO), 1.0f);
}

TEST_F(EndingCelebrationTest, ALostFightCelebratesNothing) {
  // The stores match the LW_Challenge row that celebrates; only the lost fight differs.
  ending->Player1WinsBool = false;
  game::GameModeFile::Write("LW_Challenge");
  engine::Stores::SaveFiles().Save("Challenge_Stage_LW.txt?tag=Stage", 6);
  engine::Stores::Prefs().SetInt("My_Slected_Opponent_Stage", 6);
  ending->CheckGameMode();
  EXPECT_FALSE(Celebrated());
  EXPECT_EQ(Pref("FinalStageMatch"), 0);
  EXPECT_EQ(Pref("Challange_LW_Once"), 0);
}

}  // namespace
