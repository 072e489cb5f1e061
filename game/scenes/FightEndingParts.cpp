/*
 * Creates the results board, then connects the ending, the points decision and the board to the
 * rest of the fight scene. BuildBoard has to come first, because the ending, the decision and the
 * board's own wiring all take the object it returns. WireEnding and WireBoard share one EndScene
 * struct, and besides storing references they create further cameras, marks, labels and buttons.
 * Each button's listener keeps an engine::Ref to its target and looks it up at the click, so a
 * click after the target is gone does nothing.
 */
#include "game/scenes/FightEndingParts.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/services/ReplayRecorder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cloud_save/UpdateDatabase.h"
#include "game/cloud_save/UploadDB.h"
#include "game/presentation/Ending.h"
#include "game/presentation/MyBannerAds.h"
#include "game/presentation/WinBoard.h"
#include "game/presentation/WinningByPoints.h"
#include "game/scenes/FightSceneObjects.h"
#include "game/scenes/FightSceneValues.h"
#include "game/shell/EXITgame.h"
#include "game/shell/LoadLevel.h"

namespace game {

using engine::GameObject;
using engine::Vector2;
using O = FightSceneObjects;

// The board is hidden only after its components are attached and linked. The advertisement object
// is made outside the board, so hiding the board does not switch it off.
FightEndingParts::Board FightEndingParts::BuildBoard(GameObject& canvas) {
  Board result{};
  GameObject* winBoard = O::Rect("WinBoard", &canvas, {0.5f, 0.5f}, {0, 0}, {1000, 700});
  auto* board = winBoard->AddComponent<WinBoard>();
  // The board's cloud push: the scene's runner, with the keys every scene carries.
  auto* cloudSave = GameObject::Create("UploadDB")->AddComponent<UploadDB>();
  // The uploader sits on an object of its own, not on the board, so it stays active while the
  // board is hidden.
  cloudSave->PlayerPrefStrings = UploadDB::DefaultPlayerPrefStrings();
  auto* updateDatabase = winBoard->AddComponent<UpdateDatabase>();
  updateDatabase->udb = cloudSave;
  board->updateToDB = updateDatabase;
  winBoard->SetActive(false);
  result.object = winBoard;
  result.board = board;
  result.ads = O::Make("Commercial_ADS");
  result.ads->AddComponent<MyBannerAds>();
  return result;
}

// Adds objects under the given cameras and canvas, so a second call on the same scene would create
// a second set of them.
void FightEndingParts::WireEnding(const EndScene& s) {
  Ending& e = *s.ending;
  e.Player1GO = s.player1;
  e.Player2GO = s.player2;
  e.EndingCam1GO = O::CameraObject("EndingRopesCam", s.cameras, false);
  e.EndingCamArenaView = O::CameraObject("EndingArenaViewCam", s.cameras, false);
  e.LastCamGO = O::CameraObject("EndingLastCam", s.cameras, false);
  e.VeryLastCamAngle = O::CameraObject("WinBoardCam", s.cameras, false);
  // The ending's spots, at the height of a standing fighter's root.
  GameObject* spots = O::Make("EndingSpots");
  // All five spots share this height and differ only on the floor plane. The ropes spot (1.6, 1.6)
  // and the sitting spot (-1.6, -1.6) are diagonally opposite; at the end the loser stands at x
  // -0.8, the winner at 0.8, and the referee midway at x 0, set off by 0.8 in z.
  const float root = s.values->standingRootHeight;
  e.victoryRopes = O::Spot("VictoryRopes", spots, {1.6f, root, 1.6f});
  e.PosLooser = O::Spot("LooserSitting", spots, {-1.6f, root, -1.6f});
  e.LooserPlaceEndGO = O::Spot("LooserPlaceEnd", spots, {-0.8f, root, 0.0f});
  e.WinnerPlaceEndGO = O::Spot("WinnerPlaceEnd", spots, {0.8f, root, 0.0f});
  e.refEndPos = O::Spot("RefEndPos", spots, {0.0f, root, 0.8f});
  e.UI_BtnsGO = s.attackButtons;
  e.JoyStickGO = s.joystick;
  e.AdsGO = s.ads;
  e.WinboardGO = s.board;
  e.fenceSequence = O::Make("FenceSequence");
  e.fenceSequence->SetActive(false);
  // The replay: recorded from the scene start, ended by its control.
  GameObject* recorder = O::Make("ReplayRecorder");
  // The flag has to be set before the recorder starts, since it decides whether recording begins
  // by itself.
  recorder->AddComponent<engine::ReplayRecorder>()->recordOnStart = true;
  e.recordScript = recorder;
  GameObject* replayPanel = O::Rect("ReplayPanel", s.canvas, {0.5f, 0.5f}, {0, 0}, {1280, 720});
  engine::Button* endReplay = O::ButtonObject("EndReplay", replayPanel, {1.0f, 0.0f}, {-120, 60}, "CONTINUE");
  endReplay->OnClick().AddListener([ending = engine::Ref<Ending>(s.ending)] {
    if (Ending* en = ending.Get()) en->SkipRecording();
  });
  replayPanel->SetActive(false);
  e.recordingPanel = replayPanel;
  // Gives ReplayCam0, ReplayCam1 and ReplayCam2; the director's own "ReplayCam" has no number.
  for (int i = 0; i < 3; ++i) {
    e.replayCams.emplace_back(O::CameraObject("ReplayCam" + std::to_string(i), s.cameras, false));
  }
  engine::Button* skipEnding = O::ButtonObject("SkipEnding", s.canvas, {1.0f, 0.0f}, {-120, 140}, "SKIP");
  skipEnding->OnClick().AddListener([ending = engine::Ref<Ending>(s.ending)] {
    if (Ending* en = ending.Get()) en->SkipEnding();
  });
  // The button's whole object is hidden, and SkipGO refers to that object, so activating SkipGO
  // brings the button back.
  skipEnding->GetGameObject().SetActive(false);
  e.SkipGO = &skipEnding->GetGameObject();

  WinningByPoints& d = *s.decision;
  d.Player1 = s.player1;
  d.Player2 = s.player2;
  d.SoundsGO = s.sounds;
  d.MiniGameGO = s.miniGame;
  d.WinBoardGO = s.board;
  d.JoyStickGO = s.joystick;
}

// The board object must already carry a WinBoard, as BuildBoard leaves it; the component is
// dereferenced without a check.
void FightEndingParts::WireBoard(const EndScene& s) {
  WinBoard& b = *s.board->GetComponent<WinBoard>();
  b.GameLogicGO = s.logic;
  b.ControllerGO = s.logic;
  b.Player1 = s.player1;
  b.Player2 = s.player2;
  b.VictoryLooseText = O::Label("VictoryLooseText", s.board, {0.5f, 1.0f}, {0, -60}, "", {400, 80});
  b.VictoryLooseText->GetGameObject().SetActive(false);
  // Stays active, unlike the result text and the XP and gold totals, which are hidden here until
  // something shows them.
  b.TotalPointsText = O::Label("TotalPoints", s.board, {0.5f, 0.0f}, {-120, 160}, "", {200, 50});
  b.totalXP = O::Label("TotalXP", s.board, {0.5f, 0.0f}, {120, 160}, "", {200, 50});
  b.totalXP->GetGameObject().SetActive(false);
  b.TotalGoldText = O::Label("TotalGold", s.board, {0.5f, 0.0f}, {0, 220}, "", {200, 50});
  b.TotalGoldText->GetGameObject().SetActive(false);
  const char* rows[] = {"Punches", "Kicks", "Strikes"};
  for (int r = 0; r < 3; ++r) {
    // Rows run downwards 70 units apart: punches at 80, kicks at 10, strikes at -60.
    const float y = 80.0f - 70.0f * static_cast<float>(r);
    auto cell = [&](const std::string& suffix, float x) {
      return O::Label(std::string(rows[r]) + suffix, s.board, {0.5f, 0.5f}, {x, y}, "0", {100, 40});
    };
    // Maps each grid place to the board field that shows it. The rows must keep the order of the
    // row names, and the columns the order of the suffixes below, or numbers appear under the
    // wrong heading.
    engine::Ref<engine::Text>* cells[3][6] = {
        {&b.TotalPunchesPlayer1, &b.TotalPunchesStartedPlayer1, &b.PunchPercentagePlayer1, &b.TotalPunchesPlayer2,
         &b.TotalPunchesStartedPlayer2, &b.PunchPercentagePlayer2},
        {&b.TotalKicksPlayer1, &b.TotalKicksStartedPlayer1, &b.KicksPercentagePlayer1, &b.TotalKicksPlayer2,
         &b.TotalKicksStartedPlayer2, &b.KicksPercentagePlayer2},
        {&b.TotalStrikesPlayer1, &b.TotalStrikesStartedPlayer1, &b.TotalStrikesPercentagePlayer1,
         &b.TotalStrikesPlayer2, &b.TotalStrikesStartedPlayer2, &b.TotalStrikesPercentagePlayer2}};
    const char* suffixes[] = {"LandedPlayer1", "StartedPlayer1", "PercentPlayer1",
                              "LandedPlayer2", "StartedPlayer2", "PercentPlayer2"};
    // Columns are 150 apart from -375 to 375, player 1 in the first three and player 2 in the last
    // three. For r = 1 and c = 2 the label "KicksPercentPlayer1" is placed at (-75, 10) and stored
    // in KicksPercentagePlayer1.
    for (int c = 0; c < 6; ++c) *cells[r][c] = cell(suffixes[c], -375.0f + 150.0f * static_cast<float>(c));
  }
  b.doubleAdBtn = &O::ButtonObject("DoubleReward", s.board, {0.5f, 0.0f}, {0, 100}, "DOUBLE")->GetGameObject();
  b.doubleAdBtn->SetActive(false);
  // The exit objects: the rematch restarts the fight; leaving goes through the scene router.
  GameObject* rematch = O::Rect("RematchGO", s.board, {0.5f, 0.0f}, {-150, 40}, {300, 80});
  // The restart and the router both live on the rematch object, so hiding it removes both of its
  // buttons at once. It starts active, while the two exits below start hidden.
  auto* restart = rematch->AddComponent<EXITgame>();
  O::ButtonObject("Rematch", rematch, {0.5f, 0.5f}, {-80, 0}, "REMATCH")
      ->OnClick()
      .AddListener([restart = engine::Ref<EXITgame>(restart)] {
        if (EXITgame* x = restart.Get()) x->RestartLevel();
      });
  auto* router = rematch->AddComponent<LoadLevel>();
  O::ButtonObject("Leave", rematch, {0.5f, 0.5f}, {80, 0}, "LEAVE")
      ->OnClick()
      .AddListener([router = engine::Ref<LoadLevel>(router)] {
        if (LoadLevel* l = router.Get()) l->Exit_InGame();
      });
  b.RematchGO = rematch;
  GameObject* quit = O::Rect("QuitGO", s.board, {0.5f, 0.0f}, {150, 40}, {200, 80});
  auto* quitRouter = quit->AddComponent<LoadLevel>();
  O::ButtonObject("Quit", quit, {0.5f, 0.5f}, {0, 0}, "CONTINUE")
      ->OnClick()
      .AddListener([router = engine::Ref<LoadLevel>(quitRouter)] {
        if (LoadLevel* l = router.Get()) l->Exit_InGame();
      });
  quit->SetActive(false);
  b.QuitGO = quit;
  // A league fight's exit: back to the league screen, which plays the round's other bouts.
  GameObject* continueLeague = O::Rect("ContinueLeagueBTN", s.board, {0.5f, 0.0f}, {150, 40}, {200, 80});
  auto* leagueRouter = continueLeague->AddComponent<LoadLevel>();
  O::ButtonObject("ContinueLeague", continueLeague, {0.5f, 0.5f}, {0, 0}, "CONTINUE")
      ->OnClick()
      .AddListener([router = engine::Ref<LoadLevel>(leagueRouter)] {
        if (LoadLevel* l = router.Get()) l->Exit_InGame();
      });
  continueLeague->SetActive(false);
  b.ContinueLeagueBTN = continueLeague;
}

}  // namespace game
