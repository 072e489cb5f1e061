#include "game/scenes/MMA_GameScene.h"
#include "game/scenes/GameSetup.h"

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/VirtualJoystick.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/services/ReplayRecorder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cloud_save/UpdateDatabase.h"
#include "game/cloud_save/UploadDB.h"
#include "game/common/BodyModels.h"
#include "game/common/FighterStats.h"
#include "game/common/GameContent.h"
#include "game/fight/CountDown.h"
#include "game/fight/HealthScript.h"
#include "game/fight/HitScript.h"
#include "game/fight/Idle_Generator.h"
#include "game/fight/InputScript.h"
#include "game/fight/Load_Moves.h"
#include "game/fight/Load_Zombies.h"
#include "game/fight/LookAtScript.h"
#include "game/fight/MidPosition.h"
#include "game/fight/PunchesReset.h"
#include "game/fight/RandomGround.h"
#include "game/fight/RecieveAnimationState.h"
#include "game/fight/RoundPoints.h"
#include "game/fight/RoundTimer.h"
#include "game/fight/SpawnScript.h"
#include "game/fight/StartScript.h"
#include "game/fight_controls/AICombat.h"
#include "game/fight_controls/AIMovement.h"
#include "game/fight_controls/ButtonPressedHandler.h"
#include "game/fight_controls/ComboBarsScript.h"
#include "game/fight_controls/Controller.h"
#include "game/fight_controls/CornerMiniGame.h"
#include "game/fight_controls/JoyStickShow.h"
#include "game/fight_controls/Tackle.h"
#include "game/fight_controls/TouchScript.h"
#include "game/modes/Tutorial_Send.h"
#include "game/presentation/Arena_Script.h"
#include "game/presentation/CameraScript.h"
#include "game/presentation/Ending.h"
#include "game/presentation/GettingUpCam.h"
#include "game/presentation/PlaySingleAudio.h"
#include "game/presentation/SkipScript.h"
#include "game/presentation/Sounds.h"
#include "game/presentation/Transcript.h"
#include "game/presentation/WinBoard.h"
#include "game/presentation/WinningByPoints.h"
#include "game/scenes/FightAbilityParts.h"
#include "game/scenes/FightBoardParts.h"
#include "game/scenes/FightFighterParts.h"
#include "game/scenes/FightIntroAndReplayParts.h"
#include "game/scenes/FightRageParts.h"
#include "game/scenes/FightRingParts.h"
#include "game/scenes/FightSceneObjects.h"
#include "game/scenes/FightSceneParts.h"
#include "game/scenes/FightSceneValues.h"
#include "game/scenes/FightStagingParts.h"
#include "game/scenes/OptionsPanel.h"
#include "game/scenes/SceneSound.h"
#include "game/scenes/WalkingRefereeParts.h"
#include "game/shell/AI_Options.h"
#include "game/shell/EXITgame.h"
#include "game/shell/HintsScript.h"
#include "game/shell/LoadLevel.h"
#include "game/shell/MyBannerAds.h"
#include "game/shell/pauseGame.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

using O = FightSceneObjects;

// The pause button and the cover it shows while the fight is paused (a multiplayer fight is
// never paused, so it shows none there).
void PlacePause(GameObject* canvas, GameObject& logic, SpawnScript& spawn) {
  auto* pause = logic.AddComponent<pauseGame>();
  pause->SS = &spawn;
  GameObject* cover = O::Rect("PausePanel", canvas, {0.5f, 0.5f}, {0, 0}, {1280, 720});
  cover->AddComponent<engine::Image>();
  O::Label("Text", cover, {0.5f, 0.5f}, {0, 60}, "PAUSED", {400, 80});
  engine::Ref<pauseGame> pauseRef = pause;
  engine::Ref<GameObject> coverRef = cover;
  O::ButtonObject("Resume", cover, {0.5f, 0.5f}, {0, -60}, "RESUME")->OnClick().AddListener([pauseRef, coverRef] {
    if (pauseGame* p = pauseRef.Get()) p->ReturnGame();
    if (GameObject* c = coverRef.Get()) c->SetActive(false);
    Transcript::Current().Add("Pause: the fight goes on");
  });
  cover->SetActive(false);
  O::ButtonObject("PauseBtn", canvas, {1.0f, 1.0f}, {-70, -170}, "II", {100, 60})
      ->OnClick()
      .AddListener([pauseRef, coverRef] {
        if (pauseGame* p = pauseRef.Get()) p->PauseGame();
        if (engine::Time::TimeScale() != 0.0f) return;
        if (GameObject* c = coverRef.Get()) {
          c->SetActive(true);
          c->GetTransform().SetAsLastSibling();
        }
        Transcript::Current().Add("Pause: the fight is paused");
      });
}

GameObject* Referee(const std::string& name, GameObject* parent, bool walking) {
  GameObject* referee = O::Make(name, parent);
  referee->AddComponent<engine::Animator>()->LoadController("Animators/RefDefault");
  if (walking) {
    referee->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  }
  referee->SetActive(false);
  return referee;
}

// The fight's end: the HUD's fight buttons, the ending's cameras, spots, replay and skip
// controls, and the results board with its texts and exit buttons (a rematch restarts the
// fight, leaving goes through the scene router).
struct FightEndScene {
  GameObject* canvas;
  GameObject* attackButtons;
  GameObject* cameras;
  GameObject* joystick;
  GameObject* miniGame;
  GameObject* sounds;
  GameObject* ads;
  GameObject* board;
  GameObject* logic;
  GameObject* player1;
  GameObject* player2;
  Controller* controls;
  Ending* ending;
  WinningByPoints* decision;
  const FightSceneValues* values;
};

void WireFightEnd(const FightEndScene& s) {
  struct Code {
    const char* name;
    int code;
    Vector2 position;
  };
  static constexpr Code codes[] = {{"Jab", 1, {-120, 100}},    {"Hook", 2, {0, 100}},    {"Uppercut", 3, {120, 100}},
                                   {"BodyJab", 4, {-120, 20}}, {"BodyHook", 5, {0, 20}}, {"LowHook", 6, {120, 20}},
                                   {"Dodge", 9, {-60, -80}},   {"Block", 10, {60, -80}}};
  InputScript* playerInput = s.player1->GetComponent<InputScript>();
  for (const Code& c : codes) {
    engine::Button* button = O::ButtonObject(c.name, s.attackButtons, {0.5f, 0.5f}, c.position, c.name, {110, 70});
    auto* handler = button->GetGameObject().AddComponent<ButtonPressedHandler>();
    handler->controllerScript = s.controls;
    handler->SwitchInt = c.code;
    handler->InputS = playerInput;
    if (c.code == 10) s.controls->blockButton = &button->GetGameObject();
  }
  s.controls->OtherPlayerInputScript = s.player2->GetComponent<InputScript>();

  Ending& e = *s.ending;
  e.Player1GO = s.player1;
  e.Player2GO = s.player2;
  e.EndingCam1GO = O::CameraObject("EndingRopesCam", s.cameras, false);
  e.EndingCamArenaView = O::CameraObject("EndingArenaViewCam", s.cameras, false);
  e.LastCamGO = O::CameraObject("EndingLastCam", s.cameras, false);
  e.VeryLastCamAngle = O::CameraObject("WinBoardCam", s.cameras, false);
  // The ending's spots, at the height of a standing fighter's root.
  GameObject* spots = O::Make("EndingSpots");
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
  recorder->AddComponent<engine::ReplayRecorder>()->recordOnStart = true;
  e.recordScript = recorder;
  GameObject* replayPanel = O::Rect("ReplayPanel", s.canvas, {0.5f, 0.5f}, {0, 0}, {1280, 720});
  engine::Button* endReplay = O::ButtonObject("EndReplay", replayPanel, {1.0f, 0.0f}, {-120, 60}, "CONTINUE");
  endReplay->OnClick().AddListener([ending = engine::Ref<Ending>(s.ending)] {
    if (Ending* en = ending.Get()) en->SkipRecording();
  });
  replayPanel->SetActive(false);
  e.recordingPanel = replayPanel;
  for (int i = 0; i < 3; ++i) {
    e.replayCams.emplace_back(O::CameraObject("ReplayCam" + std::to_string(i), s.cameras, false));
  }
  engine::Button* skipEnding = O::ButtonObject("SkipEnding", s.canvas, {1.0f, 0.0f}, {-120, 140}, "SKIP");
  skipEnding->OnClick().AddListener([ending = engine::Ref<Ending>(s.ending)] {
    if (Ending* en = ending.Get()) en->SkipEnding();
  });
  skipEnding->GetGameObject().SetActive(false);
  e.SkipGO = &skipEnding->GetGameObject();

  WinningByPoints& d = *s.decision;
  d.Player1 = s.player1;
  d.Player2 = s.player2;
  d.SoundsGO = s.sounds;
  d.MiniGameGO = s.miniGame;
  d.WinBoardGO = s.board;
  d.JoyStickGO = s.joystick;

  WinBoard& b = *s.board->GetComponent<WinBoard>();
  b.GameLogicGO = s.logic;
  b.ControllerGO = s.logic;
  b.Player1 = s.player1;
  b.Player2 = s.player2;
  b.VictoryLooseText = O::Label("VictoryLooseText", s.board, {0.5f, 1.0f}, {0, -60}, "", {400, 80});
  b.VictoryLooseText->GetGameObject().SetActive(false);
  b.TotalPointsText = O::Label("TotalPoints", s.board, {0.5f, 0.0f}, {-120, 160}, "", {200, 50});
  b.totalXP = O::Label("TotalXP", s.board, {0.5f, 0.0f}, {120, 160}, "", {200, 50});
  b.totalXP->GetGameObject().SetActive(false);
  b.TotalGoldText = O::Label("TotalGold", s.board, {0.5f, 0.0f}, {0, 220}, "", {200, 50});
  b.TotalGoldText->GetGameObject().SetActive(false);
  const char* rows[] = {"Punches", "Kicks", "Strikes"};
  for (int r = 0; r < 3; ++r) {
    const float y = 80.0f - 70.0f * static_cast<float>(r);
    auto cell = [&](const std::string& suffix, float x) {
      return O::Label(std::string(rows[r]) + suffix, s.board, {0.5f, 0.5f}, {x, y}, "0", {100, 40});
    };
    engine::Ref<engine::Text>* cells[3][6] = {
        {&b.TotalPunchesPlayer1, &b.TotalPunchesStartedPlayer1, &b.PunchPercentagePlayer1, &b.TotalPunchesPlayer2,
         &b.TotalPunchesStartedPlayer2, &b.PunchPercentagePlayer2},
        {&b.TotalKicksPlayer1, &b.TotalKicksStartedPlayer1, &b.KicksPercentagePlayer1, &b.TotalKicksPlayer2,
         &b.TotalKicksStartedPlayer2, &b.KicksPercentagePlayer2},
        {&b.TotalStrikesPlayer1, &b.TotalStrikesStartedPlayer1, &b.TotalStrikesPercentagePlayer1,
         &b.TotalStrikesPlayer2, &b.TotalStrikesStartedPlayer2, &b.TotalStrikesPercentagePlayer2}};
    const char* suffixes[] = {"LandedPlayer1", "StartedPlayer1", "PercentPlayer1",
                              "LandedPlayer2", "StartedPlayer2", "PercentPlayer2"};
    for (int c = 0; c < 6; ++c) *cells[r][c] = cell(suffixes[c], -375.0f + 150.0f * static_cast<float>(c));
  }
  b.doubleAdBtn = &O::ButtonObject("DoubleReward", s.board, {0.5f, 0.0f}, {0, 100}, "DOUBLE")->GetGameObject();
  b.doubleAdBtn->SetActive(false);
  // The exit objects: the rematch restarts the fight; leaving goes through the scene router.
  GameObject* rematch = O::Rect("RematchGO", s.board, {0.5f, 0.0f}, {-150, 40}, {300, 80});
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

// A placement spot, in the space of the fighter the placed one is set against, facing it.
engine::Transform* GrappleSpot(const std::string& name, GameObject* against, Vector3 local) {
  GameObject* spot = O::Make(name, against, local);
  spot->GetTransform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
  return &spot->GetTransform();
}

// The grappling of the fight: both fighters' Tackle, the controls' and the computer's clinch
// starters with their spots, and the stand-up panel's clinch and takedown buttons.
struct GrappleScene {
  GameObject* player1;
  GameObject* player2;
  GameObject* logic;
  GameObject* standUpPanel;  // the whole stand-up button panel
  GameObject* attackButtons;
  GameObject* joystick;
  GameObject* miniGame;
  GameObject* mainCamera;
  Controller* controls;
  TouchScript* touch;
  RoundTimer* timer;
  MidPosition* middle;
  const FightSceneValues* values;
};

void WireGrapple(const GrappleScene& s) {
  const FightSceneValues& v = *s.values;
  auto* camera = s.mainCamera->GetComponent<CameraScript>();
  auto* miniGame = s.miniGame->GetComponent<CornerMiniGame>();
  for (GameObject* own : {s.player1, s.player2}) {
    GameObject* other = own == s.player1 ? s.player2 : s.player1;
    const std::string n = own == s.player1 ? "Player1" : "Player2";
    Tackle& t = *own->GetComponent<Tackle>();
    t.AiBool = own == s.player2;
    t.JoyStickGO = s.joystick;
    t.AllButtonsGO = s.standUpPanel;
    t.CornerMiniGame = s.miniGame;
    t.Player1AnimC = own->GetComponent<engine::Animator>();
    t.Player2AnimC = other->GetComponent<engine::Animator>();
    t.Player1AudioSource = own->GetComponent<engine::AudioSource>();
    t.Player2AudioSource = other->GetComponent<engine::AudioSource>();
    t.Player1GO = s.player1;
    t.Player2GO = s.player2;
    t.touchscript = s.touch;
    t.ControllerScript = s.controls;
    t.CamScript = camera;
    t.DamageValue2 = v.groundStrikeDamage;
    t.RotationDelayF = v.rotationDelay;
    // The top fighter lies against the one it took down; a hold starts against the one held;
    // the ground clinch puts the opponent against the fighter underneath.
    t.TackleFinalPos = GrappleSpot(n + "TackleFinalPos", other, v.tackleFinalPos);
    t.GroundArmbarPos = &GrappleSpot(n + "GroundArmbarPos", other, v.armbarStartPos)->GetGameObject();
    t.GuitineStartPos = &GrappleSpot(n + "GuitineStartPos", other, v.guillotineStartPos)->GetGameObject();
    t.KneeBar_Start_Pos = &GrappleSpot(n + "KneeBar_Start_Pos", other, v.kneebarStartPos)->GetGameObject();
    t.EndGroundPosIdleGround = GrappleSpot(n + "EndGroundPosIdleGround", own, v.groundIdlePos);
  }

  Controller& c = *s.controls;
  c.touchscript = s.touch;
  c.JoyStickGO = s.joystick;
  c.roundTimerScript = s.timer;
  c.camScript = camera;
  c.CamScript = camera;
  c.MiniGameBorderScript = miniGame;
  c.ClinchStayPos = GrappleSpot("ClinchStayPos", s.player2, v.clinchStayPos);
  c.MidPositionScript = s.middle;

  AICombat& ai = *s.player2->GetComponent<AICombat>();
  ai.ClinchStayPos = GrappleSpot("AIClinchStayPos", s.player1, v.aiClinchStayPos);
  ai.MiniGameBorderScript = miniGame;
  ai.ControllerPlayer1 = s.controls;
  ai.MidPositionScript = s.middle;
  ai.CamScript = camera;
  ai.touchscript = s.touch;
  ai.JoyStickGO = s.joystick;
  ai.playerLookAtScript = s.player1->GetComponent<LookAtScript>();
  ai.AI_LoockAtScript = s.player2->GetComponent<LookAtScript>();
  ai.TackleScript = s.player2->GetComponent<Tackle>();

  // The clinch button: lit by the clinch meter, hidden by the clinch clip.
  InputScript& input = *s.player1->GetComponent<InputScript>();
  engine::Button* clinch = O::ButtonObject("Clinch", s.attackButtons, {0.5f, 0.5f}, {-120, -160}, "CLINCH", {110, 70});
  clinch->OnClick().AddListener([controls = engine::Ref<Controller>(s.controls)] {
    if (Controller* ctl = controls.Get()) ctl->ClinchFunction();
  });
  clinch->GetGameObject().SetActive(false);
  input.clinchButton = &clinch->GetGameObject();
  // The takedown button: offered now and then, hidden when pressed.
  engine::Button* takedown =
      O::ButtonObject("Takedown", s.attackButtons, {0.5f, 0.5f}, {120, -160}, "TAKEDOWN", {110, 70});
  takedown->OnClick().AddListener(
      [controls = engine::Ref<Controller>(s.controls), button = engine::Ref<GameObject>(&takedown->GetGameObject())] {
        if (GameObject* b = button.Get()) b->SetActive(false);
        if (Controller* ctl = controls.Get()) ctl->GroundTakeDowns();
      });
  takedown->GetGameObject().SetActive(false);
  c.GroundBtnGO3 = &takedown->GetGameObject();
  input.GroundBtnGO3 = &takedown->GetGameObject();
  auto* offer = s.logic->AddComponent<RandomGround>();
  offer->Interval = v.randomGroundInterval;
  offer->RandomRangePercentage = v.randomGroundChance;
  offer->GroundBtnGO = &takedown->GetGameObject();
}

// The ground game's and the meters' part of the HUD: the mash bar with its button, the special
// buttons, the meter bars and the three ground panels (on top: punches and the elbow, hammer and
// submission buttons; the ground meter; underneath: the ground clinch buttons).
struct GroundScene {
  GameObject* canvas;
  GameObject* attackButtons;
  GameObject* miniGame;
  GameObject* topPanel;
  GameObject* meterPanel;
  GameObject* underneathPanel;
  GameObject* player1;
  GameObject* player2;
  GameObject* mainCamera;
  const FightSceneValues* values;
};

void WireGroundGame(const GroundScene& s) {
  const FightSceneValues& v = *s.values;
  auto* player = s.player1->GetComponent<HealthScript>();
  auto* computer = s.player2->GetComponent<HealthScript>();
  auto* input = s.player1->GetComponent<InputScript>();
  auto* playerTackle = s.player1->GetComponent<Tackle>();
  auto* computerAnimator = s.player2->GetComponent<engine::Animator>();
  auto* playerAnimator = s.player1->GetComponent<engine::Animator>();

  // The mash bar: its object stays active until the mini-game's start hides it.
  auto* mini = s.miniGame->GetComponent<CornerMiniGame>();
  mini->ProgressBarImg = O::Picture("ProgressBar", s.miniGame, {0.5f, 0.5f}, {-80, 0}, {40, 200});
  engine::Button* mash = O::ButtonObject("Mash", s.miniGame, {0.5f, 0.5f}, {80, 0}, "MASH", {160, 110});
  mash->OnClick().AddListener([bar = engine::Ref<CornerMiniGame>(mini)] {
    if (CornerMiniGame* m = bar.Get()) m->ButtonPushEnergy();
  });
  mini->Player_1 = s.player1;
  mini->Player_2 = s.player2;
  mini->MainCamScript = s.mainCamera->GetComponent<CameraScript>();
  mini->GroundButtons = s.topPanel;
  mini->IntervallGet = v.intervallGet;
  mini->Interval = v.interval;
  mini->HardTime = v.hardTime;
  mini->ArmbarDmg_P2 = v.armbarDmgP2;
  mini->KneeBarDmg_P2 = v.kneeBarDmgP2;
  mini->GuitineDmg_P2 = v.guitineDmgP2;
  for (HealthScript* health : {player, computer}) {
    health->cornerMinigameS = mini;
    health->MiniGameBarBorderGO = s.miniGame;
  }

  // The two special buttons (codes 7 and 8), lit by the super-punch and combo meters.
  engine::GameObject* special[2] = {};
  for (int i = 0; i < 2; ++i) {
    const std::string name = "SuperPunchBtn" + std::to_string(i + 1);
    engine::Button* button =
        O::ButtonObject(name, s.attackButtons, {0.5f, 0.5f}, {i == 0 ? -60.0f : 60.0f, 180}, "SPECIAL", {110, 70});
    auto* handler = button->GetGameObject().AddComponent<ButtonPressedHandler>();
    handler->controllerScript = input->ControllerScript;
    handler->SwitchInt = 7 + i;
    handler->InputS = input;
    special[i] = &button->GetGameObject();
    special[i]->SetActive(false);
  }
  input->SuperPunchBtn1 = computer->SuperPunchBtn1 = special[0];
  input->SuperPunchBtn2 = computer->SuperPunchBtn2 = special[1];

  // The meter bars: super punch and combo fill on the computer's component, the clinch meter
  // on the player's.
  GameObject* meters = O::Rect("MeterBars", s.canvas, {0.5f, 1.0f}, {0, -150}, {600, 40});
  computer->KickBarOtherPlayer = O::Picture("SuperBar", meters, {0.0f, 0.5f}, {90, 10}, {160, 8});
  computer->ComboBarOtherPlayer = O::Picture("ComboBar", meters, {0.0f, 0.5f}, {90, -10}, {160, 8});
  player->ClinchBarOtherPlayer = O::Picture("ClinchBar", meters, {1.0f, 0.5f}, {-90, 0}, {160, 8});
  computer->SuperPunchIntervall = v.superPunchIntervall;
  computer->ComboInterval = v.comboInterval;
  player->ClinchInterval = v.clinchInterval;
  computer->GroundBarImage = O::Picture("GroundBar", s.meterPanel, {0.5f, 0.5f}, {0, 0}, {180, 12});

  // On top: two punches (the same trigger on the striker and, for its reaction, the struck
  // fighter) and the three specials; underneath: two punches up at the top fighter, whose blows
  // fill the meter that lights the ground clinch by button 1 to 3.
  auto strike = [&](GameObject* panel, const char* name, const char* trigger, Vector2 at) {
    engine::Button* button = O::ButtonObject(name, panel, {0.5f, 0.5f}, at, name, {90, 60});
    button->OnClick().AddListener([own = engine::Ref<engine::Animator>(playerAnimator),
                                   other = engine::Ref<engine::Animator>(computerAnimator), trigger] {
      if (engine::Animator* a = own.Get()) a->SetTrigger(trigger);
      if (engine::Animator* a = other.Get()) a->SetTrigger(trigger);
    });
  };
  strike(s.topPanel, "GroundJabLeft", "GroundJabLeft", {-140, 30});
  strike(s.topPanel, "GroundJabRight", "GroundJabRight", {-40, 30});
  strike(s.underneathPanel, "GroundJabUpLeft", "GroundJabUpLeft", {-245, 0});
  strike(s.underneathPanel, "GroundJabUpRight", "GroundJabUpRight", {245, 0});
  using Special = void (*)(Tackle&, engine::Animator*);
  struct SpecialButton {
    const char* name;
    const char* use;
    Special run;
  };
  static const SpecialButton tops[] = {
      {"Elbow", "elbow",
       [](Tackle& t, engine::Animator* other) {
         const bool left = t.ElbowCounter % 2 == 1;
         t.ElbowGround();
         if (other != nullptr) other->SetTrigger(left ? "GRElbowLeft" : "GRElbowRight");
       }},
      {"Hammer", "hammer",
       [](Tackle& t, engine::Animator* other) {
         const bool left = t.HammerCounter % 2 == 1;
         t.HammerSlamGroundF();
         if (other != nullptr) other->SetTrigger(left ? "GRHammerLeft" : "GRHammerRight");
       }},
      {"Submission", "submission", [](Tackle& t, engine::Animator*) { t.RandomSubmission(); }},
  };
  GameObject* topButtons[3] = {};
  for (int i = 0; i < 3; ++i) {
    const SpecialButton& b = tops[i];
    engine::Button* button = O::ButtonObject(b.name, s.topPanel, {0.5f, 0.5f},
                                             {60.0f + 80.0f * static_cast<float>(i), 30}, b.name, {80, 60});
    button->OnClick().AddListener(
        [tackle = engine::Ref<Tackle>(playerTackle), other = engine::Ref<engine::Animator>(computerAnimator), &b] {
          if (Tackle* t = tackle.Get()) {
            Transcript::Current().Add(std::string("Ground button used: ") + b.use);
            b.run(*t, other.Get());
          }
        });
    topButtons[i] = &button->GetGameObject();
    topButtons[i]->SetActive(false);
  }
  GameObject* underneathButtons[3] = {};
  for (int i = 0; i < 3; ++i) {
    const std::int32_t btn = i + 1;
    engine::Button* button = O::ButtonObject("GroundClinch" + std::to_string(btn), s.underneathPanel, {0.5f, 0.5f},
                                             {-100.0f + 100.0f * static_cast<float>(i), 0}, "CLINCH", {90, 60});
    button->OnClick().AddListener([tackle = engine::Ref<Tackle>(playerTackle), btn] {
      if (Tackle* t = tackle.Get()) {
        Transcript::Current().Add("Ground button used: clinch from underneath " + std::to_string(btn));
        t->Submission2(btn);
      }
    });
    underneathButtons[i] = &button->GetGameObject();
    underneathButtons[i]->SetActive(false);
  }
  // The elbow and hammer buttons' pictures, used in turn.
  computer->Elbow_Images = {GameContent::LoadSprite("GroundSprites/Ground Elbow Left"),
                            GameContent::LoadSprite("GroundSprites/Ground Elbow Right")};
  computer->Hammer_Images = {GameContent::LoadSprite("GroundSprites/Left Hammer"),
                             GameContent::LoadSprite("GroundSprites/Right Hammer")};
  computer->SuperGroundBtn1 = topButtons[0];
  computer->SuperGroundBtn2 = topButtons[1];
  computer->SuperGroundBtn3 = topButtons[2];
  computer->SuperGroundBtn1_Passiv = underneathButtons[0];
  computer->SuperGroundBtn2_Passiv = underneathButtons[1];
  computer->SuperGroundBtn3_Passiv = underneathButtons[2];
  for (GameObject* fighter : {s.player1, s.player2}) {
    Tackle& t = *fighter->GetComponent<Tackle>();
    t.Activ_Ground_Bar = s.topPanel;
    t.Passiv_Ground_Bar = s.underneathPanel;
    t.GroundBarGO = s.meterPanel;
    t.SuperBunchBtn1 = topButtons[0];
    t.SuperBunchBtn2 = topButtons[1];
    t.SuperBunchBtn3 = topButtons[2];
    t.SuperPassivBtn1 = underneathButtons[0];
    t.SuperPassivBtn2 = underneathButtons[1];
    t.SuperPassivBtn3 = underneathButtons[2];
  }
}

// One fighter's part of the HUD, on its side of the bars: the health and stamina bars with their
// numbers, the blow counters, the critical banner with its count, and the body picture whose
// colour shows the critical counter. The player's side also carries the combo pictures.
void WireFighterHud(GameObject& fighter, GameObject* bars, bool player1) {
  const std::string n = player1 ? "Player1" : "Player2";
  const Vector2 side = player1 ? Vector2{0.0f, 0.5f} : Vector2{1.0f, 0.5f};
  const float x = player1 ? 200.0f : -200.0f;
  const float out = player1 ? 1.0f : -1.0f;
  HealthScript& h = *fighter.GetComponent<HealthScript>();
  InputScript& input = *fighter.GetComponent<InputScript>();
  h.LifeBar = O::Picture(n + "HealthBar", bars, side, {x, 8}, {360, 16});
  h.LifeText = O::Label(n + "HealthText", bars, side, {x + out * 220.0f, 8}, "", {80, 20});
  h.EnergyBar = O::Picture(n + "StaminaBar", bars, side, {x, -10}, {360, 10});
  h.EnergyText = O::Label(n + "StaminaText", bars, side, {x + out * 220.0f, -10}, "", {80, 20});
  h.punchesLandedText = O::Label(n + "PunchesLanded", bars, side, {x - out * 100.0f, -34}, "", {160, 20});
  h.punchesThrownText = O::Label(n + "PunchesThrown", bars, side, {x + out * 100.0f, -34}, "", {160, 20});
  h.BodyImage = O::Picture(n + "BodyImage", bars, side, {x + out * 280.0f, -60}, {60, 120});
  GameObject* banner = O::Rect(n + "CriticalBanner", bars, side, {x, -90}, {300, 60});
  O::Label("Text", banner, {0.5f, 0.5f}, {0, 0}, "CRITICAL", {300, 60});
  h.criticalText = O::Label(n + "CriticalCount", banner, {1.0f, 0.5f}, {-20, 0}, "", {40, 40});
  banner->SetActive(false);
  h.criticalImage = banner;
  GameObject* criticalSound = O::Make(n + "CriticalSound", &fighter);
  criticalSound->AddComponent<engine::AudioSource>();
  criticalSound->AddComponent<PlaySingleAudio>();
  h.CriticalSoundGO = criticalSound;
  input.HealthScript = &h;
  if (player1) {
    for (int i = 0; i < 3; ++i) {
      engine::Image* picture = O::Picture("ComboImg" + std::to_string(i + 1), bars, side,
                                          {x + 60.0f * static_cast<float>(i), -130}, {50, 50});
      picture->GetGameObject().SetActive(false);
      input.ComboImgs.emplace_back(picture);
    }
  }
}

// The knock-down's places and views: where the downed fighter lies and the counting referee
// stands, the getting-up camera rig, the HUD parts hidden during the count, the clock's display
// and the logo wipe.
struct KnockDownScene {
  GameObject* marks;
  GameObject* cameras;
  GameObject* logo;
  GameObject* clock;
  std::vector<engine::Ref<GameObject>> hudDuringCount;
  const FightSceneValues* values;
};

void WireKnockDown(const KnockDownScene& s, GameObject* player1, GameObject* player2) {
  const FightSceneValues& v = *s.values;
  GameObject* koPos = O::Place("KO_POS", s.marks, v.knockDownPos);
  GameObject* refKoPos = O::Place("ref_KO_POS", s.marks, v.refKnockDownPos, 180.0f);
  GameObject* rig = O::Hidden("GettingUp_Parent_Camera", s.cameras);
  GameObject* getUpCam = O::CameraObject("GettingUpCam", rig, false);
  getUpCam->GetTransform().SetLocalPosition(v.gettingUpCamPos);
  getUpCam->AddComponent<GettingUpCam>();
  for (GameObject* fighter : {player1, player2}) {
    HealthScript& h = *fighter->GetComponent<HealthScript>();
    h.KO_POS = &koPos->GetTransform();
    h.ref_KO_POS = &refKoPos->GetTransform();
    h.GettingUp_Parent_CameraGO = rig;
    h.GettingUpCamGO = getUpCam;
    h.LogoTransition = s.logo;
    h.TimerGO = s.clock;
    h.UI_Elements = s.hudDuringCount;
  }
}

}  // namespace

void MMA_GameScene::Register() {
  GameSetup::RegisterContent();
  engine::SceneManager::RegisterScene(Name, [] { Build(); });
}

void MMA_GameScene::Build() {
  Build(Options{});
}

void MMA_GameScene::Build(const Options& variant) {
  const FightSceneValues v = FightSceneValues::Load();

  const FightRingParts::Ring ring = FightRingParts::BuildRing(v);
  GameObject* regularRing = ring.regularRing;
  auto* ringMesh = ring.ringMesh;
  GameObject* brawlingRing = ring.brawlingRing;
  GameObject* middle = ring.middle;
  auto* middleScript = ring.middleScript;

  // Fighters.
  const FightFighterParts::Fighter p1 = FightFighterParts::Build(true, v);
  const FightFighterParts::Fighter p2 = FightFighterParts::Build(false, v);
  GameObject* glass = O::Hidden("GlasGO");

  // Referees.
  GameObject* referees = O::Make("Referees");
  GameObject* regularRef = Referee("Referee", referees, false);
  GameObject* bruskRef = Referee("BruskReferee", referees, false);
  GameObject* santaRef = Referee("SantaReferee", referees, false);
  GameObject* refAI = Referee("Ref_AI", referees, true);
  GameObject* refAIBrawling = Referee("Ref_AI_Brawling", referees, true);
  GameObject* refAIXmas = Referee("Ref_AI_Xmas", referees, true);

  // Cameras.
  GameObject* cameras = O::Make("Cameras");
  GameObject* mainCamera = O::CameraObject("MainCamera", cameras, false);
  mainCamera->SetTag("MainCamera");
  mainCamera->AddComponent<engine::Animator>()->LoadController("Animators/FightCamera");
  mainCamera->AddComponent<CameraScript>()->SetEnabled(false);
  GameObject* backCamera = O::CameraObject("BackCamera", cameras, false);
  backCamera->AddComponent<engine::Animator>()->LoadController("Animators/FightCamera");
  backCamera->AddComponent<CameraScript>()->SetEnabled(false);
  GameObject* redCornerStart = O::CameraObject("RedCornerStart", cameras, false);
  GameObject* blueCornerStart = O::CameraObject("BlueCornerStart", cameras, false);
  GameObject* redCornerCam = O::CameraObject("RedCornerCam", cameras, false, true);
  GameObject* blueCornerCam = O::CameraObject("BlueCornerCam", cameras, false, true);
  GameObject* nextRoundCam = O::CameraObject("NextRoundCam", cameras, false);
  GameObject* greetCam = O::CameraObject("GreetCam", cameras, false);
  GameObject* introCameraRed = O::CameraObject("IntroCameraRED", cameras, false);
  GameObject* introCameraBlue = O::CameraObject("IntroCameraBLUE", cameras, false);
  GameObject* betweenWaveCam = O::CameraObject("BetweenWaveCam", cameras, false);
  GameObject* replayCam = O::CameraObject("ReplayCam", cameras, false);
  replayCam->AddComponent<engine::AudioSource>();
  GameObject* allCams = O::Make("AllCams", cameras);

  const FightRingParts::Marks placed = FightRingParts::BuildMarks(v);
  GameObject* marks = placed.root;
  GameObject* introPos = placed.introPos;
  const std::vector<engine::Ref<GameObject>>& greetPos = placed.greetPos;
  GameObject* refBreakPos = placed.refBreakPos;
  GameObject* refStartPos = placed.refStartPos;
  GameObject* sitting1 = placed.sitting1;
  GameObject* sitting2 = placed.sitting2;
  GameObject* zirer1 = placed.zirer1;
  GameObject* zirer2 = placed.zirer2;

  // Corner teams and staff.
  GameObject* staffRoot = O::Make("Staff");
  auto team = [&](const std::string& name) {
    return std::vector<engine::Ref<GameObject>>{O::Make(name + " 1", staffRoot), O::Make(name + " 2", staffRoot)};
  };
  std::vector<engine::Ref<GameObject>> redStaff = team("RedStaff");
  std::vector<engine::Ref<GameObject>> blueStaff = team("BlueStaff");
  std::vector<engine::Ref<GameObject>> staff = team("RingStaff");
  GameObject* startStaff = O::Make("StartStaff", staffRoot);
  GameObject* endStaff = O::Hidden("EndStaff", staffRoot);
  // The corner crews of the ending: two members a side, each with its animator (the ending
  // gives them their controllers).
  auto crew = [&](const std::string& name) {
    GameObject* side = O::Hidden(name, staffRoot);
    std::vector<engine::Ref<GameObject>> members;
    for (int i = 1; i <= 2; ++i) {
      GameObject* member = O::Make(name + " " + std::to_string(i), side);
      member->AddComponent<engine::Animator>();
      members.emplace_back(member);
    }
    return members;
  };
  const std::vector<engine::Ref<GameObject>> blueCrew = crew("BlueCrew");
  const std::vector<engine::Ref<GameObject>> redCrew = crew("RedCrew");
  GameObject* greetScene = O::Hidden("GreetScene");
  GameObject* spotlights = O::Make("Spotlights");
  std::vector<engine::Ref<GameObject>> spotlightList{O::Make("Spotlight 1", spotlights),
                                                     O::Make("Spotlight 2", spotlights)};
  GameObject* aiPaths = O::Hidden("AI_Paths");
  GameObject* rampageMode = O::Hidden("RampageMode");

  // Sounds.
  GameObject* soundsObject = O::Make("Sounds");
  soundsObject->AddComponent<engine::AudioSource>();
  auto* sounds = soundsObject->AddComponent<Sounds>();
  GameObject* commentator = O::Make("Commentator", soundsObject);
  commentator->AddComponent<engine::AudioSource>();
  sounds->comSource = commentator;
  auto audioObject = [&](const std::string& name) {
    GameObject* object = O::Make(name, soundsObject);
    object->AddComponent<engine::AudioSource>();
    return object;
  };
  GameObject* cheering1 = audioObject("CheeringP1");
  GameObject* cheering2 = audioObject("CheeringP2");
  GameObject* ambient = audioObject("AmbientSound");
  GameObject* fenceCrowd = audioObject("FenceCrowdSound");
  GameObject* refGreetSound = audioObject("RefGreetSound");
  refGreetSound->SetActive(false);

  // The HUD.
  GameObject* canvas = O::Make("Canvas");
  canvas->AddComponent<engine::RectTransform>();
  canvas->AddComponent<engine::Canvas>();
  GameObject* roundPanel = O::Rect("RoundPanel", canvas, {0.5f, 1.0f}, {0, -40}, {240, 80});
  engine::Text* clockText = O::Label("RoundTimerText", roundPanel, {0.5f, 0.5f}, {0, -15}, "2:00");
  engine::Text* roundText = O::Label("RoundsText", roundPanel, {0.5f, 0.5f}, {0, 20}, "1");
  GameObject* brawlingPanel = O::Rect("BrawlingPanel", canvas, {0.5f, 0.5f}, {0, 0}, {600, 300});
  brawlingPanel->SetActive(false);
  GameObject* scoreBoard = O::Rect("ScoreBoard", canvas, {0.5f, 0.5f}, {0, 120}, {500, 120});
  std::array<engine::Ref<engine::Text>, RoundPoints::kSlots> scores1;
  std::array<engine::Ref<engine::Text>, RoundPoints::kSlots> scores2;
  for (int i = 0; i < RoundPoints::kSlots; ++i) {
    const float x = -200.0f + 100.0f * static_cast<float>(i);
    scores1[static_cast<std::size_t>(i)] =
        O::Label("Round" + std::to_string(i + 1) + "Player1", scoreBoard, {0.5f, 0.5f}, {x, 25}, "", {80, 40});
    scores2[static_cast<std::size_t>(i)] =
        O::Label("Round" + std::to_string(i + 1) + "Player2", scoreBoard, {0.5f, 0.5f}, {x, -25}, "", {80, 40});
    scores1[static_cast<std::size_t>(i)]->GetGameObject().SetActive(false);
    scores2[static_cast<std::size_t>(i)]->GetGameObject().SetActive(false);
  }
  scoreBoard->SetActive(false);
  GameObject* plates = O::Rect("NamePlates", canvas, {0.5f, 1.0f}, {0, -100}, {1200, 60});
  engine::Text* name1 = O::Label("Player1Name", plates, {0.0f, 0.5f}, {200, 0}, "", {360, 50});
  engine::Text* name2 = O::Label("Player2Name", plates, {1.0f, 0.5f}, {-200, 0}, "", {360, 50});
  engine::Image* flag1 = O::Picture("Player1Flag", plates, {0.0f, 0.5f}, {30, 0}, {50, 34});
  engine::Image* flag2 = O::Picture("Player2Flag", plates, {1.0f, 0.5f}, {-30, 0}, {50, 34});
  GameObject* bars = O::Rect("Bars", canvas, {0.5f, 1.0f}, {0, -20}, {1200, 40});
  WireFighterHud(*p1.root, bars, true);
  WireFighterHud(*p2.root, bars, false);
  GameObject* bigBorder = O::Rect("BigPlayerBorder", canvas, {0.5f, 0.5f}, {0, 0}, {1280, 720});
  GameObject* attackBtnsGO = O::Rect("AttackButtons", canvas, {1.0f, 0.0f}, {-200, 160}, {360, 300});
  attackBtnsGO->SetActive(false);
  GameObject* attackBtns = O::Rect("Attacks", attackBtnsGO, {0.5f, 0.5f}, {0, 0}, {360, 300});
  GameObject* groundBtns1 = O::Rect("GroundButtons1", canvas, {1.0f, 0.0f}, {-120, 120}, {200, 90});
  groundBtns1->SetActive(false);
  GameObject* groundBtns2 = O::Rect("GroundButtons2", canvas, {1.0f, 0.0f}, {-320, 120}, {200, 90});
  groundBtns2->SetActive(false);
  GameObject* groundPassiv = O::Rect("AllGround_Passiv", canvas, {0.5f, 0.0f}, {0, 120}, {600, 90});
  groundPassiv->SetActive(false);
  GameObject* joystick = O::Rect("JoyStick", canvas, {0.0f, 0.0f}, {160, 160}, {260, 260});
  // The stick "Movement" the touch steps read, centred on its panel.
  auto* movementStick =
      O::Rect("Movement", joystick, {0.5f, 0.5f}, {0, 0}, {260, 260})->AddComponent<engine::VirtualJoystick>();
  movementStick->Place({160.0f, 160.0f}, 130.0f);
  joystick->SetActive(false);
  auto* joystickShow = joystick->AddComponent<JoyStickShow>();
  auto* optionsJoystickShow = bigBorder->AddComponent<JoyStickShow>();
  engine::Button* skipButton = O::ButtonObject("SkipButton", canvas, {1.0f, 0.0f}, {-120, 60}, "SKIP");
  skipButton->GetGameObject().SetActive(false);
  GameObject* logo = O::Rect("LogoTransition", canvas, {0.5f, 0.5f}, {0, 0}, {1280, 720});
  logo->AddComponent<engine::Animator>()->LoadController("Animators/LogoTransition");
  logo->SetActive(false);
  GameObject* betweenRounds = O::Rect("BetweenRoundAll", canvas, {0.5f, 0.5f}, {0, 0}, {1280, 720});
  betweenRounds->SetActive(false);
  GameObject* hints = O::Rect("Hints", betweenRounds, {0.5f, 0.0f}, {0, 80}, {900, 80});
  auto* hintsScript = hints->AddComponent<HintsScript>();
  hintsScript->Hints_Text = O::Label("HintText", hints, {0.5f, 0.5f}, {0, 0}, "", {900, 80});
  hintsScript->HintsList = v.hints;
  GameObject* countObject = O::Rect("CountDown", canvas, {0.5f, 0.5f}, {0, 0}, {200, 200});
  auto* count = countObject->AddComponent<CountDown>();
  count->CountDownText = O::Label("CountText", countObject, {0.5f, 0.5f}, {0, 0}, "", {200, 200});
  auto* countAnimator = count->CountDownText->GetGameObject().AddComponent<engine::Animator>();
  countAnimator->LoadController("Animators/CountText");
  count->CountTextAnimC = countAnimator;
  count->AudioS = countObject->AddComponent<engine::AudioSource>();
  GameObject* beep = O::Make("Beep", countObject);
  count->BackGroundBeep = beep->AddComponent<engine::AudioSource>();
  countObject->SetActive(false);

  // The options panel: the first-time panel holds the fight until its close button.
  const OptionsPanel::Built optionsBuilt = OptionsPanel::Build(canvas, true);
  GameObject* optionsPanel = optionsBuilt.panel;
  AI_Options* options = optionsBuilt.options;
  GameObject* optionsFirstTime = O::Rect("OptionsFirstTime", optionsPanel, {0.5f, 1.0f}, {0, -60}, {800, 80});
  O::Label("Text", optionsFirstTime, {0.5f, 0.5f}, {0, 0}, "SET UP YOUR FIGHT", {800, 80});
  optionsFirstTime->GetTransform().SetAsFirstSibling();  // under the panel's buttons

  // The results board and the advertisement relay.
  GameObject* winBoard = O::Rect("WinBoard", canvas, {0.5f, 0.5f}, {0, 0}, {1000, 700});
  auto* board = winBoard->AddComponent<WinBoard>();
  // The board's cloud push: the scene's runner, with the keys every scene carries.
  auto* cloudSave = GameObject::Create("UploadDB")->AddComponent<UploadDB>();
  cloudSave->PlayerPrefStrings = UploadDB::DefaultPlayerPrefStrings();
  auto* updateDatabase = winBoard->AddComponent<UpdateDatabase>();
  updateDatabase->udb = cloudSave;
  board->updateToDB = updateDatabase;
  winBoard->SetActive(false);
  GameObject* ads = O::Make("Commercial_ADS");
  ads->AddComponent<MyBannerAds>();

  // The corner mini-game bar.
  GameObject* miniGameObject = O::Rect("CornerMiniGame", canvas, {0.5f, 0.5f}, {0, -150}, {400, 220});
  auto* miniGame = miniGameObject->AddComponent<CornerMiniGame>();

  // The controller object with the fight's one-per-scene components. The set-up comes first: it
  // builds the fighters in its awake, before any fight component starts.
  GameObject* logic = O::Make(ControllerName);
  auto* spawn = logic->AddComponent<SpawnScript>();
  auto* loader = logic->AddComponent<Load_Moves>();
  auto* zombies = logic->AddComponent<Load_Zombies>();
  auto* arena = logic->AddComponent<Arena_Script>();
  auto* director = logic->AddComponent<StartScript>();
  auto* timer = logic->AddComponent<RoundTimer>();
  auto* points = logic->AddComponent<RoundPoints>();
  auto* decision = logic->AddComponent<WinningByPoints>();
  auto* ending = logic->AddComponent<Ending>();
  PlacePause(canvas, *logic, *spawn);
  auto* controls = logic->AddComponent<Controller>();
  auto* touch = logic->AddComponent<TouchScript>();
  auto* skip = logic->AddComponent<SkipScript>();
  timer->SetEnabled(false);
  controls->SetEnabled(false);
  touch->SetEnabled(false);
  // The survival monsters, by body.
  for (GameObject* monster : GameContent::LoadAllTemplates("Fighters/NotInCareer")) {
    const FighterStats* stats = monster->GetComponent<FighterStats>();
    if (stats == nullptr) continue;
    zombies->allMonsters.emplace_back(monster);
    if (stats->Prefab_MeshName == "ZombieBase") zombies->allInfected.emplace_back(monster);
    if (stats->Prefab_MeshName == "Mutant") zombies->allMutants.emplace_back(monster);
  }

  // Set-up references.
  spawn->Player1 = p1.root;
  spawn->Player2 = p2.root;
  spawn->secondaryModel = p1.introModel;
  spawn->secondaryModelAI = p2.introModel;
  spawn->soundScript = sounds;
  spawn->Player1Text = {name1};
  spawn->Player2Text = {name2};
  spawn->Player1_Dummy_Rig = p1.dummyRig;
  spawn->Player2_Dummy_Rig = p2.dummyRig;
  spawn->Player1_Dummy_Mesh = p1.dummyMesh;
  spawn->Player2_Dummy_Mesh = p2.dummyMesh;
  spawn->headCollider_Player1 = p1.headCollider;
  spawn->headCollider_Player2 = p2.headCollider;
  spawn->LowerLegLegPlayer1_Left = p1.leftLeg;
  spawn->LowerLegPassivPlayer1_Left = p1.leftLegPassiv;
  spawn->LowerLegLegPlayer1_Right = p1.rightLeg;
  spawn->LowerLegPassivPlayer1_Right = p1.rightLegPassiv;
  spawn->LeftArmPlayer1 = p1.leftArm;
  spawn->RightArmPlayer1 = p1.rightArm;
  spawn->HeadPlayer1 = p1.head;
  spawn->BodyColliderPlayer1 = p1.body;
  spawn->WaterDropsPlayer1 = p1.waterDrops;
  spawn->BloodDropsPlayer1 = p1.bloodDrops;
  spawn->GlasGO = glass;
  spawn->LowerLegLeg_Player2_Left = p2.leftLeg;
  spawn->LowerLegPassiv_Player2_Left = p2.leftLegPassiv;
  spawn->LowerLegLeg_Player2_Right = p2.rightLeg;
  spawn->LowerLegPassiv_Player2_Right = p2.rightLegPassiv;
  spawn->LeftArm_Player2 = p2.leftArm;
  spawn->RightArm_Player2 = p2.rightArm;
  spawn->Head_Player2 = p2.head;
  spawn->BodyCollider_Player2 = p2.body;
  spawn->WaterDrops_Player2 = p2.waterDrops;
  spawn->BloodDrops_Player2 = p2.bloodDrops;
  spawn->Winboard_FlagPlayer1 = flag1;
  spawn->Winboard_FlagPlayer2 = flag2;
  spawn->AI_CornerMinigame = miniGame;
  spawn->endingScript = ending;
  spawn->infectedAnimator = FightFighterParts::FighterController;
  spawn->mutantAnimator = FightFighterParts::FighterController;
  loader->CornerMiniGame_GO = miniGameObject;

  // Director references.
  director->Player1 = p1.root;
  director->Player2 = p2.root;
  director->PlayerMId_Script = middleScript;
  director->regularRef = regularRef;
  director->bruskRef = bruskRef;
  director->santaRef = santaRef;
  director->Ref = regularRef;
  director->Ref_AI = refAI;
  director->Ref_AI_Brawling = refAIBrawling;
  director->Ref_AI_Xmas = refAIXmas;
  director->greetAnimator = "Animators/Greet";
  director->refGreetAnimator = "Animators/RefGreet";
  director->refDefaultAnimator = "Animators/RefDefault";
  director->refCounting = "Animators/RefCounting";
  director->refEnding = "Animators/RefEnding";
  director->walkingAnim = "Animators/WalkIn";
  director->betweenTheRoundsRefPos = refBreakPos;
  director->AIRefStartPos = refStartPos;
  director->introCameraRED = introCameraRed;
  director->introCameraBLUE = introCameraBlue;
  director->introPosPlayer = introPos;
  director->spotlightBlicevi = spotlightList;
  director->REDStaff = redStaff;
  director->BLUEStaff = blueStaff;
  director->Staff = staff;
  director->startStaff = startStaff;
  director->endStaff = endStaff;
  director->greetScene = greetScene;
  director->greetCam = greetCam;
  director->refGreetSound = refGreetSound;
  director->greetPos = greetPos;
  director->RedCornerStart = redCornerStart;
  director->BlueCornerStart = blueCornerStart;
  director->RedCornerCam = redCornerCam;
  director->BlueCornerCam = blueCornerCam;
  director->MainCamera = mainCamera;
  director->NextRoundCamGO = nextRoundCam;
  director->regularBoxingRing = regularRing;
  director->brawlingBoxingRing = brawlingRing;
  director->Ring_Mesh = ringMesh;
  director->roundPanel = roundPanel;
  director->brawlingPanel = brawlingPanel;
  director->rampageMode = rampageMode;
  director->AI_Paths = aiPaths;
  director->SoundsGO = soundsObject;
  director->SoundGo = soundsObject;
  director->cheeringAudioP1 = cheering1;
  director->cheeringAudioP2 = cheering2;
  director->ambientSound = ambient;
  director->fenceCrowdSound = fenceCrowd;
  director->replayCams = {replayCam};
  director->JoyStickGO = joystick;
  director->OptionsS = optionsJoystickShow;
  director->JoystickShowS = joystickShow;
  director->AttackBtnsGO = attackBtnsGO;
  director->AttackBtns = attackBtns;
  director->GroundBtns1 = groundBtns1;
  director->GroundBtns2 = groundBtns2;
  director->AllGround_PassivGO = groundPassiv;
  director->SkipBtn = &skipButton->GetGameObject();
  director->ScoreGO = scoreBoard;
  director->BigPlayerBorderGO = bigBorder;
  director->LogoTransitionGO = logo;
  director->optionsPanel = optionsPanel;
  director->optionsPanelFirstTime = optionsFirstTime;
  director->BetweenRoundAllGO = betweenRounds;
  director->Player1SittingPos = sitting1;
  director->Player2SittingPos = sitting2;
  director->GlasGO = glass;
  director->Commercial_ADS_GO = ads;
  director->Controller_Script = controls;
  director->betweenWaveCam = betweenWaveCam;
  director->zirer1Pos = zirer1;
  director->zirer2Pos = zirer2;
  director->BlueCrew = blueCrew;
  director->RedCrew = redCrew;
  director->blueCrewAnim = "Animators/BlueCrew";
  director->redCrewAnim = "Animators/RedCrew";
  director->SkipCornerBool = v.skipCornerBool;

  // Clock and scoring.
  timer->RoundTimerText = clockText;
  timer->RoundsText = roundText;
  timer->GameLogicGO = logic;
  timer->SoundsGO = soundsObject;
  timer->timer = v.firstRoundTimer;
  timer->TimeInt = v.firstRoundTimeInt;
  timer->SpeedTime = v.firstRoundSpeedTime;
  timer->aiscript = p2.root->GetComponent<AICombat>();
  points->RoundsTextPlayer1 = scores1;
  points->RoundsTextPlayer2 = scores2;
  points->ScoreBoardGO = scoreBoard;

  // The count's fighters, the controls' cameras and colliders, the skip buttons, the ending.
  count->Player1HealthScript = p1.root->GetComponent<HealthScript>();
  count->Player2HealthScript = p2.root->GetComponent<HealthScript>();
  controls->sideCam = mainCamera;
  controls->backCam = backCamera;
  controls->allCamsGO = allCams;
  controls->Player1Collider = {p1.leftArm, p1.rightArm, p1.leftLeg, p1.rightLeg};
  controls->Player2Collider = {p2.leftArm, p2.rightArm, p2.leftLeg, p2.rightLeg};
  controls->PlayerAnimator = p1.root->GetComponent<engine::Animator>();
  controls->OtherPlayerAnimC = p2.root->GetComponent<engine::Animator>();
  touch->PlayerAnimator = p1.root->GetComponent<engine::Animator>();
  touch->HealthScriptS = p1.root->GetComponent<HealthScript>();
  touch->Joystick = movementStick;
  const FightFighterParts::Core core{controls, director, ending, count, timer, points, touch, &v};
  FightFighterParts::WireCore(p1, p2, true, core);
  FightFighterParts::WireCore(p2, p1, false, core);
  FightFighterParts::WireComputer(*p2.root, *p1.root, *middle);
  skip->BtnGO = &skipButton->GetGameObject();
  ending->MainCamGO = mainCamera;
  ending->optionsScript = options;
  options->RoundTimer_S = timer;
  controls->optionsS = options;
  controls->gloveSound = O::Make("GloveSound")->AddComponent<engine::AudioSource>();
  SceneSound::Place(true);
  for (const FightFighterParts::Fighter* parts : {&p1, &p2}) {
    if (auto* health = parts->root->GetComponent<HealthScript>()) {
      health->MainCamGO = mainCamera;
    }
  }
  attackBtns->AddComponent<ComboBarsScript>();
  WireFightEnd({canvas, attackBtns, cameras, joystick, miniGameObject, soundsObject, ads, winBoard, logic, p1.root,
                p2.root, controls, ending, decision, &v});
  FightBoardParts::BuildBoard(*board);
  FightBoardParts::BuildCelebration(*ending);
  if (!variant.tutorial) FightRageParts::Build(*attackBtns, {p1.root, p2.root, mainCamera}, v);
  FightAbilityParts::Build({p1.root, p2.root, controls, miniGame, touch});
  WireGrapple({p1.root, p2.root, logic, attackBtnsGO, attackBtns, joystick, miniGameObject, mainCamera, controls, touch,
               timer, middleScript, &v});
  WireGroundGame(
      {canvas, attackBtns, miniGameObject, groundBtns1, groundBtns2, groundPassiv, p1.root, p2.root, mainCamera, &v});
  WireKnockDown({marks, cameras, logo, roundPanel, {bars, plates, roundPanel, attackBtnsGO, joystick}, &v}, p1.root,
                p2.root);

  spawn->TutorialBool = variant.tutorial;
  director->TutorialBool = variant.tutorial;
  if (!variant.board) GameObject::DestroyImmediate(winBoard);
  FightStagingParts::BuildArena({arena, director, ending, skip, sounds, cameras, soundsObject, ambient, cheering1,
                                 cheering2, &skipButton->GetGameObject(), regularRing, brawlingRing});
  FightStagingParts::BuildFightCameras({mainCamera, backCamera, p1.root, p2.root, p1.head, p2.head, v.ringHalfSize});
  FightStagingParts::BuildSounds({sounds, arena, director, ending, logic, soundsObject, p1.root, p2.root});
  FightIntroAndReplayParts::BuildSkip({skip, director, canvas});
  FightIntroAndReplayParts::BuildReplay(
      {ending, director, logic, cameras, p1.root, p2.root, variant.board ? winBoard : nullptr, v.standingRootHeight});
  WalkingRefereeParts::Build({{refAI, refAIBrawling, refAIXmas}, aiPaths, v.ringHalfSize, v.standingRootHeight});
  if (variant.board) FightBoardParts::BuildLoadCovers(*board, *canvas);
}

}  // namespace game
