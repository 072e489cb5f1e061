/*
 * Turns saved progress into slash-separated text and reads such text back. The writers pull from
 * the save files, preferences and catalogue; the readers touch no store but return a list of
 * writes, which Apply then carries out. Tokens are positional, so FighterBlock and ReadFighters
 * share kSlots and must keep the same slot order. A reader that meets bad input sets error and
 * returns with the writes gathered so far still in the result, so error has to be looked at before
 * Apply.
 */
#include "game/cloud_save/CloudPayload.h"

#include <charconv>
#include <cstdio>
#include <map>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/data/Culture.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveAddress.h"
#include "engine/stores/SaveFileStore.h"
#include "game/common/FighterStats.h"
#include "game/common/Fighting_Styles.h"
#include "game/common/MoveLevels.h"
#include "game/common/Moves.h"
#include "game/common/Stores.h"
#include "game/common/StyleOwnership.h"
#include "game/customization/CosmeticCatalogue.h"
#include "game/customization/SkinScript.h"

namespace game {

namespace {

constexpr const char* FightersFile = "ALL_MY_FIGHTERS.txt";
constexpr const char* FighterMarker = "_FIGHTER";
constexpr const char* StylesMarker = "_STYLES";
constexpr const char* MultiplayerFighter = "My_Multiplayer_Fighter";
// Counts slot 0 (the name) through slot 36 (the styles part). The reader takes SlotCount - 2 = 35
// plain values between those two.
constexpr int SlotCount = 37;

using Kind = CosmeticCatalogue::Kind;

// Ownership is the presence of a tag called name in the list file; its value is not looked at.
bool Owns(const std::string& list, const std::string& name) {
  return Stores::Saves().Exists(Stores::Address(list, name));
}

// A stored value as the payload writes it; nothing when the tag is missing.
std::optional<std::string> ValueText(const std::string& address) {
  engine::SaveResult<engine::SaveValue> loaded = Stores::Saves().LoadValue(address);
  if (!loaded) return std::nullopt;
  const engine::SaveValue& value = loaded.Value();
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
  if (const auto* l = std::get_if<std::int64_t>(&value)) return std::to_string(*l);
  if (const auto* f = std::get_if<float>(&value)) return CloudPayload::FormatFloat(*f);
  if (const auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
  // A stored type not handled above reads the same as a missing tag.
  return std::nullopt;
}

// The multiplayer fighter keeps its styles in a file of another variant, so both writing and
// reading pick the file here.
std::string CoachList(const std::string& name) {
  return StyleOwnership::FileOf(
      name, name == MultiplayerFighter ? StyleOwnership::Variant::Multiplayer : StyleOwnership::Variant::Ordinary);
}

enum class SlotType { Text, EscapedText, Float, Int, Bool };

// One row drives both directions: its position is the slot number minus one, its type picks the
// formatting and parsing. Adding, removing or moving a row changes the text format and must agree
// with SlotCount.
struct Slot {
  const char* tag;  // of <N>.txt
  SlotType type;
  const char* fallback;  // written when the tag is missing; nullptr: the empty text
};

// Slots 1 to 28 (slot 0 is the name, 29 and later are special).
const Slot kSlots[] = {
    {"ShownName", SlotType::EscapedText, nullptr},
    {"Skin_Name", SlotType::EscapedText, nullptr},
    {"Surname", SlotType::EscapedText, nullptr},
    {"CountryName", SlotType::EscapedText, nullptr},
    {"Prefab_MeshName", SlotType::EscapedText, nullptr},
    {"Shorts_Name", SlotType::EscapedText, nullptr},
    {"Gloves_Name", SlotType::EscapedText, nullptr},
    {"NormalMap_Name", SlotType::EscapedText, nullptr},
    {"SpecularMap_Name", SlotType::EscapedText, nullptr},
    {"Tattoo_Name", SlotType::EscapedText, "Tattoo 0"},
    {"Hair_Name", SlotType::EscapedText, nullptr},
    {"Beard_Name", SlotType::EscapedText, nullptr},
    {"weightclass", SlotType::EscapedText, nullptr},
    {"fightingStyle", SlotType::EscapedText, nullptr},
    {"Afro", SlotType::Float, "0"},
    {"Chinese", SlotType::Float, "0"},
    {"Fat", SlotType::Float, "0"},
    {"Muscle", SlotType::Float, "0"},
    {"Health", SlotType::Float, "0"},
    {"Power", SlotType::Float, "0"},
    {"Speed", SlotType::Float, "0"},
    {"Stamina", SlotType::Float, "0"},
    {"Defense", SlotType::Float, "0"},
    {"IdleFloat", SlotType::Float, "0"},
    {"ColorEnum", SlotType::Int, "0"},
    {"Height", SlotType::Int, "0"},
    {"fightingStyleInt", SlotType::Int, "0"},
    {"PantsBool", SlotType::Bool, nullptr},
};

// Searching backwards from position 0 can match only at the very start, so the rest of the text is
// not scanned.
bool StartsWith(const std::string& text, const char* prefix) {
  return text.rfind(prefix, 0) == 0;
}

}  // namespace

// ---- token helpers ----

std::vector<std::string> CloudPayload::Split(const std::string& text) {
  // Each token ends at a slash and text after the last slash is dropped: "a/b/" and "a/b/c" both
  // give a, b. ReadFighters picks that remainder up itself.
  std::vector<std::string> tokens;
  std::size_t start = 0;
  for (std::size_t slash = text.find('/'); slash != std::string::npos; slash = text.find('/', start)) {
    tokens.push_back(text.substr(start, slash - start));
    start = slash + 1;
  }
  return tokens;
}

std::string CloudPayload::Escape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // A slash would split the token and a percent sign would be taken for a code. A leading
    // underscore is escaped so that a value cannot equal a marker such as "_FIGHTER": "_A/B"
    // becomes "%5FA%2FB".
    if (c == '%' || c == '/' || (c == '_' && i == 0)) {
      // Three characters and the terminating zero.
      char code[4];
      std::snprintf(code, sizeof code, "%%%02X", static_cast<unsigned char>(c));
      out += code;
    } else {
      out += c;
    }
  }
  return out;
}

std::string CloudPayload::Unescape(const std::string& text) {
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Needs two hex digits after the percent sign; otherwise the sign is copied as it is, so "50%"
    // stays "50%" and "%2F" becomes "/".
    if (text[i] == '%' && i + 2 < text.size() + 0 && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
      out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string CloudPayload::FormatFloat(float value) {
  char buffer[64];
  // Without a precision this gives the shortest text that reads back to the same float, and it
  // ignores the locale. The separator is therefore swapped by hand below: 1.5 becomes "1,5" where
  // the culture uses a comma.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  if (engine::Culture::DecimalSeparator() == ',') {
    for (char& c : text) {
      if (c == '.') c = ',';
    }
  }
  return text;
}

float CloudPayload::ParseFloat(std::string text) {
  // Either separator reads; the value is parsed exactly.
  for (char& c : text) {
    if (c == ',') c = '.';
  }
  float value = 0.0f;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number, else the result is 0. "1,5" gives 1.5, but "1.234,5" turns
  // into "1.234.5", stops at the second dot and gives 0.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return 0.0f;
  return value;
}

std::int32_t CloudPayload::ParseInt(const std::string& text) {
  std::int32_t value = 0;
  const char* begin = text.data();
  // from_chars does not accept a plus sign, so it is stepped over.
  if (!text.empty() && text[0] == '+') ++begin;
  const auto result = std::from_chars(begin, text.data() + text.size(), value);
  // Empty text, trailing characters and overflow all give 0: "12x" and "3000000000" both do.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return 0;
  return value;
}

// ---- writer ----

std::string CloudPayload::Skins() {
  std::string text = "_SKINS/";
  for (SkinScript* skin : CosmeticCatalogue::Items(Kind::Skin)) {
    // Skins available from the start are written along with the owned ones, unlike in Shorts,
    // Hairs and Tattoos, which leave them out.
    if (skin->AvaibleByStart || CosmeticCatalogue::HasEntry(Kind::Skin, skin->NameString))
      text += skin->NameString + "/";
  }
  return text;
}

// Two passes put the gloves available from the start before the owned ones. A glove that is both
// appears twice; on reading, both copies address the same tag.
std::string CloudPayload::Clothes() {
  std::string text = "_CLOTHES/";
  const std::vector<SkinScript*> gloves = CosmeticCatalogue::Items(Kind::Gloves);
  for (SkinScript* glove : gloves) {
    if (glove->AvaibleByStart) text += glove->NameString + "/";
  }
  for (SkinScript* glove : gloves) {
    if (CosmeticCatalogue::HasEntry(Kind::Gloves, glove->NameString)) text += glove->NameString + "/";
  }
  return text;
}

std::string CloudPayload::Shorts() {
  std::string text = "_SHORTS/";
  for (SkinScript* item : CosmeticCatalogue::Items(Kind::Shorts)) {
    // An empty name would add an empty token, so it is left out.
    if (!item->NameString.empty() && !item->AvaibleByStart &&
        CosmeticCatalogue::HasEntry(Kind::Shorts, item->NameString)) {
      text += item->NameString + "/";
    }
  }
  return text;
}

std::string CloudPayload::Hairs() {
  std::string text = "_HAIRS/";
  for (SkinScript* item : CosmeticCatalogue::Items(Kind::Hair)) {
    if (!item->AvaibleByStart && CosmeticCatalogue::HasEntry(Kind::Hair, item->NameString))
      text += item->NameString + "/";
  }
  return text;
}

std::string CloudPayload::Tattoos() {
  std::string text = "_TATTOOS/";
  for (SkinScript* item : CosmeticCatalogue::Items(Kind::Tattoo)) {
    if (!item->AvaibleByStart && CosmeticCatalogue::HasEntry(Kind::Tattoo, item->NameString))
      text += item->NameString + "/";
  }
  return text;
}

std::string CloudPayload::PreferencePairs(const std::vector<std::string>& keys) {
  engine::PreferenceStore& prefs = Stores::Prefs();
  std::string text;
  for (const std::string& key : keys) {
    text += key + "/";
    // CurrentGameVersion is the one key stored as a string; the others are integers and read as 0
    // when unset. ReadGameProgress makes the same distinction by the same name.
    text += (key == "CurrentGameVersion" ? prefs.GetString(key) : std::to_string(prefs.GetInt(key, 0))) + "/";
  }
  return text;
}

std::vector<Fighting_Styles*> CloudPayload::Styles() {
  return engine::Resources::LoadAll<Fighting_Styles>("Styles");
}

// Lists the fighters named by the tags of the ownership file. An unreadable file gives an empty
// list, not an error.
std::vector<CloudPayload::OwnedFighter> CloudPayload::OwnedFighters() {
  std::vector<OwnedFighter> owned;
  engine::SaveResult<std::vector<std::string>> tags = Stores::Saves().Tags(FightersFile);
  if (!tags) return owned;
  for (const std::string& tag : tags.Value()) {
    // The tag becomes a file name, so it has to be a valid one before it is used.
    if (!Stores::ValidSaveName(tag + ".txt")) continue;
    FighterStats* record = engine::Resources::Load<FighterStats>("Fighters/" + tag);
    // The record must carry the very name it was loaded by; otherwise the tag is skipped.
    if (record == nullptr || record->Name != tag) continue;
    // A fighter without a file of its own stays in the list: Fighters leaves it out, but Moves
    // still writes its move levels.
    owned.push_back({tag, record, Stores::Saves().Exists(tag + ".txt")});
  }
  return owned;
}

std::string CloudPayload::CheckStyles(const std::string& name, const std::vector<Fighting_Styles*>& styles) {
  std::string text = std::string(StylesMarker) + "-";
  const std::string coaches = CoachList(name);
  for (Fighting_Styles* style : styles) {
    // Owned styles end in "-" and starting ones in "/". With A owned and B available from the
    // start the result is "_STYLES-A-B/". When the last one ends in "-", the next block's marker
    // is glued to it, which ReadFighters has to undo.
    if (Owns(coaches, style->FightingStyle)) text += style->FightingStyle + "-";
    if (style->AvaibleOnStart) text += style->FightingStyle + "/";
  }
  return text;
}

// Writes slots 0 to 36 in order, then copies the trousers flag and the style to the record if
// there is one. Throws std::runtime_error when PantsBool or fightingStyleInt is missing, so no
// text comes back for the block.
std::string CloudPayload::FighterBlock(const std::string& name, const std::vector<Fighting_Styles*>& styles,
                                       FighterStats* record) {
  const std::string file = name + ".txt";
  std::string text = std::string(FighterMarker) + "/" + name + "/";
  for (const Slot& slot : kSlots) {
    std::optional<std::string> value = ValueText(Stores::Address(file, slot.tag));
    // A bool has no fallback, so a missing one stops the writing instead of being guessed.
    if (!value && slot.type == SlotType::Bool) {
      throw std::runtime_error(file + " has no " + slot.tag);
    }
    std::string written = value.value_or(slot.fallback != nullptr ? slot.fallback : "");
    if (slot.type == SlotType::EscapedText) written = Escape(written);
    text += written + "/";
  }
  // Slots 29 to 35 follow here, outside kSlots, because they come from other files, from
  // preferences or repeat an earlier tag.
  text += ValueText(Stores::Address(name + "Career.txt", "CareerStage")).value_or("0") + "/";
  text += ValueText(Stores::Address(name + "Career.txt", "Career_Max_Stages")).value_or("26") + "/";
  text += Escape(ValueText(Stores::Address(FightersFile, name)).value_or("")) + "/";
  const std::string style = ValueText(Stores::Address(file, "fightingStyle")).value_or("");
  text += Escape(style) + "/";
  const std::optional<std::string> styleInt = ValueText(Stores::Address(file, "fightingStyleInt"));
  // The same tag falls back to "0" in slot 27 above, but slot 33 insists that it exists.
  if (!styleInt) throw std::runtime_error(file + " has no fightingStyleInt");
  text += *styleInt + "/";
  text += std::to_string(Stores::Prefs().GetInt("PermanentBoost" + name, 0)) + "/";
  text += Escape(ValueText(Stores::Address(file, "Eyes_Name")).value_or("Eye Brown")) + "/";
  text += CheckStyles(name, styles);
  if (record != nullptr) {
    if (engine::SaveResult<bool> pants = Stores::Saves().LoadBool(Stores::Address(file, "PantsBool"))) {
      record->PantsBool = pants.Value();
    }
    // Moves builds its style resource path from this same field.
    record->FightinStyle_String = style;
  }
  return text;
}

std::string CloudPayload::Fighters(const std::vector<OwnedFighter>& owned,
                                   const std::vector<Fighting_Styles*>& styles) {
  std::string text;
  for (const OwnedFighter& fighter : owned) {
    if (fighter.hasFile) text += FighterBlock(fighter.name, styles, fighter.record);
  }
  return text;
}

std::string CloudPayload::Moves(const std::vector<OwnedFighter>& owned) {
  std::string text;
  const std::vector<game::Moves*> standUp = engine::Resources::LoadAll<game::Moves>("MovesPrefab");
  for (const OwnedFighter& fighter : owned) {
    const std::string movesFile = MoveLevels::FileOf(fighter.name);
    auto pair = [&](const std::string& move) {
      const engine::SaveResult<std::int32_t> level = Stores::Saves().LoadInt(Stores::Address(movesFile, move));
      // Only moves with a stored level are written; a tag that exists but does not load as an
      // integer is written as 0.
      if (!Stores::Saves().Exists(Stores::Address(movesFile, move))) return;
      text += fighter.name + ".txt?tag=" + move + "/" + std::to_string(level.ValueOr(0)) + "/";
    };
    if (fighter.record != nullptr) fighter.record->CalcAvaiblePunches();
    for (game::Moves* move : standUp) pair(move->Name);
    // Ground moves are found through the fighter's style, so without a record only the stand-up
    // moves are written.
    if (fighter.record == nullptr) continue;
    fighter.record->Fighting_Style();
    const Fighting_Styles* style =
        engine::Resources::Load<Fighting_Styles>("Styles/" + fighter.record->FightinStyle_String);
    if (style == nullptr) continue;
    for (const engine::Ref<engine::GameObject>& ground : style->Ground_List) {
      if (const engine::GameObject* object = ground.Get()) {
        if (const game::Moves* move = object->GetComponent<game::Moves>()) pair(move->Name);
      }
    }
  }
  return text;
}

// ---- readers ----

CloudPayload::Decoded CloudPayload::ReadGameProgress(const std::string& text) {
  // Starts by reading preference pairs. "_SKINS" switches to item names, and the first name after
  // "_TATTOOS" that does not start with "Tattoo" switches back.
  Decoded out;
  const std::vector<std::string> tokens = Split(text);
  // Static because list points at a file name inside it while the loop runs.
  static const std::vector<std::pair<std::string, std::string>> sections = {
      {"_SKINS", "ALL_MY_SKINS.txt"}, {"_CLOTHES", "ALL_MY_GLOVES.txt"}, {"_SHORTS", "ALL_MY_SHORTS.txt"},
      {"_HAIRS", "ALL_MY_HAIRS.txt"}, {"_TATTOOS", "ALL_MY_TATTOO.txt"},
  };
  const std::string* list = nullptr;
  bool tattoos = false;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const std::string& token = tokens[i];
    if (list == nullptr && token != "_SKINS") {
      // A preference pair.
      if (i + 1 >= tokens.size()) {
        out.error = "preference key " + token + " without a value";
        return out;
      }
      const std::string& value = tokens[++i];
      // Its value has already been consumed by the step above, so the pairs stay aligned while
      // nothing is written for this key.
      if (token == "Current_Career_Fighter") continue;
      if (token.empty()) {
        out.error = "empty preference key";
        return out;
      }
      if (token == "CurrentGameVersion") {
        out.writes.push_back({true, token, value});
      } else {
        out.writes.push_back({true, token, ParseInt(value)});
      }
      continue;
    }
    bool marker = false;
    for (const auto& [name, file] : sections) {
      if (token == name) {
        list = &file;
        tattoos = name == "_TATTOOS";
        marker = true;
      }
    }
    if (marker) continue;
    if (tattoos && !StartsWith(token, "Tattoo")) {
      // The tattoo names end at the first token that is not one: the preference pairs follow.
      list = nullptr;
      // Steps back so the loop reads this token again, now as a preference key. Without it the key
      // would be lost and every later pair shifted by one. At least the section marker came
      // before, so i is not 0 here.
      --i;
      continue;
    }
    // An owned item is stored under its own name as both tag and value, and Owns looks only at the
    // tag.
    if (!token.empty()) out.writes.push_back({false, Stores::Address(*list, token), token});
  }
  return out;
}

// Reads one block per turn: marker, name, 35 values, then a styles part of free length. The first
// malformed block stops the reading.
CloudPayload::Decoded CloudPayload::ReadFighters(const std::string& text) {
  Decoded out;
  std::vector<std::string> tokens = Split(text);
  // The styles part may end the text without a "/".
  const std::size_t tailAt = text.rfind('/');
  const std::string tail = tailAt == std::string::npos ? text : text.substr(tailAt + 1);
  bool tailUsed = false;

  // The separator is only logged; ParseFloat takes a comma or a dot whatever the device uses.
  const char separator = engine::Culture::DecimalSeparator();
  engine::Log::Info("Decimal Separator: {0}", std::string(1, separator));
  engine::Log::Info(separator == ',' ? "This device uses a comma as the decimal separator."
                                     : "This device uses a dot as the decimal separator.");

  std::size_t i = 0;
  while (i < tokens.size()) {
    if (tokens[i] != FighterMarker) {
      if (tokens[i].empty()) {
        ++i;
        continue;
      }
      out.error = "fighter values without a \"_FIGHTER\" marker";
      return out;
    }
    ++i;
    if (i >= tokens.size()) {
      out.error = "a \"_FIGHTER\" marker without a fighter";
      return out;
    }
    const std::string name = tokens[i++];
    const std::string file = name + ".txt";
    // The name becomes part of several file names, so it is checked before any write for this
    // fighter is queued.
    if (!Stores::ValidSaveName(file) || !Stores::ValidSaveName(CoachList(name))) {
      out.error = "fighter name refused: " + name;
      return out;
    }
    out.writes.push_back({false, Stores::Address(file, "Name"), name});
    // Slots 1 to 35.
    std::vector<std::string> values;
    // Stopping at a marker keeps a short block from swallowing the next fighter; the count check
    // below then reports it.
    while (values.size() < SlotCount - 2 && i < tokens.size() && tokens[i] != FighterMarker) {
      values.push_back(tokens[i++]);
    }
    if (values.size() < SlotCount - 2) {
      out.error = "fighter block of " + name + " is cut short";
      return out;
    }
    for (std::size_t s = 0; s < std::size(kSlots); ++s) {
      const Slot& slot = kSlots[s];
      const std::string& raw = values[s];
      const std::string address = Stores::Address(file, slot.tag);
      switch (slot.type) {
        case SlotType::Text:
        case SlotType::EscapedText: {
          std::string value = slot.type == SlotType::EscapedText ? Unescape(raw) : raw;
          // A non-empty name that is no tattoo name becomes the default; an empty one is kept as
          // it is.
          if (std::string(slot.tag) == "Tattoo_Name" && !value.empty() && !StartsWith(value, "Tattoo")) {
            value = "Tattoo 0";
          }
          out.writes.push_back({false, address, value});
          break;
        }
        case SlotType::Float:
          out.writes.push_back({false, address, ParseFloat(raw)});
          break;
        case SlotType::Int:
          out.writes.push_back({false, address, ParseInt(raw)});
          break;
        case SlotType::Bool:
          out.writes.push_back({false, address, raw == "true"});
          break;
      }
    }
    std::size_t s = std::size(kSlots);  // slot 29 is values[28]
    // From here each s++ takes the next slot in the order FighterBlock wrote them, so these lines
    // cannot be reordered on their own.
    out.writes.push_back({false, Stores::Address(name + "Career.txt", "CareerStage"), ParseInt(values[s++])});
    out.writes.push_back({false, Stores::Address(name + "Career.txt", "Career_Max_Stages"), ParseInt(values[s++])});
    ++s;  // slot 31: the ownership value read is not used
    // Ownership is restored from the fighter's own name, whatever slot 31 held.
    out.writes.push_back({false, Stores::Address(FightersFile, name), name});
    const std::string coach = Unescape(values[s++]);
    // An empty style is not recorded as owned, as it would make a tag without a name.
    if (!coach.empty())
      out.writes.push_back(
          {false, Stores::Address(StyleOwnership::FileOf(name, StyleOwnership::Variant::Ordinary), coach), coach});
    // Slots 14 and 27 already queued these two tags. Slots 32 and 33 queue them again later in the
    // list, and Apply keeps that order within a file.
    out.writes.push_back({false, Stores::Address(file, "fightingStyle"), coach});
    out.writes.push_back({false, Stores::Address(file, "fightingStyleInt"), ParseInt(values[s++])});
    out.writes.push_back({true, "PermanentBoost" + name, ParseInt(values[s++])});
    out.writes.push_back({false, Stores::Address(file, "Eyes_Name"), Unescape(values[s++])});

    // Slot 36, the styles part: up to the next marker, a marker glued after "-", or the end.
    std::string styles;
    bool glued = false;
    while (i < tokens.size() && tokens[i] != FighterMarker) {
      std::string token = tokens[i];
      const std::string gluedMarker = std::string("-") + FighterMarker;
      if (token.size() >= gluedMarker.size() &&
          token.compare(token.size() - gluedMarker.size(), gluedMarker.size(), gluedMarker) == 0) {
        // Cuts off the marker but keeps the "-". "_STYLES-A-_FIGHTER" leaves "_STYLES-A-" for this
        // fighter, and the token itself is rewritten to "_FIGHTER" so the outer loop finds the
        // next block.
        styles += token.substr(0, token.size() - std::string_view(FighterMarker).size()) + "/";
        tokens[i] = FighterMarker;  // the next block starts here
        glued = true;
        break;
      }
      styles += token + "/";
      ++i;
    }
    // Only the last block can own the text after the final slash, for example "_STYLES-A-" when no
    // starting style closed it with "/".
    if (!glued && i >= tokens.size() && !tail.empty() && !tailUsed) {
      styles += tail;
      tailUsed = true;
    }
    engine::Log::Info("{0}", styles);
    // The search goes on from the same position because the text after the erased marker has moved
    // there.
    for (std::size_t at = styles.find(StylesMarker); at != std::string::npos; at = styles.find(StylesMarker, at)) {
      styles.erase(at, std::string_view(StylesMarker).size());
    }
    const std::string coaches = CoachList(name);
    std::string current;
    auto flush = [&] {
      if (!current.empty()) out.writes.push_back({false, Stores::Address(coaches, current), current});
      current.clear();
    };
    for (char c : styles) {
      if (c == '-' || c == '/') {
        flush();
      } else {
        current += c;
      }
    }
    // Stores a last name that no separator closed.
    flush();
  }
  return out;
}

CloudPayload::Decoded CloudPayload::ReadOthers(const std::string& text) {
  Decoded out;
  const std::vector<std::string> tokens = Split(text);
  // The text is key and value in turn, so an odd count means the pairs cannot be matched up.
  if (tokens.size() % 2 != 0) {
    out.error = "move level key without a value";
    return out;
  }
  for (std::size_t i = 0; i < tokens.size(); i += 2) {
    // Keys come as "A.txt?tag=B"; the stem put in front completes the file name. Only the part
    // before "?tag=" is checked as a file name.
    const std::string address = MoveLevels::FileStem + tokens[i];
    const std::size_t tagAt = address.find("?tag=");
    if (tagAt == std::string::npos || !Stores::ValidSaveName(address.substr(0, tagAt))) {
      out.error = "malformed move level key " + tokens[i];
      return out;
    }
    out.writes.push_back({false, address, ParseInt(tokens[i + 1])});
  }
  return out;
}

// Preferences and whole-file values are stored as the loop meets them, while tagged values wait in
// batches that are committed after it. Returns false at the first save or commit that fails,
// leaving later batches uncommitted.
bool CloudPayload::Apply(const std::vector<StoreWrite>& writes) {
  engine::PreferenceStore& prefs = Stores::Prefs();
  engine::SaveFileStore& saves = Stores::Saves();
  // The writes of each save file, in their order, go into one batch of that file: a restored
  // fighter's file is rewritten once, whole, not once a tag.
  std::vector<engine::SaveFileStore::Batch> batches;
  // Holds positions in batches, not pointers, since the vector may move its elements as it grows.
  std::map<std::string, std::size_t, std::less<>> batchOf;
  for (const StoreWrite& write : writes) {
    // An oversized text is skipped with a warning and does not make the restore fail.
    if (const auto* text = std::get_if<std::string>(&write.value);
        text != nullptr && text->size() > MaxRestoredTextBytes) {
      engine::Log::Warning("Cloud restore: {0} is {1} bytes, over the cap of {2}; not restored, the old value kept",
                           write.address, text->size(), MaxRestoredTextBytes);
      continue;
    }
    if (write.preference) {
      // Only strings and 32-bit integers are stored as preferences; a value of another type is
      // passed over.
      if (const auto* text = std::get_if<std::string>(&write.value)) {
        prefs.SetString(write.address, *text);
      } else if (const auto* i = std::get_if<std::int32_t>(&write.value)) {
        prefs.SetInt(write.address, *i);
      }
      continue;
    }
    const engine::SaveAddress address = engine::SaveAddress::Parse(write.address);
    if (!address.tag) {
      if (!saves.SaveValueAt(write.address, write.value)) return false;
      continue;
    }
    // The size before the push is the index the new batch will get. A file seen before keeps its
    // first index, and its new value joins that batch.
    auto [at, added] = batchOf.try_emplace(address.file, batches.size());
    if (added) batches.push_back(saves.BeginBatch(address.file));
    batches[at->second].SaveValueAt(*address.tag, write.value);
  }
  for (engine::SaveFileStore::Batch& batch : batches) {
    if (!batch.Commit()) return false;
  }
  return true;
}

}  // namespace game
