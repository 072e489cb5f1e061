#pragma once

namespace game {

class FighterStats;

// A screen that shows one fighter's record (the pickers, the career screens, the league, the
// fighter info); the boosts display beside it reads the record it shows through this.
class ShownRecordScreen {
 public:
  virtual ~ShownRecordScreen() = default;

  // The record on screen; null for none.
  virtual FighterStats* ShownFighterRecord() const = 0;
};

}  // namespace game
