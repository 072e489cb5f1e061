/*
 * Reads the fight scene's tunable numbers, positions and lists from JSON text over a set of
 * defaults. Load fetches the text and passes it to Parse, which works on a copy and hands it back
 * only when the whole text is acceptable. Reader handles the plain members and remembers the first
 * error, while lists and ranges of ranges are read by hand after it. A wrong kind of value rejects
 * the whole text, but a number outside the range table only falls back to its default. The range
 * check therefore comes last, once the structure is known to be right.
 */
#include "game/scenes/FightSceneValues.h"

#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/data/Json.h"

namespace game {

namespace {

// A number that a float (or an int) holds: finite and within its range.
template <class T>
bool ReadNumber(const engine::JsonValue& value, T& into) {
  // JSON booleans and texts are refused here, not converted.
  if (!value.is_number()) {
    return false;
  }
  const double v = value.get<double>();
  // The bounds are tested before the cast because casting a double that the target type cannot
  // hold is undefined behaviour. lowest() is used since min() of a float is the smallest positive
  // value, which would refuse 0 and all negatives.
  if (!std::isfinite(v) || v < static_cast<double>(std::numeric_limits<T>::lowest()) ||
      v > static_cast<double>(std::numeric_limits<T>::max())) {
    return false;
  }
  if constexpr (std::is_integral_v<T>) {
    // An int field takes 2 or 2.0 but refuses 2.5 instead of cutting it down to 2.
    if (v != std::floor(v)) {
      return false;
    }
  }
  into = static_cast<T>(v);
  return true;
}

bool ReadVector(const engine::JsonValue& value, engine::Vector3& into) {
  if (!value.is_array() || value.size() != 3) {
    return false;
  }
  // The parts are collected here first, so a bad third number leaves the target vector as it was.
  float c[3] = {0.0f, 0.0f, 0.0f};
  for (std::size_t i = 0; i < 3; ++i) {
    if (!ReadNumber(value[i], c[i])) {
      return false;
    }
  }
  into = engine::Vector3(c[0], c[1], c[2]);
  return true;
}

// Reads an optional member; a member of the wrong kind is an error.
class Reader {
 public:
  // Holds a reference, not a copy, so the parsed JSON must outlive the reader.
  explicit Reader(const engine::JsonValue& object) : object_(object) {}

  template <class T>
  void Number(const char* key, T& into) {
    Read(object_, key, into);
  }
  void Vector(const char* key, engine::Vector3& into) {
    auto it = object_.find(key);
    if (it != object_.end() && !ReadVector(*it, into)) {
      Fail(key);
    }
  }
  // Reads a member one level down, as "radius" inside "fighterCapsule". A missing group or member
  // leaves the target alone, but a group that is not an object is an error under the group's name.
  // The target's type picks the reading at compile time: vectors here, numbers and booleans
  // through Read.
  template <class T>
  void Nested(const char* object, const char* key, T& into) {
    auto it = object_.find(object);
    if (it == object_.end()) {
      return;
    }
    if (!it->is_object()) {
      Fail(object);
      return;
    }
    if constexpr (std::is_same_v<T, engine::Vector3>) {
      auto member = it->find(key);
      if (member != it->end() && !ReadVector(*member, into)) {
        Fail(key);
      }
    } else {
      Read(*it, key, into);
    }
  }
  const std::string& Error() const { return error_; }
  const engine::JsonValue& Object() const { return object_; }

 private:
  // A missing key is no error: the target keeps the value it came with, which is how defaults
  // survive a partial file. Booleans need their own branch because ReadNumber accepts JSON numbers
  // alone.
  template <class T>
  void Read(const engine::JsonValue& object, const char* key, T& into) {
    auto it = object.find(key);
    if (it == object.end()) {
      return;
    }
    if constexpr (std::is_same_v<T, bool>) {
      if (!it->is_boolean()) {
        Fail(key);
        return;
      }
      into = it->get<bool>();
    } else if (!ReadNumber(*it, into)) {
      Fail(key);
    }
  }
  // Keeps the first error and drops later ones. Reading goes on after a failure, so the caller
  // must look at Error() before it uses what was read.
  void Fail(const char* key) {
    if (error_.empty()) {
      error_ = std::string("\"") + key + "\" has the wrong kind of value";
    }
  }

  const engine::JsonValue& object_;
  std::string error_;
};

// The values whose numbers have a range (a timer that never runs out, a divisor of 0, a
// percentage past 100), both ends included.
struct Range {
  // Text for the log message only; the value itself is reached through the member pointer, so the
  // two must be kept in step by hand.
  const char* key;
  // Float and int fields share one table this way; std::visit later picks the matching pointer
  // type.
  std::variant<float FightSceneValues::*, int FightSceneValues::*> member;
  double least;
  double most;
};

// A new field with limits needs a row here as well as its read in Parse. For example, a
// firstRound.timeInt of 5 lies outside 1 to 2, so it is logged and goes back to the default 2,
// while the rest of the file still counts.
const Range kRanges[] = {
    // The first round's clock: seconds left in the minute, minutes after it (the round must reach
    // its last minute to end), and its speed.
    {"firstRound.timer", &FightSceneValues::firstRoundTimer, 0.0, 60.0},
    {"firstRound.timeInt", &FightSceneValues::firstRoundTimeInt, 1.0, 2.0},
    {"firstRound.speedTime", &FightSceneValues::firstRoundSpeedTime, 0.1, 10.0},
    {"fightCore.lifePercentage", &FightSceneValues::lifePercentage, 1.0, 100.0},
    {"fightCore.facingTimerFloat", &FightSceneValues::facingTimerFloat, 0.0, 1.0},
    // The mash bar's presses and step (divisors), its shrink factor.
    {"miniGame.intervallGet", &FightSceneValues::intervallGet, 1.0, 1000.0},
    {"miniGame.interval", &FightSceneValues::interval, 0.01, 60.0},
    {"miniGame.hardTime", &FightSceneValues::hardTime, 0.0, 1.0},
    // Blows per bar of the meters (divisors).
    {"meters.superPunchIntervall", &FightSceneValues::superPunchIntervall, 1.0, 1000.0},
    {"meters.comboInterval", &FightSceneValues::comboInterval, 1.0, 1000.0},
    {"meters.clinchInterval", &FightSceneValues::clinchInterval, 1.0, 1000.0},
    {"grapple.rotationDelay", &FightSceneValues::rotationDelay, 0.0, 60.0},
    {"grapple.randomGroundInterval", &FightSceneValues::randomGroundInterval, 0.1, 3600.0},
    {"grapple.randomGroundChance", &FightSceneValues::randomGroundChance, 0.0, 100.0},
    {"rage.percentagePlayer1", &FightSceneValues::ragePercentagePlayer1, 0.0, 100.0},
    {"rage.intervalPlayer1", &FightSceneValues::rageIntervalPlayer1, 0.1, 3600.0},
    {"rage.percentagePlayer2", &FightSceneValues::ragePercentagePlayer2, 0.0, 100.0},
    {"rage.intervalPlayer2", &FightSceneValues::rageIntervalPlayer2, 0.1, 3600.0},
};

}  // namespace

// On entry values holds the defaults, and on success it holds the merged result. On failure it is
// untouched and error gives the reason.
bool FightSceneValues::Parse(const std::string& text, FightSceneValues& values, std::string& error) {
  auto parsed = engine::Json::ParseObject(text);
  if (!parsed) {
    error = parsed.Error().message;
    return false;
  }
  // All reads go into this copy, so an error halfway through leaves no mixture of old and new
  // numbers in the caller's object.
  FightSceneValues read = values;
  Reader r(parsed.Value());
  r.Number("floorTop", read.floorTop);
  r.Number("ringHalfSize", read.ringHalfSize);
  r.Number("middleZoneHalfSize", read.middleZoneHalfSize);
  r.Number("standingRootHeight", read.standingRootHeight);
  r.Vector("player1Start", read.player1Start);
  r.Vector("player2Start", read.player2Start);
  r.Vector("player1SittingPos", read.player1SittingPos);
  r.Number("player1SittingYaw", read.player1SittingYaw);
  r.Vector("player2SittingPos", read.player2SittingPos);
  r.Number("player2SittingYaw", read.player2SittingYaw);
  r.Vector("introPosPlayer", read.introPosPlayer);
  r.Vector("betweenTheRoundsRefPos", read.betweenTheRoundsRefPos);
  r.Vector("aiRefStartPos", read.aiRefStartPos);
  r.Vector("survivalPlayerPos", read.survivalPlayerPos);
  r.Vector("survivalOpponentPos", read.survivalOpponentPos);
  r.Vector("knockDownPos", read.knockDownPos);
  r.Vector("refKnockDownPos", read.refKnockDownPos);
  r.Vector("gettingUpCamPos", read.gettingUpCamPos);
  r.Nested("fighterCapsule", "radius", read.fighterRadius);
  r.Nested("fighterCapsule", "height", read.fighterHeight);
  r.Nested("bodyCollider", "radius", read.bodyRadius);
  r.Nested("bodyCollider", "height", read.bodyHeight);
  r.Nested("headCollider", "radius", read.headRadius);
  r.Nested("headCollider", "centerY", read.headCenterY);
  r.Nested("hitbox", "radius", read.hitboxRadius);
  r.Nested("hitbox", "height", read.hitboxHeight);
  r.Nested("firstRound", "timer", read.firstRoundTimer);
  r.Nested("firstRound", "timeInt", read.firstRoundTimeInt);
  r.Nested("firstRound", "speedTime", read.firstRoundSpeedTime);
  // The bool type of the field sends this through Read's boolean branch, so the file must say true
  // or false, not 1 or 0.
  r.Number("skipCornerBool", read.skipCornerBool);
  r.Nested("fightCore", "lifePercentage", read.lifePercentage);
  r.Nested("fightCore", "facingTimerFloat", read.facingTimerFloat);
  r.Nested("grapple", "groundStrikeDamage", read.groundStrikeDamage);
  r.Nested("grapple", "rotationDelay", read.rotationDelay);
  r.Nested("grapple", "randomGroundInterval", read.randomGroundInterval);
  r.Nested("grapple", "randomGroundChance", read.randomGroundChance);
  r.Nested("grapple", "clinchStayPos", read.clinchStayPos);
  r.Nested("grapple", "aiClinchStayPos", read.aiClinchStayPos);
  r.Nested("grapple", "tackleFinalPos", read.tackleFinalPos);
  r.Nested("grapple", "groundIdlePos", read.groundIdlePos);
  r.Nested("grapple", "armbarStartPos", read.armbarStartPos);
  r.Nested("grapple", "guillotineStartPos", read.guillotineStartPos);
  r.Nested("grapple", "kneebarStartPos", read.kneebarStartPos);
  r.Nested("miniGame", "intervallGet", read.intervallGet);
  r.Nested("miniGame", "interval", read.interval);
  r.Nested("miniGame", "hardTime", read.hardTime);
  r.Nested("miniGame", "armbarDmg_P2", read.armbarDmgP2);
  r.Nested("miniGame", "kneeBarDmg_P2", read.kneeBarDmgP2);
  r.Nested("miniGame", "guitineDmg_P2", read.guitineDmgP2);
  r.Nested("meters", "superPunchIntervall", read.superPunchIntervall);
  r.Nested("meters", "comboInterval", read.comboInterval);
  r.Nested("meters", "clinchInterval", read.clinchInterval);
  r.Nested("rage", "percentagePlayer1", read.ragePercentagePlayer1);
  r.Nested("rage", "intervalPlayer1", read.rageIntervalPlayer1);
  r.Nested("rage", "percentagePlayer2", read.ragePercentagePlayer2);
  r.Nested("rage", "intervalPlayer2", read.rageIntervalPlayer2);
  // A "fightCore" that is not an object is skipped here because the Nested reads above have
  // already recorded it as an error.
  if (auto core = parsed.Value().find("fightCore"); core != parsed.Value().end() && core->is_object()) {
    if (auto keys = core->find("staminaRegeneration"); keys != core->end()) {
      std::vector<engine::Keyframe> frames;
      // An empty list is refused, as a curve without keys would say nothing; a missing list keeps
      // the default curve.
      bool ok = keys->is_array() && !keys->empty();
      for (std::size_t i = 0; ok && i < keys->size(); ++i) {
        const auto& key = (*keys)[i];
        float time = 0.0f;
        float value = 0.0f;
        // The chain stops at the first failed test, so key[0] and key[1] are touched only when
        // there are exactly two entries.
        ok = key.is_array() && key.size() == 2 && ReadNumber(key[0], time) && ReadNumber(key[1], value);
        if (ok) {
          frames.push_back(engine::Keyframe{time, value});
        }
      }
      // With an earlier reader error this does not return but lets that first error be reported
      // below. The incomplete curve set next does no harm then, since the whole copy is dropped.
      if (!ok && r.Error().empty()) {
        error = "\"fightCore.staminaRegeneration\" needs [fraction, value] keys";
        return false;
      }
      read.staminaRegeneration = engine::AnimationCurve(std::move(frames));
    }
  }
  if (auto it = parsed.Value().find("hints"); it != parsed.Value().end()) {
    // An empty list is valid here and gives no hints.
    bool ok = it->is_array();
    std::vector<std::string> hints;
    for (std::size_t i = 0; ok && i < it->size(); ++i) {
      ok = (*it)[i].is_string();
      if (ok) hints.push_back((*it)[i].get<std::string>());
    }
    if (!ok && r.Error().empty()) {
      error = "\"hints\" needs a list of texts";
      return false;
    }
    read.hints = std::move(hints);
  }
  if (auto it = parsed.Value().find("greetPos"); it != parsed.Value().end()) {
    // The length must match the array exactly; two or four positions are an error, not a partial
    // update.
    bool ok = it->is_array() && it->size() == read.greetPos.size();
    for (std::size_t i = 0; ok && i < read.greetPos.size(); ++i) {
      // Writes straight into the copy, so an error at the third position may leave two changed,
      // but the copy is then discarded.
      ok = ReadVector((*it)[i], read.greetPos[i]);
    }
    if (!ok && r.Error().empty()) {
      error = "\"greetPos\" needs three positions";
      return false;
    }
  }
  if (auto phases = parsed.Value().find("multiplayerPhases"); phases != parsed.Value().end()) {
    bool ok = phases->is_object();
    // Both phases share one loop through pointers to their arrays. A phase that is missing keeps
    // its default ranges, while one that is present must give all its stages.
    for (const auto& [key, ranges] : {std::pair{"focusTime", &read.focusTime}, std::pair{"rageTime", &read.rageTime}}) {
      if (!ok) break;
      auto it = phases->find(key);
      if (it == phases->end()) continue;
      ok = it->is_array() && it->size() == PhaseStages;
      for (std::size_t i = 0; ok && i < PhaseStages; ++i) {
        const auto& range = (*it)[i];
        FightSceneValues::PhaseRange& into = (*ranges)[i];
        // The two numbers are stored before they are compared, so the order of the tests matters.
        // [24, 30] passes; [30, 24] and [-1, 5] fail, which keeps each range usable for a draw
        // between its ends.
        ok = range.is_array() && range.size() == 2 && ReadNumber(range[0], into.min) &&
             ReadNumber(range[1], into.max) && into.min >= 0.0f && into.min <= into.max;
      }
    }
    if (!ok && r.Error().empty()) {
      error = "\"multiplayerPhases\" needs nine [min, max] ranges of seconds for each phase";
      return false;
    }
  }
  // Checked after the lists so that a reader error, being the earlier one, is the one reported.
  if (!r.Error().empty()) {
    error = r.Error();
    return false;
  }
  // A number out of its range costs that value alone: it is logged and keeps its default.
  for (const Range& range : kRanges) {
    // The lambda is compiled once for the float and once for the int pointers; its return ends the
    // check of this row alone. Comparing as double lets one pair of limits serve both types.
    std::visit(
        [&](auto member) {
          const double value = read.*member;
          if (value >= range.least && value <= range.most) return;
          engine::Log::Warning("Fight scene: \"{0}\": \"{1}\" is {2}, outside {3} to {4}; the default {5} is used",
                               Path, range.key, value, range.least, range.most, values.*member);
          // The fallback is the caller's value, still unchanged at this point, so Parse respects
          // whatever defaults it was given.
          read.*member = values.*member;
        },
        range.member);
  }
  // The single place where the caller's values change, reached only after every check that can
  // fail.
  values = read;
  return true;
}

// Always returns a usable set: a missing text returns the built-in values at once, and a failed
// Parse has left them as they were.
FightSceneValues FightSceneValues::Load() {
  FightSceneValues values;
  std::optional<std::string> text = engine::Resources::ReadText(Path);
  if (!text) {
    engine::Log::Error("Fight scene: \"{0}\" is missing; the built-in placements are used", Path);
    return values;
  }
  std::string error;
  if (!Parse(*text, values, error)) {
    engine::Log::Error("Fight scene: \"{0}\" is not valid ({1}); the built-in placements are used", Path, error);
  }
  return values;
}

}  // namespace game
