/*
 * Leads the player through a chain of fight lessons, from small steps, punches and blocks to the
 * ground game, rage, the critical hit and the coin reward. A stage entry switches panels, touch
 * control, joystick and opponent AI into the state its lesson needs. Receivers and task buttons
 * then mark tasks as done, and a check starts the stage's end routine once its whole set of flags
 * is true. The end step puts fighters and camera back to the poses recorded in Start and shows the
 * panel that introduces the next lesson. Hint routines stop game time in the middle of a lesson,
 * and the matching continue methods start it again.
 */
#include "game/modes/TutorialScript.h"

#include <limits>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/BuildInfo.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualJoystick.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/PlaySingleAudio.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"
#include "game/fight/HealthScript.h"
#include "game/fight/InputScript.h"
#include "game/fight/LookAtScript.h"
#include "game/fight/RandomRage.h"
#include "game/fight_controls/AICombat.h"
#include "game/fight_controls/AIMovement.h"
#include "game/fight_controls/Controller.h"
#include "game/fight_controls/CornerMiniGame.h"
#include "game/fight_controls/JoyStickShow.h"
#include "game/fight_controls/Tackle.h"
#include "game/fight_controls/TouchScript.h"
#include "game/modes/Tutorial_Send.h"
#include "game/presentation/CameraScript.h"

namespace game {

namespace {

constexpr int kSuperPunchId = 103;
constexpr int kComboId = 22;
// Added to the stored Silver by END_TUTORIAL, behind its check that the tutorial was not completed
// before.
constexpr int kReward = 2500;

// Accepts a null object, so a scene reference that is not set and an object without the component
// both come back as null. Callers chain it onto Get() and need just one test before they use the
// result.
template <class T>
T* On(engine::GameObject* object) {
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}

void Say(const std::string& line) {
  Transcript::Current().Add("Tutorial: " + line);
}

const char* OnOff(bool on) {
  return on ? "on" : "off";
}

}  // namespace

// The strings are the keys the methods are found by. They are plain literals, so renaming a method
// in C++ leaves its key unchanged, and changing a key breaks whoever looks it up by the old one.
void TutorialScript::RegisterMethods(engine::MethodTable& table) {
  table.Add("Session_Movment_1", &TutorialScript::Session_Movment_1);
  table.Add("Session_Movment_3", &TutorialScript::Session_Movment_3);
  table.Add("Start_Punching_Event", &TutorialScript::Start_Punching_Event);
  table.Add("Start_Super_Moves", &TutorialScript::Start_Super_Moves);
  table.Add("Start_Blocking_Event", &TutorialScript::Start_Blocking_Event);
  table.Add("Start_Dodgeing_Event", &TutorialScript::Start_Dodgeing_Event);
  table.Add("Start_Clinch_Event", &TutorialScript::Start_Clinch_Event);
  table.Add("Start_Clinch_Event_Activ", &TutorialScript::Start_Clinch_Event_Activ);
  table.Add("Start_Ground_Tackle_Event", &TutorialScript::Start_Ground_Tackle_Event);
  table.Add("StartGroundBottom_Event", &TutorialScript::StartGroundBottom_Event);
  table.Add("Start_Rage_Event", &TutorialScript::Start_Rage_Event);
  table.Add("Start_Critical", &TutorialScript::Start_Critical);
  table.Add("Start_Coins", &TutorialScript::Start_Coins);
  table.Add("END_TUTORIAL", &TutorialScript::END_TUTORIAL);
  table.Add("LoadLevel", &TutorialScript::LoadLevel);
  table.Add("Reset_With_Delay_Movment1", &TutorialScript::Reset_With_Delay_Movment1);
  table.Add("Reset_With_Delay_Movment2", &TutorialScript::Reset_With_Delay_Movment2);
  table.Add("Reset_With_Delay_Punches", &TutorialScript::Reset_With_Delay_Punches);
  table.Add("Reset_Super_Moves", &TutorialScript::Reset_Super_Moves);
  table.Add("Reset_Blocking_Event", &TutorialScript::Reset_Blocking_Event);
  table.Add("EndDodgeDelay", &TutorialScript::EndDodgeDelay);
  table.Add("Reset_ClinchEvent", &TutorialScript::Reset_ClinchEvent);
  table.Add("End_Of_GroundEvent", &TutorialScript::End_Of_GroundEvent);
  table.Add("End_Of_GroundEvent_1", &TutorialScript::End_Of_GroundEvent_1);
  table.Add("Critical_Delay_End", &TutorialScript::Critical_Delay_End);
}

// ---- Creation and every frame ----

void TutorialScript::Start() {
  // StageReset and Critical_Delay_End put the camera back to this pose, so it has to be read
  // before any lesson moves the camera.
  if (engine::GameObject* cam = Main_Cam.Get()) {
    StartCamPos = cam->GetTransform().Position();
    StartCamRotation = cam->GetTransform().EulerAngles();
  }
  if (Stores::Ready()) {
    // The chosen part is read, but the tutorial always starts with the whole of it.
    (void)Stores::Prefs().GetInt("TutorialChoosen");
  }
  GetSelected_Tutorial = 0;
  if (auto* input = On<InputScript>(Player1GO.Get())) {
    for (auto* list : {&input->SuperPunchesF, &input->SuperKicksF}) {
      // The loop below writes indices 0 to 2, so a shorter list must grow first. A list of one
      // entry gets two zeros appended, and then all three are overwritten; a list of five keeps
      // its last two entries as they are.
      if (list->size() < 3) {
        engine::Log::Warning("Tutorial: a super list of " + std::to_string(list->size()) +
                             " entries is filled to three");
        list->resize(3, 0);
      }
    }
    // The three slots get the same id, so whichever of them is read gives the same move during the
    // tutorial.
    for (std::size_t i = 0; i < 3; ++i) {
      input->SuperPunchesF[i] = kSuperPunchId;
      input->SuperKicksF[i] = kComboId;
    }
  }
  Panel(Welcome_Border.Get(), true);
  for (engine::GameObject* fighter : {Player1GO.Get(), Player2GO.Get()}) {
    if (auto* health = On<HealthScript>(fighter)) health->TutorialBool = true;
  }
  // These poses are the base for StageReset and for the critical marks, which add their angles to
  // the start rotation.
  if (engine::GameObject* p1 = Player1GO.Get()) {
    StartPosPlayer1 = p1->GetTransform().Position();
    StartRotationPlayer1 = p1->GetTransform().EulerAngles();
  }
  if (engine::GameObject* p2 = Player2GO.Get()) {
    StartPosPlayer2 = p2->GetTransform().Position();
    StartRotationPlayer2 = p2->GetTransform().EulerAngles();
  }
  // Records only that the tutorial was opened. Finishing it is kept under CompletedTutorial, which
  // END_TUTORIAL writes.
  if (Stores::Ready()) Stores::Prefs().SetInt("TutorialVisited", 1);
}

void TutorialScript::Update() {
  // The punch shortcut is a developer's key: shipped builds ignore it.
  if (engine::BuildInfo::IsDevelopmentBuild() && engine::Input::GetKeyDown("z")) FakeFuncPunches();
}

// ---- Building blocks ----

void TutorialScript::Panel(engine::GameObject* panel, bool shown) {
  // A panel already in the wanted state is left alone, so the transcript gets a line only when a
  // panel really changes from hidden to shown. Stage code can therefore ask for the same state
  // repeatedly without extra output. Hiding is not logged.
  if (panel == nullptr || panel->ActiveSelf() == shown) return;
  panel->SetActive(shown);
  if (shown) Say("panel " + panel->Name());
}

// Completes one task of a stage. The flag is set before the check runs because the check reads it:
// with jab, hook and uppercut done, the body punch sets the fourth flag and the check then starts
// the end routine. A repeated report returns at the top, so it neither replays the sound nor
// starts that routine a second time.
void TutorialScript::Mark(bool& flag, engine::Image* image, const char* task, void (TutorialScript::*check)()) {
  if (flag) return;
  if (image != nullptr) image->SetColor(engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
  flag = true;
  Say(std::string("task done: ") + task);
  (this->*check)();
  SuccessSound();
}

void TutorialScript::SetPlayingBool(bool on) {
  if (auto* show = On<JoyStickShow>(JoyStick_Off_Check_Quit_GO.Get())) show->Playing_Bool = on;
}

// With centre true the stick is reset first, and its centre and radius are read only after that,
// so the placement uses the values the reset left behind. Without a touch script or a stick
// nothing happens.
void TutorialScript::ReplaceJoystick(bool centre) {
  auto* touch = On<TouchScript>(ControllerGO.Get());
  engine::VirtualJoystick* stick = touch != nullptr ? touch->Joystick.Get() : nullptr;
  if (stick == nullptr) return;
  if (centre) stick->Reset();
  stick->Place(stick->Center(), stick->Radius());
}

// For lessons played by touch and joystick. The touch script is enabled last, after its flags are
// set, so it does not start with those of the previous stage.
void TutorialScript::ControlsOn() {
  Panel(Joy_Stick_GO.Get(), true);
  SetPlayingBool(true);
  ReplaceJoystick(false);
  if (auto* touch = On<TouchScript>(ControllerGO.Get())) {
    touch->No_Tutorial_Punches = false;
    touch->TutorialBool = true;
    touch->SetEnabled(true);
  }
}

// For lessons played with the attack button: the same touch flags as ControlsOn, but the touch
// script is disabled and the joystick hidden.
void TutorialScript::ButtonStageControls() {
  Panel(Joy_Stick_GO.Get(), false);
  SetPlayingBool(false);
  if (auto* touch = On<TouchScript>(ControllerGO.Get())) {
    touch->No_Tutorial_Punches = false;
    touch->TutorialBool = true;
    touch->SetEnabled(false);
  }
}

// NoAttacksAIBool2 is a negative flag, so false is what lets the opponent attack. OpponentOff
// reverses this method.
void TutorialScript::OpponentActive() {
  engine::GameObject* opponent = Player2GO.Get();
  if (auto* movement = On<AIMovement>(opponent)) movement->SetEnabled(true);
  if (auto* combat = On<AICombat>(opponent)) {
    combat->SetEnabled(true);
    combat->NoAttacksAIBool2 = false;
    combat->TutorialBool = true;
  }
}

// Switches movement and combat off and forbids attacks. The end steps from blocks to knee clinch
// pass true for tutorialFlag, the ground and rage ends pass false. groundEnd also clears
// GroundBool2, which Freeze_Takedown_Hints sets for the ground lesson.
void TutorialScript::OpponentOff(bool tutorialFlag, bool groundEnd) {
  engine::GameObject* opponent = Player2GO.Get();
  if (auto* movement = On<AIMovement>(opponent)) movement->SetEnabled(false);
  if (auto* combat = On<AICombat>(opponent)) {
    combat->SetEnabled(false);
    combat->NoAttacksAIBool2 = true;
    combat->TutorialBool = tutorialFlag;
    if (groundEnd) combat->GroundBool2 = false;
  }
}

// With replace set, the stick is placed again without being reset, after it has been hidden.
void TutorialScript::ControlsOff(bool replace) {
  if (auto* touch = On<TouchScript>(ControllerGO.Get())) touch->SetEnabled(false);
  Panel(Joy_Stick_GO.Get(), false);
  SetPlayingBool(false);
  if (replace) ReplaceJoystick(false);
}

// Leaves the first attack button as the only one showing. Hiding all three first also makes
// showing the first a real change, so Panel logs it for each stage. When setKind is false, kind is
// ignored and the button keeps the kind it already had.
void TutorialScript::FirstAttackButton(const std::shared_ptr<engine::Sprite>& picture, int kind, bool setKind) {
  for (engine::GameObject* button : {ATTACK_Btn1.Get(), ATTACK_Btn2.Get(), ATTACK_Btn3.Get()}) {
    Panel(button, false);
  }
  if (auto* image = On<engine::Image>(ATTACK_Btn1.Get())) image->SetSprite(picture);
  if (setKind) {
    if (auto* input = On<InputScript>(Player1GO.Get())) input->SuperBtn1Int = kind;
  }
  Panel(ATTACK_Btn1.Get(), true);
  Panel(AttackBar_GO.Get(), true);
}

// Puts animators, fighters and camera back to the start. The order matters: Rebind comes first, so
// the IdleFloat and the poses written after it are the values that stay. Panels, controls, AI and
// task flags are not touched here; each end step handles those itself.
void TutorialScript::StageReset() {
  for (engine::GameObject* fighter : {Player1GO.Get(), Player2GO.Get()}) {
    if (auto* animator = On<engine::Animator>(fighter)) animator->Rebind();
  }
  if (auto* animator = On<engine::Animator>(Player1GO.Get())) animator->SetFloat("IdleFloat", 1.0f);
  if (engine::GameObject* p1 = Player1GO.Get()) {
    p1->GetTransform().SetPosition(StartPosPlayer1);
    p1->GetTransform().SetEulerAngles(StartRotationPlayer1);
  }
  if (engine::GameObject* p2 = Player2GO.Get()) {
    p2->GetTransform().SetPosition(StartPosPlayer2);
    p2->GetTransform().SetEulerAngles(StartRotationPlayer2);
  }
  if (engine::GameObject* cam = Main_Cam.Get()) {
    cam->GetTransform().SetPosition(StartCamPos);
    cam->GetTransform().SetEulerAngles(StartCamRotation);
  }
}

// The dodge is reset on every call with a controller present, the block only when asked for.
void TutorialScript::ResetControlsDodgeAndBlock(bool block) {
  if (Controller* controls = controllerS.Get()) {
    controls->ResetDodge();
    if (block) controls->ResetBlock();
  }
}

void TutorialScript::MiniGameTutorial() {
  if (auto* mini = On<CornerMiniGame>(MinibarGO.Get())) mini->TutorialBool = true;
}

// Switches the button component and not its object, so the object's active state stays as it was.
void TutorialScript::MashButton(bool on) {
  if (auto* button = On<engine::Button>(MiniBarBtnGO.Get())) button->SetEnabled(on);
}

// Time stays at zero until it is set back, which the continue methods do through Unfreeze. A hint
// that freezes therefore needs a visible panel whose button leads to one of them, or the lesson
// stands still.
void TutorialScript::Freeze(const char* what) {
  engine::Time::SetTimeScale(0.0f);
  Say(std::string("frozen for ") + what);
}

void TutorialScript::Unfreeze() {
  engine::Time::SetTimeScale(1.0f);
}

// The spoken lines and the cash sound share one source, so a new clip takes the place of the one
// set before. The task sound goes through PlaySingleAudio on this object instead.
void TutorialScript::PlayClip(const std::shared_ptr<engine::AudioClip>& clip) {
  if (auto* source = On<engine::AudioSource>(SoundGO.Get())) {
    source->SetClip(clip);
    source->Play();
  }
}

void TutorialScript::SuccessSound() {
  if (auto* sound = GetGameObject().GetComponent<PlaySingleAudio>()) sound->SucessSound();
}

void TutorialScript::YouGotIt_Sound() {
  PlayClip(YouGotIt);
}
void TutorialScript::Yess_Sound() {
  PlayClip(Yess);
}
void TutorialScript::YouGotIt_Sound2() {
  PlayClip(YouGotI2);
}
void TutorialScript::Cash_Sound() {
  PlayClip(CashSound);
}

// The switched state a stage starts with, as one transcript line.
void TutorialScript::EntryState(const char* stage) {
  const auto* touch = On<TouchScript>(ControllerGO.Get());
  const auto* combat = On<AICombat>(Player2GO.Get());
  const auto* mini = On<CornerMiniGame>(MinibarGO.Get());
  const auto* input = On<InputScript>(Player1GO.Get());
  const engine::GameObject* stick = Joy_Stick_GO.Get();
  // Parts whose component is missing are left out of the line, except the joystick, which counts
  // as hidden when there is none. Flags named No_ are printed inverted: No_Tutorial_Punches false
  // reads as "punches on". Stage entries call this last, after their switches are set.
  std::string line = std::string("stage ") + stage + ":";
  if (touch != nullptr) {
    line += std::string(" touch ") + OnOff(touch->Enabled()) + ", tutorial " + OnOff(touch->TutorialBool) +
            ", punches " + OnOff(!touch->No_Tutorial_Punches) + ", steps " +
            (touch->No_BigSwipeBool ? "small" : "big") + ";";
  }
  line += std::string(" joystick ") + (stick != nullptr && stick->ActiveSelf() ? "shown" : "hidden") + ";";
  if (combat != nullptr) {
    line += std::string(" opponent AI ") + OnOff(combat->Enabled()) + ", attacks " + OnOff(!combat->NoAttacksAIBool2) +
            ", tutorial " + OnOff(combat->TutorialBool) + ", ground " + OnOff(combat->GroundBool2) + ";";
  }
  if (mini != nullptr) line += std::string(" mini-game tutorial ") + OnOff(mini->TutorialBool) + ";";
  if (input != nullptr) line += " first button kind " + std::to_string(input->SuperBtn1Int);
  Say(line);
}

// ---- Stage entries ----

void TutorialScript::Session_Movment_1() {
  Panel(Welcome_Border.Get(), false);
  Panel(Session1_Border_GO_2.Get(), true);
}

// Serves both step lessons. Reset_With_Delay_Movment1 shows the same intro panel again after the
// small steps, and the second pass through here is the big-step lesson. No_Tutorial_Punches is
// left as it was, unlike in ControlsOn.
void TutorialScript::Session_Movment_3() {
  Panel(WalkingGrpGO_BIG.Get(), true);
  Panel(Joy_Stick_GO.Get(), true);
  SetPlayingBool(true);
  ReplaceJoystick(false);
  Panel(Session1_Border_GO_2.Get(), false);
  if (auto* touch = On<TouchScript>(ControllerGO.Get())) {
    touch->TutorialBool = true;
    touch->SetEnabled(true);
  }
  // The flag is set when the small steps end; a missing relay is logged as small steps. It only
  // selects the transcript label here.
  const auto* relay = tutorialS.Get();
  EntryState(relay != nullptr && relay->SecondStageBool ? "big steps" : "small steps");
}

void TutorialScript::Start_Punching_Event() {
  Panel(Players_Border_GO.Get(), true);
  Panel(All_PUnches_GrpGO.Get(), true);
  Panel(Session1_Border_GO_3.Get(), false);
  ControlsOn();
  EntryState("punches");
}

void TutorialScript::Start_Super_Moves() {
  Panel(AttackBar_GO.Get(), true);
  Panel(Special_Move_GRP.Get(), true);
  Panel(Next_Event_Moves_GO.Get(), false);
  ControlsOn();
  EntryState("super moves");
}

// Needs an opponent that attacks, so the AI is switched on after the player's controls are. The
// lesson ends through RecievesBlocks at the second block.
void TutorialScript::Start_Blocking_Event() {
  Panel(Block_GO1.Get(), true);
  Panel(Next_Event_Block_GO.Get(), false);
  Panel(AttackBar_GO.Get(), true);
  ControlsOn();
  if (auto* health = On<HealthScript>(Player1GO.Get())) health->CountBlocking_Tutorial = true;
  OpponentActive();
  EntryState("blocks");
}

void TutorialScript::Start_Dodgeing_Event() {
  // Opens the gate in SendEndOfDodingEvent. A dodge reported before this stage is ignored there,
  // so it cannot end a lesson that has not begun.
  IfEventReady = true;
  Panel(AttackBar_GO.Get(), true);
  ControlsOn();
  if (auto* health = On<HealthScript>(Player1GO.Get())) health->CountBlocking_Tutorial = true;
  OpponentActive();
  Panel(NextEventDogeGO.Get(), false);
  ResetControlsDodgeAndBlock();
  EntryState("dodge");
}

// Common entry of the clinch (kind 4), knee clinch (kind 5) and takedown (kind 3) lessons, which
// are played with the first attack button and the mini-game bar. The opponent's AI is not switched
// here and stays as the previous end step left it.
void TutorialScript::EnterMiniGameStage(const std::shared_ptr<engine::Sprite>& image, int kind,
                                        engine::GameObject* panel, const char* stage) {
  FirstAttackButton(image, kind);
  ButtonStageControls();
  Panel(panel, false);
  if (auto* health = On<HealthScript>(Player1GO.Get())) health->CountBlocking_Tutorial = true;
  MiniGameTutorial();
  EntryState(stage);
}

void TutorialScript::Start_Clinch_Event() {
  ResetControlsDodgeAndBlock();
  EnterMiniGameStage(ClinchImage, 4, NextEvent_ClinchGO.Get(), "clinch");
}

void TutorialScript::Start_Clinch_Event_Activ() {
  EnterMiniGameStage(ClinchImage_Knee, 5, Knee_Clinch_Border_GO.Get(), "knee clinch");
}

void TutorialScript::Start_Ground_Tackle_Event() {
  EnterMiniGameStage(Ground_Tackle_Image, 3, Next_Event_Ground.Get(), "takedown");
}

// Close to EnterMiniGameStage, but the button keeps its present kind and the opponent's combat
// script is switched on. Its movement script and its attack flag stay as the previous stage left
// them.
void TutorialScript::StartGroundBottom_Event() {
  Panel(Start_Ground_Bottom_Event.Get(), false);
  FirstAttackButton(Ground_Tackle_Image, 0, false);
  Panel(Joy_Stick_GO.Get(), false);
  SetPlayingBool(false);
  Panel(Next_Event_Ground.Get(), false);
  if (auto* touch = On<TouchScript>(ControllerGO.Get())) {
    touch->No_Tutorial_Punches = false;
    touch->TutorialBool = true;
    touch->SetEnabled(false);
  }
  if (auto* combat = On<AICombat>(Player2GO.Get())) combat->SetEnabled(true);
  MiniGameTutorial();
  EntryState("ground bottom");
}

// Touch is enabled directly and not through ControlsOn, so the tutorial and punch flags of the
// touch script carry over from before. The joystick is also reset here, where the other entries
// only place it.
void TutorialScript::Start_Rage_Event() {
  engine::Log::Info("START_RAGE");
  Panel(Players_Border_GO.Get(), true);
  Panel(Start_Specials_GO.Get(), false);
  OpponentActive();
  // Showing the object starts the rage machinery; its end reports back to the tutorial.
  if (auto* rage = On<RandomRage>(Rage_SoundGO.Get())) rage->TutorialBool = true;
  Panel(Rage_SoundGO.Get(), true);
  if (auto* touch = On<TouchScript>(ControllerGO.Get())) touch->SetEnabled(true);
  Panel(Joy_Stick_GO.Get(), true);
  SetPlayingBool(true);
  ReplaceJoystick(true);
  EntryState("rage");
}

// Follows Reset_Rage_Event, which has placed the fighters on their marks with LookAtScript
// disabled. Each fighter is turned once at once before that script is enabled again.
void TutorialScript::Start_Critical() {
  for (engine::GameObject* fighter : {Player1GO.Get(), Player2GO.Get()}) {
    if (auto* look = On<LookAtScript>(fighter)) {
      look->InstantRotation();
      look->SetEnabled(true);
    }
  }
  if (auto* touch = On<TouchScript>(ControllerGO.Get())) touch->SetEnabled(true);
  Panel(Players_Border_GO.Get(), true);
  Panel(AttackBar_GO.Get(), true);
  for (engine::GameObject* button : {ATTACK_Btn1.Get(), ATTACK_Btn2.Get(), ATTACK_Btn3.Get(), Critical_GO.Get()}) {
    Panel(button, false);
  }
  Panel(BodyPlayer1.Get(), true);
  Panel(BodyPlayer2.Get(), true);
  // Both fighters get a dodge chance of zero for this lesson, and no code in this class restores
  // the earlier value.
  for (engine::GameObject* fighter : {Player1GO.Get(), Player2GO.Get()}) {
    if (auto* input = On<InputScript>(fighter)) input->DodgeChance = 0.0f;
  }
  if (auto* combat = On<AICombat>(Player2GO.Get())) combat->SetEnabled(true);
  if (auto* health = On<HealthScript>(Player2GO.Get())) {
    health->TutorialBool_Critical = false;
    // Starts the counter one below its maximum: with MaxStepsCounter at 5 it is set to 4.0, so a
    // single further step of one reaches the limit.
    health->CriticalCounter = static_cast<float>(health->MaxStepsCounter - 1);
  }
  Panel(Joy_Stick_GO.Get(), true);
  SetPlayingBool(false);
  EntryState("critical");
}

// Entered from the Boost panel that Critical_Delay_End leaves on screen.
void TutorialScript::Start_Coins() {
  if (auto* touch = On<TouchScript>(ControllerGO.Get())) touch->SetEnabled(false);
  engine::Log::Info("Start_Coins");
  Panel(Boost.Get(), false);
  Panel(CoinsGO.Get(), true);
}

void TutorialScript::END_TUTORIAL() {
  if (auto* touch = On<TouchScript>(ControllerGO.Get())) touch->SetEnabled(false);
  Panel(CoinsGO.Get(), false);
  Panel(End_TutoriaL_GO.Get(), true);
  // The end panel is already up at this point, so a run without stores, or a repeated one, still
  // shows it but pays nothing.
  if (!Stores::Ready()) return;
  engine::PreferenceStore& prefs = Stores::Prefs();
  if (prefs.GetInt("CompletedTutorial") != 0) return;
  Panel(Completed_10K_COins_GO.Get(), true);
  Cash_Sound();
  // Written together with the payment, so the test above turns away every later run for as long as
  // the value stays non-zero.
  prefs.SetInt("CompletedTutorial", 1);
  // A balance of 1000 becomes 3500. The room left is tested by subtracting from the limit, because
  // adding first could itself overflow, which is undefined for a signed integer. With a 32-bit
  // int, 2147481147 still takes the full reward and lands exactly on the limit; anything higher is
  // set to the limit.
  const int silver = prefs.GetInt("Silver");
  // The sum stops at the largest integer rather than wrapping round.
  const int paid =
      silver > std::numeric_limits<int>::max() - kReward ? std::numeric_limits<int>::max() : silver + kReward;
  prefs.SetInt("Silver", paid);
  Say("reward: Silver " + std::to_string(silver) + " -> " + std::to_string(paid));
}

// Goes to the main menu only if FirstTimeTutorialEnded is non-zero; with stores not ready the key
// counts as unset and Customization is loaded. This key is separate from the CompletedTutorial one
// that guards the reward.
void TutorialScript::LoadLevel() {
  const bool endedBefore = Stores::Ready() && Stores::Prefs().GetInt("FirstTimeTutorialEnded") != 0;
  const char* scene = endedBefore ? "MainMenu" : "Customization";
  Say(std::string("leaving for ") + scene);
  engine::SceneManager::LoadScene(scene);
}

// ---- Task buttons ----

void TutorialScript::PressedSuperPunch() {
  // Mark has the same test, but it comes too late for the line below: without this one a repeated
  // press would write the button kind again.
  if (Super_Punch_Bool) return;
  if (auto* input = On<InputScript>(Player1GO.Get())) input->SuperBtn1Int = 1;
  Mark(Super_Punch_Bool, Special_Move_GO1.Get(), "super punch", &TutorialScript::Check_ALL_Superpunches);
}

// Counterpart of PressedSuperPunch for the second button. The two can be pressed in either order,
// and whichever comes second ends the stage.
void TutorialScript::PressedSuperKick1() {
  if (Super_Kick_Bool) return;
  if (auto* input = On<InputScript>(Player1GO.Get())) input->SuperBtn2Int = 2;
  Mark(Super_Kick_Bool, Special_Move_GO2.Get(), "combo", &TutorialScript::Check_ALL_Superpunches);
}

void TutorialScript::PressedHammer() {
  StartRoutine(Freeze_Tackle_CLinchAI());
}

void TutorialScript::PressedElbow() {
  StartRoutine(Show_Elbow());
}

// The flag does more than mark the task: Freeze_Tackle_CLinchAI reads it after its waits and skips
// the opponent's reversal once the submission has been pressed.
void TutorialScript::PressedSubmission() {
  Submission_Bool = true;
  if (engine::Image* image = Susbmission_GO.Get()) image->SetColor(engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
  Say("task done: submission");
  SuccessSound();
}

void TutorialScript::FreezeSubmissionHints_FUNC() {
  StartRoutine(FreezeSubmissionHints());
}

void TutorialScript::PressedClinchBtn() {
  engine::Log::Info("PRessed");
}

// ---- Hint continue buttons ----

void TutorialScript::ContinueWithClinch() {
  if (EndOF_CLinch_COutner == 1) Panel(NextEvent_ClinchGO_Hint.Get(), false);
  if (EndOF_CLinch_COutner == 2) Panel(KNee_CLinch_Hints_GO.Get(), false);
  Panel(MinibarGO.Get(), true);
  Unfreeze();
  MashButton(true);
}

// Undoes Freeze_Takedown_Hints, which disabled the mash button and stopped time.
void TutorialScript::ContinueWithGround() {
  Panel(TakeDownHints_GO.Get(), false);
  Unfreeze();
  MashButton(true);
}

// The ground task group appears only after its hints are closed. FreezeGround does not disable the
// mash button, so there is nothing to enable again here or in Continue_Bottom_Ground.
void TutorialScript::ContinueWithGround_Punches() {
  Panel(GroundHints_GO.Get(), false);
  Unfreeze();
  Panel(GroundGrp.Get(), true);
}

void TutorialScript::Continue_Bottom_Ground() {
  Panel(Ground_Bottom_Hints.Get(), false);
  Unfreeze();
}

// Counterpart of FreezeGround_Bottom_Clinch, which disabled the mash button along with stopping
// time.
void TutorialScript::Continue_Ground_Bootm_Clinch() {
  Panel(Free_Ground_Bottom_Clinch_Hints_GO.Get(), false);
  Unfreeze();
  MashButton(true);
}

// Counterpart of the reversal hints that Freeze_Tackle_CLinchAI opens after a hammer.
void TutorialScript::Continue_Ground_After_Tackle() {
  MashButton(true);
  Panel(AI_Tackled_Event_GO.Get(), false);
  Unfreeze();
}

void TutorialScript::Continue_WithSubmissions() {
  Panel(Submission_Hints_GO.Get(), false);
  MashButton(true);
  Unfreeze();
  // Closing the submission hints also begins the countdown to the end of the ground top lesson.
  // Time is released first, so the submission can play on while the routine waits.
  StartRoutine(End_Of_GroundEvent_1());
}

// ---- Shortcuts ----

void TutorialScript::Session_Movment_2() {
  // These four start the same end routines as the stage checks but look at no task flag, so they
  // end a lesson whatever has been done in it.
  StartRoutine(Reset_With_Delay_Movment1());
}
void TutorialScript::Session_Movment_4() {
  StartRoutine(Reset_With_Delay_Movment2());
}
void TutorialScript::Session_Punches_Done() {
  StartRoutine(Reset_With_Delay_Punches());
}
void TutorialScript::Super_Moves_Done() {
  StartRoutine(Reset_Super_Moves());
}

// Sets the four punch flags directly, so no task image turns green. The check then passes at once,
// and real punches that arrive later find their flag set and are dropped by Mark.
void TutorialScript::FakeFuncPunches() {
  Jab_Bool = Hook_Bool = UpperCut_Bool = BodyPuncches_Bool = true;
  Check_All_Punches_Done();
}

// ---- Receivers ----

void TutorialScript::RecieveResult_Moevemnt_Forward_1() {
  // The small-step and big-step receivers keep separate flags, so steps done in one lesson do not
  // count towards the other.
  Mark(ForwardBool, WalkForwardGO.Get(), "small step forward", &TutorialScript::CheckAllMovements_Done);
}
void TutorialScript::RecieveResult_Moevemnt_Backward_1() {
  Mark(BackwardBool, WalkBackwardGO.Get(), "small step backward", &TutorialScript::CheckAllMovements_Done);
}
void TutorialScript::RecieveResult_Moevemnt_Left_1() {
  Mark(LEftBool, WalkLeftGO.Get(), "small step left", &TutorialScript::CheckAllMovements_Done);
}
void TutorialScript::RecieveResult_Moevemnt_Right_1() {
  Mark(RightBool, WalkRightGO.Get(), "small step right", &TutorialScript::CheckAllMovements_Done);
}
void TutorialScript::RecieveResult_Moevemnt_Forward_1_BIG() {
  Mark(ForwardBool_BIG, WalkForwardGO_BIG.Get(), "big step forward", &TutorialScript::CheckAllMovements_Done_BIG);
}
void TutorialScript::RecieveResult_Moevemnt_Backward_1_BIG() {
  Mark(BackwardBool_BIG, WalkBackwardGO_BIG.Get(), "big step backward", &TutorialScript::CheckAllMovements_Done_BIG);
}
void TutorialScript::RecieveResult_Moevemnt_Left_1_BIG() {
  Mark(LEftBool_BIG, WalkLeftGO_BIG.Get(), "big step left", &TutorialScript::CheckAllMovements_Done_BIG);
}
void TutorialScript::RecieveResult_Moevemnt_Right_1_BIG() {
  Mark(RightBool_BIG, WalkRightGO_BIG.Get(), "big step right", &TutorialScript::CheckAllMovements_Done_BIG);
}
void TutorialScript::Tutorial_Jab() {
  Mark(Jab_Bool, Jabs_GO.Get(), "jab", &TutorialScript::Check_All_Punches_Done);
}
void TutorialScript::TutorialHooks() {
  Mark(Hook_Bool, Hook_GO.Get(), "hook", &TutorialScript::Check_All_Punches_Done);
}
void TutorialScript::Tutorial_UpperCut() {
  Mark(UpperCut_Bool, Uppercut_GO.Get(), "uppercut", &TutorialScript::Check_All_Punches_Done);
}
void TutorialScript::TutorialBodyPunches() {
  Mark(BodyPuncches_Bool, BodyPunches_Bool.Get(), "body punch", &TutorialScript::Check_All_Punches_Done);
}

// After the first block the text ends in "1/2".
void TutorialScript::BlockText() {
  if (engine::Text* text = BLock_Text.Get()) {
    text->SetText("YOUR   BLOCKS   " + std::to_string(BlockCounterInt) + "/2");
  }
}

// The first block raises the counter to 1, updates the text and returns at the test. The second
// raises it to 2, turns the block image green and starts the end routine. The once flag then keeps
// further blocks from starting that routine again.
void TutorialScript::RecievesBlocks() {
  SuccessSound();
  BlockCounterInt += 1;
  BlockText();
  Say("block " + std::to_string(BlockCounterInt) + "/2");
  if (BlockCounterInt < 2 || Send_Block_Event_Once) return;
  if (auto* image = On<engine::Image>(Block_GO1.Get())) image->SetColor(engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
  Blocking_Done();
  BlockCounterInt = 2;
  BlockText();
  Send_Block_Event_Once = true;
}

void TutorialScript::SendEndOfDodingEvent() {
  if (!IfEventReady) return;
  Say("task done: dodge");
  StartRoutine(EndDodgeDelay());
}

// Counts the clinches begun: 1 is the plain clinch, 2 the knee clinch. ContinueWithClinch and
// EndOf_Clinch_Event_Tutorial both choose by this number, so a call must stand for exactly one
// clinch.
void TutorialScript::FreezeTutorial_Clinch() {
  EndOF_CLinch_COutner += 1;
  StartRoutine(ClinchDelay());
}

void TutorialScript::EndOf_Clinch_Event_Tutorial() {
  engine::Log::Info("END OF CLINCH EVENT");
  // The first clinch leads on to the knee clinch, the second to the ground lesson.
  if (EndOF_CLinch_COutner >= 2) {
    StartRoutine(Reset_KneeClinchEvent());
  } else {
    StartRoutine(Reset_ClinchEvent());
  }
}

void TutorialScript::FreezeTutorial_TakeDown() {
  StartRoutine(Freeze_Takedown_Hints());
}

// Used by both ground lessons; FreezeGround picks the hint panel from its own counter.
void TutorialScript::FreezeTutorial_Ground_PunchesHints() {
  StartRoutine(FreezeGround());
}

void TutorialScript::FreezeGround_bottom_Clinch_Hints() {
  StartRoutine(FreezeGround_Bottom_Clinch());
}

// Ends the ground bottom lesson and leads on to the specials panel, whereas the top lesson ends
// through End_Of_GroundEvent_1.
void TutorialScript::END_Ground() {
  StartRoutine(End_Of_GroundEvent());
}

void TutorialScript::CriticalEventEnd2() {
  StartRoutine(Critical_Delay_End());
}

// Ends the rage lesson without a wait and sets up the critical one. LookAtScript is disabled first
// because the fighters get fixed angles below, and Start_Critical enables it again. StageReset is
// not used, since fighters and camera go to new marks and not to their start positions.
void TutorialScript::Reset_Rage_Event() {
  for (engine::GameObject* fighter : {Player1GO.Get(), Player2GO.Get()}) {
    if (auto* look = On<LookAtScript>(fighter)) look->SetEnabled(false);
  }
  engine::Log::Info("END_RAge");
  Say("stage end: rage");
  Panel(Critical_GO.Get(), true);
  Panel(Rage_SoundGO.Get(), false);
  for (engine::GameObject* fighter : {Player1GO.Get(), Player2GO.Get()}) {
    if (auto* animator = On<engine::Animator>(fighter)) animator->Rebind();
  }
  if (auto* animator = On<engine::Animator>(Player1GO.Get())) animator->SetFloat("IdleFloat", 1.0f);
  if (engine::GameObject* cam = Main_Cam.Get()) cam->GetTransform().SetEulerAngles(StartCamRotation);
  OpponentOff(false);
  ControlsOff(false);
  Panel(Block_GO1.Get(), false);
  // The critical marks; the angles are 179 and 180.5, as the design has them.
  if (engine::GameObject* p1 = Player1GO.Get()) {
    // The mark gives only x and z, the height comes from the start pose: a mark at (2, 5, 3) with
    // a start height of 0 puts the fighter at (2, 0, 3). Without a mark the fighter stands at its
    // start position.
    const engine::Vector3 mark = CriticalPos1 ? CriticalPos1->GetTransform().Position() : StartPosPlayer1;
    p1->GetTransform().SetPosition(engine::Vector3(mark.x, StartPosPlayer1.y, mark.z));
    p1->GetTransform().SetEulerAngles(StartRotationPlayer1 + engine::Vector3(0.0f, 179.0f, 0.0f));
  }
  if (engine::GameObject* p2 = Player2GO.Get()) {
    const engine::Vector3 mark = CriticalPos2 ? CriticalPos2->GetTransform().Position() : StartPosPlayer2;
    p2->GetTransform().SetPosition(engine::Vector3(mark.x, StartPosPlayer2.y, mark.z));
    p2->GetTransform().SetEulerAngles(StartRotationPlayer2 + engine::Vector3(0.0f, 180.5f, 0.0f));
  }
  // The angles were restored above; only the position changes here, and without CamPos2 the camera
  // stays where it is.
  if (engine::GameObject* cam = Main_Cam.Get(); cam != nullptr && CamPos2) {
    cam->GetTransform().SetPosition(CamPos2->GetTransform().Position());
  }
}

// ---- Stage checks ----

void TutorialScript::CheckAllMovements_Done() {
  if (ForwardBool && BackwardBool && LEftBool && RightBool) StartRoutine(Reset_With_Delay_Movment1());
}

void TutorialScript::CheckAllMovements_Done_BIG() {
  if (ForwardBool_BIG && BackwardBool_BIG && LEftBool_BIG && RightBool_BIG) {
    StartRoutine(Reset_With_Delay_Movment2());
  }
}

void TutorialScript::Check_All_Punches_Done() {
  if (Jab_Bool && Hook_Bool && UpperCut_Bool && BodyPuncches_Bool) StartRoutine(Reset_With_Delay_Punches());
}

// The spoken line is played here and not in Reset_Super_Moves, so the Super_Moves_Done shortcut
// ends the stage without it. Blocking_Done is split from its routine in the same way.
void TutorialScript::Check_ALL_Superpunches() {
  if (!Super_Punch_Bool || !Super_Kick_Bool) return;
  Yess_Sound();
  StartRoutine(Reset_Super_Moves());
}

void TutorialScript::Blocking_Done() {
  YouGotIt_Sound2();
  StartRoutine(Reset_Blocking_Event());
}

// The part of the dodge ending that runs after the pause in EndDodgeDelay. It passes false at the
// end, so the dodge is reset and the block is left alone.
void TutorialScript::EndDodgingEvent() {
  StageReset();
  OpponentOff(true);
  ControlsOff(false);
  Panel(Block_GO1.Get(), false);
  Panel(AttackBar_GO.Get(), true);
  Panel(DodgeBtnGO.Get(), false);
  Panel(NextEvent_ClinchGO.Get(), true);
  ResetControlsDodgeAndBlock(false);
}

// ---- End routines ----

engine::Routine TutorialScript::Reset_With_Delay_Movment1() {
  Say("stage end: small steps");
  Yess_Sound();
  // Gives the last step and the spoken line a second to play out before the fighters jump back to
  // their start poses. The other end routines that wait before StageReset do so to the same
  // effect.
  co_await engine::WaitForSeconds(1.0f);
  // Together with No_BigSwipeBool below this turns the next pass through Session_Movment_3 into
  // the big-step lesson.
  if (Tutorial_Send* relay = tutorialS.Get()) relay->SecondStageBool = true;
  StageReset();
  ControlsOff(true);
  Panel(WalkingGrpGO.Get(), false);
  Panel(Session1_Border_GO_2.Get(), true);
  if (auto* touch = On<TouchScript>(ControllerGO.Get())) touch->No_BigSwipeBool = false;
}

// Unlike after the small steps, no mode flag changes here; the panel shown leads on to the
// punches.
engine::Routine TutorialScript::Reset_With_Delay_Movment2() {
  Say("stage end: big steps");
  YouGotIt_Sound();
  co_await engine::WaitForSeconds(1.0f);
  StageReset();
  ControlsOff(true);
  Panel(WalkingGrpGO_BIG.Get(), false);
  Panel(Session1_Border_GO_3.Get(), true);
}

engine::Routine TutorialScript::Reset_With_Delay_Punches() {
  Say("stage end: punches");
  YouGotIt_Sound2();
  co_await engine::WaitForSeconds(1.0f);
  StageReset();
  ControlsOff(true);
  Panel(All_PUnches_GrpGO.Get(), false);
  Panel(Next_Event_Moves_GO.Get(), true);
}

// Ends in a clean state for the block lesson: the attack bar is hidden here and shown again by
// Start_Blocking_Event.
engine::Routine TutorialScript::Reset_Super_Moves() {
  Say("stage end: super moves");
  co_await engine::WaitForSeconds(2.0f);
  StageReset();
  ControlsOff(true);
  Panel(Special_Move_GRP.Get(), false);
  Panel(AttackBar_GO.Get(), false);
  Panel(Next_Event_Block_GO.Get(), true);
  ResetControlsDodgeAndBlock();
}

engine::Routine TutorialScript::Reset_Blocking_Event() {
  Say("stage end: blocks");
  co_await engine::WaitForSeconds(0.9f);
  StageReset();
  OpponentOff(true);
  ControlsOff(false);
  Panel(Block_GO1.Get(), false);
  Panel(AttackBar_GO.Get(), true);
  // The block button gives way to the dodge button for the next lesson, and EndDodgingEvent hides
  // that one again. The attack bar stays up across the change.
  Panel(BlockBtnGO.Get(), false);
  Panel(NextEventDogeGO.Get(), true);
  Panel(DodgeBtnGO.Get(), true);
  ResetControlsDodgeAndBlock();
}

// The pause comes first and the end is logged only after it, so the dodge move has three seconds
// to finish before the reset.
engine::Routine TutorialScript::EndDodgeDelay() {
  co_await engine::WaitForSeconds(3.0f);
  Say("stage end: dodge");
  EndDodgingEvent();
}

engine::Routine TutorialScript::Reset_ClinchEvent() {
  Say("stage end: clinch");
  co_await engine::WaitForSeconds(1.25f);
  StageReset();
  OpponentOff(true);
  ControlsOff(false);
  Panel(Block_GO1.Get(), false);
  Panel(AttackBar_GO.Get(), false);
  // The clinch leads on to the knee clinch's intro.
  Panel(Knee_Clinch_Border_GO.Get(), true);
}

// Same steps as Reset_ClinchEvent except for the last panel, which opens the way to the takedown
// lesson.
engine::Routine TutorialScript::Reset_KneeClinchEvent() {
  Say("stage end: knee clinch");
  co_await engine::WaitForSeconds(1.25f);
  StageReset();
  OpponentOff(true);
  ControlsOff(false);
  Panel(Block_GO1.Get(), false);
  Panel(AttackBar_GO.Get(), false);
  Panel(Next_Event_Ground.Get(), true);
}

engine::Routine TutorialScript::End_Of_GroundEvent() {
  Say("stage end: ground");
  // Attacks are forbidden at once, before the first wait, so the opponent cannot hit during the
  // pause.
  if (auto* combat = On<AICombat>(Player2GO.Get())) combat->NoAttacksAIBool2 = true;
  // Run before and after each wait, so an AI script that something enables in the meantime is
  // switched off again. The lambda lives in the routine's own frame and stays valid across the
  // waits.
  auto opponentStill = [this] {
    if (auto* combat = On<AICombat>(Player2GO.Get())) combat->SetEnabled(false);
    if (auto* movement = On<AIMovement>(Player2GO.Get())) movement->SetEnabled(false);
  };
  opponentStill();
  co_await engine::WaitForSeconds(1.5f);
  opponentStill();
  YouGotIt_Sound();
  Panel(GroundGrp.Get(), false);
  Panel(Start_Specials_GO.Get(), true);
  Panel(BodyConditionGO.Get(), false);
  Panel(BodyConditionGO2.Get(), false);
  StageReset();
  OpponentOff(false, true);
  ControlsOff(false);
  Panel(Block_GO1.Get(), false);
  Panel(AttackBar_GO.Get(), false);
  // Two more passes, half a second and one second after the reset.
  for (int i = 0; i < 2; ++i) {
    co_await engine::WaitForSeconds(0.5f);
    opponentStill();
  }
}

// Started when the submission hints are closed; the 6.75 seconds pass before anything is hidden or
// moved. It then shows the intro of the bottom lesson, with the opponent off and GroundBool2
// cleared.
engine::Routine TutorialScript::End_Of_GroundEvent_1() {
  co_await engine::WaitForSeconds(6.75f);
  Say("stage end: ground top");
  YouGotIt_Sound();
  Panel(GroundGrp.Get(), false);
  Panel(Start_Ground_Bottom_Event.Get(), true);
  StageReset();
  OpponentOff(false, true);
  ControlsOff(false);
  Panel(Block_GO1.Get(), false);
  Panel(AttackBar_GO.Get(), false);
}

engine::Routine TutorialScript::Critical_Delay_End() {
  Say("stage end: critical");
  Panel(GroundGrp.Get(), false);
  for (engine::GameObject* fighter : {Player1GO.Get(), Player2GO.Get()}) {
    // The fighters leave the scene here, so their poses need no reset and only the camera is put
    // back.
    if (fighter != nullptr) fighter->SetActive(false);
  }
  if (engine::GameObject* cam = Main_Cam.Get()) {
    Panel(cam, true);
    // The camera script is disabled before the pose is written, so it cannot move the camera away
    // from the start pose again.
    if (auto* fightCam = cam->GetComponent<CameraScript>()) fightCam->SetEnabled(false);
    cam->GetTransform().SetPosition(StartCamPos);
    cam->GetTransform().SetEulerAngles(StartCamRotation);
  }
  if (auto* touch = On<TouchScript>(ControllerGO.Get())) touch->SetEnabled(false);
  SetPlayingBool(false);
  Panel(Block_GO1.Get(), false);
  Panel(AttackBar_GO.Get(), false);
  Panel(Boost.Get(), true);
  ReplaceJoystick(true);
  Panel(Joy_Stick_GO.Get(), false);
  SetPlayingBool(false);
  // This is the only suspension in the method, and it is what makes the body a coroutine that can
  // return a Routine at all.
  co_await engine::WaitForSeconds(0.1f);
}

// ---- Hint routines ----

engine::Routine TutorialScript::ClinchDelay() {
  co_await engine::WaitForSeconds(0.25f);
  MashButton(true);
}

engine::Routine TutorialScript::Freeze_Takedown_Hints() {
  co_await engine::WaitForSeconds(0.6f);
  if (auto* combat = On<AICombat>(Player2GO.Get())) {
    // Puts the opponent's combat script into its ground state before time stops, so it is ready
    // when ContinueWithGround releases the lesson. OpponentOff clears the flag again at the end of
    // a ground lesson.
    combat->GroundBool2 = true;
    combat->SetEnabled(true);
  }
  Panel(TakeDownHints_GO.Get(), true);
  MashButton(false);
  Freeze("the takedown hints");
}

engine::Routine TutorialScript::FreezeGround() {
  co_await engine::WaitForSeconds(0.65f);
  // The old value picks the panel. On the first call it is 0 and the counter becomes 1, so the
  // ground punch hints open; on the second it is 1 and the counter becomes 2, so the bottom hints
  // open. The counter is raised after the wait, not when the call comes in.
  const int before = GroundCounter;
  GroundCounter += 1;
  if (before == 0) Panel(GroundHints_GO.Get(), true);
  if (GroundCounter > 1) Panel(Ground_Bottom_Hints.Get(), true);
  Freeze(before == 0 ? "the ground punch hints" : "the bottom hints");
}

engine::Routine TutorialScript::FreezeGround_Bottom_Clinch() {
  co_await engine::WaitForSeconds(0.65f);
  MashButton(false);
  Panel(Free_Ground_Bottom_Clinch_Hints_GO.Get(), true);
  Freeze("the escape hints");
}

// The long wait lets the submission get under way before time stops; Continue_WithSubmissions
// releases it and starts the end of the lesson.
engine::Routine TutorialScript::FreezeSubmissionHints() {
  co_await engine::WaitForSeconds(3.25f);
  Panel(Submission_Hints_GO.Get(), true);
  MashButton(false);
  Freeze("the submission hints");
}

// The player's hammer leads to the opponent's reversal unless a submission comes first.
// Submission_Bool is tested after 1.2 seconds, before the counter move, and again after 1.5,
// before time is stopped, because the player may press submission during either wait.
engine::Routine TutorialScript::Freeze_Tackle_CLinchAI() {
  co_await engine::WaitForSeconds(1.0f);
  if (engine::Image* image = Hammer_GO.Get()) image->SetColor(engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
  Say("task done: hammer");
  SuccessSound();
  co_await engine::WaitForSeconds(0.2f);
  if (!Submission_Bool) {
    MashButton(false);
    if (auto* tackle = On<Tackle>(Player2GO.Get())) tackle->Submission2(0);
  }
  co_await engine::WaitForSeconds(0.3f);
  if (!Submission_Bool) {
    Panel(AI_Tackled_Event_GO.Get(), true);
    Freeze("the reversal hints");
  }
}

// Marks the task a second after the press, so the image turns green once the elbow has had time to
// play. No check follows: the ground top lesson ends through the submission and not through this
// task.
engine::Routine TutorialScript::Show_Elbow() {
  co_await engine::WaitForSeconds(1.0f);
  if (engine::Image* image = Elbow_GO.Get()) image->SetColor(engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
  Say("task done: elbow");
  SuccessSound();
}

}  // namespace game
