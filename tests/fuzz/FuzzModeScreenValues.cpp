// Any text through the career, league, move-shop and challenge screens' value readers: values inside
// their bounds or a clean error, never a crash, an escaping exception or an out-of-range conversion.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/scenes/CareerScene.h"
#include "game/scenes/ChallengeScenes.h"
#include "game/scenes/LeagueScene.h"
#include "game/scenes/MoveShopScene.h"

// One text goes through the four parsers in turn. A parser that accepts it must give values in
// range, and one that refuses it must leave a message in the shared error string.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  game::CareerScene::Values values;
  if (game::CareerScene::Parse(text, values, error)) {
    for (std::int32_t level : values.stageLevelRequirement) {
      if (level < 1 || level > 1000) __builtin_trap();
    }
  } else if (error.empty()) {
    __builtin_trap();
  }
  // Without this reset, a message left by the career parser would satisfy the empty-error check
  // below, and a league refusal without a message would go unnoticed.
  error.clear();
  std::vector<std::int32_t> gold;
  if (game::LeagueScene::ParseGoldPerPosition(text, gold, error)) {
    // An empty list passes, as does one of exactly 16 entries; 15 or 17 trap.
    if (!gold.empty() && gold.size() != 16u) __builtin_trap();
    for (std::int32_t g : gold) {
      if (g < 0 || g > 1000000) __builtin_trap();
    }
  } else if (error.empty()) {
    __builtin_trap();
  }
  error.clear();
  game::MoveShopScene::Values shop;
  if (game::MoveShopScene::Parse(text, shop, error)) {
    if (shop.slots < 1 || shop.slots > 32 || shop.styles.size() > 64) __builtin_trap();
    for (float max : {shop.maxBaseDamage, shop.maxStaminaCost, shop.maxKnockoutValue}) {
      // The negated form also catches NaN: it compares false with everything, so a plain "max <=
      // 0.0f || max > 1.0e6f" would let it through.
      if (!(max > 0.0f) || max > 1.0e6f) __builtin_trap();
    }
  } else if (error.empty()) {
    __builtin_trap();
  }
  error.clear();
  game::ChallengeScenes::Values hub;
  if (game::ChallengeScenes::Parse(text, hub, error)) {
    // Zero is outside the range and 10 inside; NaN fails both comparisons and traps.
    if (!(hub.roadFillSpeed > 0.0f && hub.roadFillSpeed <= 10.0f)) __builtin_trap();
    for (const auto* list : {&hub.challengeLW, &hub.tournamentRumble, &hub.locations}) {
      for (const std::string& name : *list) {
        if (name.find('/') != std::string::npos) __builtin_trap();
      }
    }
  } else if (error.empty()) {
    __builtin_trap();
  }
  return 0;
}
