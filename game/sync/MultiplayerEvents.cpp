/*
 * Turns the events JSON into three parallel lists, where one index stands for the same event in
 * all three, and looks values up in them. Load reads the text and hands it to Parse, which fills
 * its output after the last row has passed, so a bad row leaves no half-read lists behind. Clamp
 * and At then let a stored event number be used without a range check by the caller.
 */
#include "game/sync/MultiplayerEvents.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/data/Json.h"
#include "engine/data/JsonRecordSchema.h"

namespace game {

namespace {

// Optional fields tell a value that is absent from a 0, which is allowed.
struct EventRow {
  std::optional<std::int32_t> fee, gold, abilityPoints;
};

}  // namespace

bool MultiplayerEvents::Parse(const std::string& text, MultiplayerEvents& out, std::string& error) {
  auto parsed = engine::Json::ParseObject(text);
  if (!parsed.Ok()) {
    error = parsed.Error().message;
    return false;
  }
  const engine::JsonValue& root = parsed.Value();
  auto events = root.find("events");
  if (events == root.end()) {
    error = "no \"events\" list";
    return false;
  }
  engine::JsonRecordSchema<EventRow> schema;
  schema.Field("fee", &EventRow::fee).Field("gold", &EventRow::gold).Field("abilityPoints", &EventRow::abilityPoints);
  auto rows = schema.FromArray(*events);
  if (!rows.Ok()) {
    error = rows.Error().message;
    return false;
  }
  MultiplayerEvents result;
  for (std::size_t i = 0; i < rows.Value().size(); ++i) {
    const EventRow& row = rows.Value()[i];
    // The presence tests come first because the comparisons after them dereference the optionals.
    if (!row.fee || !row.gold || !row.abilityPoints || *row.fee < 0 || *row.gold < 0 || *row.abilityPoints < 0) {
      error = "event " + std::to_string(i) + " needs a fee, a gold and an abilityPoints value, none negative";
      return false;
    }
    result.EntyFee_Int.push_back(*row.fee);
    result.Gold_Prices_Int.push_back(*row.gold);
    result.Abillity_Int.push_back(*row.abilityPoints);
  }
  out = std::move(result);
  return true;
}

MultiplayerEvents MultiplayerEvents::Load() {
  MultiplayerEvents events;
  const std::optional<std::string> text = engine::Resources::ReadText(Path);
  if (!text) {
    engine::Log::Error("Multiplayer: \"{0}\" is missing; no events", Path);
    return events;
  }
  std::string error;
  if (!Parse(*text, events, error)) {
    engine::Log::Error("Multiplayer: \"{0}\" is not valid ({1}); no events", Path, error);
  }
  return events;
}

// With 8 entries, event 9 gives 7 and event -1 gives 0. The sign test has to precede the cast,
// which would turn -1 into a huge number and so into the last entry.
std::size_t MultiplayerEvents::Clamp(std::int32_t event, std::size_t count) {
  if (count == 0 || event < 0) return 0;
  return static_cast<std::size_t>(event) >= count ? count - 1 : static_cast<std::size_t>(event);
}

std::int32_t MultiplayerEvents::At(const std::vector<std::int32_t>& list, std::int32_t event) {
  // Clamp returns 0 for an empty list too, which is no valid index there, hence the test first.
  return list.empty() ? 0 : list[Clamp(event, list.size())];
}

}  // namespace game
