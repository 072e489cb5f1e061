/*
 * Assembles the fight scene in two phases. The first creates the ring, fighters, cameras, HUD and
 * logic, each builder returning a struct of pointers to what it made; the second passes those
 * pointers on, so that components in different parts know each other. The shorter Build overloads
 * fill in default options and the scene file's values and end in the last one. A variant mostly
 * takes effect late: its tutorial mode is set, and an unwanted results board removed, only after
 * the shared wiring is done.
 */
#include "game/scenes/MMA_GameScene.h"
#include "game/scenes/GameSetup.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/fight/CountDown.h"
#include "game/fight/HealthScript.h"
#include "game/fight/RoundTimer.h"
#include "game/fight/SpawnScript.h"
#include "game/fight/StartScript.h"
#include "game/fight_controls/ComboBarsScript.h"
#include "game/fight_controls/Controller.h"
#include "game/fight_controls/CornerMiniGame.h"
#include "game/presentation/AI_Options.h"
#include "game/presentation/Ending.h"
#include "game/presentation/SkipScript.h"
#include "game/scenes/FightAbilityParts.h"
#include "game/scenes/FightBoardParts.h"
#include "game/scenes/FightControlsParts.h"
#include "game/scenes/FightCountAndClockParts.h"
#include "game/scenes/FightDirectorParts.h"
#include "game/scenes/FightEndingParts.h"
#include "game/scenes/FightFighterParts.h"
#include "game/scenes/FightHudParts.h"
#include "game/scenes/FightIntroAndReplayParts.h"
#include "game/scenes/FightRageParts.h"
#include "game/scenes/FightRingParts.h"
#include "game/scenes/FightSceneObjects.h"
#include "game/scenes/FightSceneValues.h"
#include "game/scenes/FightStagingParts.h"
#include "game/scenes/SceneSound.h"
#include "game/scenes/WalkingRefereeParts.h"

namespace game {

using engine::GameObject;

// The scene manager's lambda takes no arguments, so a load by name builds the default variant: no
// tutorial mode and with the results board. Another variant has to call a Build overload itself.
void MMA_GameScene::Register() {
  GameSetup::RegisterContent();
  engine::SceneManager::RegisterScene(Name, [] { Build(); });
}

void MMA_GameScene::Build() {
  Build(Options{});
}

// The loaded values are a temporary that lives until the inner Build returns, which is long enough
// for the parts to read them while building.
void MMA_GameScene::Build(const Options& variant) {
  Build(variant, FightSceneValues::Load());
}

// Many wiring calls receive &v and pointers to the local part structs. These end with the build,
// so a part may read them during its call but must copy whatever it needs later; a kept pointer
// would dangle.
void MMA_GameScene::Build(const Options& variant, const FightSceneValues& v) {
  // The parts in the order the engine creates, wakes and updates them.
  const FightRingParts::Ring ring = FightRingParts::BuildRing(v);
  // The flag tells the builder which side it makes: true for the first fighter, false for the
  // second. WireCore below takes the same flag, so the two must agree.
  const FightFighterParts::Fighter p1 = FightFighterParts::Build(true, v);
  const FightFighterParts::Fighter p2 = FightFighterParts::Build(false, v);
  GameObject* glass = FightSceneObjects::Hidden("GlasGO");
  const FightDirectorParts::Referees referees = FightDirectorParts::BuildReferees();
  const FightDirectorParts::Cameras cameras = FightDirectorParts::BuildCameras();
  const FightRingParts::Marks marks = FightRingParts::BuildMarks(v);
  const FightDirectorParts::Staff staff = FightDirectorParts::BuildStaff();
  const FightDirectorParts::SoundObjects sounds = FightDirectorParts::BuildSoundObjects();
  // The HUD needs both fighters' roots, so it comes after them. Its canvas is in turn the parent
  // handed to the count, options, board, mini game and logic builders that follow.
  const FightHudParts::Hud hud = FightHudParts::Build(*p1.root, *p2.root, v);
  GameObject* canvas = hud.canvas;
  CountDown* count = FightCountAndClockParts::BuildCount(*canvas);
  const FightHudParts::Options options = FightHudParts::BuildOptions(*canvas);
  const FightEndingParts::Board board = FightEndingParts::BuildBoard(*canvas);
  GameObject* miniGameObject = FightControlsParts::BuildMiniGame(*canvas);
  auto* miniGame = miniGameObject->GetComponent<CornerMiniGame>();
  const FightDirectorParts::Logic logic = FightDirectorParts::BuildLogic(*canvas);

  // The references between the parts.
  FightDirectorParts::WireSetUp({&logic, &p1, &p2, glass, &sounds, &hud, miniGame, miniGameObject});
  FightDirectorParts::WireDirector(
      {&logic, &p1, &p2, glass, &ring, &marks, &referees, &cameras, &staff, &sounds, &hud, &options, board.ads, &v});
  FightCountAndClockParts::WireClock({logic.timer, logic.points, logic.object, sounds.object, p2.root, &hud, &v});
  FightCountAndClockParts::WireCount(*count, *p1.root, *p2.root);
  FightControlsParts::WireControls(
      {logic.controls, logic.touch, cameras.main, cameras.back, cameras.allCams, &p1, &p2, hud.movementStick});
  // One set of shared components serves both fighters. The two WireCore calls mirror each other:
  // the fighter being wired comes first, the opponent second.
  const FightFighterParts::Core core{logic.controls, logic.director, logic.ending, count,
                                     logic.timer,    logic.points,   logic.touch,  &v};
  FightFighterParts::WireCore(p1, p2, true, core);
  FightFighterParts::WireCore(p2, p1, false, core);
  // Only the second fighter is wired to the computer here, with the first as its opponent and the
  // ring's middle as its reference point.
  FightFighterParts::WireComputer(*p2.root, *p1.root, *ring.middle);
  logic.skip->BtnGO = hud.skipButton;
  logic.ending->MainCamGO = cameras.main;
  logic.ending->optionsScript = options.options;
  options.options->RoundTimer_S = logic.timer;
  logic.controls->optionsS = options.options;
  logic.controls->gloveSound = FightSceneObjects::Make("GloveSound")->AddComponent<engine::AudioSource>();
  SceneSound::Place(true);
  // Both fighters get the main camera the same way; a root without a HealthScript is passed over.
  for (const FightFighterParts::Fighter* parts : {&p1, &p2}) {
    if (auto* health = parts->root->GetComponent<HealthScript>()) {
      health->MainCamGO = cameras.main;
    }
  }
  hud.attackBtns->AddComponent<ComboBarsScript>();
  FightControlsParts::BuildAttackButtons(*hud.attackBtns, *logic.controls, *p1.root, *p2.root);
  // The board's objects go in here for every variant, because even a fight without a board still
  // has them at this point; they are removed further down.
  const FightEndingParts::EndScene end{
      canvas,       hud.attackBtns, cameras.root, hud.joystick, miniGameObject, sounds.object,  board.ads,
      board.object, logic.object,   p1.root,      p2.root,      logic.ending,   logic.decision, &v};
  FightEndingParts::WireEnding(end);
  FightEndingParts::WireBoard(end);
  FightBoardParts::BuildBoard(*board.board);
  FightBoardParts::BuildCelebration(*logic.ending);
  // The tutorial's fight has no rage parts, so code that runs in both variants can't count on
  // them.
  if (!variant.tutorial) FightRageParts::Build(*hud.attackBtns, {p1.root, p2.root, cameras.main}, v);
  FightAbilityParts::Build({p1.root, p2.root, logic.controls, miniGame, logic.touch});
  FightControlsParts::WireGrapple({p1.root, p2.root, logic.object, hud.attackBtnsGO, hud.attackBtns, hud.joystick,
                                   miniGameObject, cameras.main, logic.controls, logic.touch, logic.timer,
                                   ring.middleScript, &v});
  FightControlsParts::WireGroundGame({canvas, hud.attackBtns, miniGameObject, hud.groundBtns1, hud.groundBtns2,
                                      hud.groundPassiv, p1.root, p2.root, cameras.main, &v});
  FightCountAndClockParts::WireKnockDown({marks.root,
                                          cameras.root,
                                          hud.logo,
                                          hud.roundPanel,
                                          {hud.bars, hud.plates, hud.roundPanel, hud.attackBtnsGO, hud.joystick},
                                          &v},
                                         p1.root, p2.root);

  // The spawn script and the director each hold their own copy of the mode, so both have to be set
  // together.
  logic.spawn->TutorialBool = variant.tutorial;
  logic.director->TutorialBool = variant.tutorial;
  // The board is built and wired in every variant, since the director and the ending take its
  // pieces above. From here on board.object may be gone, so later uses must check variant.board
  // first, as the replay and the load covers do.
  if (!variant.board) GameObject::DestroyImmediate(board.object);
  FightStagingParts::BuildArena({logic.arena, logic.director, logic.ending, logic.skip, sounds.sounds, cameras.root,
                                 sounds.object, sounds.ambient, sounds.cheering1, sounds.cheering2, hud.skipButton,
                                 ring.regularRing, ring.brawlingRing});
  FightStagingParts::BuildFightCameras(
      {cameras.main, cameras.back, p1.root, p2.root, p1.head, p2.head, v.ringHalfSize});
  FightStagingParts::BuildSounds(
      {sounds.sounds, logic.arena, logic.director, logic.ending, logic.object, sounds.object, p1.root, p2.root});
  FightStagingParts::BuildEndingFlash(*logic.ending, *canvas);
  FightIntroAndReplayParts::BuildSkip({logic.skip, logic.director, canvas});
  FightIntroAndReplayParts::BuildReplay({logic.ending, logic.director, logic.object, cameras.root, p1.root, p2.root,
                                         variant.board ? board.object : nullptr, v.standingRootHeight});
  // The walking referees share the ring size with the fight cameras and the standing height with
  // the replay, so a changed scene value reaches both users.
  WalkingRefereeParts::Build({{referees.walking, referees.walkingBrawling, referees.walkingXmas},
                              staff.aiPaths,
                              v.ringHalfSize,
                              v.standingRootHeight});
  if (variant.board) FightBoardParts::BuildLoadCovers(*board.board, *canvas);
}

}  // namespace game
