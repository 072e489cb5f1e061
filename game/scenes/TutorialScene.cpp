/*
 * Builds the tutorial on top of a finished fight scene: the fight is built first, and its
 * controls, fighters, HUD buttons and camera are then looked up and switched to tutorial mode. One
 * TutorialScript stands at the centre. The fight components get its object to report to, it gets
 * references to the parts it works with, and each pop-up's button calls one of its methods. Which
 * panel opens when is not decided here. Listeners look the script up through a Ref on every press,
 * so a press after it is gone does nothing.
 */
#include "game/scenes/TutorialScene.h"

#include <functional>
#include <optional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/data/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/FirstFight.h"
#include "game/common/GameContent.h"
#include "game/common/PlaySingleAudio.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/fight/HealthScript.h"
#include "game/fight/InputScript.h"
#include "game/fight/Load_Moves.h"
#include "game/fight/RandomRage.h"
#include "game/fight/SpawnScript.h"
#include "game/fight/StartScript.h"
#include "game/fight_controls/ButtonPressedHandler.h"
#include "game/fight_controls/Controller.h"
#include "game/fight_controls/CornerMiniGame.h"
#include "game/fight_controls/Tackle.h"
#include "game/fight_controls/TouchScript.h"
#include "game/modes/TutorialScript.h"
#include "game/modes/Tutorial_Send.h"
#include "game/scenes/FightRageParts.h"
#include "game/scenes/GameSetup.h"
#include "game/scenes/MMA_GameScene.h"
#include "game/scenes/SceneUi.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;

// The scene's values: the critical stage's markers and the rage's draw.
struct TutorialValues {
  // These built-in values stand in for the whole set when the file is missing or does not parse,
  // and for each single key it leaves out. The two critical positions lie 1.2 apart on the x axis,
  // even about the centre, and the camera marker sits 3.2 back from them on z at a height of 1.6.
  Vector3 criticalPos1{-0.6f, 0.0f, 0.0f};
  Vector3 criticalPos2{0.6f, 0.0f, 0.0f};
  Vector3 camPos2{0.0f, 1.6f, -3.2f};
  float rageInterval = 1.0f;
  int ragePercentage = 100;
};

// A missing key gives the fallback. A key that is present has to hold an array of at least three
// numbers in the order x, y, z; a shorter array or another type throws, which LoadValues catches.
// Further elements are ignored.
Vector3 ReadVector(const engine::JsonValue& json, const char* key, Vector3 fallback) {
  if (!json.contains(key)) return fallback;
  const auto& v = json.at(key);
  return Vector3(v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>());
}

// Every way out returns a usable set of values. A missing or unparsable file is logged and gives
// the built-in set, so the scene can still be built.
TutorialValues LoadValues() {
  TutorialValues values;
  const std::optional<std::string> text = engine::Resources::ReadText(TutorialScene::ValuesPath);
  if (!text) {
    engine::Log::Error("Tutorial scene: \"{0}\" is missing; the built-in values are used", TutorialScene::ValuesPath);
    return values;
  }
  auto parsed = engine::Json::ParseObject(*text);
  if (!parsed) {
    engine::Log::Error("Tutorial scene: \"{0}\": {1}", TutorialScene::ValuesPath, parsed.Error().message);
    return values;
  }
  const engine::JsonValue& json = parsed.Value();
  try {
    // Each read passes the value's current content as its fallback, so a file that names a single
    // key changes that one alone. The order of the reads matters when one of them throws.
    values.criticalPos1 = ReadVector(json, "criticalPos1", values.criticalPos1);
    values.criticalPos2 = ReadVector(json, "criticalPos2", values.criticalPos2);
    values.camPos2 = ReadVector(json, "camPos2", values.camPos2);
    values.rageInterval = json.value("rageInterval", values.rageInterval);
    values.ragePercentage = json.value("ragePercentage", values.ragePercentage);
  } catch (const std::exception& error) {
    // What was read before the throw stays, and the rest keeps its built-in value. With a broken
    // camPos2, for example, both critical positions come from the file, while the camera marker
    // stays at (0, 1.6, -3.2) and the rage at 1.0 and 100.
    engine::Log::Error("Tutorial scene: \"{0}\": {1}", TutorialScene::ValuesPath, error.what());
  }
  return values;
}

// A special button's press as the tutorial hears it: the tutorial's own step first, then the
// fight's handler (which this hook calls in place of its own pointer-down).
class TutorialPressHook : public engine::Component, public engine::IPointerDownHandler {
 public:
  void OnPointerDown(engine::PointerEventData& /*data*/) override {
    const engine::Button* button = GetGameObject().GetComponent<engine::Button>();
    // The hook gets the pointer event directly and not through the button's click, so it has to
    // check for itself that the button would take a press. An object without a Button is let
    // through.
    if (button != nullptr && (!button->Enabled() || !button->IsInteractable())) return;
    if (before) before();
    // The fight's press comes second, so the tutorial's step sees the state before the fight has
    // acted on the touch. Without a handler the tutorial's step is all that happens.
    if (ButtonPressedHandler* handler = fight.Get()) handler->Press();
  }

  std::function<void()> before;
  Ref<ButtonPressedHandler> fight;
};

void HookSpecialButton(GameObject* button, std::function<void()> before) {
  if (button == nullptr) return;
  auto* fight = button->GetComponent<ButtonPressedHandler>();
  // Disabled and not removed, because the hook still calls Press() on it by hand. Left enabled, it
  // would answer the same touch by itself as well, and one touch would press twice.
  if (fight != nullptr) fight->SetEnabled(false);
  auto* hook = button->AddComponent<TutorialPressHook>();
  hook->before = std::move(before);
  hook->fight = fight;
}

// Searches the whole subtree under the parent by name. A null parent or a name that is not found
// gives null, so a missing part leaves the tutorial's field empty instead of stopping the build.
GameObject* Child(GameObject* parent, const char* name) {
  if (parent == nullptr) return nullptr;
  engine::Transform* found = TransformDeepChildExtension::FindDeepChild(parent->GetTransform(), name);
  return found != nullptr ? &found->GetGameObject() : nullptr;
}

// An object with nothing on it but its position, so a place in the ring can be handed over as a
// reference like any other object.
GameObject* Marker(const char* name, Vector3 position) {
  GameObject* marker = GameObject::Create(name);
  marker->GetTransform().SetPosition(position);
  return marker;
}

// A call on the tutorial controller, as a button's listener.
std::function<void()> Call(TutorialScript* tutorial, void (TutorialScript::*method)()) {
  // The button keeps this listener for as long as it exists, so it holds a Ref and not the raw
  // pointer, and asks for the controller anew at each press.
  return [ref = Ref<TutorialScript>(tutorial), method] {
    if (TutorialScript* t = ref.Get()) (t->*method)();
  };
}

// Shared context for the panel helpers, so that each call names just what differs. It lives for
// the length of Build; what stays behind in the buttons is the Ref made by Call, not these raw
// pointers.
struct Panels {
  GameObject* canvas;
  TutorialScript* tutorial;

  // A hidden pop-up with its text and one button calling `entry`.
  GameObject* Intro(const char* name, const std::string& text, const char* label,
                    void (TutorialScript::*entry)()) const {
    // The text sits 50 above the middle and the button 90 below it. Only `entry` is wired to the
    // button; closing the panel is not part of what is set up here.
    GameObject* panel = SceneUi::Popup(name, canvas);
    SceneUi::Label("Text", panel, {0, 50}, text);
    SceneUi::Button("Button", panel, {0, -90}, label, Call(tutorial, entry));
    return panel;
  }
  // A hidden group of task pictures, with its title, in the upper left.
  GameObject* Tasks(const char* name, GameObject* parent, const std::string& title, bool active = false) const {
    // A null parent means the canvas. The group is created hidden unless `active` is given, which
    // suits a group inside another one: it then comes and goes with its parent.
    GameObject* group = SceneUi::Panel(name, parent != nullptr ? parent : canvas, {-420, 260}, {400, 160}, active);
    SceneUi::Label("Title", group, {0, 60}, title);
    return group;
  }
  // Returns the picture's Image and not its object, since the Image is what the tutorial's task
  // fields are given. x is the offset within the group.
  engine::Image* Task(const char* name, GameObject* group, float x, const std::string& text) const {
    GameObject* picture = SceneUi::Panel(name, group, {x, 0}, {90, 60});
    auto* image = picture->AddComponent<engine::Image>();
    SceneUi::Label("Text", picture, {0, 0}, text);
    return image;
  }
};

}  // namespace

void TutorialScene::Register() {
  // The content is registered before the scene, so it is in place by the time the scene manager
  // calls Build.
  GameSetup::RegisterContent();
  engine::SceneManager::RegisterScene(Name, [] { Build(); });
}

// The order matters from the start: MMA_GameScene::Build creates the controller object, both
// fighters and the canvas, which are looked up right after it. Those lookups are used directly, so
// the fight scene has to keep providing these parts, under these names and with these components,
// for the tutorial to be built.
void TutorialScene::Build() {
  MMA_GameScene::Options options;
  options.tutorial = true;
  options.board = false;
  MMA_GameScene::Build(options);
  const TutorialValues values = LoadValues();

  // The fight's pieces the tutorial switches.
  GameObject* logic = GameObject::Find(MMA_GameScene::ControllerName);
  auto* spawn = logic->GetComponent<SpawnScript>();
  auto* director = logic->GetComponent<StartScript>();
  auto* controls = logic->GetComponent<Controller>();
  auto* touch = logic->GetComponent<TouchScript>();
  // Both fighters exist by now, because the fight's builder has already set them on the spawn
  // script. The tutorial changes these bodies in place and creates none of its own.
  GameObject* player = spawn->Player1.Get();
  GameObject* opponent = spawn->Player2.Get();
  GameObject* canvas = GameObject::Find("Canvas");
  GameObject* miniGameObject = logic->GetComponent<Load_Moves>()->CornerMiniGame_GO.Get();
  auto* miniGame = miniGameObject->GetComponent<CornerMiniGame>();
  auto* input = player->GetComponent<InputScript>();
  GameObject* attackButtons = director->AttackBtns.Get();

  GameObject* object = GameObject::Create(ControllerName);
  object->AddComponent<engine::AudioSource>();
  object->AddComponent<PlaySingleAudio>()->SoundFile = engine::AudioClip::WithLength("Success", 0.4f);
  auto* tutorial = object->AddComponent<TutorialScript>();

  // The tutorial pair and the fight components' tutorial modes and reports.
  spawn->TutorialPlayer1Name = FirstFight::PlayerFighter;
  spawn->TutorialPlayer2Name = FirstFight::OpponentFighter;
  controls->TutorialBool = true;
  controls->totorialS = tutorial;
  touch->TutorialBool = true;
  touch->TutorialGO = object;
  touch->No_BigSwipeBool = true;
  // AI_Options sets this same flag for the BUTTONS attack input and clears it for TOUCH.
  touch->No_Tutorial_Punches = true;
  miniGame->TutorialGO = object;
  // Both bodies get the same tutorial object to report to, so the controller can be told of either
  // fighter's part in a hit or a tackle.
  for (GameObject* fighter : {player, opponent}) {
    fighter->GetComponent<HealthScript>()->Tutorial_GO = object;
    auto* tackle = fighter->GetComponent<Tackle>();
    tackle->TutorialBool = true;
    tackle->TutorialGO = object;
    // Every body answers the shared clips' events; only the player's relay passes them on.
    auto* relay = fighter->GetComponent<Tutorial_Send>();
    relay->TutorialGO = object;
    relay->TutorialBool = fighter == player;
  }
  // Set on the opponent alone, since he is the one to be knocked down in the critical stage.
  opponent->GetComponent<HealthScript>()->TutorialBool_Critical = true;

  tutorial->Player1GO = player;
  tutorial->Player2GO = opponent;
  tutorial->ControllerGO = logic;
  tutorial->controllerS = controls;
  tutorial->Main_Cam = director->MainCamera;
  tutorial->Joy_Stick_GO = director->JoyStickGO;
  // The same object as Joy_Stick_GO, so hiding the joystick through one field hides it for the
  // other as well.
  tutorial->JoyStick_Off_Check_Quit_GO = director->JoyStickGO;
  tutorial->tutorialS = player->GetComponent<Tutorial_Send>();
  tutorial->MinibarGO = miniGameObject;
  // Found by name, so the mash button under the mini game has to keep the name "Mash"; otherwise
  // this field stays empty.
  tutorial->MiniBarBtnGO = Child(miniGameObject, "Mash");
  tutorial->AttackBar_GO = director->AttackBtnsGO;
  // Block and Dodge are looked up under AttackBtns, while the bar handed over above is
  // AttackBtnsGO, a separate field of the director.
  tutorial->BlockBtnGO = Child(attackButtons, "Block");
  tutorial->DodgeBtnGO = Child(attackButtons, "Dodge");
  tutorial->ATTACK_Btn1 = input->SuperPunchBtn1;
  tutorial->ATTACK_Btn2 = input->SuperPunchBtn2;
  // The third attack button is the clinch button. All three come from the player's InputScript, so
  // the tutorial and the fight work on the same button objects.
  tutorial->ATTACK_Btn3 = input->clinchButton;
  tutorial->ClinchImage = GameContent::LoadSprite("MoveSprites/Clinch");
  tutorial->ClinchImage_Knee = GameContent::LoadSprite("MoveSprites/Knee Strike");
  tutorial->Ground_Tackle_Image = GameContent::LoadSprite("GroundSprites/Slam Takedown");

  // The critical stage's markers, the sounds and the rage object (shown by the rage stage).
  tutorial->CriticalPos1 = Marker("CriticalPos1", values.criticalPos1);
  tutorial->CriticalPos2 = Marker("CriticalPos2", values.criticalPos2);
  tutorial->CamPos2 = Marker("CamPos2", values.camPos2);
  GameObject* sound = GameObject::Create("SoundGO");
  sound->AddComponent<engine::AudioSource>();
  tutorial->SoundGO = sound;
  tutorial->YouGotIt = engine::AudioClip::WithLength("YouGotIt", 1.0f);
  tutorial->Yess = engine::AudioClip::WithLength("Yess", 0.8f);
  tutorial->YouGotI2 = engine::AudioClip::WithLength("YouGotI2", 1.0f);
  tutorial->CashSound = engine::AudioClip::WithLength("CashSound", 1.2f);
  // The player's rage, drawn by the scene values once the rage stage shows its object; its end
  // reports to the tutorial. Under every other part of the HUD: its pictures take no touch.
  GameObject* rage = SceneUi::Panel("Rage_SoundGO", canvas, {0, 0}, {1280, 720}, false);
  // Siblings on a canvas are drawn in order, so the first one lies beneath the rest. The panels
  // created further down are added after it and stay above it too.
  rage->GetTransform().SetAsFirstSibling();
  // The percentage is an int, and a braced initialiser does not take an int variable as a float
  // without the cast. With the built-in values this passes 100 and 1.0.
  RandomRage* rageScript =
      FightRageParts::Place(*rage, false, {static_cast<float>(values.ragePercentage), values.rageInterval},
                            {player, opponent, director->MainCamera.Get()});
  rageScript->TutorialGO = object;
  tutorial->Rage_SoundGO = rage;

  // The special buttons: the tutorial's task first, then the fight's press. Underneath, with no
  // kind left on it, the first button has the computer take the player down: the mash of the
  // computer's takedown, and its slam on both bodies, whose landing starts the ground phase.
  HookSpecialButton(input->SuperPunchBtn1.Get(),
                    [tutorial = Ref<TutorialScript>(tutorial), input = Ref<InputScript>(input),
                     mini = Ref<CornerMiniGame>(miniGame)] {
                      TutorialScript* t = tutorial.Get();
                      // This return leaves the tutorial's step and not the whole press: the hook
                      // still goes on to the fight's handler.
                      if (t == nullptr) return;
                      // Worked out before PressedSuperPunch() runs, so the choice rests on the
                      // state at the moment of the touch, whatever that call changes. All three
                      // conditions have to hold: with Submission_Bool set but SuperBtn1Int at 2,
                      // say, the touch stays an ordinary special press and no takedown starts.
                      const bool underneathLesson = t->Submission_Bool && input && input->SuperBtn1Int == 0;
                      t->PressedSuperPunch();
                      if (underneathLesson && mini) {
                        mini->AI_TackleDown();
                        // The roles are turned round here: Player2, the computer, plays the
                        // attacker's half of the slam and Player1 the defender's. Both triggers
                        // are set within the same press so that the two halves match in time. A
                        // body that is gone or has no Animator is skipped without holding up the
                        // other.
                        if (auto* own = t->Player2GO ? t->Player2GO->GetComponent<engine::Animator>() : nullptr)
                          own->SetTrigger("SlamAttacker");
                        if (auto* other = t->Player1GO ? t->Player1GO->GetComponent<engine::Animator>() : nullptr)
                          other->SetTrigger("SlamDefender");
                      }
                    });
  // The second button has no underneath case, so a plain Call is enough.
  HookSpecialButton(input->SuperPunchBtn2.Get(), Call(tutorial, &TutorialScript::PressedSuperKick1));
  // Both special buttons stand on the attack bar when the super-move stage shows it.
  for (GameObject* special : {input->SuperPunchBtn1.Get(), input->SuperPunchBtn2.Get()}) {
    if (special != nullptr) special->SetActive(true);
  }

  // The ground buttons on top also mark their tasks; the submission opens its hint.
  auto* playerTackle = player->GetComponent<Tackle>();
  const std::pair<GameObject*, void (TutorialScript::*)()> groundTasks[] = {
      {playerTackle->SuperBunchBtn1.Get(), &TutorialScript::PressedElbow},
      {playerTackle->SuperBunchBtn2.Get(), &TutorialScript::PressedHammer},
      {playerTackle->SuperBunchBtn3.Get(), &TutorialScript::PressedSubmission},
  };
  for (const auto& [button, task] : groundTasks) {
    // These tasks hang on the button's click, not on a press hook. The listener is added beside
    // those already there, which stay in force. A slot without an object or without a Button is
    // skipped.
    if (auto* b = button != nullptr ? button->GetComponent<engine::Button>() : nullptr) {
      b->OnClick().AddListener(Call(tutorial, task));
    }
  }
  // The submission button gets a second tutorial listener: one click marks the task through
  // PressedSubmission and also opens the hint.
  if (GameObject* submission = playerTackle->SuperBunchBtn3.Get()) {
    submission->GetComponent<engine::Button>()->OnClick().AddListener(
        Call(tutorial, &TutorialScript::FreezeSubmissionHints_FUNC));
  }

  // Intro panels, each with the button that enters its stage.
  const Panels p{canvas, tutorial};
  tutorial->Welcome_Border = p.Intro("Welcome_Border", "WELCOME TO THE RING. LEARN TO FIGHT IN A FEW STEPS.", "START",
                                     &TutorialScript::Session_Movment_1);
  tutorial->Session1_Border_GO_2 = p.Intro("Session1_Border_GO_2", "MOVE WITH THE JOYSTICK: STEP IN EVERY DIRECTION.",
                                           "GO", &TutorialScript::Session_Movment_3);
  tutorial->Session1_Border_GO_3 = p.Intro("Session1_Border_GO_3", "TAP TO JAB, SWIPE RIGHT, UP AND DOWN TO PUNCH.",
                                           "GO", &TutorialScript::Start_Punching_Event);
  tutorial->Next_Event_Moves_GO = p.Intro("Next_Event_Moves_GO", "USE THE SPECIAL BUTTONS: A SUPER PUNCH AND A COMBO.",
                                          "GO", &TutorialScript::Start_Super_Moves);
  tutorial->Next_Event_Block_GO =
      p.Intro("Next_Event_Block_GO", "HOLD YOUR GUARD: BLOCK TWO BLOWS.", "GO", &TutorialScript::Start_Blocking_Event);
  tutorial->NextEventDogeGO =
      p.Intro("NextEventDogeGO", "DODGE A BLOW WITH THE DODGE BUTTON.", "GO", &TutorialScript::Start_Dodgeing_Event);
  tutorial->NextEvent_ClinchGO = p.Intro("NextEvent_ClinchGO", "CLINCH YOUR OPPONENT AND MASH TO WIN IT.", "GO",
                                         &TutorialScript::Start_Clinch_Event);
  // The clinch is taught twice, with an entry method for each: Start_Clinch_Event behind the first
  // panel and Start_Clinch_Event_Activ behind this one. Swapping them would start the wrong
  // lesson.
  tutorial->Knee_Clinch_Border_GO = p.Intro("Knee_Clinch_Border_GO", "NOW THE KNEE CLINCH: CLINCH AND MASH AGAIN.",
                                            "GO", &TutorialScript::Start_Clinch_Event_Activ);
  tutorial->Next_Event_Ground = p.Intro("Next_Event_Ground", "TAKE YOUR OPPONENT DOWN AND FIGHT ON THE GROUND.", "GO",
                                        &TutorialScript::Start_Ground_Tackle_Event);
  tutorial->Start_Ground_Bottom_Event = p.Intro("Start_Ground_Bottom_Event", "FROM UNDERNEATH: FIGHT YOUR WAY FREE.",
                                                "GO", &TutorialScript::StartGroundBottom_Event);
  tutorial->Start_Specials_GO = p.Intro("Start_Specials_GO", "RAGE: WHEN IT COMES, YOUR BLOWS HIT HARDER.", "GO",
                                        &TutorialScript::Start_Rage_Event);
  tutorial->Critical_GO =
      p.Intro("Critical_GO", "KNOCK YOUR OPPONENT DOWN WITH A CRITICAL BLOW.", "GO", &TutorialScript::Start_Critical);
  // From here on the panels inform instead of setting a task. Boost calls Start_Coins, CoinsGO
  // calls END_TUTORIAL, and the end panel calls LoadLevel.
  tutorial->Boost =
      p.Intro("Boost", "BOOSTS RAISE YOUR FIGHTER'S STATS FOR A FIGHT.", "NEXT", &TutorialScript::Start_Coins);
  tutorial->CoinsGO = p.Intro("CoinsGO", "EARN COINS IN YOUR FIGHTS AND SPEND THEM ON YOUR FIGHTER.", "NEXT",
                              &TutorialScript::END_TUTORIAL);
  tutorial->End_TutoriaL_GO =
      p.Intro("End_TutoriaL_GO", "YOU ARE READY. CREATE YOUR OWN FIGHTER.", "CONTINUE", &TutorialScript::LoadLevel);
  // A child of the end panel and hidden on its own account, so two things have to be shown before
  // it is seen: the end panel and the reward itself.
  GameObject* reward =
      SceneUi::Panel("Completed_10K_COins_GO", tutorial->End_TutoriaL_GO.Get(), {0, 110}, {500, 60}, false);
  SceneUi::Label("Text", reward, {0, 0}, "+2500 SILVER");
  tutorial->Completed_10K_COins_GO = reward;
  // The welcome panel is down as well when Build returns, like the other intros; opening it is not
  // done here.
  tutorial->Welcome_Border->SetActive(false);

  // Hints that freeze the fight until their button.
  tutorial->NextEvent_ClinchGO_Hint = p.Intro("NextEvent_ClinchGO_Hint", "MASH THE BUTTON TO WIN THE CLINCH.", "OK",
                                              &TutorialScript::ContinueWithClinch);
  // Both clinch hints resume through ContinueWithClinch, so that method has to serve the plain
  // clinch and the knee clinch alike.
  tutorial->KNee_CLinch_Hints_GO =
      p.Intro("KNee_CLinch_Hints_GO", "MASH FOR THE KNEES.", "OK", &TutorialScript::ContinueWithClinch);
  tutorial->TakeDownHints_GO =
      p.Intro("TakeDownHints_GO", "MASH TO TAKE HIM DOWN.", "OK", &TutorialScript::ContinueWithGround);
  tutorial->GroundHints_GO = p.Intro("GroundHints_GO", "ON TOP: USE THE HAMMER, THE ELBOW AND THE SUBMISSION.", "OK",
                                     &TutorialScript::ContinueWithGround_Punches);
  tutorial->Ground_Bottom_Hints =
      p.Intro("Ground_Bottom_Hints", "YOU ARE UNDERNEATH.", "OK", &TutorialScript::Continue_Bottom_Ground);
  tutorial->Free_Ground_Bottom_Clinch_Hints_GO = p.Intro("Free_Ground_Bottom_Clinch_Hints_GO", "MASH TO BREAK FREE.",
                                                         "OK", &TutorialScript::Continue_Ground_Bootm_Clinch);
  tutorial->Submission_Hints_GO =
      p.Intro("Submission_Hints_GO", "MASH TO FINISH THE SUBMISSION.", "OK", &TutorialScript::Continue_WithSubmissions);
  tutorial->AI_Tackled_Event_GO = p.Intro("AI_Tackled_Event_GO", "HE REVERSED YOU: MASH TO HOLD ON.", "OK",
                                          &TutorialScript::Continue_Ground_After_Tackle);

  // Task groups. The small steps sit inside the big-step group, shown, so they are on screen for
  // the small steps and go with their group at the end of them.
  GameObject* walkingBig = p.Tasks("WalkingGrpGO_BIG", nullptr, "STEPS");
  GameObject* walking = p.Tasks("WalkingGrpGO", walkingBig, "SMALL STEPS", true);
  tutorial->WalkingGrpGO_BIG = walkingBig;
  tutorial->WalkingGrpGO = walking;
  // Task pictures stand 100 apart and are 90 wide, which leaves a gap of 10. Four of them start at
  // -150, three at -100 and two at -50, so each row is centred on its group. Four take up 390 of
  // the group's width of 400; a fifth would need 490.
  tutorial->WalkForwardGO = p.Task("WalkForwardGO", walking, -150, "FORWARD");
  tutorial->WalkBackwardGO = p.Task("WalkBackwardGO", walking, -50, "BACK");
  tutorial->WalkLeftGO = p.Task("WalkLeftGO", walking, 50, "LEFT");
  tutorial->WalkRightGO = p.Task("WalkRightGO", walking, 150, "RIGHT");
  GameObject* bigSteps = SceneUi::Panel("BigSteps", walkingBig, {0, -70}, {400, 60});
  tutorial->WalkForwardGO_BIG = p.Task("WalkForwardGO_BIG", bigSteps, -150, "FORWARD");
  tutorial->WalkBackwardGO_BIG = p.Task("WalkBackwardGO_BIG", bigSteps, -50, "BACK");
  tutorial->WalkLeftGO_BIG = p.Task("WalkLeftGO_BIG", bigSteps, 50, "LEFT");
  tutorial->WalkRightGO_BIG = p.Task("WalkRightGO_BIG", bigSteps, 150, "RIGHT");
  GameObject* punches = p.Tasks("All_PUnches_GrpGO", nullptr, "PUNCHES");
  tutorial->All_PUnches_GrpGO = punches;
  tutorial->Jabs_GO = p.Task("Jabs_GO", punches, -150, "JAB");
  tutorial->Hook_GO = p.Task("Hook_GO", punches, -50, "HOOK");
  tutorial->Uppercut_GO = p.Task("Uppercut_GO", punches, 50, "UPPERCUT");
  tutorial->BodyPunches_Bool = p.Task("BodyPunches_Bool", punches, 150, "BODY");
  GameObject* specials = p.Tasks("Special_Move_GRP", nullptr, "SPECIALS");
  tutorial->Special_Move_GRP = specials;
  tutorial->Special_Move_GO1 = p.Task("Special_Move_GO1", specials, -50, "SUPER");
  tutorial->Special_Move_GO2 = p.Task("Special_Move_GO2", specials, 50, "COMBO");
  GameObject* block = p.Tasks("Block_GO1", nullptr, "BLOCK");
  // Here the group doubles as the task picture: it carries the Image itself, and a text counts the
  // blocks instead of one picture for each. The count starts at 0/2, matching the two blows the
  // intro asks for.
  block->AddComponent<engine::Image>();
  tutorial->Block_GO1 = block;
  tutorial->BLock_Text = SceneUi::Label("BLock_Text", block, {0, 0}, "YOUR   BLOCKS   0/2");
  GameObject* ground = p.Tasks("GroundGrp", nullptr, "GROUND");
  tutorial->GroundGrp = ground;
  tutorial->Hammer_GO = p.Task("Hammer_GO", ground, -100, "HAMMER");
  tutorial->Elbow_GO = p.Task("Elbow_GO", ground, 0, "ELBOW");
  tutorial->Susbmission_GO = p.Task("Susbmission_GO", ground, 100, "SUBMIT");

  // The fighters' borders and body displays.
  tutorial->Players_Border_GO = SceneUi::Panel("Players_Border_GO", canvas, {0, 320}, {1200, 60}, false);
  tutorial->BodyConditionGO = SceneUi::Panel("BodyConditionGO", canvas, {-560, 0}, {80, 200}, false);
  tutorial->BodyConditionGO2 = SceneUi::Panel("BodyConditionGO2", canvas, {560, 0}, {80, 200}, false);
  // These two take the same place and size as BodyConditionGO and BodyConditionGO2, 560 to either
  // side of the middle. With both of one side shown at once, they would lie on top of each other.
  tutorial->BodyPlayer1 = SceneUi::Panel("BodyPlayer1", canvas, {-560, 0}, {80, 200}, false);
  tutorial->BodyPlayer2 = SceneUi::Panel("BodyPlayer2", canvas, {560, 0}, {80, 200}, false);
  // The tutorial's camera is the fight camera from the start: no corner intros bring it up.
  if (GameObject* camera = director->MainCamera.Get()) camera->SetActive(true);
}

}  // namespace game
