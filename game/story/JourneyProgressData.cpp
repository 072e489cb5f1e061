/*
 * Converts progress records to JSON text and back. Writing puts out every field; reading is
 * lenient, so a missing or mistyped field becomes empty and the rest of the record is kept. The
 * key names in ToJson and FromJson must stay the same for a round trip to work.
 */
#include "game/story/JourneyProgressData.h"

#include "engine/data/Json.h"

namespace game {

std::string JourneyProgressData::ToJson() const {
  engine::JsonValue root = engine::JsonValue::object();
  root["schemaVersion"] = schemaVersion;
  root["stories"] = engine::JsonValue::array();
  for (const JourneyStoryProgressData& story : stories) {
    engine::JsonValue s = engine::JsonValue::object();
    s["storyId"] = story.storyId;
    s["completedEventIds"] = story.completedEventIds;
    s["claimedRewardIds"] = story.claimedRewardIds;
    s["lastChapterId"] = story.lastChapterId;
    root["stories"].push_back(std::move(s));
  }
  return engine::Json::Write(root);
}

namespace {

std::string Text(const engine::JsonValue& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::vector<std::string> Texts(const engine::JsonValue& object, const char* key) {
  std::vector<std::string> out;
  auto it = object.find(key);
  if (it == object.end() || !it->is_array()) return out;
  // An item that is not a string becomes an empty one, so the list keeps its length and positions.
  for (const engine::JsonValue& item : *it) out.push_back(item.is_string() ? item.get<std::string>() : "");
  return out;
}

}  // namespace

JourneyProgressData JourneyProgressData::FromJson(const std::string& json) {
  JourneyProgressData data;
  if (json.empty()) return data;
  auto parsed = engine::Json::ParseObject(json);
  if (!parsed) return data;
  const engine::JsonValue& root = parsed.Value();
  auto version = root.find("schemaVersion");
  // A missing or non-numeric version does not stop the read; the stories are then taken as schema
  // 1.
  if (version != root.end() && version->is_number() && version->get<double>() >= 2) return data;
  auto stories = root.find("stories");
  if (stories != root.end() && stories->is_array()) {
    for (const engine::JsonValue& s : *stories) {
      if (!s.is_object()) continue;
      // Values go in by position, so they must follow the field order of JourneyStoryProgressData.
      // The two lists have the same type, and swapping them would still compile.
      data.stories.push_back(
          {Text(s, "storyId"), Texts(s, "completedEventIds"), Texts(s, "claimedRewardIds"), Text(s, "lastChapterId")});
    }
  }
  data.schemaVersion = 1;
  return data;
}

}  // namespace game
