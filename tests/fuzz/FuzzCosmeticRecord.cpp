// Any text as a cosmetic record. Oracle: every field the record names ends up with the JSON's
// value when the field can hold it, else keeps its default; a name the record lacks makes the
// read report false. The expectations are worked out here, independently of the reader.
#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "game/customization/SkinScript.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <set>
#include <string>

namespace {

using nlohmann::json;

// Non-negative integers parse as unsigned, and is_number_integer is true for those too, so the
// unsigned case has to come first. 2147483647 must arrive intact, while 2147483648, 1.5 or "7"
// must leave the default 0.
bool IntHeld(const json& v, std::int32_t actual) {
  if (v.is_number_unsigned()) {
    return v.get<std::uint64_t>() <= 2147483647ull ? actual == static_cast<std::int32_t>(v.get<std::uint64_t>())
                                                   : actual == 0;
  }
  if (v.is_number_integer()) {
    const std::int64_t n = v.get<std::int64_t>();
    return n >= -2147483648ll && n <= 2147483647ll ? actual == n : actual == 0;
  }
  return actual == 0;
}

// Integers count as numbers here. The range test precedes the cast because converting a double
// beyond float's range is undefined: 1e39 expects 0, while 0.1 expects the nearest float exactly.
bool FloatHeld(const json& v, float actual) {
  if (!v.is_number()) return actual == 0.0f;
  const double d = v.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
    return actual == 0.0f;
  }
  return actual == static_cast<float>(d);
}

// Only a JSON true expects true; 1 or "true" expects the default false.
bool BoolHeld(const json& v, bool actual) {
  return actual == (v.is_boolean() && v.get<bool>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::Engine engine;
  // With exceptions turned off, malformed text yields a discarded value instead of throwing.
  const json record = json::parse(data, data + size, nullptr, false);
  if (record.is_discarded()) return 0;
  engine::LogCapture quiet;
  game::SkinScript item;
  const bool clean = game::SkinScript::Apply(record, item, "SkinsPrefab/Fuzzed.json");
  // Valid JSON such as [] or 3 must be reported as not clean. Returning here also keeps it from
  // the key loop below, where it.key() throws for anything but an object.
  if (!record.is_object()) {
    if (clean) __builtin_trap();
    return 0;
  }
  static const std::set<std::string> known{"hair",           "beard",      "Gold_PriceInt", "Silver_PriceInt",
                                           "AvaibleByStart", "NotInStore", "MuayThai",      "NameString",
                                           "Afrof",          "Chinesef"};
  bool ok = true;
  bool unknown = false;
  for (auto it = record.begin(); it != record.end(); ++it) unknown = unknown || known.count(it.key()) == 0;
  // This holds one way only: a false result with known names alone is accepted, since a bad value
  // may also cause it.
  if (unknown && clean) ok = false;
  // Gives null for an absent name, so fields the record omits are not compared.
  auto at = [&](const char* name) -> const json* {
    auto it = record.find(name);
    return it == record.end() ? nullptr : &*it;
  };
  if (const json* v = at("Gold_PriceInt")) ok = ok && IntHeld(*v, item.Gold_PriceInt);
  if (const json* v = at("Silver_PriceInt")) ok = ok && IntHeld(*v, item.Silver_PriceInt);
  if (const json* v = at("Afrof")) ok = ok && FloatHeld(*v, item.Afrof);
  if (const json* v = at("Chinesef")) ok = ok && FloatHeld(*v, item.Chinesef);
  if (const json* v = at("AvaibleByStart")) ok = ok && BoolHeld(*v, item.AvaibleByStart);
  if (const json* v = at("NotInStore")) ok = ok && BoolHeld(*v, item.NotInStore);
  if (const json* v = at("MuayThai")) ok = ok && BoolHeld(*v, item.MuayThai);
  if (const json* v = at("NameString")) {
    ok = ok && item.NameString == (v->is_string() ? v->get<std::string>() : std::string());
  }
  if (!ok) __builtin_trap();
  return 0;
}
