#pragma once

namespace game {

// "Career": the career ladder screen. The ladder object carries the ladder, its success sound
// and the level gate; the page shows the city decorations, the page label, five stage buttons
// with their stars, the arrows, the reward box, refresh and back; the reward box's presentation
// with its collect button; the level gate's locked panel; the currency bar.
class CareerScene {
 public:
  static constexpr const char* Name = "Career";
  static constexpr const char* LadderObject = "CareerLadder";
  static constexpr const char* LadderPanel = "Ladder";
  static constexpr const char* RewardPanel = "Reward";
  // Career cities, one per pair of pages 0 to 27; the last two pages have a decoration of their own.
  static constexpr int Cities = 14;

  static void Register();
  static void Build();
};

}  // namespace game
