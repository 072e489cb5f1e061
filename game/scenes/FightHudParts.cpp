/*
 * Builds the fight scene's heads-up display and returns pointers to the parts other code has to
 * drive. Build makes the canvas and calls BuildFighterHud for each side, which stores that side's
 * bars, counters and banner directly in the fighter's HealthScript and InputScript, so both
 * components must already be on both fighters. BuildOptions and PlacePause work on a canvas passed
 * in, such as the one Build returns in its Hud. Panels that belong to one phase of the fight are
 * made and then switched off. The pause and resume buttons share one pauseGame component and one
 * full-screen cover.
 */
#include "game/scenes/FightHudParts.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/VirtualJoystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/HintsScript.h"
#include "game/common/PlaySingleAudio.h"
#include "game/common/Transcript.h"
#include "game/fight/HealthScript.h"
#include "game/fight/InputScript.h"
#include "game/fight/SpawnScript.h"
#include "game/fight_controls/JoyStickShow.h"
#include "game/fight_controls/pauseGame.h"
#include "game/scenes/FightSceneObjects.h"
#include "game/scenes/FightSceneValues.h"
#include "game/scenes/OptionsPanel.h"

namespace game {

using engine::GameObject;
using engine::Vector2;
using O = FightSceneObjects;

FightHudParts::Hud FightHudParts::Build(GameObject& player1, GameObject& player2, const FightSceneValues& v) {
  // Value-initialised, so a pointer not yet filled in reads as null rather than garbage.
  Hud h{};
  GameObject* canvas = O::Make("Canvas");
  canvas->AddComponent<engine::RectTransform>();
  canvas->AddComponent<engine::Canvas>();
  h.canvas = canvas;
  h.roundPanel = O::Rect("RoundPanel", canvas, {0.5f, 1.0f}, {0, -40}, {240, 80});
  h.clockText = O::Label("RoundTimerText", h.roundPanel, {0.5f, 0.5f}, {0, -15}, "2:00");
  h.roundText = O::Label("RoundsText", h.roundPanel, {0.5f, 0.5f}, {0, 20}, "1");
  h.brawlingPanel = O::Rect("BrawlingPanel", canvas, {0.5f, 0.5f}, {0, 0}, {600, 300});
  h.brawlingPanel->SetActive(false);
  h.scoreBoard = O::Rect("ScoreBoard", canvas, {0.5f, 0.5f}, {0, 120}, {500, 120});
  for (int i = 0; i < RoundPoints::kSlots; ++i) {
    // Columns are 100 apart starting at -200: slot 0 sits at -200, slot 2 at 0. The first player's
    // score is in the upper row (y 25), the second's in the lower (y -25).
    const float x = -200.0f + 100.0f * static_cast<float>(i);
    const auto slot = static_cast<std::size_t>(i);
    h.scores1[slot] =
        O::Label("Round" + std::to_string(i + 1) + "Player1", h.scoreBoard, {0.5f, 0.5f}, {x, 25}, "", {80, 40});
    h.scores2[slot] =
        O::Label("Round" + std::to_string(i + 1) + "Player2", h.scoreBoard, {0.5f, 0.5f}, {x, -25}, "", {80, 40});
    // Each score label is hidden on its own as well as with the board, so showing the board alone
    // reveals no scores; a slot's label has to be activated too.
    h.scores1[slot]->GetGameObject().SetActive(false);
    h.scores2[slot]->GetGameObject().SetActive(false);
  }
  h.scoreBoard->SetActive(false);
  h.plates = O::Rect("NamePlates", canvas, {0.5f, 1.0f}, {0, -100}, {1200, 60});
  h.name1 = O::Label("Player1Name", h.plates, {0.0f, 0.5f}, {200, 0}, "", {360, 50});
  h.name2 = O::Label("Player2Name", h.plates, {1.0f, 0.5f}, {-200, 0}, "", {360, 50});
  h.flag1 = O::Picture("Player1Flag", h.plates, {0.0f, 0.5f}, {30, 0}, {50, 34});
  h.flag2 = O::Picture("Player2Flag", h.plates, {1.0f, 0.5f}, {-30, 0}, {50, 34});
  h.bars = O::Rect("Bars", canvas, {0.5f, 1.0f}, {0, -20}, {1200, 40});
  // The bars panel must exist by now, because both fighters' parts are parented to it.
  BuildFighterHud(player1, h.bars, true);
  BuildFighterHud(player2, h.bars, false);
  h.bigBorder = O::Rect("BigPlayerBorder", canvas, {0.5f, 0.5f}, {0, 0}, {1280, 720});
  h.attackBtnsGO = O::Rect("AttackButtons", canvas, {1.0f, 0.0f}, {-200, 160}, {360, 300});
  h.attackBtnsGO->SetActive(false);
  // Nested in the hidden outer panel but left active itself, so the attack buttons can be switched
  // off without hiding the whole panel, and they appear with it otherwise.
  h.attackBtns = O::Rect("Attacks", h.attackBtnsGO, {0.5f, 0.5f}, {0, 0}, {360, 300});
  h.groundBtns1 = O::Rect("GroundButtons1", canvas, {1.0f, 0.0f}, {-120, 120}, {200, 90});
  h.groundBtns1->SetActive(false);
  h.groundBtns2 = O::Rect("GroundButtons2", canvas, {1.0f, 0.0f}, {-320, 120}, {200, 90});
  h.groundBtns2->SetActive(false);
  h.groundPassiv = O::Rect("AllGround_Passiv", canvas, {0.5f, 0.0f}, {0, 120}, {600, 90});
  h.groundPassiv->SetActive(false);
  h.joystick = O::Rect("JoyStick", canvas, {0.0f, 0.0f}, {160, 160}, {260, 260});
  // The stick "Movement" the touch steps read, centred on its panel.
  h.movementStick =
      O::Rect("Movement", h.joystick, {0.5f, 0.5f}, {0, 0}, {260, 260})->AddComponent<engine::VirtualJoystick>();
  // Repeats the panel's geometry: its centre is 160, 160 from the lower left corner, and the
  // radius of 130 is half its 260 size. Move or resize the panel and these numbers have to follow.
  h.movementStick->Place({160.0f, 160.0f}, 130.0f);
  h.joystick->SetActive(false);
  h.joystickShow = h.joystick->AddComponent<JoyStickShow>();
  // A second JoyStickShow, placed on the border because that object stays active here while the
  // joystick panel starts hidden.
  h.optionsJoystickShow = h.bigBorder->AddComponent<JoyStickShow>();
  engine::Button* skipButton = O::ButtonObject("SkipButton", canvas, {1.0f, 0.0f}, {-120, 60}, "SKIP");
  h.skipButton = &skipButton->GetGameObject();
  h.skipButton->SetActive(false);
  h.logo = O::Rect("LogoTransition", canvas, {0.5f, 0.5f}, {0, 0}, {1280, 720});
  h.logo->AddComponent<engine::Animator>()->LoadController("Animators/LogoTransition");
  h.logo->SetActive(false);
  h.betweenRounds = O::Rect("BetweenRoundAll", canvas, {0.5f, 0.5f}, {0, 0}, {1280, 720});
  h.betweenRounds->SetActive(false);
  // A child of the between-rounds panel, so the hint is visible only while that panel is.
  GameObject* hints = O::Rect("Hints", h.betweenRounds, {0.5f, 0.0f}, {0, 80}, {900, 80});
  auto* hintsScript = hints->AddComponent<HintsScript>();
  hintsScript->Hints_Text = O::Label("HintText", hints, {0.5f, 0.5f}, {0, 0}, "", {900, 80});
  hintsScript->HintsList = v.hints;
  return h;
}

// Lays out both sides with one set of offsets. The second player's side is anchored to the right
// edge and its signs are flipped, which gives a mirror image. The fighter's HealthScript and
// InputScript are dereferenced without a check, so both must be present.
void FightHudParts::BuildFighterHud(GameObject& fighter, GameObject* bars, bool player1) {
  const std::string n = player1 ? "Player1" : "Player2";
  const Vector2 side = player1 ? Vector2{0.0f, 0.5f} : Vector2{1.0f, 0.5f};
  const float x = player1 ? 200.0f : -200.0f;
  // Points from the fighter's edge towards the middle of the bars. The life number is at 200 + 220
  // = 420 from the left edge for the first player and at -200 - 220 = -420 from the right edge for
  // the second.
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
  // Switching the banner off also hides its title and count, since both are its children.
  banner->SetActive(false);
  h.criticalImage = banner;
  // Parented to the fighter, not to the canvas, so hiding parts of the HUD leaves the sound object
  // alone.
  GameObject* criticalSound = O::Make(n + "CriticalSound", &fighter);
  criticalSound->AddComponent<engine::AudioSource>();
  criticalSound->AddComponent<PlaySingleAudio>();
  h.CriticalSoundGO = criticalSound;
  input.HealthScript = &h;
  if (player1) {
    for (int i = 0; i < 3; ++i) {
      // The three pictures sit at 200, 260 and 320 from the left edge. They are appended in that
      // order and the list is not cleared first, so a second call for the same fighter would add
      // three more.
      engine::Image* picture = O::Picture("ComboImg" + std::to_string(i + 1), bars, side,
                                          {x + 60.0f * static_cast<float>(i), -130}, {50, 50});
      picture->GetGameObject().SetActive(false);
      input.ComboImgs.emplace_back(picture);
    }
  }
}

FightHudParts::Options FightHudParts::BuildOptions(GameObject& canvas) {
  // The first-time panel holds the fight until its close button.
  const OptionsPanel::Built built = OptionsPanel::Build(&canvas, true);
  // The title does not exist yet, so its pointer starts null and is set on the next line.
  Options o{built.panel, built.options, nullptr};
  o.firstTime = O::Rect("OptionsFirstTime", o.panel, {0.5f, 1.0f}, {0, -60}, {800, 80});
  O::Label("Text", o.firstTime, {0.5f, 0.5f}, {0, 0}, "SET UP YOUR FIGHT", {800, 80});
  o.firstTime->GetTransform().SetAsFirstSibling();  // under the panel's buttons
  return o;
}

// Adds pauseGame to the logic object and connects both buttons to it. The listeners outlive this
// call, so they capture Ref handles by value and test them for null on each press.
void FightHudParts::PlacePause(GameObject& canvas, GameObject& logic, SpawnScript& spawn) {
  auto* pause = logic.AddComponent<pauseGame>();
  pause->SS = &spawn;
  GameObject* cover = O::Rect("PausePanel", &canvas, {0.5f, 0.5f}, {0, 0}, {1280, 720});
  cover->AddComponent<engine::Image>();
  O::Label("Text", cover, {0.5f, 0.5f}, {0, 60}, "PAUSED", {400, 80});
  engine::Ref<pauseGame> pauseRef = pause;
  engine::Ref<GameObject> coverRef = cover;
  O::ButtonObject("Resume", cover, {0.5f, 0.5f}, {0, -60}, "RESUME")->OnClick().AddListener([pauseRef, coverRef] {
    if (pauseGame* p = pauseRef.Get()) p->ReturnGame();
    // The resume button is a child of the cover, so this hides the button together with the text.
    if (GameObject* c = coverRef.Get()) c->SetActive(false);
    Transcript::Current().Add("Pause: the fight goes on");
  });
  cover->SetActive(false);
  O::ButtonObject("PauseBtn", &canvas, {1.0f, 1.0f}, {-70, -170}, "II", {100, 60})
      ->OnClick()
      .AddListener([pauseRef, coverRef] {
        if (pauseGame* p = pauseRef.Get()) p->PauseGame();
        // A time scale of exactly zero is the proof that the pause took effect. If PauseGame left
        // time running, the cover stays hidden and nothing is added to the transcript.
        if (engine::Time::TimeScale() != 0.0f) return;
        if (GameObject* c = coverRef.Get()) {
          c->SetActive(true);
          // The pause button is created after the cover and would otherwise be drawn over it;
          // moving the cover to the end puts it on top of its siblings.
          c->GetTransform().SetAsLastSibling();
        }
        Transcript::Current().Add("Pause: the fight is paused");
      });
}

}  // namespace game
