/*
 * Makes prefixed random ids, checks their form and joins a story and an event id into one key.
 */
#include "game/story/JourneyIds.h"

#include <random>

namespace game {

std::string JourneyIds::New(std::string_view prefix) {
  // Authoring ids: a random device, so the game's seeded random stays untouched.
  static constexpr char kHex[] = "0123456789abcdef";
  std::random_device device;
  std::string id(prefix);
  // One draw per digit; "ev_" grows to 13 characters. Nothing here checks for duplicates.
  for (int i = 0; i < RandomLength; ++i) id += kHex[device() % 16];
  return id;
}

bool JourneyIds::IsWellFormed(std::string_view id, std::string_view prefix) {
  // substr shortens itself for an id shorter than the prefix, so the comparison simply fails. With
  // prefix "ev_", "ev_" and "ev_0A" are refused and "ev_0a" passes.
  if (id.empty() || prefix.empty() || id.substr(0, prefix.size()) != prefix || id.size() == prefix.size()) {
    return false;
  }
  for (char c : id.substr(prefix.size())) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  }
  return true;
}

std::string JourneyIds::EventKey(std::string_view storyId, std::string_view eventId) {
  std::string key(storyId);
  key += '/';
  key += eventId;
  return key;
}

}  // namespace game
