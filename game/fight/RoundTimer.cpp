/*
 * Counts a round down, with timer as the seconds and TimeInt as the minutes. Update writes the
 * clock text, wraps timer at each minute and passes the end of a round to StartScript or, after
 * the last one, to WinningByPoints. When it starts a break it disables itself, so it must be
 * enabled again for the next round.
 */
#include "game/fight/RoundTimer.h"

#include <cmath>
#include <string>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/fight/StartScript.h"
#include "game/fight_controls/AICombat.h"
#include "game/presentation/Sounds.h"
#include "game/presentation/WinningByPoints.h"

namespace game {

namespace {

constexpr int kLastRound = 5;

void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

}  // namespace

void RoundTimer::RegisterMethods(engine::MethodTable& table) {
  table.Add("ResetTimer", &RoundTimer::ResetTimer);
  table.Add("SlowDownClinch", &RoundTimer::SlowDownClinch);
}

void RoundTimer::Start() {
  RoundsInt1 = 1;
  Write(RoundTimerText, "2:00");
  slowdownspeed = 1.0f;
}

void RoundTimer::Update() {
  timer -= engine::Time::DeltaTime() * SpeedTime * slowdownspeed;
  AICombat* ai = aiscript.Get();
  // Seconds are shown rounded, half to even, as the display always did.
  const int shown = engine::Mathf::RoundToInt(timer);
  // Below 9.49 the value rounds to 9 or less and needs a leading zero.
  if (timer < 9.49f) {
    Write(RoundTimerText, std::to_string(TimeInt) + ":0" + std::to_string(shown));
    if (TimeInt <= 0 && ai != nullptr) ai->NotCloseToTheEndOfTheRound = true;
  } else {
    if (ai != nullptr) ai->NotCloseToTheEndOfTheRound = false;
    const int whole = static_cast<int>(timer);
    if (whole != oldtime) {
      Write(RoundTimerText, std::to_string(TimeInt) + ":" + std::to_string(shown));
      oldtime = whole;
    }
  }
  // A round begins with timer 0 and TimeInt 2, so the first Update wraps at once to 60 and 1. The
  // second wrap gives 0, the third -1, which ends the round.
  if (timer < 0.49f) {
    timer = 60.0f;
    TimeInt -= 1;
    if (TimeInt == 0) return;
  }
  // PlaySoundOnce also tells the block below that the last phase was reached.
  if (TimeInt == 0 && timer < 10.0f && !PlaySoundOnce) {
    PlaySoundOnce = true;
    SpeedTime = 1.0f;
    if (Sounds* sounds = SoundsGO ? SoundsGO->GetComponent<Sounds>() : nullptr) sounds->RoundEndsTappingFunc();
  }
  if (TimeInt == -1 && PlaySoundOnce) {
    slowdownspeed = 1.0f;
    RoundsInt1 += 1;
    engine::GameObject* logic = GameLogicGO.Get();
    if (RoundsInt1 > kLastRound) {
      if (WinningByPoints* decision = logic != nullptr ? logic->GetComponent<WinningByPoints>() : nullptr) {
        decision->WinPoints();
      }
      return;
    }
    Write(RoundsText, std::to_string(RoundsInt1));
    if (StartScript* director = logic != nullptr ? logic->GetComponent<StartScript>() : nullptr) {
      director->NextRound();
    }
    timer = 0.0f;
    Write(RoundTimerText, "2:00");
    PlaySoundOnce = false;
    SpeedTime = 2.0f;
    SetEnabled(false);
  }
}

void RoundTimer::ResetTimer() {
  timer = 0.0f;
  TimeInt = 2;
}

void RoundTimer::SlowDownClinch() {
  if (timer <= 9.49f && TimeInt == 0) {
    // At timer 4.49 the factor is 4 * 0.125 = 0.5. A negative factor would run the clock
    // backwards, so it becomes 0.05.
    slowdownspeed = (timer - 0.49f) * 0.125f;
    if (slowdownspeed < 0.0f) slowdownspeed = 0.05f;
  }
}

}  // namespace game
