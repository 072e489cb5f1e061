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
#include "game/scenes/FightIntroAndReplayParts.h"
#include "game/scenes/FightRageParts.h"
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

constexpr const char* kFighterController = "NewBoxerAC 1";

GameObject* Make(const std::string& name, GameObject* parent = nullptr, Vector3 local = Vector3::Zero()) {
  GameObject* object = GameObject::Create(name);
  if (parent != nullptr) {
    object->GetTransform().SetParent(&parent->GetTransform(), false);
  }
  object->GetTransform().SetLocalPosition(local);
  return object;
}

GameObject* Hidden(const std::string& name, GameObject* parent = nullptr) {
  GameObject* object = Make(name, parent);
  object->SetActive(false);
  return object;
}

GameObject* Place(const std::string& name, GameObject* parent, Vector3 position, float yaw = 0.0f) {
  GameObject* object = Make(name, parent);
  object->GetTransform().SetPosition(position);
  object->GetTransform().SetEulerAngles(Vector3(0.0f, yaw, 0.0f));
  return object;
}

GameObject* CameraObject(const std::string& name, GameObject* parent, bool active, bool withAnimator = false) {
  GameObject* object = Make(name, parent);
  object->AddComponent<engine::Camera>();
  if (withAnimator) {
    object->AddComponent<engine::Animator>()->LoadController("Animators/CornerCamera");
  }
  object->SetActive(active);
  return object;
}

GameObject* Rect(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size) {
  GameObject* object = Make(name, parent);
  auto* rect = object->AddComponent<engine::RectTransform>();
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return object;
}

engine::Text* Label(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                    const std::string& text, Vector2 size = {160, 40}) {
  auto* label = Rect(name, parent, anchor, position, size)->AddComponent<engine::Text>();
  label->SetText(text);
  return label;
}

engine::Image* Picture(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size) {
  return Rect(name, parent, anchor, position, size)->AddComponent<engine::Image>();
}

engine::Button* ButtonObject(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                             const std::string& caption, Vector2 size = {160, 70}) {
  GameObject* object = Rect(name, parent, anchor, position, size);
  object->AddComponent<engine::Image>();
  Label("Text", object, {0.5f, 0.5f}, {0, 0}, caption, size);
  return object->AddComponent<engine::Button>();
}

// The pause button and the cover it shows while the fight is paused (a multiplayer fight is
// never paused, so it shows none there).
void PlacePause(GameObject* canvas, GameObject& logic, SpawnScript& spawn) {
  auto* pause = logic.AddComponent<pauseGame>();
  pause->SS = &spawn;
  GameObject* cover = Rect("PausePanel", canvas, {0.5f, 0.5f}, {0, 0}, {1280, 720});
  cover->AddComponent<engine::Image>();
  Label("Text", cover, {0.5f, 0.5f}, {0, 60}, "PAUSED", {400, 80});
  engine::Ref<pauseGame> pauseRef = pause;
  engine::Ref<GameObject> coverRef = cover;
  ButtonObject("Resume", cover, {0.5f, 0.5f}, {0, -60}, "RESUME")->OnClick().AddListener([pauseRef, coverRef] {
    if (pauseGame* p = pauseRef.Get()) p->ReturnGame();
    if (GameObject* c = coverRef.Get()) c->SetActive(false);
    Transcript::Current().Add("Pause: the fight goes on");
  });
  cover->SetActive(false);
  ButtonObject("PauseBtn", canvas, {1.0f, 1.0f}, {-70, -170}, "II", {100, 60})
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

engine::CapsuleCollider* Capsule(GameObject* object, float radius, float height, bool trigger) {
  auto* capsule = object->AddComponent<engine::CapsuleCollider>();
  capsule->SetRadius(radius);
  capsule->SetHeight(height);
  capsule->SetIsTrigger(trigger);
  return capsule;
}

// One fighter's scene objects, created under the fighter until the set-up moves them onto the
// body model's bones.
struct FighterParts {
  GameObject* root = nullptr;
  GameObject* leftArm = nullptr;
  GameObject* rightArm = nullptr;
  GameObject* leftLeg = nullptr;
  GameObject* rightLeg = nullptr;
  GameObject* leftLegPassiv = nullptr;
  GameObject* rightLegPassiv = nullptr;
  GameObject* head = nullptr;
  GameObject* headCollider = nullptr;
  GameObject* body = nullptr;
  GameObject* waterDrops = nullptr;
  GameObject* bloodDrops = nullptr;
  GameObject* criticalFX = nullptr;
  GameObject* dummyRig = nullptr;
  GameObject* dummyMesh = nullptr;
  GameObject* introModel = nullptr;
};

GameObject* Hitbox(const std::string& name, GameObject* fighter, const FightSceneValues& v) {
  GameObject* hitbox = Make(name, fighter);
  hitbox->AddComponent<HitScript>();
  Capsule(hitbox, v.hitboxRadius, v.hitboxHeight, true)->SetEnabled(false);
  hitbox->SetActive(false);
  return hitbox;
}

GameObject* Drops(const std::string& name, GameObject* parent) {
  GameObject* drops = Make(name, parent);
  auto* particles = drops->AddComponent<engine::ParticleSystem>();
  particles->SetPlayOnAwake(false);
  particles->SetLoop(false);
  drops->SetActive(false);
  return drops;
}

FighterParts BuildFighter(bool player1, const FightSceneValues& v) {
  FighterParts parts;
  const std::string n = player1 ? "1" : "2";
  parts.root = Place(player1 ? "Player1" : "Player2", nullptr, player1 ? v.player1Start : v.player2Start,
                     player1 ? 0.0f : 180.0f);
  GameObject* fighter = parts.root;
  // The ring's middle zone counts the fighters by these tags.
  fighter->SetTag(player1 ? MidPosition::PlayerTag : MidPosition::ComputerTag);
  auto* animator = fighter->AddComponent<engine::Animator>();
  animator->LoadController(kFighterController);
  animator->SetApplyRootMotion(true);
  auto* body = fighter->AddComponent<engine::Rigidbody>();
  body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
  Capsule(fighter, v.fighterRadius, v.fighterHeight, false);
  fighter->AddComponent<engine::AudioSource>();
  fighter->AddComponent<InputScript>();
  fighter->AddComponent<HealthScript>();
  fighter->AddComponent<LookAtScript>();
  fighter->AddComponent<Tackle>()->SetEnabled(false);
  // The tutorial's relay answers the step and punch clips' events; off unless the tutorial turns it on.
  fighter->AddComponent<Tutorial_Send>();
  if (!player1) {
    fighter->AddComponent<AICombat>()->SetEnabled(false);
    fighter->AddComponent<AIMovement>()->SetEnabled(false);
  }

  parts.leftArm = Hitbox(player1 ? "LeftArmPlayer1" : "LeftArm_Player2", fighter, v);
  parts.rightArm = Hitbox(player1 ? "RightArmPlayer1" : "RightArm_Player2", fighter, v);
  parts.leftLeg = Hitbox(player1 ? "LowerLegLegPlayer1_Left" : "LowerLegLeg_Player2_Left", fighter, v);
  parts.rightLeg = Hitbox(player1 ? "LowerLegLegPlayer1_Right" : "LowerLegLeg_Player2_Right", fighter, v);
  parts.leftLegPassiv = Make(player1 ? "LowerLegPassivPlayer1_Left" : "LowerLegPassiv_Player2_Left", fighter);
  parts.rightLegPassiv = Make(player1 ? "LowerLegPassivPlayer1_Right" : "LowerLegPassiv_Player2_Right", fighter);

  // The struck zones: head and body, tagged by fighter for the hit test.
  parts.head = Make(player1 ? "HeadPlayer1" : "Head_Player2", fighter);
  auto* head = parts.head->AddComponent<engine::SphereCollider>();
  head->SetRadius(v.headRadius);
  head->SetCenter(Vector3(0.0f, v.headCenterY, 0.0f));
  head->SetIsTrigger(true);
  parts.head->SetTag(player1 ? "BodyP1" : "BodyP2");
  parts.headCollider = Make("headCollider_Player" + n, fighter);
  auto* headCollider = parts.headCollider->AddComponent<engine::SphereCollider>();
  headCollider->SetRadius(v.headRadius);
  headCollider->SetCenter(Vector3(0.0f, v.headCenterY, 0.0f));
  headCollider->SetIsTrigger(true);
  parts.body = Make(player1 ? "BodyColliderPlayer1" : "BodyCollider_Player2", fighter);
  Capsule(parts.body, v.bodyRadius, v.bodyHeight, true);
  parts.body->SetTag(player1 ? "BodyP1" : "BodyP2");

  parts.waterDrops = Drops(player1 ? "WaterDropsPlayer1" : "WaterDrops_Player2", fighter);
  parts.bloodDrops = Drops(player1 ? "BloodDropsPlayer1" : "BloodDrops_Player2", fighter);
  parts.criticalFX = Drops("CriticalFX_Player" + n, fighter);
  parts.dummyRig = Make("Player" + n + "_Dummy_Rig", fighter);
  parts.dummyMesh = Make("Player" + n + "_Dummy_Mesh", fighter);

  // The intro model: a second, dressed body that walks in and greets.
  parts.introModel = Place("Player" + n + "_IntroModel", nullptr, v.introPosPlayer);
  BodyModels::Build(*parts.introModel, "Base");
  parts.introModel->AddComponent<engine::Animator>();
  parts.introModel->SetActive(false);
  return parts;
}

// The fight core's scene references of one fighter: its hitboxes, its opponent, the fight's
// controller, director, count, clock, scoring and ending.
struct FightCoreScene {
  Controller* controls = nullptr;
  StartScript* director = nullptr;
  Ending* ending = nullptr;
  CountDown* count = nullptr;
  RoundTimer* timer = nullptr;
  RoundPoints* points = nullptr;
  TouchScript* touch = nullptr;
  const FightSceneValues* values = nullptr;
};

void WireFightCore(const FighterParts& self, const FighterParts& other, bool player1, const FightCoreScene& scene) {
  auto* animator = self.root->GetComponent<engine::Animator>();
  auto* otherAnimator = other.root->GetComponent<engine::Animator>();
  auto* input = self.root->GetComponent<InputScript>();
  auto* health = self.root->GetComponent<HealthScript>();
  auto* look = self.root->GetComponent<LookAtScript>();
  self.root->AddComponent<RecieveAnimationState>();
  self.root->AddComponent<Idle_Generator>();

  input->AI_Bool = !player1;
  FightSceneParts::FillMoveList(*input);
  input->PlayerAnimator = animator;
  input->OtherPlayerAnimC = otherAnimator;
  input->LookAtScript = look;
  input->HealthScript = health;
  input->ControllerScript = scene.controls;
  input->AI_CombatScript = (player1 ? other.root : self.root)->GetComponent<AICombat>();
  input->MyLeftHand = self.leftArm->GetComponent<HitScript>();
  input->MyRightHand = self.rightArm->GetComponent<HitScript>();
  input->MyLeftLegLow = self.leftLeg->GetComponent<HitScript>();
  input->MyRightLegLow = self.rightLeg->GetComponent<HitScript>();
  for (GameObject* hitbox : {self.leftArm, self.rightArm, self.leftLeg, self.rightLeg}) {
    auto* hit = hitbox->GetComponent<HitScript>();
    hit->InputScript = input;
    hit->otherHealthScript = other.root->GetComponent<HealthScript>();
    hit->AI_Bool = !player1;
  }

  health->AIBool = !player1;
  health->PlayerAnimator = animator;
  health->OtherPlayerAnimC = otherAnimator;
  health->Other_Inputscript = other.root->GetComponent<InputScript>();
  health->Controller_Script = scene.controls;
  health->StartScriptS = scene.director;
  health->EndingS = scene.ending;
  health->countDownS = scene.count;
  health->roundtimerS = scene.timer;
  health->roundpointScript = scene.points;
  health->touchS = scene.touch;
  health->lifePercentage = scene.values->lifePercentage;
  health->StaminaRegenerationCruve = scene.values->staminaRegeneration;
  if (auto* capsule = self.root->GetComponent<engine::CapsuleCollider>()) {
    health->ColldierCenterIngame = capsule->Center();
    health->ColldierKOCenter = capsule->Center();
  }

  look->OtherOpponent = other.root;
  look->PlayerAnimator = animator;
  look->TimerFloat = scene.values->facingTimerFloat;
}

GameObject* Referee(const std::string& name, GameObject* parent, bool walking) {
  GameObject* referee = Make(name, parent);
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

GameObject* Spot(const std::string& name, GameObject* parent, Vector3 position) {
  GameObject* spot = Make(name, parent);
  spot->GetTransform().SetPosition(position);
  return spot;
}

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
    engine::Button* button = ButtonObject(c.name, s.attackButtons, {0.5f, 0.5f}, c.position, c.name, {110, 70});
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
  e.EndingCam1GO = CameraObject("EndingRopesCam", s.cameras, false);
  e.EndingCamArenaView = CameraObject("EndingArenaViewCam", s.cameras, false);
  e.LastCamGO = CameraObject("EndingLastCam", s.cameras, false);
  e.VeryLastCamAngle = CameraObject("WinBoardCam", s.cameras, false);
  // The ending's spots, at the height of a standing fighter's root.
  GameObject* spots = Make("EndingSpots");
  const float root = s.values->standingRootHeight;
  e.victoryRopes = Spot("VictoryRopes", spots, {1.6f, root, 1.6f});
  e.PosLooser = Spot("LooserSitting", spots, {-1.6f, root, -1.6f});
  e.LooserPlaceEndGO = Spot("LooserPlaceEnd", spots, {-0.8f, root, 0.0f});
  e.WinnerPlaceEndGO = Spot("WinnerPlaceEnd", spots, {0.8f, root, 0.0f});
  e.refEndPos = Spot("RefEndPos", spots, {0.0f, root, 0.8f});
  e.UI_BtnsGO = s.attackButtons;
  e.JoyStickGO = s.joystick;
  e.AdsGO = s.ads;
  e.WinboardGO = s.board;
  e.fenceSequence = Make("FenceSequence");
  e.fenceSequence->SetActive(false);
  // The replay: recorded from the scene start, ended by its control.
  GameObject* recorder = Make("ReplayRecorder");
  recorder->AddComponent<engine::ReplayRecorder>()->recordOnStart = true;
  e.recordScript = recorder;
  GameObject* replayPanel = Rect("ReplayPanel", s.canvas, {0.5f, 0.5f}, {0, 0}, {1280, 720});
  engine::Button* endReplay = ButtonObject("EndReplay", replayPanel, {1.0f, 0.0f}, {-120, 60}, "CONTINUE");
  endReplay->OnClick().AddListener([ending = engine::Ref<Ending>(s.ending)] {
    if (Ending* en = ending.Get()) en->SkipRecording();
  });
  replayPanel->SetActive(false);
  e.recordingPanel = replayPanel;
  for (int i = 0; i < 3; ++i) {
    e.replayCams.emplace_back(CameraObject("ReplayCam" + std::to_string(i), s.cameras, false));
  }
  engine::Button* skipEnding = ButtonObject("SkipEnding", s.canvas, {1.0f, 0.0f}, {-120, 140}, "SKIP");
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
  b.VictoryLooseText = Label("VictoryLooseText", s.board, {0.5f, 1.0f}, {0, -60}, "", {400, 80});
  b.VictoryLooseText->GetGameObject().SetActive(false);
  b.TotalPointsText = Label("TotalPoints", s.board, {0.5f, 0.0f}, {-120, 160}, "", {200, 50});
  b.totalXP = Label("TotalXP", s.board, {0.5f, 0.0f}, {120, 160}, "", {200, 50});
  b.totalXP->GetGameObject().SetActive(false);
  b.TotalGoldText = Label("TotalGold", s.board, {0.5f, 0.0f}, {0, 220}, "", {200, 50});
  b.TotalGoldText->GetGameObject().SetActive(false);
  const char* rows[] = {"Punches", "Kicks", "Strikes"};
  for (int r = 0; r < 3; ++r) {
    const float y = 80.0f - 70.0f * static_cast<float>(r);
    auto cell = [&](const std::string& suffix, float x) {
      return Label(std::string(rows[r]) + suffix, s.board, {0.5f, 0.5f}, {x, y}, "0", {100, 40});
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
  b.doubleAdBtn = &ButtonObject("DoubleReward", s.board, {0.5f, 0.0f}, {0, 100}, "DOUBLE")->GetGameObject();
  b.doubleAdBtn->SetActive(false);
  // The exit objects: the rematch restarts the fight; leaving goes through the scene router.
  GameObject* rematch = Rect("RematchGO", s.board, {0.5f, 0.0f}, {-150, 40}, {300, 80});
  auto* restart = rematch->AddComponent<EXITgame>();
  ButtonObject("Rematch", rematch, {0.5f, 0.5f}, {-80, 0}, "REMATCH")
      ->OnClick()
      .AddListener([restart = engine::Ref<EXITgame>(restart)] {
        if (EXITgame* x = restart.Get()) x->RestartLevel();
      });
  auto* router = rematch->AddComponent<LoadLevel>();
  ButtonObject("Leave", rematch, {0.5f, 0.5f}, {80, 0}, "LEAVE")
      ->OnClick()
      .AddListener([router = engine::Ref<LoadLevel>(router)] {
        if (LoadLevel* l = router.Get()) l->Exit_InGame();
      });
  b.RematchGO = rematch;
  GameObject* quit = Rect("QuitGO", s.board, {0.5f, 0.0f}, {150, 40}, {200, 80});
  auto* quitRouter = quit->AddComponent<LoadLevel>();
  ButtonObject("Quit", quit, {0.5f, 0.5f}, {0, 0}, "CONTINUE")
      ->OnClick()
      .AddListener([router = engine::Ref<LoadLevel>(quitRouter)] {
        if (LoadLevel* l = router.Get()) l->Exit_InGame();
      });
  quit->SetActive(false);
  b.QuitGO = quit;
  // A league fight's exit: back to the league screen, which plays the round's other bouts.
  GameObject* continueLeague = Rect("ContinueLeagueBTN", s.board, {0.5f, 0.0f}, {150, 40}, {200, 80});
  auto* leagueRouter = continueLeague->AddComponent<LoadLevel>();
  ButtonObject("ContinueLeague", continueLeague, {0.5f, 0.5f}, {0, 0}, "CONTINUE")
      ->OnClick()
      .AddListener([router = engine::Ref<LoadLevel>(leagueRouter)] {
        if (LoadLevel* l = router.Get()) l->Exit_InGame();
      });
  continueLeague->SetActive(false);
  b.ContinueLeagueBTN = continueLeague;
}

// A placement spot, in the space of the fighter the placed one is set against, facing it.
engine::Transform* GrappleSpot(const std::string& name, GameObject* against, Vector3 local) {
  GameObject* spot = Make(name, against, local);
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
  engine::Button* clinch = ButtonObject("Clinch", s.attackButtons, {0.5f, 0.5f}, {-120, -160}, "CLINCH", {110, 70});
  clinch->OnClick().AddListener([controls = engine::Ref<Controller>(s.controls)] {
    if (Controller* ctl = controls.Get()) ctl->ClinchFunction();
  });
  clinch->GetGameObject().SetActive(false);
  input.clinchButton = &clinch->GetGameObject();
  // The takedown button: offered now and then, hidden when pressed.
  engine::Button* takedown =
      ButtonObject("Takedown", s.attackButtons, {0.5f, 0.5f}, {120, -160}, "TAKEDOWN", {110, 70});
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
  mini->ProgressBarImg = Picture("ProgressBar", s.miniGame, {0.5f, 0.5f}, {-80, 0}, {40, 200});
  engine::Button* mash = ButtonObject("Mash", s.miniGame, {0.5f, 0.5f}, {80, 0}, "MASH", {160, 110});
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
        ButtonObject(name, s.attackButtons, {0.5f, 0.5f}, {i == 0 ? -60.0f : 60.0f, 180}, "SPECIAL", {110, 70});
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
  GameObject* meters = Rect("MeterBars", s.canvas, {0.5f, 1.0f}, {0, -150}, {600, 40});
  computer->KickBarOtherPlayer = Picture("SuperBar", meters, {0.0f, 0.5f}, {90, 10}, {160, 8});
  computer->ComboBarOtherPlayer = Picture("ComboBar", meters, {0.0f, 0.5f}, {90, -10}, {160, 8});
  player->ClinchBarOtherPlayer = Picture("ClinchBar", meters, {1.0f, 0.5f}, {-90, 0}, {160, 8});
  computer->SuperPunchIntervall = v.superPunchIntervall;
  computer->ComboInterval = v.comboInterval;
  player->ClinchInterval = v.clinchInterval;
  computer->GroundBarImage = Picture("GroundBar", s.meterPanel, {0.5f, 0.5f}, {0, 0}, {180, 12});

  // On top: two punches (the same trigger on the striker and, for its reaction, the struck
  // fighter) and the three specials; underneath: two punches up at the top fighter, whose blows
  // fill the meter that lights the ground clinch by button 1 to 3.
  auto strike = [&](GameObject* panel, const char* name, const char* trigger, Vector2 at) {
    engine::Button* button = ButtonObject(name, panel, {0.5f, 0.5f}, at, name, {90, 60});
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
    engine::Button* button =
        ButtonObject(b.name, s.topPanel, {0.5f, 0.5f}, {60.0f + 80.0f * static_cast<float>(i), 30}, b.name, {80, 60});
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
    engine::Button* button = ButtonObject("GroundClinch" + std::to_string(btn), s.underneathPanel, {0.5f, 0.5f},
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
  h.LifeBar = Picture(n + "HealthBar", bars, side, {x, 8}, {360, 16});
  h.LifeText = Label(n + "HealthText", bars, side, {x + out * 220.0f, 8}, "", {80, 20});
  h.EnergyBar = Picture(n + "StaminaBar", bars, side, {x, -10}, {360, 10});
  h.EnergyText = Label(n + "StaminaText", bars, side, {x + out * 220.0f, -10}, "", {80, 20});
  h.punchesLandedText = Label(n + "PunchesLanded", bars, side, {x - out * 100.0f, -34}, "", {160, 20});
  h.punchesThrownText = Label(n + "PunchesThrown", bars, side, {x + out * 100.0f, -34}, "", {160, 20});
  h.BodyImage = Picture(n + "BodyImage", bars, side, {x + out * 280.0f, -60}, {60, 120});
  GameObject* banner = Rect(n + "CriticalBanner", bars, side, {x, -90}, {300, 60});
  Label("Text", banner, {0.5f, 0.5f}, {0, 0}, "CRITICAL", {300, 60});
  h.criticalText = Label(n + "CriticalCount", banner, {1.0f, 0.5f}, {-20, 0}, "", {40, 40});
  banner->SetActive(false);
  h.criticalImage = banner;
  GameObject* criticalSound = Make(n + "CriticalSound", &fighter);
  criticalSound->AddComponent<engine::AudioSource>();
  criticalSound->AddComponent<PlaySingleAudio>();
  h.CriticalSoundGO = criticalSound;
  input.HealthScript = &h;
  if (player1) {
    for (int i = 0; i < 3; ++i) {
      engine::Image* picture =
          Picture("ComboImg" + std::to_string(i + 1), bars, side, {x + 60.0f * static_cast<float>(i), -130}, {50, 50});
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
  GameObject* koPos = Place("KO_POS", s.marks, v.knockDownPos);
  GameObject* refKoPos = Place("ref_KO_POS", s.marks, v.refKnockDownPos, 180.0f);
  GameObject* rig = Hidden("GettingUp_Parent_Camera", s.cameras);
  GameObject* getUpCam = CameraObject("GettingUpCam", rig, false);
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

namespace {
constexpr float kRopeHeight = 3.0f;
constexpr float kRopeThickness = 0.2f;
}  // namespace

void MMA_GameScene::Build(const Options& variant) {
  const FightSceneValues v = FightSceneValues::Load();

  // The ring: a solid floor whose top carries the fighters, the regular and brawling rings and
  // the middle zone that counts the fighters inside.
  GameObject* ring = Make("Ring");
  GameObject* floor = Make("RingFloor", ring, Vector3(0.0f, v.floorTop - 0.5f, 0.0f));
  floor->AddComponent<engine::BoxCollider>()->SetSize(Vector3(v.ringHalfSize * 2.0f, 1.0f, v.ringHalfSize * 2.0f));
  // The ropes: four solid walls along the floor's edges, so that a fighter pushed or walking
  // to the edge stays in the ring instead of stepping off the floor.
  for (int side = 0; side < 4; ++side) {
    const float sign = side % 2 == 0 ? 1.0f : -1.0f;
    const bool alongX = side < 2;
    const float offset = sign * (v.ringHalfSize + kRopeThickness * 0.5f);
    GameObject* rope = Make("Ropes" + std::to_string(side), ring,
                            Vector3(alongX ? 0.0f : offset, v.floorTop + kRopeHeight * 0.5f, alongX ? offset : 0.0f));
    const float length = v.ringHalfSize * 2.0f + kRopeThickness * 2.0f;
    rope->AddComponent<engine::BoxCollider>()->SetSize(
        Vector3(alongX ? length : kRopeThickness, kRopeHeight, alongX ? kRopeThickness : length));
  }
  GameObject* regularRing = Make("BoxingRing", ring);
  auto* ringMesh = regularRing->AddComponent<engine::MeshRenderer>();
  GameObject* brawlingRing = Hidden("BrawlingRing", ring);
  brawlingRing->AddComponent<engine::MeshRenderer>();
  GameObject* middle = Make("RingMiddle", ring, Vector3(0.0f, v.standingRootHeight, 0.0f));
  auto* middleZone = middle->AddComponent<engine::BoxCollider>();
  middleZone->SetSize(Vector3(v.middleZoneHalfSize * 2.0f, 2.0f, v.middleZoneHalfSize * 2.0f));
  middleZone->SetIsTrigger(true);
  auto* middleScript = middle->AddComponent<MidPosition>();

  // Fighters.
  FighterParts p1 = BuildFighter(true, v);
  FighterParts p2 = BuildFighter(false, v);
  GameObject* glass = Hidden("GlasGO");

  // Referees.
  GameObject* referees = Make("Referees");
  GameObject* regularRef = Referee("Referee", referees, false);
  GameObject* bruskRef = Referee("BruskReferee", referees, false);
  GameObject* santaRef = Referee("SantaReferee", referees, false);
  GameObject* refAI = Referee("Ref_AI", referees, true);
  GameObject* refAIBrawling = Referee("Ref_AI_Brawling", referees, true);
  GameObject* refAIXmas = Referee("Ref_AI_Xmas", referees, true);

  // Cameras.
  GameObject* cameras = Make("Cameras");
  GameObject* mainCamera = CameraObject("MainCamera", cameras, false);
  mainCamera->SetTag("MainCamera");
  mainCamera->AddComponent<engine::Animator>()->LoadController("Animators/FightCamera");
  mainCamera->AddComponent<CameraScript>()->SetEnabled(false);
  GameObject* backCamera = CameraObject("BackCamera", cameras, false);
  backCamera->AddComponent<engine::Animator>()->LoadController("Animators/FightCamera");
  backCamera->AddComponent<CameraScript>()->SetEnabled(false);
  GameObject* redCornerStart = CameraObject("RedCornerStart", cameras, false);
  GameObject* blueCornerStart = CameraObject("BlueCornerStart", cameras, false);
  GameObject* redCornerCam = CameraObject("RedCornerCam", cameras, false, true);
  GameObject* blueCornerCam = CameraObject("BlueCornerCam", cameras, false, true);
  GameObject* nextRoundCam = CameraObject("NextRoundCam", cameras, false);
  GameObject* greetCam = CameraObject("GreetCam", cameras, false);
  GameObject* introCameraRed = CameraObject("IntroCameraRED", cameras, false);
  GameObject* introCameraBlue = CameraObject("IntroCameraBLUE", cameras, false);
  GameObject* betweenWaveCam = CameraObject("BetweenWaveCam", cameras, false);
  GameObject* replayCam = CameraObject("ReplayCam", cameras, false);
  replayCam->AddComponent<engine::AudioSource>();
  GameObject* allCams = Make("AllCams", cameras);

  // Marks.
  GameObject* marks = Make("Marks");
  GameObject* introPos = Place("IntroPosPlayer", marks, v.introPosPlayer);
  std::vector<engine::Ref<GameObject>> greetPos;
  for (std::size_t i = 0; i < v.greetPos.size(); ++i) {
    greetPos.emplace_back(Place("GreetPos" + std::to_string(i), marks, v.greetPos[i], i == 1 ? 180.0f : 0.0f));
  }
  GameObject* refBreakPos = Place("BetweenTheRoundsRefPos", marks, v.betweenTheRoundsRefPos);
  GameObject* refStartPos = Place("AIRefStartPos", marks, v.aiRefStartPos);
  GameObject* sitting1 = Place("Player1SittingPos", marks, v.player1SittingPos, v.player1SittingYaw);
  GameObject* sitting2 = Place("Player2SittingPos", marks, v.player2SittingPos, v.player2SittingYaw);
  GameObject* zirer1 = Place("Zirer1Pos", marks, v.survivalPlayerPos);
  GameObject* zirer2 = Place("Zirer2Pos", marks, v.survivalOpponentPos, 180.0f);

  // Corner teams and staff.
  GameObject* staffRoot = Make("Staff");
  auto team = [&](const std::string& name) {
    return std::vector<engine::Ref<GameObject>>{Make(name + " 1", staffRoot), Make(name + " 2", staffRoot)};
  };
  std::vector<engine::Ref<GameObject>> redStaff = team("RedStaff");
  std::vector<engine::Ref<GameObject>> blueStaff = team("BlueStaff");
  std::vector<engine::Ref<GameObject>> staff = team("RingStaff");
  GameObject* startStaff = Make("StartStaff", staffRoot);
  GameObject* endStaff = Hidden("EndStaff", staffRoot);
  // The corner crews of the ending: two members a side, each with its animator (the ending
  // gives them their controllers).
  auto crew = [&](const std::string& name) {
    GameObject* side = Hidden(name, staffRoot);
    std::vector<engine::Ref<GameObject>> members;
    for (int i = 1; i <= 2; ++i) {
      GameObject* member = Make(name + " " + std::to_string(i), side);
      member->AddComponent<engine::Animator>();
      members.emplace_back(member);
    }
    return members;
  };
  const std::vector<engine::Ref<GameObject>> blueCrew = crew("BlueCrew");
  const std::vector<engine::Ref<GameObject>> redCrew = crew("RedCrew");
  GameObject* greetScene = Hidden("GreetScene");
  GameObject* spotlights = Make("Spotlights");
  std::vector<engine::Ref<GameObject>> spotlightList{Make("Spotlight 1", spotlights), Make("Spotlight 2", spotlights)};
  GameObject* aiPaths = Hidden("AI_Paths");
  GameObject* rampageMode = Hidden("RampageMode");

  // Sounds.
  GameObject* soundsObject = Make("Sounds");
  soundsObject->AddComponent<engine::AudioSource>();
  auto* sounds = soundsObject->AddComponent<Sounds>();
  GameObject* commentator = Make("Commentator", soundsObject);
  commentator->AddComponent<engine::AudioSource>();
  sounds->comSource = commentator;
  auto audioObject = [&](const std::string& name) {
    GameObject* object = Make(name, soundsObject);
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
  GameObject* canvas = Make("Canvas");
  canvas->AddComponent<engine::RectTransform>();
  canvas->AddComponent<engine::Canvas>();
  GameObject* roundPanel = Rect("RoundPanel", canvas, {0.5f, 1.0f}, {0, -40}, {240, 80});
  engine::Text* clockText = Label("RoundTimerText", roundPanel, {0.5f, 0.5f}, {0, -15}, "2:00");
  engine::Text* roundText = Label("RoundsText", roundPanel, {0.5f, 0.5f}, {0, 20}, "1");
  GameObject* brawlingPanel = Rect("BrawlingPanel", canvas, {0.5f, 0.5f}, {0, 0}, {600, 300});
  brawlingPanel->SetActive(false);
  GameObject* scoreBoard = Rect("ScoreBoard", canvas, {0.5f, 0.5f}, {0, 120}, {500, 120});
  std::array<engine::Ref<engine::Text>, RoundPoints::kSlots> scores1;
  std::array<engine::Ref<engine::Text>, RoundPoints::kSlots> scores2;
  for (int i = 0; i < RoundPoints::kSlots; ++i) {
    const float x = -200.0f + 100.0f * static_cast<float>(i);
    scores1[static_cast<std::size_t>(i)] =
        Label("Round" + std::to_string(i + 1) + "Player1", scoreBoard, {0.5f, 0.5f}, {x, 25}, "", {80, 40});
    scores2[static_cast<std::size_t>(i)] =
        Label("Round" + std::to_string(i + 1) + "Player2", scoreBoard, {0.5f, 0.5f}, {x, -25}, "", {80, 40});
    scores1[static_cast<std::size_t>(i)]->GetGameObject().SetActive(false);
    scores2[static_cast<std::size_t>(i)]->GetGameObject().SetActive(false);
  }
  scoreBoard->SetActive(false);
  GameObject* plates = Rect("NamePlates", canvas, {0.5f, 1.0f}, {0, -100}, {1200, 60});
  engine::Text* name1 = Label("Player1Name", plates, {0.0f, 0.5f}, {200, 0}, "", {360, 50});
  engine::Text* name2 = Label("Player2Name", plates, {1.0f, 0.5f}, {-200, 0}, "", {360, 50});
  engine::Image* flag1 = Picture("Player1Flag", plates, {0.0f, 0.5f}, {30, 0}, {50, 34});
  engine::Image* flag2 = Picture("Player2Flag", plates, {1.0f, 0.5f}, {-30, 0}, {50, 34});
  GameObject* bars = Rect("Bars", canvas, {0.5f, 1.0f}, {0, -20}, {1200, 40});
  WireFighterHud(*p1.root, bars, true);
  WireFighterHud(*p2.root, bars, false);
  GameObject* bigBorder = Rect("BigPlayerBorder", canvas, {0.5f, 0.5f}, {0, 0}, {1280, 720});
  GameObject* attackBtnsGO = Rect("AttackButtons", canvas, {1.0f, 0.0f}, {-200, 160}, {360, 300});
  attackBtnsGO->SetActive(false);
  GameObject* attackBtns = Rect("Attacks", attackBtnsGO, {0.5f, 0.5f}, {0, 0}, {360, 300});
  GameObject* groundBtns1 = Rect("GroundButtons1", canvas, {1.0f, 0.0f}, {-120, 120}, {200, 90});
  groundBtns1->SetActive(false);
  GameObject* groundBtns2 = Rect("GroundButtons2", canvas, {1.0f, 0.0f}, {-320, 120}, {200, 90});
  groundBtns2->SetActive(false);
  GameObject* groundPassiv = Rect("AllGround_Passiv", canvas, {0.5f, 0.0f}, {0, 120}, {600, 90});
  groundPassiv->SetActive(false);
  GameObject* joystick = Rect("JoyStick", canvas, {0.0f, 0.0f}, {160, 160}, {260, 260});
  // The stick "Movement" the touch steps read, centred on its panel.
  auto* movementStick =
      Rect("Movement", joystick, {0.5f, 0.5f}, {0, 0}, {260, 260})->AddComponent<engine::VirtualJoystick>();
  movementStick->Place({160.0f, 160.0f}, 130.0f);
  joystick->SetActive(false);
  auto* joystickShow = joystick->AddComponent<JoyStickShow>();
  auto* optionsJoystickShow = bigBorder->AddComponent<JoyStickShow>();
  engine::Button* skipButton = ButtonObject("SkipButton", canvas, {1.0f, 0.0f}, {-120, 60}, "SKIP");
  skipButton->GetGameObject().SetActive(false);
  GameObject* logo = Rect("LogoTransition", canvas, {0.5f, 0.5f}, {0, 0}, {1280, 720});
  logo->AddComponent<engine::Animator>()->LoadController("Animators/LogoTransition");
  logo->SetActive(false);
  GameObject* betweenRounds = Rect("BetweenRoundAll", canvas, {0.5f, 0.5f}, {0, 0}, {1280, 720});
  betweenRounds->SetActive(false);
  GameObject* hints = Rect("Hints", betweenRounds, {0.5f, 0.0f}, {0, 80}, {900, 80});
  auto* hintsScript = hints->AddComponent<HintsScript>();
  hintsScript->Hints_Text = Label("HintText", hints, {0.5f, 0.5f}, {0, 0}, "", {900, 80});
  hintsScript->HintsList = v.hints;
  GameObject* countObject = Rect("CountDown", canvas, {0.5f, 0.5f}, {0, 0}, {200, 200});
  auto* count = countObject->AddComponent<CountDown>();
  count->CountDownText = Label("CountText", countObject, {0.5f, 0.5f}, {0, 0}, "", {200, 200});
  auto* countAnimator = count->CountDownText->GetGameObject().AddComponent<engine::Animator>();
  countAnimator->LoadController("Animators/CountText");
  count->CountTextAnimC = countAnimator;
  count->AudioS = countObject->AddComponent<engine::AudioSource>();
  GameObject* beep = Make("Beep", countObject);
  count->BackGroundBeep = beep->AddComponent<engine::AudioSource>();
  countObject->SetActive(false);

  // The options panel: the first-time panel holds the fight until its close button.
  const OptionsPanel::Built optionsBuilt = OptionsPanel::Build(canvas, true);
  GameObject* optionsPanel = optionsBuilt.panel;
  AI_Options* options = optionsBuilt.options;
  GameObject* optionsFirstTime = Rect("OptionsFirstTime", optionsPanel, {0.5f, 1.0f}, {0, -60}, {800, 80});
  Label("Text", optionsFirstTime, {0.5f, 0.5f}, {0, 0}, "SET UP YOUR FIGHT", {800, 80});
  optionsFirstTime->GetTransform().SetAsFirstSibling();  // under the panel's buttons

  // The results board and the advertisement relay.
  GameObject* winBoard = Rect("WinBoard", canvas, {0.5f, 0.5f}, {0, 0}, {1000, 700});
  auto* board = winBoard->AddComponent<WinBoard>();
  // The board's cloud push: the scene's runner, with the keys every scene carries.
  auto* cloudSave = GameObject::Create("UploadDB")->AddComponent<UploadDB>();
  cloudSave->PlayerPrefStrings = UploadDB::DefaultPlayerPrefStrings();
  auto* updateDatabase = winBoard->AddComponent<UpdateDatabase>();
  updateDatabase->udb = cloudSave;
  board->updateToDB = updateDatabase;
  winBoard->SetActive(false);
  GameObject* ads = Make("Commercial_ADS");
  ads->AddComponent<MyBannerAds>();

  // The corner mini-game bar.
  GameObject* miniGameObject = Rect("CornerMiniGame", canvas, {0.5f, 0.5f}, {0, -150}, {400, 220});
  auto* miniGame = miniGameObject->AddComponent<CornerMiniGame>();

  // The controller object with the fight's one-per-scene components. The set-up comes first: it
  // builds the fighters in its awake, before any fight component starts.
  GameObject* logic = Make(ControllerName);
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
  spawn->infectedAnimator = kFighterController;
  spawn->mutantAnimator = kFighterController;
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
  const FightCoreScene core{controls, director, ending, count, timer, points, touch, &v};
  WireFightCore(p1, p2, true, core);
  WireFightCore(p2, p1, false, core);
  // The computer's movement: its animator, the player and the ring's centre; its striking reads
  // the measured distance and hands it the normal block chance.
  auto* movement = p2.root->GetComponent<AIMovement>();
  movement->AI_AnimC = p2.root->GetComponent<engine::Animator>();
  movement->OtherPlayer = p1.root;
  movement->RingMiddle = &middle->GetTransform();
  p2.root->GetComponent<AICombat>()->AIMovement = movement;
  p2.root->GetComponent<AICombat>()->Player1Animator = p1.root->GetComponent<engine::Animator>();
  skip->BtnGO = &skipButton->GetGameObject();
  ending->MainCamGO = mainCamera;
  ending->optionsScript = options;
  options->RoundTimer_S = timer;
  controls->optionsS = options;
  controls->gloveSound = Make("GloveSound")->AddComponent<engine::AudioSource>();
  SceneSound::Place(true);
  for (FighterParts* parts : {&p1, &p2}) {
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
  FightStagingParts::BuildEndingFlash(*ending, *canvas);
  FightIntroAndReplayParts::BuildSkip({skip, director, canvas});
  FightIntroAndReplayParts::BuildReplay(
      {ending, director, logic, cameras, p1.root, p2.root, variant.board ? winBoard : nullptr, v.standingRootHeight});
  WalkingRefereeParts::Build({{refAI, refAIBrawling, refAIXmas}, aiPaths, v.ringHalfSize, v.standingRootHeight});
}

}  // namespace game
