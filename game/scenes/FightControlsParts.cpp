/*
 * Makes the buttons, bars and placement spots of a fight and hands them, with the fighters'
 * components, to the scripts that use them. After this wiring, control flows from a button press
 * through its handler or listener into the controls, the mash bar, player 1's Tackle or the two
 * Animators. BuildMiniGame has to come before WireGrapple and WireGroundGame, which look up the
 * CornerMiniGame on its object. The fighters must already carry their components by then. Buttons
 * offered only at times start inactive, and the scripts concerned share pointers to the same
 * objects.
 */
#include "game/scenes/FightControlsParts.h"

#include <cstdint>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/input/VirtualJoystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/common/GameContent.h"
#include "game/common/Transcript.h"
#include "game/fight/HealthScript.h"
#include "game/fight/InputScript.h"
#include "game/fight/LookAtScript.h"
#include "game/fight/MidPosition.h"
#include "game/fight/RandomGround.h"
#include "game/fight/RoundTimer.h"
#include "game/fight_controls/AICombat.h"
#include "game/fight_controls/ButtonPressedHandler.h"
#include "game/fight_controls/Controller.h"
#include "game/fight_controls/CornerMiniGame.h"
#include "game/fight_controls/Tackle.h"
#include "game/fight_controls/TouchScript.h"
#include "game/presentation/CameraScript.h"
#include "game/scenes/FightSceneObjects.h"
#include "game/scenes/FightSceneValues.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using O = FightSceneObjects;

// A placement spot, in the space of the fighter the placed one is set against, facing it.
engine::Transform* GrappleSpot(const std::string& name, GameObject* against, Vector3 local) {
  // The offset is local to the fighter, so the spot moves and turns with it and needs no update
  // during the fight.
  GameObject* spot = O::Make(name, against, local);
  spot->GetTransform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
  return &spot->GetTransform();
}

}  // namespace

// The returned object is the handle the later wiring steps need: they fetch the CornerMiniGame
// from it instead of receiving the component.
GameObject* FightControlsParts::BuildMiniGame(GameObject& canvas) {
  GameObject* miniGameObject = O::Rect("CornerMiniGame", &canvas, {0.5f, 0.5f}, {0, -150}, {400, 220});
  miniGameObject->AddComponent<CornerMiniGame>();
  return miniGameObject;
}

void FightControlsParts::WireControls(const ControlsScene& s) {
  Controller& controls = *s.controls;
  const FightFighterParts::Fighter& p1 = *s.player1;
  const FightFighterParts::Fighter& p2 = *s.player2;
  controls.sideCam = s.sideCamera;
  controls.backCam = s.backCamera;
  controls.allCamsGO = s.allCams;
  // Both lists use the same order, left arm, right arm, left leg, right leg, so an index means the
  // same limb on either fighter. Keep the two in step when changing one.
  controls.Player1Collider = {p1.leftArm, p1.rightArm, p1.leftLeg, p1.rightLeg};
  controls.Player2Collider = {p2.leftArm, p2.rightArm, p2.leftLeg, p2.rightLeg};
  controls.PlayerAnimator = p1.root->GetComponent<engine::Animator>();
  controls.OtherPlayerAnimC = p2.root->GetComponent<engine::Animator>();
  // The touch steps serve player 1 alone: its Animator, its health and the movement stick.
  s.touch->PlayerAnimator = p1.root->GetComponent<engine::Animator>();
  s.touch->HealthScriptS = p1.root->GetComponent<HealthScript>();
  s.touch->Joystick = s.movementStick;
}

// Works through a table: each row becomes a button whose handler carries the row's code in
// SwitchInt and player 1's InputScript. A new attack button needs a row here and a code that the
// handler's receiver understands.
void FightControlsParts::BuildAttackButtons(GameObject& attackButtons, Controller& controls, GameObject& player1,
                                            GameObject& player2) {
  struct Code {
    const char* name;
    int code;
    Vector2 position;
  };
  // Codes 7 and 8 are left out because WireGroundGame gives them to the two special buttons. The
  // grid fits the 110 by 70 button size: columns 120 apart leave 10 units between buttons, and
  // rows 80 apart leave 10 as well.
  static constexpr Code codes[] = {{"Jab", 1, {-120, 100}},    {"Hook", 2, {0, 100}},    {"Uppercut", 3, {120, 100}},
                                   {"BodyJab", 4, {-120, 20}}, {"BodyHook", 5, {0, 20}}, {"LowHook", 6, {120, 20}},
                                   {"Dodge", 9, {-60, -80}},   {"Block", 10, {60, -80}}};
  InputScript* playerInput = player1.GetComponent<InputScript>();
  for (const Code& c : codes) {
    engine::Button* button = O::ButtonObject(c.name, &attackButtons, {0.5f, 0.5f}, c.position, c.name, {110, 70});
    auto* handler = button->GetGameObject().AddComponent<ButtonPressedHandler>();
    handler->controllerScript = &controls;
    handler->SwitchInt = c.code;
    handler->InputS = playerInput;
    // Block is the one button of the table that the controls keep a pointer to. The test goes by
    // code, so renumbering Block in the table means changing the 10 here too.
    if (c.code == 10) controls.blockButton = &button->GetGameObject();
  }
  controls.OtherPlayerInputScript = player2.GetComponent<InputScript>();
}

// Wires the two Tackles in one mirrored loop, then the player's controls and the computer's
// AICombat, and last the clinch and takedown buttons. It reads the Tackle, InputScript,
// LookAtScript and AICombat components from the fighters, so those have to be added first.
void FightControlsParts::WireGrapple(const GrappleScene& s) {
  const FightSceneValues& v = *s.values;
  auto* camera = s.mainCamera->GetComponent<CameraScript>();
  auto* miniGame = s.miniGame->GetComponent<CornerMiniGame>();
  // Each pass sets up one fighter's Tackle, with `other` as its opponent. The prefix `n` names the
  // owner and not the parent: Player1TackleFinalPos belongs to player 1's Tackle but hangs on
  // player 2.
  for (GameObject* own : {s.player1, s.player2}) {
    GameObject* other = own == s.player1 ? s.player2 : s.player1;
    const std::string n = own == s.player1 ? "Player1" : "Player2";
    Tackle& t = *own->GetComponent<Tackle>();
    t.AiBool = own == s.player2;
    t.JoyStickGO = s.joystick;
    t.AllButtonsGO = s.standUpPanel;
    t.CornerMiniGame = s.miniGame;
    // The numbers in these four fields are relative: 1 is the Tackle's owner and 2 its opponent.
    // On player 2's Tackle, Player1AnimC is therefore player 2's Animator. Player1GO and Player2GO
    // below are absolute and hold the same fighters on both Tackles.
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
    // These three fields take the spot's GameObject, while TackleFinalPos and
    // EndGroundPosIdleGround take its Transform.
    t.GroundArmbarPos = &GrappleSpot(n + "GroundArmbarPos", other, v.armbarStartPos)->GetGameObject();
    t.GuitineStartPos = &GrappleSpot(n + "GuitineStartPos", other, v.guillotineStartPos)->GetGameObject();
    t.KneeBar_Start_Pos = &GrappleSpot(n + "KneeBar_Start_Pos", other, v.kneebarStartPos)->GetGameObject();
    // This spot hangs on the Tackle's owner, unlike the four before it, which hang on the
    // opponent.
    t.EndGroundPosIdleGround = GrappleSpot(n + "EndGroundPosIdleGround", own, v.groundIdlePos);
  }

  Controller& c = *s.controls;
  c.touchscript = s.touch;
  c.JoyStickGO = s.joystick;
  c.roundTimerScript = s.timer;
  // Controller has two separate fields whose names differ only in the case of the first letter.
  // Both must be set to the same camera script.
  c.camScript = camera;
  c.CamScript = camera;
  c.MiniGameBorderScript = miniGame;
  c.ClinchStayPos = GrappleSpot("ClinchStayPos", s.player2, v.clinchStayPos);
  c.MidPositionScript = s.middle;

  AICombat& ai = *s.player2->GetComponent<AICombat>();
  // Mirrors the player's clinch spot: the player's lies in player 2's space and this one in player
  // 1's, each with its own offset from the scene values.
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
  // The listener holds a Ref and tests it on each press, so a press does nothing once Get returns
  // null.
  clinch->OnClick().AddListener([controls = engine::Ref<Controller>(s.controls)] {
    if (Controller* ctl = controls.Get()) ctl->ClinchFunction();
  });
  clinch->GetGameObject().SetActive(false);
  // InputScript gets the button's object and not the Button, since showing and hiding work through
  // SetActive.
  input.clinchButton = &clinch->GetGameObject();
  // The takedown button: offered now and then, hidden when pressed.
  engine::Button* takedown =
      O::ButtonObject("Takedown", s.attackButtons, {0.5f, 0.5f}, {120, -160}, "TAKEDOWN", {110, 70});
  takedown->OnClick().AddListener(
      [controls = engine::Ref<Controller>(s.controls), button = engine::Ref<GameObject>(&takedown->GetGameObject())] {
        // The button goes first, so it is already hidden while GroundTakeDowns runs, and it is
        // hidden even if the controls are gone.
        if (GameObject* b = button.Get()) b->SetActive(false);
        if (Controller* ctl = controls.Get()) ctl->GroundTakeDowns();
      });
  takedown->GetGameObject().SetActive(false);
  // The controls, player 1's InputScript and RandomGround all point at this one object, so a
  // change of its active state by one of them is seen by the others.
  c.GroundBtnGO3 = &takedown->GetGameObject();
  input.GroundBtnGO3 = &takedown->GetGameObject();
  // The offer sits on the logic object and not on the button, which is inactive at this point.
  auto* offer = s.logic->AddComponent<RandomGround>();
  offer->Interval = v.randomGroundInterval;
  offer->RandomRangePercentage = v.randomGroundChance;
  offer->GroundBtnGO = &takedown->GetGameObject();
}

// The ground game's and the meters' part of the HUD: the mash bar with its button, the special
// buttons, the meter bars and the three ground panels (on top: punches and the elbow, hammer and

void FightControlsParts::WireGroundGame(const GroundScene& s) {
  // The HUD built here is played by player 1: its Tackle runs the ground moves, while the
  // computer's HealthScript holds most of the bars and the pointers to the special buttons.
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
  // Each press of the mash button makes one ButtonPushEnergy call.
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
  // Both fighters share the one mini-game and its object.
  for (HealthScript* health : {player, computer}) {
    health->cornerMinigameS = mini;
    health->MiniGameBarBorderGO = s.miniGame;
  }

  // The two special buttons (codes 7 and 8), lit by the super-punch and combo meters.
  engine::GameObject* special[2] = {};
  // The index sets the name, place and code together: i = 0 gives SuperPunchBtn1 at x -60 with
  // code 7, and i = 1 gives SuperPunchBtn2 at x 60 with code 8.
  for (int i = 0; i < 2; ++i) {
    const std::string name = "SuperPunchBtn" + std::to_string(i + 1);
    engine::Button* button =
        O::ButtonObject(name, s.attackButtons, {0.5f, 0.5f}, {i == 0 ? -60.0f : 60.0f, 180}, "SPECIAL", {110, 70});
    auto* handler = button->GetGameObject().AddComponent<ButtonPressedHandler>();
    // Copies the pointer that player 1's InputScript holds now, so its ControllerScript must be
    // set before this method runs. A later change there would not reach these buttons.
    handler->controllerScript = input->ControllerScript;
    handler->SwitchInt = 7 + i;
    handler->InputS = input;
    special[i] = &button->GetGameObject();
    special[i]->SetActive(false);
  }
  // Player 1's input and the computer's health get the same two objects, so both work on one
  // active state.
  input->SuperPunchBtn1 = computer->SuperPunchBtn1 = special[0];
  input->SuperPunchBtn2 = computer->SuperPunchBtn2 = special[1];

  // The meter bars: super punch and combo fill on the computer's component, the clinch meter
  // on the player's.
  GameObject* meters = O::Rect("MeterBars", s.canvas, {0.5f, 1.0f}, {0, -150}, {600, 40});
  computer->KickBarOtherPlayer = O::Picture("SuperBar", meters, {0.0f, 0.5f}, {90, 10}, {160, 8});
  computer->ComboBarOtherPlayer = O::Picture("ComboBar", meters, {0.0f, 0.5f}, {90, -10}, {160, 8});
  player->ClinchBarOtherPlayer = O::Picture("ClinchBar", meters, {1.0f, 0.5f}, {-90, 0}, {160, 8});
  // Each interval goes to the component that holds the matching bar. If a bar moves to the other
  // fighter, its interval has to move with it.
  computer->SuperPunchIntervall = v.superPunchIntervall;
  computer->ComboInterval = v.comboInterval;
  player->ClinchInterval = v.clinchInterval;
  computer->GroundBarImage = O::Picture("GroundBar", s.meterPanel, {0.5f, 0.5f}, {0, 0}, {180, 12});

  // On top: two punches (the same trigger on the striker and, for its reaction, the struck
  // fighter) and the three specials; underneath: two punches up at the top fighter, whose blows
  // fill the meter that lights the ground clinch by button 1 to 3.
  auto strike = [&](GameObject* panel, const char* name, const char* trigger, Vector2 at) {
    // The helper's captures by reference last only for this call, but the click listener outlives
    // it and so copies what it needs. The trigger is copied as a bare pointer, so pass string
    // literals or other text that lives as long as the button.
    engine::Button* button = O::ButtonObject(name, panel, {0.5f, 0.5f}, at, name, {90, 60});
    button->OnClick().AddListener([own = engine::Ref<engine::Animator>(playerAnimator),
                                   other = engine::Ref<engine::Animator>(computerAnimator), trigger] {
      // The two Animators are tested separately, so one fighter still plays its clip when the
      // other's Animator is gone.
      if (engine::Animator* a = own.Get()) a->SetTrigger(trigger);
      if (engine::Animator* a = other.Get()) a->SetTrigger(trigger);
    });
  };
  strike(s.topPanel, "GroundJabLeft", "GroundJabLeft", {-140, 30});
  strike(s.topPanel, "GroundJabRight", "GroundJabRight", {-40, 30});
  // The upward punches stand at the panel's outer ends to leave the middle for the ground clinch
  // buttons at -100, 0 and 100. With 90-wide buttons, 145 between centres leaves 55 units on each
  // side.
  strike(s.underneathPanel, "GroundJabUpLeft", "GroundJabUpLeft", {-245, 0});
  strike(s.underneathPanel, "GroundJabUpRight", "GroundJabUpRight", {245, 0});
  using Special = void (*)(Tackle&, engine::Animator*);
  // `name` serves as both object name and label, `use` is the word written to the transcript, and
  // `run` is a plain function pointer, so the entries cannot capture anything.
  struct SpecialButton {
    const char* name;
    const char* use;
    Special run;
  };
  // Has to stay static: the click listeners keep a reference to their row and use it long after
  // this method has returned.
  static const SpecialButton tops[] = {
      {"Elbow", "elbow",
       [](Tackle& t, engine::Animator* other) {
         // The side is read before ElbowGround runs, so it rests on the counter as it stood at the
         // press, whatever the call does to it. An odd counter such as 1 gives GRElbowLeft, an
         // even one such as 2 GRElbowRight.
         const bool left = t.ElbowCounter % 2 == 1;
         t.ElbowGround();
         if (other != nullptr) other->SetTrigger(left ? "GRElbowLeft" : "GRElbowRight");
       }},
      {"Hammer", "hammer",
       [](Tackle& t, engine::Animator* other) {
         // Same order as for the elbow: a counter of 3 picks GRHammerLeft and 4 picks
         // GRHammerRight, decided before the slam is started.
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
          // Without a Tackle the press is neither logged nor run. The opponent's Animator may be
          // null here, which is why the elbow and hammer entries test it themselves.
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
    // Numbers the buttons from 1, and the listener copies that number: the first pass makes
    // GroundClinch1 at x -100, whose press calls Submission2(1).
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
  // Left comes first and right second, as in the elbow pair.
  computer->Hammer_Images = {GameContent::LoadSprite("GroundSprites/Left Hammer"),
                             GameContent::LoadSprite("GroundSprites/Right Hammer")};
  // The order follows the `tops` table: 1 is the elbow, 2 the hammer and 3 the submission.
  // Reordering that table would change which button each of these fields lights.
  computer->SuperGroundBtn1 = topButtons[0];
  computer->SuperGroundBtn2 = topButtons[1];
  computer->SuperGroundBtn3 = topButtons[2];
  computer->SuperGroundBtn1_Passiv = underneathButtons[0];
  computer->SuperGroundBtn2_Passiv = underneathButtons[1];
  computer->SuperGroundBtn3_Passiv = underneathButtons[2];
  // Both Tackles get the same panels and buttons, as there is one ground HUD for the fight,
  // whichever fighter is on top.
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

}  // namespace game
