#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

  // The screen's values (Scenes/Career.json): the level each career city needs and the
  // ladder's stand-by and end-of-career opponents (template names).
  struct Values {
    std::vector<std::int32_t> stageLevelRequirement = std::vector<std::int32_t>(Cities + 1, 1);
    std::string dummyFighterLW = "StandInLight";
    std::string dummyFighterMW = "StandInMiddle";
    std::string dummyFighterHW = "StandInHeavy";
    std::string endCareerFight = "CareerFinalBoss";
  };
  // Reads the values; a missing key keeps its default. False with the reason for a text that is
  // no object, a value of the wrong kind or a level outside 1 to 1000 (out then holds the defaults).
  static bool Parse(const std::string& text, Values& out, std::string& error);

  static void Register();
  static void Build();
};

}  // namespace game
