/*
 * Runs the ten-count over a fallen fighter as one coroutine, with StartCountDown as its plain
 * entry point. PlayerLayDownBool tells which side is down: the player is released by GettingUPStop
 * being set from elsewhere, the second fighter by the count reaching GettingUPInt. Either way
 * gotUp ends the loop and skips the "OUT" ending.
 */
#include "game/fight/CountDown.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/ui/Text.h"
#include "game/fight/HealthScript.h"

namespace game {

namespace {

void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

}  // namespace

void CountDown::RegisterMethods(engine::MethodTable& table) {
  table.Add("StartCountDown", &CountDown::StartCountDown);
  table.Add("StartCounting", &CountDown::StartCounting);
}

void CountDown::StartCountDown() {
  StartRoutine(StartCounting());
}

engine::Routine CountDown::StartCounting() {
  endGettingUpP1 = false;
  Write(CountDownText, "");
  co_await engine::WaitForSeconds(1.15f);
  if (engine::AudioSource* beep = BackGroundBeep.Get()) {
    beep->SetClip(Beep);
    beep->Play();
  }
  GetGameObject().SetActive(true);
  bool gotUp = false;
  for (int n = 1; n <= 10 && !gotUp; ++n) {
    if (n >= 2) {
      // The previous number's frame counts towards the second.
      float waited = engine::Time::DeltaTime();
      // The wait is cut short once the fallen player is getting up, so the next number is neither
      // shown nor spoken.
      while (waited < 1.0f && !(PlayerLayDownBool && GettingUPStop)) {
        co_await engine::NextFrame();
        waited += engine::Time::DeltaTime();
      }
    }
    if (PlayerLayDownBool && GettingUPStop && !endGettingUpP1) {
      if (HealthScript* health = Player1HealthScript.Get()) health->GetUpGround();
      endGettingUpP1 = true;
      gotUp = true;
      break;
    }
    Write(CountDownText, std::to_string(n));
    if (engine::AudioSource* voice = AudioS.Get()) {
      voice->SetClip(Numbers[static_cast<std::size_t>(n - 1)]);
      voice->Play();
    }
    if (engine::Animator* animator = CountTextAnimC.Get()) animator->Play("Start");
    // The number is shown first, then compared: with GettingUPInt 7 the fighter rises on "7". The
    // default 11 is beyond the loop, so that fighter stays down.
    if (!PlayerLayDownBool && n == GettingUPInt) {
      if (HealthScript* health = Player2HealthScript.Get()) health->GetUpGround();
      GettingUPStop = true;
      gotUp = true;
    }
  }
  co_await engine::WaitForSeconds(1.0f);
  if (gotUp) {
    Write(CountDownText, "");
    co_return;
  }
  co_await engine::WaitForSeconds(0.1f);
  Write(CountDownText, "OUT");
  // Read after the waits, so the flag must still name the fallen side here.
  HealthScript* fallen = PlayerLayDownBool ? Player1HealthScript.Get() : Player2HealthScript.Get();
  if (fallen != nullptr) fallen->LayDownGround();
}

}  // namespace game
