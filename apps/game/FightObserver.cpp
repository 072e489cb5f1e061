#include "apps/game/FightObserver.h"

#include <iterator>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/fight/CountDown.h"
#include "game/fight/HealthScript.h"
#include "game/fight/InputScript.h"
#include "game/fight/RoundTimer.h"
#include "game/fight/SpawnScript.h"
#include "game/fight_controls/AIMovement.h"
#include "game/presentation/Transcript.h"
#include "game/presentation/WinningByPoints.h"
#include "game/scenes/MMA_GameScene.h"

namespace runner {

// A step begins when one of the computer's step bools turns on.
void FightObserver::CountComputerSteps(engine::GameObject& logic) {
  if (!computer_) {
    if (const game::SpawnScript* spawn = logic.GetComponent<game::SpawnScript>()) computer_ = spawn->Player2;
  }
  const engine::GameObject* computer = computer_.Get();
  const engine::Animator* animator = computer != nullptr ? computer->GetComponent<engine::Animator>() : nullptr;
  if (animator == nullptr) return;
  std::uint32_t on = 0;
  for (std::uint32_t i = 0; i < std::size(game::AIMovement::StepBools); ++i) {
    if (animator->GetBool(game::AIMovement::StepBools[i])) on |= 1u << i;
  }
  for (std::uint32_t rising = on & ~computerSteps_; rising != 0; rising &= rising - 1) ++stepsThisRound_;
  computerSteps_ = on;
}

void FightObserver::Frame() {
  game::Transcript& t = game::Transcript::Current();
  // A search finds shown objects only: one not found yet is looked for again every 30 frames.
  if (++frame_ % 30 == 1) {
    if (!options_) options_ = engine::GameObject::Find("OptionsPanel");
    if (!logic_) logic_ = engine::GameObject::Find(game::MMA_GameScene::ControllerName);
    if (!count_) count_ = engine::GameObject::Find("CountDown");
  }
  if (engine::GameObject* options = options_.Get()) {
    const bool shown = options->ActiveInHierarchy();
    if (shown && !optionsShown_) t.Add("Options panel shown");
    if (!shown && optionsShown_) t.Add("Options panel closed");
    optionsShown_ = shown;
  }
  engine::GameObject* logic = logic_.Get();
  if (logic == nullptr) return;
  if (const game::RoundTimer* clock = logic->GetComponent<game::RoundTimer>()) {
    const bool on = clock->Enabled();
    if (on && !clockOn_) {
      round_ = clock->RoundsInt1;
      stepsThisRound_ = 0;
      t.Add("Bell: round " + std::to_string(round_));
    }
    if (on) CountComputerSteps(*logic);
    if (on && !clockOn_) blowsAtBell_ = ComputerBlows(*logic);
    if (!on && clockOn_) {
      t.Add("Computer's steps in round " + std::to_string(round_) + ": " + std::to_string(stepsThisRound_));
      t.Add("Computer's blows in round " + std::to_string(round_) + ": " +
            std::to_string(ComputerBlows(*logic) - blowsAtBell_));
      t.Add("Bell: end of round " + std::to_string(round_));
    }
    clockOn_ = on;
  }
  if (const game::WinningByPoints* points = logic->GetComponent<game::WinningByPoints>()) {
    if (points->Player1Points2 != points1_ || points->Player2Points2 != points2_) {
      points1_ = points->Player1Points2;
      points2_ = points->Player2Points2;
      t.Add("Judges after round " + std::to_string(round_) + ": " + std::to_string(points1_) + " to " +
            std::to_string(points2_));
    }
  }
  ReportCriticalEvents(*logic);
  ReportCount();
}

// The blows the computer has started in the fight so far.
int FightObserver::ComputerBlows(engine::GameObject& logic) {
  const game::SpawnScript* spawn = logic.GetComponent<game::SpawnScript>();
  const engine::GameObject* computer = spawn != nullptr ? spawn->Player2.Get() : nullptr;
  const game::InputScript* input = computer != nullptr ? computer->GetComponent<game::InputScript>() : nullptr;
  return input != nullptr ? input->TotalPunchesStarted + input->TotalKicksStarted : 0;
}

// A critical event begins when a fighter's critical flag turns on.
void FightObserver::ReportCriticalEvents(engine::GameObject& logic) {
  const game::SpawnScript* spawn = logic.GetComponent<game::SpawnScript>();
  if (spawn == nullptr) return;
  const engine::GameObject* fighters[2] = {spawn->Player1.Get(), spawn->Player2.Get()};
  for (int i = 0; i < 2; ++i) {
    const game::HealthScript* health =
        fighters[i] != nullptr ? fighters[i]->GetComponent<game::HealthScript>() : nullptr;
    const bool critical = health != nullptr && health->CriticalDamageBool2;
    if (critical && !critical_[i]) {
      game::Transcript::Current().Add(std::string("Critical event: ") + (i == 0 ? "the player" : "the opponent") +
                                      " is hurt (" + std::to_string(health->criticalCounts) + ")");
    }
    critical_[i] = critical;
  }
}

// The referee's count: the fall, each number shown, and the get-up when the count goes away
// before "OUT".
void FightObserver::ReportCount() {
  engine::GameObject* countObject = count_.Get();
  if (countObject == nullptr) return;
  game::Transcript& t = game::Transcript::Current();
  const bool counting = countObject->ActiveInHierarchy();
  const game::CountDown* count = countObject->GetComponent<game::CountDown>();
  if (counting && !counting_) {
    countedPlayer_ = count != nullptr && count->PlayerLayDownBool;
    t.Add(std::string("Knock-down: ") + (countedPlayer_ ? "the player" : "the opponent") + " is down");
  }
  if (counting && count != nullptr && count->CountDownText) {
    const std::string& shown = count->CountDownText->GetText();
    if (shown != countText_ && !shown.empty()) t.Add("Count: " + shown);
    if (!shown.empty()) lastCount_ = shown;
    countText_ = shown;
  }
  if (!counting && counting_ && lastCount_ != "OUT") {
    t.Add(std::string("Get-up: ") + (countedPlayer_ ? "the player" : "the opponent") + " is up at " + lastCount_);
  }
  if (!counting) {
    countText_.clear();
    if (counting_) lastCount_.clear();
  }
  counting_ = counting;
}

}  // namespace runner
