/*
 * Connects the intro's skip buttons and prepares everything the knock-out replay looks through or
 * presses. BuildSkip copies the director's cameras into the SkipScript and then binds each button
 * to one of its skips. BuildReplay aims the cameras the Ending already holds, adds the
 * re-enactment's own cameras and poses, and passes the Ending's objects on to ReplayScript and
 * WinScript. References are copied when these methods run, so the director and the Ending must
 * have been filled in beforehand; later changes to their fields do not reach the copies.
 */
#include "game/scenes/FightIntroAndReplayParts.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/fight/StartScript.h"
#include "game/presentation/ButtonSound.h"
#include "game/presentation/Ending.h"
#include "game/presentation/NextRoundCam.h"
#include "game/presentation/ReplayCams.h"
#include "game/presentation/ReplayScript.h"
#include "game/presentation/SkipScript.h"
#include "game/presentation/WinScript.h"
#include "game/scenes/SceneUi.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vector3;

// Makes a camera at a position local to its parent and returns it switched off, so that it does
// not render until something activates it.
GameObject* ReplayCamera(const std::string& name, GameObject* parent, Vector3 position) {
  GameObject* camera = GameObject::Create(name);
  camera->GetTransform().SetParent(&parent->GetTransform(), false);
  camera->GetTransform().SetLocalPosition(position);
  camera->AddComponent<engine::Camera>();
  camera->AddComponent<engine::Animator>()->LoadController("Animators/ReplayCamera");
  camera->SetActive(false);
  return camera;
}

GameObject* Spot(const std::string& name, GameObject* parent, Vector3 position, float yaw) {
  GameObject* spot = GameObject::Create(name);
  spot->GetTransform().SetParent(&parent->GetTransform(), false);
  // Set as a world position after parenting, unlike the local offset used for the cameras, so the
  // parent's own placement does not shift the spot.
  spot->GetTransform().SetPosition(position);
  spot->GetTransform().SetEulerAngles(Vector3(0.0f, yaw, 0.0f));
  return spot;
}

// Adds the action to the object's button. An empty reference or an object without a Button is
// skipped silently, so optional buttons can be passed without a check.
template <class F>
void OnClick(const engine::Ref<GameObject>& button, F&& action) {
  if (auto* b = button ? button->GetComponent<engine::Button>() : nullptr) b->OnClick().AddListener(action);
}

// The button clicks on its own source as it is pressed, before its action hides it.
void ClickSound(const engine::Ref<GameObject>& button) {
  // Must be called before OnClick for the same button, so that the sound's listener is registered
  // ahead of the action. Each call adds another ButtonSound and listener, so call it once per
  // button.
  GameObject* object = button.Get();
  engine::Button* b = object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
  if (b == nullptr) return;
  if (object->GetComponent<engine::AudioSource>() == nullptr) object->AddComponent<engine::AudioSource>();
  auto* sound = object->AddComponent<ButtonSound>();
  sound->BtnSound = engine::AudioClip::WithLength("ButtonClick", 0.15f);
  b->OnClick().AddListener([ref = engine::Ref<ButtonSound>(sound)] {
    if (ButtonSound* click = ref.Get()) click->PressedBtnSound();
  });
}

}  // namespace

// The skip script is dereferenced unchecked and is required; the director may be null, in which
// case the camera fields keep what they had.
void FightIntroAndReplayParts::BuildSkip(const SkipScene& s) {
  SkipScript& skip = *s.skip;
  if (s.director != nullptr) {
    skip.CornerRedStartCam = s.director->RedCornerStart;
    skip.CornerBlueStartCam = s.director->BlueCornerStart;
    skip.CornerRedCam = s.director->RedCornerCam;
    skip.CornerBlueCam = s.director->BlueCornerCam;
    skip.LogoTransitionGO = s.director->LogoTransitionGO;
  }
  // The step buttons share one place: the director shows one at a time.
  skip.skipBtns.clear();
  // The list has just been emptied, so the indices used below match the button names: entry 0 is
  // "Skip0" and entry 3 is "Skip3".
  for (int i = 0; i < 4; ++i) {
    engine::Button* button = SceneUi::Button("Skip" + std::to_string(i), s.canvas, {520, -220}, "SKIP");
    button->GetGameObject().SetActive(false);
    skip.skipBtns.emplace_back(&button->GetGameObject());
    ClickSound(skip.skipBtns.back());
  }
  // One handle is copied into all the listeners below, and each tests it when pressed instead of
  // keeping a raw pointer to the script.
  const engine::Ref<SkipScript> ref(&skip);
  OnClick(skip.skipBtns[0], [ref] {
    if (SkipScript* k = ref.Get()) k->SkipToRedIntro();
  });
  OnClick(skip.skipBtns[1], [ref] {
    if (SkipScript* k = ref.Get()) k->SkipToBlueIntro();
  });
  // Button 2 skips the announcement once the blue intro has run; in places without intros it
  // is the red corner's walk-on.
  OnClick(skip.skipBtns[2], [ref] {
    SkipScript* k = ref.Get();
    if (k == nullptr) return;
    // Looked up on the skip script's own object at the moment of the press, because
    // SkipToBlueIntro can change after the button is bound. Without a StartScript there, the press
    // takes the red corner branch.
    const StartScript* director = k->GetGameObject().GetComponent<StartScript>();
    if (director != nullptr && director->SkipToBlueIntro) {
      k->SkipToNajava();
    } else {
      k->SkipToRC();
    }
  });
  OnClick(skip.skipBtns[3], [ref] {
    if (SkipScript* k = ref.Get()) k->SkipToBC();
  });
  // Placed 80 above the step buttons, at y -140 against their -220, so both kinds can be visible
  // at once.
  engine::Button* toFight = SceneUi::Button("SkipToFight", s.canvas, {520, -140}, "TO THE FIGHT");
  toFight->GetGameObject().SetActive(false);
  skip.SkipToFightBtn = &toFight->GetGameObject();
  ClickSound(skip.SkipToFightBtn);
  OnClick(skip.SkipToFightBtn, [ref] {
    if (SkipScript* k = ref.Get()) k->SkipToFight();
  });
  // This button is not made here. If BtnGO is empty, this call and the next do nothing.
  ClickSound(skip.BtnGO);
  OnClick(skip.BtnGO, [ref] {
    if (SkipScript* k = ref.Get()) k->SkipIntro();
  });
}

void FightIntroAndReplayParts::BuildReplay(const ReplayScene& s) {
  Ending& e = *s.ending;
  // The replay cameras around the ring: two aim at the opponent's head, one at the player's and
  // glides in.
  const struct {
    Vector3 position;
    bool aimAtPlayer;
    bool glide;
  } aims[] = {
      {{3.0f, 1.7f, 3.0f}, false, false}, {{-3.2f, 1.3f, 2.4f}, true, false}, {{0.0f, 2.6f, -3.6f}, false, true}};
  // Stops at the shorter of the two lists, so extra cameras are left untouched and missing ones
  // are no error. An empty entry is skipped without shifting the rest: the third camera still gets
  // the third aim.
  for (std::size_t i = 0; i < e.replayCams.size() && i < std::size(aims); ++i) {
    GameObject* camera = e.replayCams[i].Get();
    if (camera == nullptr) continue;
    camera->GetTransform().SetPosition(aims[i].position);
    auto* replay = camera->AddComponent<ReplayCams>();
    replay->SetEnabled(false);  // the replay switches them on
    replay->Player1 = s.player1;
    replay->Player2 = s.player2;
    // Set for the second camera alone; the glide flag below is set for the third alone.
    replay->Player1WinsBool = aims[i].aimAtPlayer;
    replay->OffsetPlayer = Vector3(0.0f, -0.15f, 0.0f);
    replay->ReplayCamBool = aims[i].glide;
    replay->SpeedOfCam = 6.0f;
  }
  // Appends to the Ending's list without clearing it, so a second call would leave six clips
  // instead of three.
  for (int i = 1; i <= 3; ++i) {
    e.pitchedReplayPunch.push_back(engine::AudioClip::WithLength("Pitched Punch " + std::to_string(i), 1.2f));
  }
  // The switch buttons beside the replay's CONTINUE.
  if (GameObject* panel = e.recordingPanel.Get()) {
    const engine::Ref<Ending> ref(&e);
    SceneUi::Button("SwitchLeft", panel, {-520, -300}, "<", [ref] {
      if (Ending* en = ref.Get()) en->SwitchReplayLeft();
    });
    SceneUi::Button("SwitchRight", panel, {-280, -300}, ">", [ref] {
      if (Ending* en = ref.Get()) en->SwitchReplayRight();
    });
  }

  // The re-enactment: three fixed cameras, each with a sub-camera, and the finishing blow's
  // poses facing each other across the ring's middle.
  GameObject* reEnactment = GameObject::Create("ReEnactment");
  const Vector3 views[] = {{2.4f, 1.5f, 0.0f}, {0.0f, 1.2f, 2.4f}, {-2.0f, 2.2f, -2.0f}};
  // Pointers to the Ending's separate fields, so that one loop can fill all three camera and
  // sub-camera pairs.
  engine::Ref<GameObject>* fixed[] = {&e.ReplayCamGO1, &e.ReplayCamGO2, &e.ReplayCamGO3};
  engine::Ref<GameObject>* subs[] = {&e.ReplayCamGO1_SubCam, &e.ReplayCamGO2_SubCam, &e.ReplayCamGO3_SubCam};
  for (int i = 0; i < 3; ++i) {
    GameObject* camera = ReplayCamera("ReplayCamGO" + std::to_string(i + 1), s.cameras, views[i]);
    // All three look at a point 1.3 above the origin. With the parent at the origin, the first, at
    // height 1.5, looks slightly down and the second, at 1.2, slightly up.
    camera->GetTransform().LookAt(Vector3(0.0f, 1.3f, 0.0f));
    // A zero offset and no turn of its own give the sub-camera exactly its parent's view to start
    // from.
    GameObject* sub = ReplayCamera("SubCam", camera, Vector3::Zero());
    sub->SetActive(true);  // shown with its camera
    *fixed[i] = camera;
    *subs[i] = sub;
  }
  // The two spots are 0.9 apart on the x axis. A yaw of 90 turns the winner towards positive x and
  // 270 turns the loser back towards him.
  e.KO_Winner_Transform = Spot("KO_Winner", reEnactment, {-0.45f, s.rootHeight, 0.0f}, 90.0f);
  e.KO_Looser_Transform = Spot("KO_Looser", reEnactment, {0.45f, s.rootHeight, 0.0f}, 270.0f);

  // The older flow, started by a scene binding only.
  auto* replay = s.logic->AddComponent<ReplayScript>();
  replay->Player1 = s.player1;
  replay->Player2 = s.player2;
  // All three entries are indexed below, so with fewer than three cameras none is assigned.
  if (e.replayCams.size() >= 3) {
    replay->ReplayCam1 = e.replayCams[0];
    replay->ReplayCam2 = e.replayCams[1];
    replay->ReplayCam3 = e.replayCams[2];
  }
  replay->MainCamera = e.MainCamGO;
  // The same camera serves for a win and for a loss.
  replay->CelebrationCamPlayerWin = e.LastCamGO;
  replay->CelebrationCamPlayer1Loose = e.LastCamGO;
  replay->WinCamera1 = e.VeryLastCamAngle;
  if (s.director != nullptr) {
    replay->BoxingLogo = s.director->LogoTransitionGO;
    replay->SoundsGO = s.director->SoundsGO;
    replay->WhooshSoundsGO = s.director->SoundsGO;
  }
  auto* win = s.logic->AddComponent<WinScript>();
  win->Player1 = s.player1;
  win->Player2 = s.player2;
  win->OldCarema = e.MainCamGO;
  win->WinCamera1 = e.VeryLastCamAngle;
  win->WinCamera2 = e.LastCamGO;
  win->ButtonsGO = e.UI_BtnsGO;

  // The next-round camera's board switch.
  if (GameObject* nextRound = s.director != nullptr ? s.director->NextRoundCamGO.Get() : nullptr) {
    auto* boardSwitch = nextRound->AddComponent<NextRoundCam>();
    boardSwitch->GameLogicGo = s.logic;
    boardSwitch->WinBoardGO = s.board;
  }
}

}  // namespace game
