/*
 * Builds the count's display and connects the count, the round clock, the score board and the
 * knock-down marks to the scripts that drive them. BuildCount comes before WireCount, which fills
 * in the fighters' health on the component it returned. The fighters need their HealthScript, and
 * the computer its AICombat, before the wiring.
 */
#include "game/scenes/FightCountAndClockParts.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/fight/CountDown.h"
#include "game/fight/HealthScript.h"
#include "game/fight/RoundPoints.h"
#include "game/fight/RoundTimer.h"
#include "game/fight_controls/AICombat.h"
#include "game/presentation/GettingUpCam.h"
#include "game/scenes/FightSceneObjects.h"
#include "game/scenes/FightSceneValues.h"

namespace game {

using engine::GameObject;
using O = FightSceneObjects;

CountDown* FightCountAndClockParts::BuildCount(GameObject& canvas) {
  GameObject* countObject = O::Rect("CountDown", &canvas, {0.5f, 0.5f}, {0, 0}, {200, 200});
  auto* count = countObject->AddComponent<CountDown>();
  count->CountDownText = O::Label("CountText", countObject, {0.5f, 0.5f}, {0, 0}, "", {200, 200});
  // The Animator sits on the text's own object, so its clips act on the text and not on the parent
  // that holds the sounds.
  auto* countAnimator = count->CountDownText->GetGameObject().AddComponent<engine::Animator>();
  countAnimator->LoadController("Animators/CountText");
  count->CountTextAnimC = countAnimator;
  count->AudioS = countObject->AddComponent<engine::AudioSource>();
  // The beep has a source on a child object, apart from the count's own, so each can be played and
  // stopped separately.
  GameObject* beep = O::Make("Beep", countObject);
  count->BackGroundBeep = beep->AddComponent<engine::AudioSource>();
  // The count is handed back inactive, with its children already in place; activating this one
  // object brings up the whole display.
  countObject->SetActive(false);
  return count;
}

void FightCountAndClockParts::WireCount(CountDown& count, GameObject& player1, GameObject& player2) {
  count.Player1HealthScript = player1.GetComponent<HealthScript>();
  count.Player2HealthScript = player2.GetComponent<HealthScript>();
}

void FightCountAndClockParts::WireClock(const ClockScene& s) {
  const FightSceneValues& v = *s.values;
  RoundTimer& timer = *s.timer;
  timer.RoundTimerText = s.hud->clockText;
  timer.RoundsText = s.hud->roundText;
  timer.GameLogicGO = s.logic;
  timer.SoundsGO = s.soundsObject;
  // These three values start the first round and belong together; change them as a set.
  timer.timer = v.firstRoundTimer;
  timer.TimeInt = v.firstRoundTimeInt;
  timer.SpeedTime = v.firstRoundSpeedTime;
  timer.aiscript = s.computer->GetComponent<AICombat>();
  s.points->RoundsTextPlayer1 = s.hud->scores1;
  s.points->RoundsTextPlayer2 = s.hud->scores2;
  s.points->ScoreBoardGO = s.hud->scoreBoard;
}

void FightCountAndClockParts::WireKnockDown(const KnockDownScene& s, GameObject* player1, GameObject* player2) {
  const FightSceneValues& v = *s.values;
  GameObject* koPos = O::Place("KO_POS", s.marks, v.knockDownPos);
  GameObject* refKoPos = O::Place("ref_KO_POS", s.marks, v.refKnockDownPos, 180.0f);
  // One rig, one camera and one pair of marks serve both fighters, so the loop below hands out the
  // same pointers twice.
  GameObject* rig = O::Hidden("GettingUp_Parent_Camera", s.cameras);
  GameObject* getUpCam = O::CameraObject("GettingUpCam", rig, false);
  // The position is local to the rig, so moving the rig carries the camera along at this offset.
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

}  // namespace game
