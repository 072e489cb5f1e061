// Any text as a fighter record. Oracle: every field the record names ends up with the JSON's
// value when the field can hold it (a stat: within its range), else keeps its default;
// enumerations always stay inside their enumeration. The expectations are worked out here, independently of the reader.
#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "game/common/FighterStats.h"
#include "game/common/RecordJson.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using game::FighterStats;
using nlohmann::json;

// The int a 32-bit field takes from `v`, or `fallback`.
std::int32_t ExpectInt(const json& v, std::int32_t fallback) {
  if (v.is_number_unsigned()) {
    return v.get<std::uint64_t>() <= 2147483647ull ? static_cast<std::int32_t>(v.get<std::uint64_t>()) : fallback;
  }
  if (v.is_number_integer()) {
    const std::int64_t n = v.get<std::int64_t>();
    return n >= -2147483648ll && n <= 2147483647ll ? static_cast<std::int32_t>(n) : fallback;
  }
  return fallback;
}

// A float field in [least, most]: the JSON's value when it is a number there, else the fallback.
bool ExpectFloat(const json& v, float fallback, float actual, double least, double most) {
  if (!v.is_number()) {
    return actual == fallback;
  }
  const double d = v.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()) || d < least ||
      d > most) {
    return actual == fallback;
  }
  return actual == static_cast<float>(d);
}

template <class E>
bool ExpectEnum(const json& v, E fallback, E actual, std::int32_t count) {
  const auto n = static_cast<std::int32_t>(actual);
  if (n < 0 || n >= count) {
    return false;
  }
  if (v.is_number_integer()) {
    const std::int32_t wanted = ExpectInt(v, -1);
    return wanted >= 0 && wanted < count ? n == wanted : actual == fallback;
  }
  return v.is_string() || actual == fallback;  // names are checked by the record tests
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::Engine engine;
  const json record = json::parse(data, data + size, nullptr, false);
  if (record.is_discarded()) {
    return 0;
  }
  engine::LogCapture quiet;
  FighterStats f;
  const FighterStats defaults;
  game::RecordJson::Apply(record, f, {}, "Fighters/Fuzzed.json");
  if (!record.is_object()) {
    return 0;
  }
  auto at = [&](const char* name) -> const json* {
    auto it = record.find(name);
    return it == record.end() ? nullptr : &*it;
  };
  bool ok = true;
  auto checkInt = [&](const char* name, std::int32_t actual, std::int32_t fallback) {
    if (const json* v = at(name)) {
      ok = ok && actual == ExpectInt(*v, fallback);
    }
  };
  constexpr double kAny = std::numeric_limits<double>::infinity();
  auto checkFloat = [&](const char* name, float actual, float fallback, double least = -kAny, double most = kAny) {
    if (const json* v = at(name)) {
      ok = ok && ExpectFloat(*v, fallback, actual, least, most);
    }
  };
  auto checkEnum = [&](const char* name, auto actual, auto fallback, std::int32_t count) {
    const json* v = at(name);
    ok = ok && ExpectEnum(v != nullptr ? *v : json(), fallback, actual, count);
  };
  checkInt("Height", f.Height, defaults.Height);
  checkInt("Price", f.Price, defaults.Price);
  checkInt("Level", f.Level, defaults.Level);
  checkInt("leaguePoints", f.leaguePoints, defaults.leaguePoints);
  checkInt("GroundStepsInt", f.GroundStepsInt, defaults.GroundStepsInt);
  // The stats' ranges: 1 to 4000, the training multiplier 0 to 10.
  checkFloat("Health", f.Health, defaults.Health, 1.0, 4000.0);
  checkFloat("Power", f.Power, defaults.Power, 1.0, 4000.0);
  checkFloat("TrainingBoost", f.TrainingBoost, defaults.TrainingBoost, 0.0, 10.0);
  checkFloat("FinalPrice", f.FinalPrice, defaults.FinalPrice);
  checkEnum("weightclass", f.weightclass, defaults.weightclass, 3);
  checkEnum("fightingStyle", f.fightingStyle, defaults.fightingStyle, 8);
  checkEnum("superpunches1", f.superpunches1, defaults.superpunches1, 18);
  checkEnum("superkicks1", f.superkicks1, defaults.superkicks1, 16);
  checkEnum("haircolor", f.haircolor, defaults.haircolor, 17);
  checkEnum("beardColor", f.beardColor, defaults.beardColor, 16);
  if (const json* v = at("Name"); v != nullptr && v->is_string() && f.Name != v->get<std::string>()) {
    ok = false;
  }
  if (const json* v = at("monster");
      v != nullptr && f.monster != (v->is_boolean() ? v->get<bool>() : defaults.monster)) {
    ok = false;
  }
  if (!ok) {
    __builtin_trap();
  }
  return 0;
}
