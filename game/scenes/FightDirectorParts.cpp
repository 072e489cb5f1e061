/*
 * Builds the parts of the fight scene that surround the fighters, then hands references to them to
 * the set-up and the director. Each build method creates its objects and returns a plain struct of
 * pointers, and the two wire methods copy those pointers into the public fields of SpawnScript and
 * StartScript. The structs are therefore the only link between the stages: whatever a wiring scene
 * points at has to be built first. The wire methods read through these pointers without checks, so
 * the logic, fighters, HUD, sounds and other grouped inputs must be present.
 */
#include "game/scenes/FightDirectorParts.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/FighterStats.h"
#include "game/common/GameContent.h"
#include "game/fight/Load_Moves.h"
#include "game/fight/Load_Zombies.h"
#include "game/fight/MidPosition.h"
#include "game/fight/RoundPoints.h"
#include "game/fight/RoundTimer.h"
#include "game/fight/SpawnScript.h"
#include "game/fight/StartScript.h"
#include "game/fight_controls/Controller.h"
#include "game/fight_controls/CornerMiniGame.h"
#include "game/fight_controls/JoyStickShow.h"
#include "game/fight_controls/TouchScript.h"
#include "game/presentation/Arena_Script.h"
#include "game/presentation/CameraScript.h"
#include "game/presentation/Ending.h"
#include "game/presentation/SkipScript.h"
#include "game/presentation/Sounds.h"
#include "game/presentation/WinningByPoints.h"
#include "game/scenes/FightSceneObjects.h"
#include "game/scenes/FightSceneValues.h"
#include "game/scenes/MMA_GameScene.h"

namespace game {

namespace {

using engine::GameObject;
using O = FightSceneObjects;

// Makes one referee with the default controller and returns it inactive, so it stays out of the
// scene until something activates it.
GameObject* Referee(const std::string& name, GameObject* parent, bool walking) {
  GameObject* referee = O::Make(name, parent);
  referee->AddComponent<engine::Animator>()->LoadController("Animators/RefDefault");
  if (walking) {
    // Kinematic, so that forces and collisions do not push the walking referee about; its position
    // comes from whatever moves it. The standing referees get no rigidbody at all.
    referee->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  }
  referee->SetActive(false);
  return referee;
}

}  // namespace

// The parent object is left as O::Make returns it and each referee is switched off on its own, so
// one can be shown without touching the others.
FightDirectorParts::Referees FightDirectorParts::BuildReferees() {
  GameObject* referees = O::Make("Referees");
  Referees r{};
  r.regular = Referee("Referee", referees, false);
  r.brusk = Referee("BruskReferee", referees, false);
  r.santa = Referee("SantaReferee", referees, false);
  r.walking = Referee("Ref_AI", referees, true);
  r.walkingBrawling = Referee("Ref_AI_Brawling", referees, true);
  r.walkingXmas = Referee("Ref_AI_Xmas", referees, true);
  return r;
}

// The main and back cameras are set up alike, with the same controller and a CameraScript; the
// rest are plain viewpoints, apart from the sound source on the replay camera. Everything hangs
// under the one root, which is returned too so that other parts can add their own cameras to it.
FightDirectorParts::Cameras FightDirectorParts::BuildCameras() {
  Cameras c{};
  c.root = O::Make("Cameras");
  GameObject* cameras = c.root;
  c.main = O::CameraObject("MainCamera", cameras, false);
  c.main->SetTag("MainCamera");
  c.main->AddComponent<engine::Animator>()->LoadController("Animators/FightCamera");
  // The script is attached now but disabled, so it does not drive the camera until something
  // enables it. The back camera follows the same rule.
  c.main->AddComponent<CameraScript>()->SetEnabled(false);
  c.back = O::CameraObject("BackCamera", cameras, false);
  c.back->AddComponent<engine::Animator>()->LoadController("Animators/FightCamera");
  c.back->AddComponent<CameraScript>()->SetEnabled(false);
  c.redCornerStart = O::CameraObject("RedCornerStart", cameras, false);
  c.blueCornerStart = O::CameraObject("BlueCornerStart", cameras, false);
  c.redCornerCam = O::CameraObject("RedCornerCam", cameras, false, true);
  c.blueCornerCam = O::CameraObject("BlueCornerCam", cameras, false, true);
  c.nextRound = O::CameraObject("NextRoundCam", cameras, false);
  c.greet = O::CameraObject("GreetCam", cameras, false);
  c.introRed = O::CameraObject("IntroCameraRED", cameras, false);
  c.introBlue = O::CameraObject("IntroCameraBLUE", cameras, false);
  c.betweenWave = O::CameraObject("BetweenWaveCam", cameras, false);
  c.replay = O::CameraObject("ReplayCam", cameras, false);
  c.replay->AddComponent<engine::AudioSource>();
  c.allCams = O::Make("AllCams", cameras);
  return c;
}

// Groups that are handled together come back as lists, single objects as pointers. What is made
// with O::Hidden here has to be shown by later code, while the O::Make objects have no such step.
FightDirectorParts::Staff FightDirectorParts::BuildStaff() {
  Staff st{};
  // Corner teams and staff.
  GameObject* staffRoot = O::Make("Staff");
  // The number is part of the object's name: "RedStaff" yields "RedStaff 1" and "RedStaff 2", in
  // that order in the list.
  auto team = [&](const std::string& name) {
    return Objects{O::Make(name + " 1", staffRoot), O::Make(name + " 2", staffRoot)};
  };
  st.redStaff = team("RedStaff");
  st.blueStaff = team("BlueStaff");
  st.staff = team("RingStaff");
  st.startStaff = O::Make("StartStaff", staffRoot);
  st.endStaff = O::Hidden("EndStaff", staffRoot);
  // The corner crews of the ending: two members a side, each with its animator (the ending
  // gives them their controllers).
  auto crew = [&](const std::string& name) {
    // The side object is hidden, not its members, and the returned list holds the members only.
    // Code that shows a crew must therefore reach the side through a member's parent.
    GameObject* side = O::Hidden(name, staffRoot);
    Objects members;
    for (int i = 1; i <= 2; ++i) {
      GameObject* member = O::Make(name + " " + std::to_string(i), side);
      // No controller is loaded here; WireDirector passes the two crew controller paths on as
      // strings.
      member->AddComponent<engine::Animator>();
      members.emplace_back(member);
    }
    return members;
  };
  st.blueCrew = crew("BlueCrew");
  st.redCrew = crew("RedCrew");
  st.greetScene = O::Hidden("GreetScene");
  GameObject* spotlights = O::Make("Spotlights");
  st.spotlights = Objects{O::Make("Spotlight 1", spotlights), O::Make("Spotlight 2", spotlights)};
  st.aiPaths = O::Hidden("AI_Paths");
  st.rampageMode = O::Hidden("RampageMode");
  return st;
}

// Gives each sound channel its own object and source below "Sounds", so that the crowd, the
// commentator and the ambience can play, stop and be switched off independently of each other.
FightDirectorParts::SoundObjects FightDirectorParts::BuildSoundObjects() {
  SoundObjects so{};
  GameObject* soundsObject = O::Make("Sounds");
  so.object = soundsObject;
  soundsObject->AddComponent<engine::AudioSource>();
  so.sounds = soundsObject->AddComponent<Sounds>();
  GameObject* commentator = O::Make("Commentator", soundsObject);
  commentator->AddComponent<engine::AudioSource>();
  // The commentator is reached only through this field; it is not in the returned struct.
  so.sounds->comSource = commentator;
  auto audioObject = [&](const std::string& name) {
    GameObject* object = O::Make(name, soundsObject);
    object->AddComponent<engine::AudioSource>();
    return object;
  };
  so.cheering1 = audioObject("CheeringP1");
  so.cheering2 = audioObject("CheeringP2");
  so.ambient = audioObject("AmbientSound");
  so.fenceCrowd = audioObject("FenceCrowdSound");
  so.refGreetSound = audioObject("RefGreetSound");
  // Starts inactive, unlike the other channels; the director gets this reference in WireDirector.
  so.refGreetSound->SetActive(false);
  return so;
}

// Puts the one-per-scene components on a single object, so that each can find the others there.
// The order of the AddComponent calls matters, so add new components after the set-up, not before
// it.
FightDirectorParts::Logic FightDirectorParts::BuildLogic(GameObject& canvas) {
  Logic l{};
  // The name comes from the scene class's constant, which keeps the object's name and any search
  // by that constant in step.
  l.object = O::Make(MMA_GameScene::ControllerName);
  GameObject* logic = l.object;
  l.spawn = logic->AddComponent<SpawnScript>();
  l.loader = logic->AddComponent<Load_Moves>();
  l.zombies = logic->AddComponent<Load_Zombies>();
  l.arena = logic->AddComponent<Arena_Script>();
  l.director = logic->AddComponent<StartScript>();
  l.timer = logic->AddComponent<RoundTimer>();
  l.points = logic->AddComponent<RoundPoints>();
  l.decision = logic->AddComponent<WinningByPoints>();
  l.ending = logic->AddComponent<Ending>();
  // Needs the set-up component, which it receives by reference, so it cannot move above the line
  // that adds SpawnScript.
  FightHudParts::PlacePause(canvas, *logic, *l.spawn);
  l.controls = logic->AddComponent<Controller>();
  l.touch = logic->AddComponent<TouchScript>();
  l.skip = logic->AddComponent<SkipScript>();
  // The clock and both input components start disabled, so time does not run and input is not read
  // by them until something enables them.
  l.timer->SetEnabled(false);
  l.controls->SetEnabled(false);
  l.touch->SetEnabled(false);
  // The survival monsters, by body.
  for (GameObject* monster : GameContent::LoadAllTemplates("Fighters/NotInCareer")) {
    const FighterStats* stats = monster->GetComponent<FighterStats>();
    // A template without fighter stats has no body name to sort by and is left out of all three
    // lists.
    if (stats == nullptr) continue;
    // The lists overlap: a "Mutant" body goes into allMonsters and allMutants, a "ZombieBase" body
    // into allMonsters and allInfected, and any other body into allMonsters alone.
    l.zombies->allMonsters.emplace_back(monster);
    if (stats->Prefab_MeshName == "ZombieBase") l.zombies->allInfected.emplace_back(monster);
    if (stats->Prefab_MeshName == "Mutant") l.zombies->allMutants.emplace_back(monster);
  }
  return l;
}

// Must run before the set-up does its work, since it reads these fields. The player 1 and player 2
// fields are spelled differently (LeftArmPlayer1, LeftArm_Player2), so a new field has to be added
// by hand for both sides.
void FightDirectorParts::WireSetUp(const SetUpScene& s) {
  SpawnScript* spawn = s.logic->spawn;
  const FightFighterParts::Fighter& p1 = *s.player1;
  const FightFighterParts::Fighter& p2 = *s.player2;
  spawn->Player1 = p1.root;
  spawn->Player2 = p2.root;
  spawn->secondaryModel = p1.introModel;
  spawn->secondaryModelAI = p2.introModel;
  spawn->soundScript = s.sounds->sounds;
  spawn->Player1Text = {s.hud->name1};
  spawn->Player2Text = {s.hud->name2};
  spawn->Player1_Dummy_Rig = p1.dummyRig;
  spawn->Player2_Dummy_Rig = p2.dummyRig;
  spawn->Player1_Dummy_Mesh = p1.dummyMesh;
  spawn->Player2_Dummy_Mesh = p2.dummyMesh;
  spawn->headCollider_Player1 = p1.headCollider;
  spawn->headCollider_Player2 = p2.headCollider;
  // The LowerLegLeg fields take the striking hitboxes, which carry a HitScript and a collider; the
  // LowerLegPassiv fields take bare objects with neither. The names are close, but the two kinds
  // cannot be exchanged.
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
  spawn->GlasGO = s.glass;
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
  spawn->Winboard_FlagPlayer1 = s.hud->flag1;
  spawn->Winboard_FlagPlayer2 = s.hud->flag2;
  spawn->AI_CornerMinigame = s.miniGame;
  spawn->endingScript = s.logic->ending;
  // Infected and mutant bodies are given the same controller that the regular fighters load, so
  // one set of states and parameters serves them all.
  spawn->infectedAnimator = FightFighterParts::FighterController;
  spawn->mutantAnimator = FightFighterParts::FighterController;
  // The move loader takes the mini game's object, while the set-up above takes its component.
  s.logic->loader->CornerMiniGame_GO = s.miniGameObject;
}

// Only stores references and settings; it shows, starts or moves nothing. Every struct in the
// scene must be filled by its build method first, because a pointer copied here is not refreshed
// later.
void FightDirectorParts::WireDirector(const DirectorScene& s) {
  const FightSceneValues& v = *s.values;
  StartScript& d = *s.logic->director;
  const FightFighterParts::Fighter& p1 = *s.player1;
  const FightFighterParts::Fighter& p2 = *s.player2;
  d.Player1 = p1.root;
  d.Player2 = p2.root;
  d.PlayerMId_Script = s.ring->middleScript;
  d.regularRef = s.referees->regular;
  d.bruskRef = s.referees->brusk;
  d.santaRef = s.referees->santa;
  // Starts as the same object as regularRef, so there is a valid referee even if neither of the
  // other two is chosen.
  d.Ref = s.referees->regular;
  d.Ref_AI = s.referees->walking;
  d.Ref_AI_Brawling = s.referees->walkingBrawling;
  d.Ref_AI_Xmas = s.referees->walkingXmas;
  // Controllers are handed over as resource paths and are not loaded here. The refDefaultAnimator
  // path equals the one Referee loads, so applying it brings a referee back to its starting
  // controller.
  d.greetAnimator = "Animators/Greet";
  d.refGreetAnimator = "Animators/RefGreet";
  d.refDefaultAnimator = "Animators/RefDefault";
  d.refCounting = "Animators/RefCounting";
  d.refEnding = "Animators/RefEnding";
  d.walkingAnim = "Animators/WalkIn";
  d.betweenTheRoundsRefPos = s.marks->refBreakPos;
  d.AIRefStartPos = s.marks->refStartPos;
  d.introCameraRED = s.cameras->introRed;
  d.introCameraBLUE = s.cameras->introBlue;
  d.introPosPlayer = s.marks->introPos;
  d.spotlightBlicevi = s.staff->spotlights;
  d.REDStaff = s.staff->redStaff;
  d.BLUEStaff = s.staff->blueStaff;
  d.Staff = s.staff->staff;
  d.startStaff = s.staff->startStaff;
  d.endStaff = s.staff->endStaff;
  d.greetScene = s.staff->greetScene;
  d.greetCam = s.cameras->greet;
  d.refGreetSound = s.sounds->refGreetSound;
  d.greetPos = s.marks->greetPos;
  d.RedCornerStart = s.cameras->redCornerStart;
  d.BlueCornerStart = s.cameras->blueCornerStart;
  d.RedCornerCam = s.cameras->redCornerCam;
  d.BlueCornerCam = s.cameras->blueCornerCam;
  d.MainCamera = s.cameras->main;
  d.NextRoundCamGO = s.cameras->nextRound;
  d.regularBoxingRing = s.ring->regularRing;
  d.brawlingBoxingRing = s.ring->brawlingRing;
  d.Ring_Mesh = s.ring->ringMesh;
  d.roundPanel = s.hud->roundPanel;
  d.brawlingPanel = s.hud->brawlingPanel;
  d.rampageMode = s.staff->rampageMode;
  d.AI_Paths = s.staff->aiPaths;
  // Both fields refer to the one "Sounds" object; change them together.
  d.SoundsGO = s.sounds->object;
  d.SoundGo = s.sounds->object;
  d.cheeringAudioP1 = s.sounds->cheering1;
  d.cheeringAudioP2 = s.sounds->cheering2;
  d.ambientSound = s.sounds->ambient;
  d.fenceCrowdSound = s.sounds->fenceCrowd;
  // This list holds the director's single replay camera. The ending keeps a separate list of its
  // own replay cameras.
  d.replayCams = {s.cameras->replay};
  d.JoyStickGO = s.hud->joystick;
  d.OptionsS = s.hud->optionsJoystickShow;
  d.JoystickShowS = s.hud->joystickShow;
  d.AttackBtnsGO = s.hud->attackBtnsGO;
  d.AttackBtns = s.hud->attackBtns;
  d.GroundBtns1 = s.hud->groundBtns1;
  d.GroundBtns2 = s.hud->groundBtns2;
  d.AllGround_PassivGO = s.hud->groundPassiv;
  d.SkipBtn = s.hud->skipButton;
  d.ScoreGO = s.hud->scoreBoard;
  d.BigPlayerBorderGO = s.hud->bigBorder;
  d.LogoTransitionGO = s.hud->logo;
  d.optionsPanel = s.options->panel;
  d.optionsPanelFirstTime = s.options->firstTime;
  d.BetweenRoundAllGO = s.hud->betweenRounds;
  d.Player1SittingPos = s.marks->sitting1;
  d.Player2SittingPos = s.marks->sitting2;
  d.GlasGO = s.glass;
  d.Commercial_ADS_GO = s.ads;
  // The director takes the component itself rather than its object, since BuildLogic disabled the
  // component and the object also carries the rest of the fight logic.
  d.Controller_Script = s.logic->controls;
  d.betweenWaveCam = s.cameras->betweenWave;
  d.zirer1Pos = s.marks->zirer1;
  d.zirer2Pos = s.marks->zirer2;
  d.BlueCrew = s.staff->blueCrew;
  d.RedCrew = s.staff->redCrew;
  d.blueCrewAnim = "Animators/BlueCrew";
  d.redCrewAnim = "Animators/RedCrew";
  // Copied once at wiring, so a later change to the scene values does not reach the director.
  d.SkipCornerBool = v.skipCornerBool;
}

}  // namespace game
