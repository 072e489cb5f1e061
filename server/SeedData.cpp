/*
 * Holds two fixed tables, each built on the first call and returned by reference; their views
 * point at string literals and stay valid for the whole program.
 */
#include "server/SeedData.h"

namespace gameserver {

const std::vector<LadderRewardSeed>& LadderRewardSeeds() {
  // Ladder, position and seq together must be unique, or the seeding insert skips the duplicate. A
  // second seq gives one position two rewards.
  static const std::vector<LadderRewardSeed> seeds = {
      {"d", 1, 1, "Gold", "500"},       {"d", 1, 2, "EQ", "Gloves Gold"}, {"d", 2, 1, "Gold", "300"},
      {"d", 3, 1, "Gold", "150"},       {"w", 1, 1, "Gold", "2000"},      {"w", 1, 2, "EQ", "Gloves Gold"},
      {"w", 2, 1, "Gold", "1200"},      {"w", 3, 1, "Gold", "600"},       {"m", 1, 1, "Gold", "8000"},
      {"m", 1, 2, "EQ", "Gloves Gold"}, {"m", 2, 1, "Gold", "5000"},      {"m", 3, 1, "Gold", "2500"},
  };
  return seeds;
}

const std::vector<std::string_view>& FallbackOpponentNames() {
  static const std::vector<std::string_view> names = {
      "IronJaw",  "Kestrel_88", "Borvik",    "SlickVance", "Tamsin.K", "RedCorner", "Okoro",
      "Haymaker", "Lindqvist",  "BrassKnux", "Duarte_M",   "NightOwl", "Petrov22",  "Sunny-Ray",
      "Calloway", "GritTeeth",  "Mako",      "Varga.J",    "TheAnvil", "Quillon",
  };
  return names;
}

}  // namespace gameserver
