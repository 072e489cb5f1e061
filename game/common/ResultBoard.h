#pragma once

#include <cstdint>
#include <vector>

namespace game {

// What the router reads of a fight's results board when the fight is left (WinBoard is one).
class ResultBoard {
 public:
  virtual ~ResultBoard() = default;

  // The gold prize table, by multiplayer event.
  virtual const std::vector<std::int32_t>& GoldPrizes() const = 0;
  // The board of the first-launch fight, whose reward finished that flow.
  virtual bool FinishedFirstFight() const = 0;
};

}  // namespace game
