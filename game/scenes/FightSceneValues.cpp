#include "game/scenes/FightSceneValues.h"

#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/data/Json.h"

namespace game {

namespace {

bool ReadVector(const engine::JsonValue& value, engine::Vector3& into) {
  if (!value.is_array() || value.size() != 3) {
    return false;
  }
  for (const auto& component : value) {
    if (!component.is_number()) {
      return false;
    }
  }
  into = engine::Vector3(value[0].get<float>(), value[1].get<float>(), value[2].get<float>());
  return true;
}

// Reads an optional member; a member of the wrong kind is an error.
class Reader {
 public:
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
    Read(*it, key, into);
  }
  const std::string& Error() const { return error_; }
  const engine::JsonValue& Object() const { return object_; }

 private:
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
    } else if (!it->is_number()) {
      Fail(key);
      return;
    }
    into = it->get<T>();
  }
  void Fail(const char* key) {
    if (error_.empty()) {
      error_ = std::string("\"") + key + "\" has the wrong kind of value";
    }
  }

  const engine::JsonValue& object_;
  std::string error_;
};

}  // namespace

bool FightSceneValues::Parse(const std::string& text, FightSceneValues& values, std::string& error) {
  auto parsed = engine::Json::ParseObject(text);
  if (!parsed) {
    error = parsed.Error().message;
    return false;
  }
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
  r.Number("skipCornerBool", read.skipCornerBool);
  r.Nested("fightCore", "lifePercentage", read.lifePercentage);
  r.Nested("fightCore", "facingTimerFloat", read.facingTimerFloat);
  if (auto core = parsed.Value().find("fightCore"); core != parsed.Value().end() && core->is_object()) {
    if (auto keys = core->find("staminaRegeneration"); keys != core->end()) {
      std::vector<engine::Keyframe> frames;
      bool ok = keys->is_array() && !keys->empty();
      for (std::size_t i = 0; ok && i < keys->size(); ++i) {
        const auto& key = (*keys)[i];
        ok = key.is_array() && key.size() == 2 && key[0].is_number() && key[1].is_number();
        if (ok) {
          frames.push_back(engine::Keyframe{key[0].get<float>(), key[1].get<float>()});
        }
      }
      if (!ok && r.Error().empty()) {
        error = "\"fightCore.staminaRegeneration\" needs [fraction, value] keys";
        return false;
      }
      read.staminaRegeneration = engine::AnimationCurve(std::move(frames));
    }
  }
  if (auto it = parsed.Value().find("greetPos"); it != parsed.Value().end()) {
    bool ok = it->is_array() && it->size() == read.greetPos.size();
    for (std::size_t i = 0; ok && i < read.greetPos.size(); ++i) {
      ok = ReadVector((*it)[i], read.greetPos[i]);
    }
    if (!ok && r.Error().empty()) {
      error = "\"greetPos\" needs three positions";
      return false;
    }
  }
  if (!r.Error().empty()) {
    error = r.Error();
    return false;
  }
  values = read;
  return true;
}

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
