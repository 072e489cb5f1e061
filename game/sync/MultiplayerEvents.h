#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The multiplayer events, one content file shared by the event picker and the results board:
// per event its entry fee in Gold, its Gold prize and its multiplayer ability points prize.
// Index 7 is the belt fight.
struct MultiplayerEvents {
  static constexpr const char* Path = "Multiplayer/Events.json";
  static constexpr std::int32_t BeltFight = 7;

  std::vector<std::int32_t> EntyFee_Int;
  std::vector<std::int32_t> Gold_Prices_Int;
  std::vector<std::int32_t> Abillity_Int;

  // The content file's events; none (logged) when it is missing or malformed.
  static MultiplayerEvents Load();
  // False with a reason when the text is no events file (each event needs all three values,
  // none negative).
  static bool Parse(const std::string& text, MultiplayerEvents& out, std::string& error);

  // A stored event clamped into a list of `count` entries (0 for an empty list).
  static std::size_t Clamp(std::int32_t event, std::size_t count);
  // The list's entry at the clamped event; 0 for an empty list.
  static std::int32_t At(const std::vector<std::int32_t>& list, std::int32_t event);
};

}  // namespace game
