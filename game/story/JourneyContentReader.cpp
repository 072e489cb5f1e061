/*
 * Turns the JSON text of a story, a database or a fighter render profile into the game's records.
 * Each public function parses the text with ParseFile, creates a record holding its defaults and
 * lays a Reader over the parsed object. The Read functions then name the members they accept and
 * copy the present ones over those defaults. Nested records and lists go through Reader::Object
 * and Reader::List, which extend the field path used in warnings. Pictures, fighters, templates
 * and stories are fetched through the engine's resources while reading, so their loaders must be
 * registered beforehand.
 */
#include "game/story/JourneyContentReader.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/data/Json.h"
#include "engine/render/Sprite.h"
#include "game/common/FighterStats.h"
#include "game/story/JourneyDatabase.h"
#include "game/story/JourneyFighterRenderProfile.h"

namespace game {

namespace {

using engine::JsonValue;

// A whole number within 32-bit range (large unsigned numbers do not wrap).
bool WholeNumber(const JsonValue& v, std::int64_t& out) {
  // Unsigned values are tested before the cast to signed: 18446744073709551615 would become -1
  // there and pass the range test below. 3000000000 is refused here too, -5 takes the signed
  // branch, and a fraction such as 2.5 fits neither.
  if (v.is_number_unsigned()) {
    if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(INT32_MAX)) return false;
    out = static_cast<std::int64_t>(v.get<std::uint64_t>());
    return true;
  }
  if (!v.is_number_integer()) return false;
  out = v.get<std::int64_t>();
  return out >= INT32_MIN && out <= INT32_MAX;
}

// One object being read: the file and the field path for warnings.
class Reader {
 public:
  // The object and the file name are held by reference, so the parsed tree and the name must
  // outlive the Reader. The path is its own copy, because callers build it as a temporary.
  Reader(const JsonValue& object, const std::string& file, std::string path)
      : object_(object), file_(file), path_(std::move(path)) {}

  // Only logs, so one bad member does not stop the reading of the others.
  void Warn(const std::string& field, const std::string& problem) const {
    engine::Log::Warning("{0}: field \"{1}\" {2}; the default is kept", file_, Field(field), problem);
  }
  // At the root the path is empty and "title" stays "title"; inside the second chapter the same
  // name becomes "chapters[1].title".
  std::string Field(const std::string& field) const { return path_.empty() ? field : path_ + "." + field; }
  const std::string& File() const { return file_; }

  // Unknown members are warned about once the known ones are listed.
  void Known(std::initializer_list<const char*> names) const {
    // The list of names has to be kept in step with the reads that follow it by hand: a member
    // that is read but not listed still takes effect yet is warned about, and a listed one that no
    // call reads passes silently.
    for (auto it = object_.begin(); it != object_.end(); ++it) {
      bool known = false;
      for (const char* name : names) known = known || it.key() == name;
      if (!known) Warn(it.key(), "is not a field of this record");
    }
  }

  // Null means the member is absent, which the readers below take silently as keeping the default.
  // An explicit JSON null gives a real pointer instead, and each reader decides how to treat it.
  // The pointer leads into the parsed tree and lasts no longer than that.
  const JsonValue* Get(const char* name) const {
    auto it = object_.find(name);
    return it == object_.end() ? nullptr : &*it;
  }

  // A JSON null counts as absent here and in Object, without a warning; Bool, Int, Float, Enum and
  // the array readers warn about it.
  void Text(const char* name, std::string& out) const {
    if (const JsonValue* v = Get(name)) {
      if (v->is_string()) {
        out = v->get<std::string>();
      } else if (!v->is_null()) {
        Warn(name, "is not a text");
      }
    }
  }
  void Bool(const char* name, bool& out) const {
    if (const JsonValue* v = Get(name)) {
      if (v->is_boolean()) {
        out = v->get<bool>();
      } else {
        Warn(name, "is not true or false");
      }
    }
  }
  void Int(const char* name, int& out) const {
    if (const JsonValue* v = Get(name)) {
      std::int64_t n = 0;
      if (WholeNumber(*v, n)) {
        // The cast cannot lose anything, since WholeNumber has already limited n to 32 bits. A
        // refused value never reaches out.
        out = static_cast<int>(n);
      } else {
        Warn(name, "is not a whole number");
      }
    }
  }
  void Float(const char* name, float& out) const {
    if (const JsonValue* v = Get(name)) {
      // Whole numbers pass as well, so 40 and 40.0 read alike. No range is checked here.
      if (v->is_number()) {
        out = v->get<float>();
      } else {
        Warn(name, "is not a number");
      }
    }
  }
  void Color(const char* name, engine::Color& out) const {
    if (const JsonValue* v = Get(name)) {
      // Size and element kinds are checked before out is touched, so one bad entry leaves the
      // whole colour as it was instead of half changed. [1, 0.5, 0] gets alpha 1, and components
      // are taken as written, without clamping.
      if (v->is_array() && (v->size() == 3 || v->size() == 4) &&
          std::all_of(v->begin(), v->end(), [](const JsonValue& c) { return c.is_number(); })) {
        out = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(),
               v->size() == 4 ? (*v)[3].get<float>() : 1.0f};
      } else {
        Warn(name, "is not a colour [r, g, b] or [r, g, b, a]");
      }
    }
  }
  void Vector(const char* name, engine::Vector2& out) const {
    if (const JsonValue* v = Get(name)) {
      if (v->is_array() && v->size() == 2 && (*v)[0].is_number() && (*v)[1].is_number()) {
        out = {(*v)[0].get<float>(), (*v)[1].get<float>()};
      } else {
        Warn(name, "is not a point [x, y]");
      }
    }
  }
  // The type of out picks the overload: a Vector3 needs exactly three numbers, so [1, 2] is
  // refused here rather than completed with a zero z.
  void Vector(const char* name, engine::Vector3& out) const {
    if (const JsonValue* v = Get(name)) {
      if (v->is_array() && v->size() == 3 &&
          std::all_of(v->begin(), v->end(), [](const JsonValue& c) { return c.is_number(); })) {
        out = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
      } else {
        Warn(name, "is not a point [x, y, z]");
      }
    }
  }
  template <class E>
  void Enum(const char* name, E& out) const {
    // Takes either a name or an index. An index must lie below the number of names JourneyNames
    // gives for E: with three names 2 is accepted, while 3 and -1 warn. The cast relies on the
    // enumerators being numbered from 0 without gaps, in step with those names.
    if (const JsonValue* v = Get(name)) {
      std::optional<E> parsed;
      if (v->is_string()) {
        parsed = JourneyEnumParse<E>(v->get<std::string>());
      } else if (std::int64_t n = 0;
                 WholeNumber(*v, n) && n >= 0 && n < static_cast<std::int64_t>(JourneyNames(E{}).size())) {
        parsed = static_cast<E>(static_cast<std::int32_t>(n));
      }
      if (parsed) {
        out = *parsed;
      } else {
        Warn(name, "names no value of its kind");
      }
    }
  }
  void Texts(const char* name, std::vector<std::string>& out) const {
    if (const JsonValue* v = Get(name)) {
      if (!v->is_array()) {
        Warn(name, "is not a list");
        return;
      }
      // Once the member is known to be a list it replaces the default, so an empty list empties
      // out. Entries that are not texts are dropped and later ones move up: ["a", 3, "b"] gives
      // "a", "b".
      out.clear();
      for (const JsonValue& item : *v) {
        if (item.is_string()) {
          out.push_back(item.get<std::string>());
        } else {
          Warn(name, "holds an entry that is not a text");
        }
      }
    }
  }
  void Picture(const char* name, std::shared_ptr<engine::Sprite>& out) const {
    std::string path;
    Text(name, path);
    // The path is also empty when the member is absent, null or of the wrong kind. Text has
    // already warned about the last case, so nothing is added here and out stays untouched.
    if (path.empty()) return;
    out = engine::Sprite::Load(path);
    if (!out) Warn(name, "names no picture \"" + path + "\"");
  }
  // A nested record.
  void Object(const char* name, const std::function<void(const Reader&)>& read) const {
    if (const JsonValue* v = Get(name)) {
      if (v->is_object()) {
        // The callback runs before Object returns, which is why callers may capture their record
        // by reference. It writes into the record that already exists, so members missing from the
        // nested object keep their defaults. The new Reader carries the longer path, such as
        // "cardStyle.picture".
        read(Reader(*v, file_, Field(name)));
      } else if (!v->is_null()) {
        Warn(name, "is not a record");
      }
    }
  }
  // A list of records; null entries stay absent.
  template <class T>
  void List(const char* name, std::vector<std::shared_ptr<T>>& out,
            const std::function<void(const Reader&, T&)>& read) const {
    const JsonValue* v = Get(name);
    if (v == nullptr) return;
    if (!v->is_array()) {
      Warn(name, "is not a list");
      return;
    }
    // Each item adds exactly one entry, so with an empty out the index in a warning is also the
    // position in the result. Unlike Texts, this appends without clearing, so entries already in
    // out would stay in front.
    for (std::size_t i = 0; i < v->size(); ++i) {
      const JsonValue& item = (*v)[i];
      const std::string field = std::string(name) + "[" + std::to_string(i) + "]";
      if (item.is_null()) {
        out.push_back(nullptr);
      } else if (item.is_object()) {
        // A fresh record starts from the defaults of T, so nothing carries over from the item
        // before it.
        auto record = std::make_shared<T>();
        read(Reader(item, file_, Field(field)), *record);
        out.push_back(std::move(record));
      } else {
        Warn(field, "is not a record or null");
        // A bad entry becomes an absent one instead of being skipped, which keeps the positions of
        // those after it. Users of the lists therefore have to expect null entries.
        out.push_back(nullptr);
      }
    }
  }

 private:
  const JsonValue& object_;
  const std::string& file_;
  std::string path_;
};

// The members are not checked against the type: whatever is present is stored, whichever type is
// chosen.
void ReadUnlock(const Reader& r, JourneyUnlockRule& u) {
  r.Known({"type", "storyId", "chapterId", "playerLevel", "requirementText"});
  r.Enum("type", u.type);
  r.Text("storyId", u.storyId);
  r.Text("chapterId", u.chapterId);
  r.Int("playerLevel", u.playerLevel);
  r.Text("requirementText", u.requirementText);
}

// Shared by the card picture and the detail picture of stories and chapters, so a member added
// here is accepted in all of them. The path in a warning tells them apart:
// "cardStyle.picture.zoom" or "detailPicture.zoom".
void ReadPictureStyle(const Reader& r, JourneyPictureStyle& s) {
  r.Known({"source", "portraitOf", "customPlacement", "fit", "position", "zoom", "trimEdges"});
  r.Enum("source", s.source);
  r.Enum("portraitOf", s.portraitOf);
  r.Bool("customPlacement", s.customPlacement);
  r.Enum("fit", s.fit);
  r.Vector("position", s.position);
  r.Float("zoom", s.zoom);
  r.Bool("trimEdges", s.trimEdges);
}

void ReadCardStyle(const Reader& r, JourneyCardStyle& s) {
  r.Known(
      {"picture", "badgeText", "badgeColor", "overrideTitleColor", "titleColor", "frame", "tintFrame", "frameTint"});
  r.Object("picture", [&s](const Reader& p) { ReadPictureStyle(p, s.picture); });
  r.Text("badgeText", s.badgeText);
  r.Color("badgeColor", s.badgeColor);
  r.Bool("overrideTitleColor", s.overrideTitleColor);
  r.Color("titleColor", s.titleColor);
  r.Enum("frame", s.frame);
  r.Bool("tintFrame", s.tintFrame);
  r.Color("frameTint", s.frameTint);
}

// The scene name is stored as text; nothing is looked up or loaded at this point.
void ReadCinematic(const Reader& r, JourneyCinematicRef& c) {
  r.Known({"sceneName", "note"});
  r.Text("sceneName", c.sceneName);
  r.Text("note", c.note);
}

// Serves the protagonist, the narrative character, the opponent and the speaker alike. Fighter and
// modelPrefab are resource paths that are resolved at once, so reading a story also loads the
// characters it names. Neither is checked against source, and both may be given together.
void ReadCharacter(const Reader& r, JourneyCharacterRef& c) {
  r.Known({"source", "fighter", "modelPrefab", "displayName", "nickname", "roleLabel", "portrait", "presentationImage",
           "presentation"});
  r.Enum("source", c.source);
  std::string path;
  r.Text("fighter", path);
  if (!path.empty()) {
    c.fighter = engine::Resources::Load<FighterStats>(path);
    if (!c.fighter) r.Warn("fighter", "names no fighter \"" + path + "\"");
  }
  // Text leaves its target alone when the member is absent. Without this reset, a character with a
  // fighter but no modelPrefab would try to load the fighter's path as a template.
  path.clear();
  r.Text("modelPrefab", path);
  if (!path.empty()) {
    c.modelPrefab = engine::Resources::Load<engine::GameObject>(path);
    if (!c.modelPrefab) r.Warn("modelPrefab", "names no template \"" + path + "\"");
  }
  r.Text("displayName", c.displayName);
  r.Text("nickname", c.nickname);
  r.Text("roleLabel", c.roleLabel);
  r.Picture("portrait", c.portrait);
  r.Picture("presentationImage", c.presentationImage);
  r.Enum("presentation", c.presentation);
}

// Used for the rewards of events and of chapters, so both accept the same members.
void ReadReward(const Reader& r, JourneyRewardDefinition& w) {
  r.Known({"id", "type", "amount", "itemId", "label", "iconOverride", "claimRule"});
  r.Text("id", w.id);
  r.Enum("type", w.type);
  r.Int("amount", w.amount);
  r.Text("itemId", w.itemId);
  r.Text("label", w.label);
  r.Picture("iconOverride", w.iconOverride);
  r.Enum("claimRule", w.claimRule);
}

void ReadObjective(const Reader& r, JourneyObjective& o) {
  r.Known({"type", "target", "description", "optional"});
  r.Enum("type", o.type);
  r.Int("target", o.target);
  r.Text("description", o.description);
  r.Bool("optional", o.optional);
}

// The target and required event ids are kept as plain text. They are not matched against other
// events here, and could not be at this stage, since later events of the chapter have not been
// read yet.
void ReadEvent(const Reader& r, JourneyEventDefinition& e) {
  r.Known({"id",
           "title",
           "type",
           "description",
           "ruleSet",
           "mapId",
           "opponent",
           "difficulty",
           "rounds",
           "objectives",
           "onWin",
           "onWinTargetEventId",
           "onLose",
           "onLoseTargetEventId",
           "requiredEventIds",
           "optional",
           "winText",
           "loseText",
           "speaker",
           "presentationImage",
           "cinematic",
           "rewards",
           "designerNotes"});
  r.Text("id", e.id);
  r.Text("title", e.title);
  r.Enum("type", e.type);
  r.Text("description", e.description);
  r.Enum("ruleSet", e.ruleSet);
  r.Text("mapId", e.mapId);
  r.Object("opponent", [&e](const Reader& c) { ReadCharacter(c, e.opponent); });
  r.Enum("difficulty", e.difficulty);
  r.Int("rounds", e.rounds);
  // The record type is spelled out because it cannot be deduced from a plain function passed for
  // the std::function parameter. With T fixed, ReadObjective simply converts to the callback.
  r.List<JourneyObjective>("objectives", e.objectives, ReadObjective);
  r.Enum("onWin", e.onWin);
  r.Text("onWinTargetEventId", e.onWinTargetEventId);
  r.Enum("onLose", e.onLose);
  r.Text("onLoseTargetEventId", e.onLoseTargetEventId);
  r.Texts("requiredEventIds", e.requiredEventIds);
  r.Bool("optional", e.optional);
  r.Text("winText", e.winText);
  r.Text("loseText", e.loseText);
  r.Object("speaker", [&e](const Reader& c) { ReadCharacter(c, e.speaker); });
  r.Picture("presentationImage", e.presentationImage);
  r.Object("cinematic", [&e](const Reader& c) { ReadCinematic(c, e.cinematic); });
  r.List<JourneyRewardDefinition>("rewards", e.rewards, ReadReward);
  r.Text("designerNotes", e.designerNotes);
}

// Reads one entry of a story's chapter list and, through List, the events and rewards below it.
// Events are read in file order, so their order in the file is the order in the record.
void ReadChapter(const Reader& r, JourneyChapterDefinition& c) {
  r.Known({"id",
           "title",
           "summary",
           "category",
           "categoryLabel",
           "categoryIcon",
           "cardArt",
           "detailArt",
           "cardLabelOverride",
           "overrideAccent",
           "accentColor",
           "cardStyle",
           "detailPicture",
           "narrativeCharacter",
           "unlock",
           "completion",
           "comingSoon",
           "events",
           "rewards",
           "introCinematic",
           "outroCinematic",
           "designerNotes"});
  r.Text("id", c.id);
  r.Text("title", c.title);
  r.Text("summary", c.summary);
  r.Enum("category", c.category);
  r.Text("categoryLabel", c.categoryLabel);
  r.Picture("categoryIcon", c.categoryIcon);
  r.Picture("cardArt", c.cardArt);
  r.Picture("detailArt", c.detailArt);
  r.Text("cardLabelOverride", c.cardLabelOverride);
  r.Bool("overrideAccent", c.overrideAccent);
  r.Color("accentColor", c.accentColor);
  r.Object("cardStyle", [&c](const Reader& s) { ReadCardStyle(s, c.cardStyle); });
  r.Object("detailPicture", [&c](const Reader& s) { ReadPictureStyle(s, c.detailPicture); });
  r.Object("narrativeCharacter", [&c](const Reader& s) { ReadCharacter(s, c.narrativeCharacter); });
  r.Object("unlock", [&c](const Reader& s) { ReadUnlock(s, c.unlock); });
  r.Enum("completion", c.completion);
  r.Bool("comingSoon", c.comingSoon);
  r.List<JourneyEventDefinition>("events", c.events, ReadEvent);
  r.List<JourneyRewardDefinition>("rewards", c.rewards, ReadReward);
  r.Object("introCinematic", [&c](const Reader& s) { ReadCinematic(s, c.introCinematic); });
  r.Object("outroCinematic", [&c](const Reader& s) { ReadCinematic(s, c.outroCinematic); });
  r.Text("designerNotes", c.designerNotes);
}

// Top of the nesting for a story file: its chapters lead to ReadChapter, then to ReadEvent, and
// from there to objectives and rewards. Every level calls Known on its own object, so an unknown
// member is reported with the full path, such as "chapters[0].events[2].objectives[1].target2".
void ReadStoryFields(const Reader& r, JourneyStoryDefinition& s) {
  r.Known({"id",
           "title",
           "subtitle",
           "description",
           "cardLabelOverride",
           "visibility",
           "comingSoonText",
           "published",
           "castingPolicy",
           "protagonist",
           "cardArt",
           "detailArt",
           "overrideAccent",
           "accentColor",
           "cardStyle",
           "detailPicture",
           "unlock",
           "defaultRuleSet",
           "progressUnit",
           "chapters",
           "previewProgress",
           "designerNotes"});
  r.Text("id", s.id);
  r.Text("title", s.title);
  r.Text("subtitle", s.subtitle);
  r.Text("description", s.description);
  r.Text("cardLabelOverride", s.cardLabelOverride);
  r.Enum("visibility", s.visibility);
  r.Text("comingSoonText", s.comingSoonText);
  r.Bool("published", s.published);
  r.Enum("castingPolicy", s.castingPolicy);
  r.Object("protagonist", [&s](const Reader& c) { ReadCharacter(c, s.protagonist); });
  r.Picture("cardArt", s.cardArt);
  r.Picture("detailArt", s.detailArt);
  r.Bool("overrideAccent", s.overrideAccent);
  r.Color("accentColor", s.accentColor);
  r.Object("cardStyle", [&s](const Reader& c) { ReadCardStyle(c, s.cardStyle); });
  r.Object("detailPicture", [&s](const Reader& c) { ReadPictureStyle(c, s.detailPicture); });
  r.Object("unlock", [&s](const Reader& c) { ReadUnlock(c, s.unlock); });
  r.Enum("defaultRuleSet", s.defaultRuleSet);
  r.Enum("progressUnit", s.progressUnit);
  r.List<JourneyChapterDefinition>("chapters", s.chapters, ReadChapter);
  // This record is read in place, having just two members and no other user. It still needs its
  // own Known call, because the one above covers only the story's own members.
  r.Object("previewProgress", [&s](const Reader& c) {
    c.Known({"completedChapters", "completedEventsInCurrentChapter"});
    c.Int("completedChapters", s.previewProgress.completedChapters);
    c.Int("completedEventsInCurrentChapter", s.previewProgress.completedEventsInCurrentChapter);
  });
  r.Text("designerNotes", s.designerNotes);
}

// One reader for the key, fill and rim light. Each light may start from different defaults, and a
// member left out keeps the one of the light it belongs to.
void ReadLight(const Reader& r, JourneyFighterRenderProfile::LightSetup& light) {
  r.Known({"enabled", "color", "intensity", "yaw", "pitch", "distance", "spotAngle"});
  r.Bool("enabled", light.enabled);
  r.Color("color", light.color);
  r.Float("intensity", light.intensity);
  r.Float("yaw", light.yaw);
  r.Float("pitch", light.pitch);
  r.Float("distance", light.distance);
  r.Float("spotAngle", light.spotAngle);
}

// Failure is logged here, once, so the callers just return null. The parsed tree is handed out by
// value; a caller must keep it in a local for as long as it uses a Reader over it.
std::optional<JsonValue> ParseFile(std::string_view text, const std::string& file) {
  auto parsed = engine::Json::ParseObject(text);
  if (!parsed) {
    engine::Log::Error("{0}: not a story content file: {1}", file, parsed.Error().message);
    return std::nullopt;
  }
  return std::move(parsed.Value());
}

}  // namespace

std::unique_ptr<JourneyStoryDefinition> JourneyContentReader::ReadStory(std::string_view text,
                                                                        const std::string& file) {
  std::optional<JsonValue> json = ParseFile(text, file);
  if (!json) return nullptr;
  // Created only after the text has parsed, so null means unusable text, while a story with bad
  // members is still returned with warnings logged.
  auto story = std::make_unique<JourneyStoryDefinition>();
  ReadStoryFields(Reader(*json, file, ""), *story);
  return story;
}

std::unique_ptr<JourneyFighterRenderProfile> JourneyContentReader::ReadRenderProfile(std::string_view text,
                                                                                     const std::string& file) {
  std::optional<JsonValue> json = ParseFile(text, file);
  if (!json) return nullptr;
  auto p = std::make_unique<JourneyFighterRenderProfile>();
  // The empty path marks the root, so warnings name the members without a prefix. Both json and
  // file outlive r, which refers to them.
  const Reader r(*json, file, "");
  r.Known({"fieldOfView",     "cameraDistance",  "cameraHeight",   "lookAtHeight",   "cameraOrbit",
           "framingShift",    "fighterYaw",      "fighterOffset",  "modelScale",     "applyFighterHeight",
           "keyLight",        "fillLight",       "rimLight",       "idleController", "animationSpeed",
           "randomStartTime", "resolutionScale", "maxTextureSize", "msaaSamples",    "renderEveryNthFrame",
           "clearColor"});
  r.Float("fieldOfView", p->fieldOfView);
  r.Float("cameraDistance", p->cameraDistance);
  r.Float("cameraHeight", p->cameraHeight);
  r.Float("lookAtHeight", p->lookAtHeight);
  r.Float("cameraOrbit", p->cameraOrbit);
  r.Vector("framingShift", p->framingShift);
  r.Float("fighterYaw", p->fighterYaw);
  r.Vector("fighterOffset", p->fighterOffset);
  r.Float("modelScale", p->modelScale);
  r.Bool("applyFighterHeight", p->applyFighterHeight);
  r.Object("keyLight", [&p](const Reader& light) { ReadLight(light, p->keyLight); });
  r.Object("fillLight", [&p](const Reader& light) { ReadLight(light, p->fillLight); });
  r.Object("rimLight", [&p](const Reader& light) { ReadLight(light, p->rimLight); });
  // Kept as text: unlike a character's modelPrefab, it is not resolved while reading.
  r.Text("idleController", p->idleController);
  r.Float("animationSpeed", p->animationSpeed);
  r.Bool("randomStartTime", p->randomStartTime);
  r.Float("resolutionScale", p->resolutionScale);
  r.Int("maxTextureSize", p->maxTextureSize);
  r.Int("msaaSamples", p->msaaSamples);
  r.Int("renderEveryNthFrame", p->renderEveryNthFrame);
  r.Color("clearColor", p->clearColor);
  return p;
}

// Loads every story named in the list as part of reading the database, through a nested call to
// Resources. The story loader must be registered by then, or the entries end up absent.
std::unique_ptr<JourneyDatabase> JourneyContentReader::ReadDatabase(std::string_view text, const std::string& file) {
  std::optional<JsonValue> json = ParseFile(text, file);
  if (!json) return nullptr;
  auto db = std::make_unique<JourneyDatabase>();
  const Reader r(*json, file, "");
  // The chapterTemplates of the database are not read from the file; a member of that name would
  // be warned about as unknown.
  r.Known({"schemaVersion", "stories"});
  r.Int("schemaVersion", db->schemaVersion);
  const JsonValue* stories = r.Get("stories");
  // A missing list is accepted silently and leaves the database without stories; one of the wrong
  // kind does the same with a warning.
  if (stories != nullptr && !stories->is_array()) {
    r.Warn("stories", "is not a list");
  } else if (stories != nullptr) {
    for (std::size_t i = 0; i < stories->size(); ++i) {
      const JsonValue& item = (*stories)[i];
      const std::string field = "stories[" + std::to_string(i) + "]";
      // An explicit null is an intended gap and gets no warning, unlike a path that finds nothing.
      // Both take up a position in the list.
      if (item.is_null()) {
        db->stories.push_back(nullptr);
        continue;
      }
      // Load gives a plain pointer that the database must not delete. The push below therefore
      // wraps it with the aliasing constructor and an empty owner: the shared_ptr tests as
      // non-null and can be copied, but counts no references and does not keep the story alive.
      // Items that are not strings never reach Load.
      JourneyStoryDefinition* story =
          item.is_string() ? engine::Resources::Load<JourneyStoryDefinition>(item.get<std::string>()) : nullptr;
      if (story == nullptr) {
        r.Warn(field, item.is_string() ? "names no story \"" + item.get<std::string>() + "\"" : "is not a path");
      }
      // The story asset lives with the engine's resource cache.
      db->stories.push_back(
          story != nullptr ? std::shared_ptr<JourneyStoryDefinition>(std::shared_ptr<JourneyStoryDefinition>(), story)
                           : nullptr);
    }
  }
  return db;
}

}  // namespace game
