#include "apps/game/FightObserver.h"

#include "apps/game/CustomizationObserver.h"

#include <iterator>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/fight/CountDown.h"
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
      const auto* spawn = logic->GetComponent<game::SpawnScript>();
      if (round_ == 1 && spawn != nullptr) t.Add("Player's look: " + CustomizationObserver::Look(spawn->Player1.Get()));
    }
    if (on) CountComputerSteps(*logic);
    if (!on && clockOn_) {
      t.Add("Computer's steps in round " + std::to_string(round_) + ": " + std::to_string(stepsThisRound_));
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
  if (engine::GameObject* countObject = count_.Get()) {
    const bool counting = countObject->ActiveInHierarchy();
    const game::CountDown* count = countObject->GetComponent<game::CountDown>();
    if (counting && !counting_) {
      t.Add(std::string("Knock-down: ") +
            (count != nullptr && count->PlayerLayDownBool ? "the player" : "the opponent") + " is down");
    }
    if (counting && count != nullptr && count->CountDownText) {
      const std::string& shown = count->CountDownText->GetText();
      if (shown != countText_ && !shown.empty()) t.Add("Count: " + shown);
      countText_ = shown;
    }
    if (!counting) countText_.clear();
    counting_ = counting;
  }
}

}  // namespace runner
