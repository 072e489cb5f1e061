/*
 * Works out an opponent's five stats from the game mode, the stage kept in the preferences and the
 * player's strength. ApplyMode passes a mode to the challenge, tournament or play-off rule, which
 * changes the stats through one of two helpers: ScaleToTotal keeps the opponent's own mix of stats
 * and changes their sum, while CopyTimes replaces the mix with the player's. The online rules,
 * Multiplayer and the move level methods, are not reached through ApplyMode. State between calls
 * lives in the stores, and random draws come from the source passed in, so a change in their order
 * changes a seeded run.
 */
#include "game/roster/StageStrength.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/data/Json.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "game/common/FighterStats.h"
#include "game/common/MoveLevels.h"
#include "game/common/RosterServices.h"
#include "game/common/Stores.h"

namespace game {

namespace {

constexpr const char* kRangesPath = "Scenes/MultiplayerStrength.json";

// A challenge road's keys and its factor ranges for stages 0 to 7.
struct Road {
  const char* mode;
  // Preference key of the stage this road was last applied for; Challenge draws a new factor only
  // when the selected stage differs from it.
  const char* lastStageKey;
  // Preference key of the drawn factor, an offset added to 1 when used: -0.20 gives an opponent at
  // 80% of the player's total.
  const char* factorKey;
  StageStrength::Range stages[8];
};

// MW jumps from -0.05 to 0.00 between stages 2 and 3, HW from 0.12 to 0.16: both gaps are the
// roads' own.
const Road kRoads[] = {
    {"MW_Challenge",
     "My_Last_Opponent_Stage_MW",
     "ChallangeStrength_MW",
     {{-0.20f, -0.15f},
      {-0.15f, -0.10f},
      {-0.10f, -0.05f},
      {0.00f, 0.05f},
      {0.10f, 0.15f},
      {0.15f, 0.20f},
      {0.20f, 0.25f},
      {0.25f, 0.30f}}},
    {"Prison_Challenge",
     "My_Last_Opponent_Stage_Prison",
     "ChallangeStrength_Prison",
     {{-0.20f, -0.15f},
      {-0.10f, -0.05f},
      {-0.05f, -0.01f},
      {0.00f, 0.05f},
      {0.10f, 0.15f},
      {0.15f, 0.20f},
      {0.20f, 0.25f},
      {0.30f, 0.50f}}},
    {"HW_Challenge",
     "My_Last_Opponent_Stage_HW",
     "ChallangeStrength_HW",
     {{0.00f, 0.04f},
      {0.04f, 0.08f},
      {0.08f, 0.12f},
      {0.16f, 0.20f},
      {0.20f, 0.24f},
      {0.24f, 0.28f},
      {0.28f, 0.32f},
      {0.32f, 0.36f}}},
};

// The result points into the static table, so it stays valid and must not be freed. Null covers
// "Rumble_Challenge" as well, which Challenge handles in its own branch.
const Road* RoadOf(const std::string& mode) {
  for (const Road& road : kRoads) {
    if (mode == road.mode) return &road;
  }
  return nullptr;
}

bool IsTournament(const std::string& mode) {
  return mode == "LW_Tournament" || mode == "MW_Tournament" || mode == "Rumble_Tournament" || mode == "HW_Tournament";
}

void SetAll(FighterStats& f, float value) {
  f.Health = f.Power = f.Speed = f.Stamina = f.Defense = value;
}

// A factor range: two numbers, 0 <= min <= max <= 1000 (a larger factor is no opponent).
bool ReadRange(const engine::JsonValue& value, StageStrength::Range& out) {
  // The size is checked before the elements are read, since indexing a shorter array would be
  // invalid.
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) return false;
  const double min = value[0].get<double>();
  const double max = value[1].get<double>();
  // Written as a negated condition so that a NaN, which fails every comparison, is refused too.
  if (!(min >= 0.0 && min <= max && max <= 1000.0)) return false;
  out = {static_cast<float>(min), static_cast<float>(max)};
  return true;
}

}  // namespace

StageStrength::Random StageStrength::Random::Game() {
  // The parameter types choose between the float and the int overload of Range, which treat the
  // upper bound differently.
  return Random{[](float min, float max) { return engine::Random::Range(min, max); },
                [](int min, int max) { return engine::Random::Range(min, max); }};
}

StageStrength::MultiplayerRanges StageStrength::MultiplayerRanges::Defaults() {
  MultiplayerRanges r;
  r.events = {{{0.80f, 0.95f},
               {0.90f, 1.00f},
               {0.95f, 1.05f},
               {1.00f, 1.10f},
               {1.05f, 1.15f},
               {1.10f, 1.20f},
               {1.15f, 1.25f},
               {1.20f, 1.30f}}};
  r.belt = {1.30f, 1.40f};
  return r;
}

bool StageStrength::MultiplayerRanges::Parse(const std::string& text, MultiplayerRanges& out, std::string& error) {
  auto parsed = engine::Json::ParseObject(text);
  if (!parsed) {
    error = parsed.Error().message;
    return false;
  }
  const engine::JsonValue& json = parsed.Value();
  // Filled on the side and copied to the caller only once everything has passed, because a bad
  // pair may turn up after others were already stored.
  MultiplayerRanges r;
  const auto events = json.find("events");
  const auto belt = json.find("belt");
  // The order matters: each iterator is compared with end() before it is dereferenced, and the
  // array's size must match before the loop below indexes it.
  bool ok = events != json.end() && events->is_array() && events->size() == r.events.size() && belt != json.end() &&
            ReadRange(*belt, r.belt);
  // The ok in the loop condition stops at the first bad pair and also keeps the loop from touching
  // events when the check above failed.
  for (std::size_t e = 0; ok && e < r.events.size(); ++e) ok = ReadRange((*events)[e], r.events[e]);
  if (!ok) {
    error = "needs \"events\" (eight [min, max] pairs) and \"belt\" ([min, max]), 0 <= min <= max <= 1000";
    return false;
  }
  out = r;
  return true;
}

StageStrength::MultiplayerRanges StageStrength::MultiplayerRanges::Load() {
  MultiplayerRanges ranges = Defaults();
  const auto text = engine::Resources::ReadText(kRangesPath);
  std::string error = "missing";
  // "missing" is logged only when there is no text, since a failing Parse puts its own reason in
  // error. The defaults survive either failure because Parse leaves ranges alone.
  if (!text || !Parse(*text, ranges, error)) {
    engine::Log::Error("{0}: {1}; the built-in online strength ranges are used", kRangesPath, error);
  }
  return ranges;
}

bool StageStrength::ChallengeRange(const std::string& mode, std::int32_t stage, Range& out) {
  const Road* road = RoadOf(mode);
  if (road == nullptr || stage < 0 || stage > 7) return false;
  out = road->stages[stage];
  return true;
}

void StageStrength::ApplyMode(const std::string& mode, FighterStats& opponent, const FighterStats& player, float t1,
                              const Random& random) {
  // The length test comes first because size() - 10 would wrap around for a shorter name.
  // "MW_Challenge" has 12 characters, so the comparison starts at index 2.
  if (mode.size() > 10 && mode.compare(mode.size() - 10, 10, "_Challenge") == 0) {
    Challenge(mode, opponent, player, t1, random);
  } else if (IsTournament(mode)) {
    Tournament(mode, opponent, player);
  } else if (mode == "CyberLeague_PlayOffs") {
    PlayOffs(opponent, t1);
  }
}

void StageStrength::Challenge(const std::string& mode, FighterStats& opponent, const FighterStats& player, float t1,
                              const Random& random) {
  // Without the stores there is neither a stage nor a kept factor, so the opponent stays
  // unchanged.
  if (!Stores::Ready()) return;
  auto& prefs = Stores::Prefs();
  const std::int32_t stage = prefs.GetInt("My_Slected_Opponent_Stage", 0);
  if (const Road* road = RoadOf(mode)) {
    // A stage played again keeps its factor; a missing last-stage key reads 0, so a first road
    // at stage 0 draws nothing and fights at the player's total.
    Range range;
    if (stage != prefs.GetInt(road->lastStageKey, 0) && ChallengeRange(mode, stage, range)) {
      prefs.SetFloat(road->factorKey, random.Float(range.min, range.max));
    }
    // Stored even for a stage outside 0 to 7; such a stage draws nothing and goes on using the
    // factor already kept.
    prefs.SetInt(road->lastStageKey, stage);
    // The kept factor is applied to the current t1, so the opponent follows a player who has grown
    // stronger since the draw. With t1 = 1000 and a factor of -0.15 the new total is 850.
    ScaleToTotal(opponent, t1 * (1.0f + prefs.GetFloat(road->factorKey, 0.0f)));
  } else if (mode == "Rumble_Challenge") {
    if (stage >= 0 && stage <= 7) {
      // Kept as a whole multiplier, not as an offset like the roads' factors: stage 0 gives 1.00
      // and stage 7 gives 1.35.
      prefs.SetFloat("ChallangeStrength_Rumble", 1.0f + 0.05f * static_cast<float>(stage));
    }
    const float x = prefs.GetFloat("ChallangeStrength_Rumble", 0.0f);
    engine::Log::Info("Dif is {0}", x);
    CopyTimes(opponent, player, x);
  }
}

void StageStrength::PlayOffs(FighterStats& opponent, float t1) {
  // Missing stores count as stage 0 here, so the opponent is still scaled, unlike in Challenge.
  const std::int32_t stage = Stores::Ready() ? Stores::Prefs().GetInt("My_Slected_Opponent_Stage_League", 0) : 0;
  ScaleToTotal(opponent, t1 * RosterServices::PlayOffFactor(stage));
  engine::Log::Info("Play-offs: opponent health {0}, player total {1}", opponent.Health, t1);
}

void StageStrength::Tournament(const std::string& mode, FighterStats& opponent, const FighterStats& player) {
  // "HW_Tournament" counts as a tournament for ApplyMode but leaves the opponent as it is. The
  // second test covers direct calls with another mode.
  if (mode == "HW_Tournament" || !IsTournament(mode)) return;
  const std::int32_t stage = Stores::Ready() ? Stores::Prefs().GetInt("My_Slected_Opponent_Stage_Tournament", 0) : 0;
  CopyTimes(opponent, player, RosterServices::TournamentFactor(stage));
}

void StageStrength::Multiplayer(FighterStats& opponent, const FighterStats& player, const MultiplayerRanges& ranges,
                                const Random& random) {
  if (!Stores::Ready()) return;
  auto& prefs = Stores::Prefs();
  const std::int32_t event = prefs.GetInt("MultiplayerEvent", 0);
  if (event >= 0 && event <= 7) {
    // The belt range needs event 7 and a streak of exactly 10; at 9 or 11 wins the draw uses event
    // 7's own range.
    const Range range =
        event == 7 && prefs.GetInt("MultiplayerWinStreak", 0) == 10 ? ranges.belt : ranges.events[event];
    const float g = random.Float(range.min, range.max);
    engine::Log::Info("Stage {0} and stats is {1}", event, g);
    CopyTimes(opponent, player, g);
    // Taken once, before either correction, so both tests judge the drawn stats. The replacements
    // land exactly on the limits: 5 * 160 = 800 and 5 * 4000 = 20000.
    const float sum = opponent.Strength();
    if (sum < 800.0f) SetAll(opponent, 160.0f);
    if (sum > 20000.0f) SetAll(opponent, 4000.0f);
    auto& saves = Stores::Saves();
    const struct {
      const char* tag;
      float value;
    } stats[] = {{"Health", opponent.Health},
                 {"Stamina", opponent.Stamina},
                 {"Power", opponent.Power},
                 {"Defense", opponent.Defense},
                 {"Speed", opponent.Speed}};
    // The file gets the stats before the per-stat clamp, so it can differ from the "Fake_" values:
    // a Health of 5000 beside four stats of 1000 passes the total limits and is saved as 5000, but
    // becomes 4000 below.
    for (const auto& stat : stats) saves.Save(Stores::Address("MultiplayerOpponent.txt", stat.tag), stat.value);
  }
  // Runs for an event outside 0 to 7 too, where the opponent's stats are clamped as they were
  // passed in. The record itself is not clamped.
  auto clamped = [](float v) { return std::clamp(v, 100.0f, 4000.0f); };
  prefs.SetFloat("Fake_Health", clamped(opponent.Health));
  prefs.SetFloat("Fake_Stamina", clamped(opponent.Stamina));
  prefs.SetFloat("Fake_Power", clamped(opponent.Power));
  prefs.SetFloat("Fake_Defence", clamped(opponent.Defense));
  prefs.SetFloat("Fake_Speed", clamped(opponent.Speed));
}

std::int32_t StageStrength::AverageLevel(const std::vector<std::int32_t>& levels, std::int32_t current) {
  if (levels.empty()) return current;
  // Summed in 64 bits so that a long list cannot overflow. Levels 1, 2 and 2 give 5 / 3 = 1.
  std::int64_t sum = 0;
  for (std::int32_t level : levels) sum += level;
  return static_cast<std::int32_t>(sum / static_cast<std::int64_t>(levels.size()));
}

std::int32_t StageStrength::MoveLevel(std::int32_t event, std::int32_t average, const Random& random) {
  // Per event: the exclusive upper bound, and the lower bound for a player averaging 1 or less.
  static constexpr std::int32_t kUpper[] = {7, 8, 11, 11, 11, 11, 11, 11};
  static constexpr std::int32_t kLower[] = {1, 2, 2, 3, 3, 4, 5, 6};
  // Must come before the tables are indexed.
  if (event < 0 || event > 7) return 0;
  // For event 2, an average of 5 draws from 5 to 10, while an average of 1 falls back to the
  // table's 2 and draws from 2 to 10.
  const std::int32_t low = average > 1 ? average : kLower[event];
  // Avoids a draw from an empty range: at event 0 an average of 7 meets the bound of 7 and is
  // returned.
  if (low >= kUpper[event]) return average;
  return random.Int(low, kUpper[event]);
}

void StageStrength::WriteMoveLevels(const std::string& opponentName, const std::vector<std::string>& moveNames,
                                    std::int32_t event, std::int32_t average, const Random& random) {
  if (!Stores::Ready()) return;
  for (const std::string& move : moveNames) {
    // Each move has its own draw. An event outside 0 to 7 still writes level 0 for each move, just
    // without the log line.
    const std::int32_t level = MoveLevel(event, average, random);
    if (event >= 0 && event <= 7) engine::Log::Info("Move Level is {0}", level);
    MoveLevels::SetLevel(opponentName, move, level);
  }
}

void StageStrength::ScaleToTotal(FighterStats& opponent, float total) {
  const float sum = opponent.Strength();
  // The negated test also catches a negative or NaN sum, which the division below could not use.
  if (!(sum > 0.0f)) {
    engine::Log::Warning("Opponent \"{0}\" has no strength to scale: its stats stay", opponent.Name);
    return;
  }
  // One factor for all five stats keeps their proportions: a sum of 500 scaled to 850 multiplies
  // each by 1.7.
  const float factor = total / sum;
  opponent.Health *= factor;
  opponent.Power *= factor;
  opponent.Speed *= factor;
  opponent.Stamina *= factor;
  opponent.Defense *= factor;
}

// The opponent's previous stats have no influence on the result; its other fields are left alone.
void StageStrength::CopyTimes(FighterStats& opponent, const FighterStats& player, float x) {
  opponent.Health = player.Health * x;
  opponent.Power = player.Power * x;
  opponent.Speed = player.Speed * x;
  opponent.Stamina = player.Stamina * x;
  opponent.Defense = player.Defense * x;
}

}  // namespace game
