/*
 * Copies the fields of a JSON object into a content record, driven by the keys the JSON holds, so
 * an absent key leaves its member alone. An Apply checks that it got an object, finds the member
 * for a key through a table or a chain of names, and hands the value to the Reader overload that
 * fits the member's C++ type. The Reader stores the value, or logs the problem and clears its ok
 * flag, which Apply returns at the end. One bad field therefore doesn't stop the fields after it.
 * Fighter numbers pass a range check before they are read.
 */
#include "game/common/RecordJson.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/common/FighterStats.h"
#include "game/common/Fighting_Styles.h"
#include "game/common/MissionPrefab.h"
#include "game/common/Moves.h"

namespace game {

namespace {

using json = nlohmann::json;
using FS = FighterStats;

// The JSON names of an enum, indexed by the enumerator's number: Read casts the index straight to
// the enum, so a list has to follow the enum's order from 0 without gaps. The general template has
// no body, so an enum without its own specialization fails to link. The specializations stand
// before Reader because they must be declared before their first use.
template <class E>
const std::vector<std::string>& EnumNames();

// The two mission enums keep their lists in MissionPrefab, so a name changed there reaches the
// reader without an edit here.
template <>
const std::vector<std::string>& EnumNames<MissionPrefab::Catetegory>() {
  return MissionPrefab::CategoryNames();
}

template <>
const std::vector<std::string>& EnumNames<MissionPrefab::GameMode>() {
  return MissionPrefab::GameModeNames();
}

// With three names, the numbers 0 to 2 are accepted: "Heavyweight" and 2 give the same enumerator.
template <>
const std::vector<std::string>& EnumNames<FS::WeightClass>() {
  static const std::vector<std::string> names{"Lightweight", "Middleweight", "Heavyweight"};
  return names;
}
// Names are compared letter for letter, so a record has to write "OLD_SCHOOLD" exactly like this
// to get number 7.
template <>
const std::vector<std::string>& EnumNames<FS::FightingStyle>() {
  static const std::vector<std::string> names{"CLASSIC", "STANDARD", "FREESTYLE", "BRAWLER",
                                              "BRUISER", "STING",    "FURY",      "OLD_SCHOOLD"};
  return names;
}
// Underscores and capitals differ from name to name and have to be matched as they stand. A name
// inserted in the middle would shift the numbers after it, and a record that stores 17 for BREAKER
// would then mean another punch.
template <>
const std::vector<std::string>& EnumNames<FS::SuperPunches1>() {
  static const std::vector<std::string> names{"None",
                                              "LeftJab_Special",
                                              "Left_Hook_Special",
                                              "LeftUppercut_Special",
                                              "Right_Super_Jab",
                                              "RightHookSpecial",
                                              "Right_UppercutSpecial",
                                              "LeftJabBodySpecial",
                                              "LeftHookBodySpecial",
                                              "LeftUppercutBodyLong",
                                              "RightJabBodySpecial",
                                              "RightHookBodySpecial",
                                              "RightUpperCutBodyLongSpecial",
                                              "LeftOverheadPunch",
                                              "RightOverHeadPunch",
                                              "SteppingJab",
                                              "SteppingCross",
                                              "BREAKER"};
  return names;
}
template <>
const std::vector<std::string>& EnumNames<FS::SuperCombo1>() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n{"None"};
    // Counting starts at 1 because "None" holds index 0. Combo7 thus sits at index 7, and Combo15
    // closes the list of 16 names.
    for (int i = 1; i <= 15; ++i) {
      n.push_back("Combo" + std::to_string(i));
    }
    return n;
  }();
  return names;
}
// These numbers don't carry over to BeardColor, whose list starts with "Nothing" and has no
// "Ginger" or "White": "Black" is 6 here and 7 there.
template <>
const std::vector<std::string>& EnumNames<FS::HairColor>() {
  static const std::vector<std::string> names{
      "Blond_Light", "Medium_Blond", "Blond_Dark", "Brown", "Brown_Dark", "Brown_VeryDark",
      "Black",       "LightRed",     "Medium_Red", "Red",   "Orange",     "Gray",
      "Ginger",      "Purple",       "Blue",       "Green", "White"};
  return names;
}
template <>
const std::vector<std::string>& EnumNames<FS::BeardColor>() {
  static const std::vector<std::string> names{
      "Nothing",  "Blond_Light", "Medium_Blond", "Blond_Dark", "Brown", "Brown_Dark", "Brown_VeryDark", "Black",
      "LightRed", "Medium_Red",  "Red",          "Orange",     "Gray",  "Purple",     "Blue",           "Green"};
  return names;
}

// Reads the values of one record, with one Read overload per member type. It keeps a reference to
// `where` and a bare pointer to the resolver, so both have to outlive it. `ok` starts true and,
// outside the list overload, is only ever cleared, so one bad field marks the whole record.
struct Reader {
  const std::string& where;
  const RecordJson::Resolver* resolver;
  bool ok = true;

  // Logs only and never touches the target: a Read that ends here has written nothing, which is
  // what makes the "kept its default" in the message true.
  void Bad(const std::string& field, const char* expected) {
    engine::Log::Warning("{0}: field \"{1}\" is not {2}; kept its default", where, field, expected);
    ok = false;
  }

  void Read(const json& v, const std::string& f, bool& out) {
    if (v.is_boolean()) {
      out = v.get<bool>();
    } else {
      Bad(f, "a boolean");
    }
  }
  // The JSON type decides as well as the size: 3.0 is a floating-point number to the library and
  // is refused, and so is 2147483648, one above the 32-bit maximum.
  void Read(const json& v, const std::string& f, std::int32_t& out) {
    // An unsigned number is read as unsigned: read as signed, 2^64 - 1 would pass as -1.
    if (v.is_number_unsigned() ? std::in_range<std::int32_t>(v.get<std::uint64_t>())
                               : v.is_number_integer() && std::in_range<std::int32_t>(v.get<std::int64_t>())) {
      // One signed read serves both cases, since the value is already known to fit 32 bits.
      out = static_cast<std::int32_t>(v.get<std::int64_t>());
    } else {
      Bad(f, "a 32-bit integer");
    }
  }
  // A number a float holds without becoming infinite.
  static bool IsFloat(const json& v) {
    if (!v.is_number()) {
      return false;
    }
    // The test is made on the double, before narrowing: 1e39 is finite as a double but lies beyond
    // the float maximum of about 3.4e38. Integers count as numbers too, so a float field may hold
    // a plain 5.
    const double d = v.get<double>();
    return std::isfinite(d) && std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max());
  }
  void Read(const json& v, const std::string& f, float& out) {
    if (IsFloat(v)) {
      out = static_cast<float>(v.get<double>());
    } else {
      Bad(f, "a number within float range");
    }
  }
  void Read(const json& v, const std::string& f, std::string& out) {
    if (v.is_string()) {
      out = v.get<std::string>();
    } else {
      Bad(f, "a string");
    }
  }
  void Read(const json& v, const std::string& f, engine::Color& out) {
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
      // All components are checked before the colour is assigned, so a bad third one can't leave a
      // mix of new and old channels.
      for (const json& c : v) {
        if (!IsFloat(c)) {
          Bad(f, "a colour [r, g, b, a]");
          return;
        }
      }
      // Three components mean an opaque colour: [1, 0, 0] is stored with alpha 1.
      out = engine::Color{v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
                          v.size() == 4 ? v[3].get<float>() : 1.0f};
    } else {
      Bad(f, "a colour [r, g, b, a]");
    }
  }
  // Takes an enumerator by its name or by its number. The constraint keeps this template to enum
  // types; the other types go to their own overloads.
  template <class E>
  requires std::is_enum_v<E>
  void Read(const json& v, const std::string& f, E& out) {
    const auto& names = EnumNames<E>();
    if (v.is_string()) {
      for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == v.get<std::string>()) {
          out = static_cast<E>(static_cast<std::int32_t>(i));
          return;
        }
      }
      Bad(f, "a known enumerator name");
    } else if (v.is_number_integer()) {
      // The number has to be an index of the name list. Signed and unsigned values are compared
      // apart, because -1 turned into an unsigned number would be huge, and a huge unsigned one
      // could turn negative.
      if (v.is_number_unsigned() ? v.get<std::uint64_t>() < names.size()
                                 : v.get<std::int64_t>() >= 0 && v.get<std::int64_t>() < std::ssize(names)) {
        out = static_cast<E>(v.get<std::int32_t>());
      } else {
        Bad(f, "the number of an enumerator");
      }
    } else {
      Bad(f, "an enumerator name or number");
    }
  }
  // A sprite is optional for the caller: without a sprite resolver the path is passed over, the
  // member stays as it is and the record still counts as complete.
  void Read(const json& v, const std::string& f, std::shared_ptr<engine::Sprite>& out) {
    if (!v.is_string()) {
      Bad(f, "a sprite path");
      return;
    }
    if (resolver != nullptr && resolver->sprite) {
      // The resolver's answer is stored as it comes; a null sprite is neither logged nor counted
      // here.
      out = resolver->sprite(v.get<std::string>());
    }
  }
  void Read(const json& v, const std::string& f, engine::Ref<engine::GameObject>& out) {
    if (!v.is_string()) {
      Bad(f, "a template path");
      return;
    }
    if (resolver != nullptr && resolver->object) {
      out = resolver->object(v.get<std::string>());
    }
    // Tests the target and not the resolver, so a path that resolved to nothing and a missing
    // resolver are reported alike when the target was empty before.
    if (!out) {
      engine::Log::Warning("{0}: field \"{1}\" names the missing template \"{2}\"", where, f, v.get<std::string>());
      ok = false;
    }
  }
  // Resolves the path to a template first and then takes the move record the template carries. The
  // member points at that component, so it shares the template's record and holds no copy.
  void Read(const json& v, const std::string& f, engine::Ref<Moves>& out) {
    engine::Ref<engine::GameObject> object;
    // The local reference starts empty, so an unresolved path is reported by the call and leaves
    // `out` untouched.
    Read(v, f, object);
    if (object) {
      out = object->GetComponent<Moves>();
      if (!out) {
        engine::Log::Warning("{0}: field \"{1}\": \"{2}\" carries no move record", where, f, v.get<std::string>());
        ok = false;
      }
    }
  }
  // Reads a list item by item with the overload for T. Good items are kept in order and bad ones
  // dropped: for integers, [1, "x", 3] gives {1, 3} and a false result. Later items move up, so an
  // index in the result may differ from the one in the JSON.
  template <class T>
  void Read(const json& v, const std::string& f, std::vector<T>& out) {
    if (!v.is_array()) {
      Bad(f, "a list");
      return;
    }
    std::vector<T> items;
    // The item reads report through the same flag, so its state from earlier fields is set aside
    // here and joined again after the loop.
    const bool before = ok;
    bool allItems = true;
    for (const json& item : v) {
      T value{};
      // Reset for each item; otherwise one bad item would make all the good ones after it look
      // bad.
      ok = true;
      Read(item, f, value);
      if (ok) {
        items.push_back(std::move(value));
      } else {
        allItems = false;
      }
    }
    ok = before && allItems;
    // The new list replaces the old one and isn't appended, so an empty JSON list clears the
    // member, as does a list without a single good item.
    out = std::move(items);
  }
};

using FieldPtr =
    std::variant<bool FS::*, std::int32_t FS::*, float FS::*, std::string FS::*, std::shared_ptr<engine::Sprite> FS::*,
                 FS::WeightClass FS::*, FS::FightingStyle FS::*, FS::SuperPunches1 FS::*, FS::SuperCombo1 FS::*,
                 FS::HairColor FS::*, FS::BeardColor FS::*, std::vector<FS::SuperPunches1> FS::*,
                 std::vector<FS::SuperCombo1> FS::*, std::vector<std::string> FS::*,
                 std::vector<engine::Ref<Moves>> FS::*, std::vector<std::int32_t> FS::*, engine::Color FS::*>;

// Ties a JSON key to a FighterStats member. The pointer names the member and no particular record,
// so one table serves every fighter. A member of a new type needs an alternative in FieldPtr and a
// Read overload for it.
struct Field {
  const char* name;
  FieldPtr ptr;
};

// Makes the key from the member's own name, so the two can't drift apart. Renaming a member
// therefore also renames the key that content files have to use.
#define FIELD(n) \
  Field {        \
#n, &FS::n   \
  }

// The table is built on first use and then shared. A member left out of it can't be set from JSON:
// its key is logged as unknown.
const std::vector<Field>& FighterFields() {
  static const std::vector<Field> fields{
      FIELD(notForLeague),
      FIELD(monster),
      FIELD(warzone),
      FIELD(generic),
      FIELD(isPrisoner),
      FIELD(leaguePoints),
      FIELD(Not_In_Career),
      FIELD(Female),
      FIELD(Avaible_Store),
      FIELD(YourFighter),
      FIELD(Age),
      FIELD(Price),
      FIELD(FinalPrice),
      FIELD(ChallengeUnlock),
      FIELD(Level),
      FIELD(QuickFight),
      FIELD(Lightweight_Challange),
      FIELD(Middleweight_Challange),
      FIELD(Heavyweight_Challange),
      FIELD(Your_Customize_Fighter_LW),
      FIELD(Your_Customize_Fighter_MW),
      FIELD(Your_Customize_Fighter_HW),
      FIELD(Your_Customize_Fighter_Multiplayer),
      FIELD(Rumble_Challange),
      FIELD(Name),
      FIELD(ShownName),
      FIELD(Surname),
      FIELD(Skin_Name),
      FIELD(profileImage),
      FIELD(CountryName),
      FIELD(Prefab_MeshName),
      FIELD(Prisoner_Mesh),
      FIELD(PrisonerCloth),
      FIELD(PrisonerHair),
      FIELD(PrisonerBeard),
      FIELD(Shorts_Warzone),
      FIELD(PantsBool),
      FIELD(Shorts_Name),
      FIELD(Gloves_Name),
      FIELD(Eyes_Name),
      FIELD(NormalMap_Name),
      FIELD(AnimationName),
      FIELD(Chinesef),
      FIELD(Afrof),
      FIELD(Intensity),
      FIELD(SpecularMap_Name),
      FIELD(Tattoo_Name),
      FIELD(Hair_Name),
      FIELD(Beard_Name),
      FIELD(Height),
      FIELD(Slim),
      FIELD(Fat),
      FIELD(Muscle),
      FIELD(Health),
      FIELD(Power),
      FIELD(Speed),
      FIELD(Stamina),
      FIELD(Defense),
      FIELD(IdleFloat),
      FIELD(TrainingBoost),
      FIELD(weightclass),
      FIELD(WeightClassString),
      FIELD(fightingStyle),
      FIELD(GroundPercentage),
      FIELD(GroundStepsInt),
      FIELD(FightinStyle_String),
      FIELD(superpunches1),
      FIELD(superpunches2),
      FIELD(superpunches3),
      FIELD(superpunches4),
      FIELD(superpunches5),
      FIELD(superpunches6),
      FIELD(superpunches7),
      FIELD(SuperPunchesEnums),
      FIELD(superkicks1),
      FIELD(superkicks2),
      FIELD(superkicks3),
      FIELD(superkicks4),
      FIELD(superkicks5),
      FIELD(superkicks6),
      FIELD(SuperCombosEnums),
      FIELD(haircolor),
      FIELD(beardColor),
      FIELD(WeightClass_List),
      FIELD(FightingStyle_Order_List),
      FIELD(customMoves),
      FIELD(SpecialMoves),
      FIELD(ComboMoves),
      FIELD(SuperPunchesList),
      FIELD(SuperKicksList),
      FIELD(CheckErrorInt),
      FIELD(ColorSwitchInt),
      FIELD(HairColorSetup),
      FIELD(Unlock_In_Career),
      FIELD(Stage_OF_Unlocking),
      FIELD(WeightClass_To_Unlock),
      FIELD(ExtraBlock_Bool),
      FIELD(ExtraTimeBlock_Bool),
      FIELD(ExtraTimeDodge_Bool),
      FIELD(ExtraTimeOnClinch_Bool),
      FIELD(ExtraRegenClinch_Bool),
      FIELD(ClinchOnCriticalEvent_Bool),
      FIELD(CriticalStartWithBlock_Bool),
      FIELD(StaminaBoost_On_CriticalEvent_Bool),
      FIELD(StaminaBoostOnCombo_Bool),
      FIELD(Rage_When_You_are_inCritical_Bool),
      FIELD(Rage_When_You_Cause_Critcial_Bool),
      FIELD(ExtraTimeCriticalEventBool),
      FIELD(ComboBoost_Gives_More_Damage),
      FIELD(BigStepBackward_Bool),
      FIELD(ReducedStaminaCoost_Bool),
      FIELD(SpecialPunchesHaveChanceToCauseCuts_Bool),
      FIELD(Hits_25_InRow_GivesStaminaBoost),
      FIELD(Hits_30_InRow_Gives_SpecialPunch),
      FIELD(Hits_30_Gives_extra_Combo),
  };
  return fields;
}

#undef FIELD

// The fighter record's numbers that have a range, both ends included: a number outside it is
// logged with the file and the field, and the record keeps its default.
struct StatRange {
  // Has to equal the key in the field table; under another spelling the range would never be
  // applied.
  const char* name;
  double least;
  double most;
};

// Fields without a row here have no limits beyond those of their type.
const StatRange kFighterRanges[] = {
    // The five stats: a fighter without health drops at the first blow; 4000 is what training
    // takes a stat to at most.
    {"Health", 1.0, 4000.0},
    {"Power", 1.0, 4000.0},
    {"Speed", 1.0, 4000.0},
    {"Stamina", 1.0, 4000.0},
    {"Defense", 1.0, 4000.0},
    // The training gains' multiplier.
    {"TrainingBoost", 0.0, 10.0},
};

// False (logged) when `value` is a number outside the range of the field `name`.
bool InFighterRange(const std::string& name, const json& value, const std::string& where) {
  // A value that isn't a number passes, so that the Reader reports it as a wrong type and it is
  // logged once.
  if (!value.is_number()) return true;
  for (const StatRange& range : kFighterRanges) {
    if (name != range.name) continue;
    const double v = value.get<double>();
    if (v >= range.least && v <= range.most) return true;
    engine::Log::Warning("{0}: field \"{1}\" is {2}, outside {3} to {4}; kept its default", where, name, v, range.least,
                         range.most);
    return false;
  }
  // No row bears this name, so any number is fine.
  return true;
}

// Comes before the loops over the record, because asking an iterator for its key throws in the
// JSON library unless the value is an object. Nothing has been written when this fails.
bool CheckObject(const json& record, const std::string& where) {
  if (!record.is_object()) {
    engine::Log::Error("{0}: the record is not a JSON object", where);
    return false;
  }
  return true;
}

}  // namespace

// Derived from the field table, so the names and their order follow it by themselves. The list is
// built once, and the returned reference stays valid while the program runs.
const std::vector<std::string>& RecordJson::FighterStatsFieldNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const Field& f : FighterFields()) {
      n.emplace_back(f.name);
    }
    return n;
  }();
  return names;
}

// Walks the keys of the record and looks each one up in the field table. Since only keys that are
// present are applied, a short record can be laid over one that is already filled.
bool RecordJson::Apply(const json& record, FighterStats& out, const Resolver& resolver, const std::string& where) {
  if (!CheckObject(record, where)) {
    return false;
  }
  Reader reader{where, &resolver};
  for (auto it = record.begin(); it != record.end(); ++it) {
    const Field* field = nullptr;
    for (const Field& f : FighterFields()) {
      if (it.key() == f.name) {
        field = &f;
        break;
      }
    }
    if (field == nullptr) {
      engine::Log::Warning("{0}: unknown FighterStats field \"{1}\" skipped", where, it.key());
      reader.ok = false;
      continue;
    }
    // Has to come before the read, which would already have stored the number. A Power of 4000
    // passes, while 0 or 4000.5 is skipped.
    if (!InFighterRange(it.key(), it.value(), where)) {
      reader.ok = false;
      continue;
    }
    // The visit unwraps the member pointer with its real type, and that type picks the Read
    // overload at compile time.
    std::visit([&](auto member) { reader.Read(it.value(), it.key(), out.*member); }, field->ptr);
  }
  return reader.ok;
}

// Move records need no resolver, as their members are plain strings, numbers and flags. A new
// member needs its own branch in the chain, or its key ends in the warning at the bottom.
bool RecordJson::Apply(const json& record, Moves& out, const std::string& where) {
  if (!CheckObject(record, where)) {
    return false;
  }
  Reader reader{where, nullptr};
  for (auto it = record.begin(); it != record.end(); ++it) {
    const std::string& k = it.key();
    const json& v = it.value();
    if (k == "Name")
      reader.Read(v, k, out.Name);
    else if (k == "BaseDamage")
      reader.Read(v, k, out.BaseDamage);
    else if (k == "EnergyCost")
      reader.Read(v, k, out.EnergyCost);
    else if (k == "staminaDrain")
      reader.Read(v, k, out.staminaDrain);
    else if (k == "KnockoutValue")
      reader.Read(v, k, out.KnockoutValue);
    else if (k == "Attack_Int")
      reader.Read(v, k, out.Attack_Int);
    else if (k == "IllegalMove")
      reader.Read(v, k, out.IllegalMove);
    else if (k == "PunchBool")
      reader.Read(v, k, out.PunchBool);
    else if (k == "KickBool")
      reader.Read(v, k, out.KickBool);
    else if (k == "ClinchBool")
      reader.Read(v, k, out.ClinchBool);
    else if (k == "SubmissionBool")
      reader.Read(v, k, out.SubmissionBool);
    else if (k == "GroundPunchesBool")
      reader.Read(v, k, out.GroundPunchesBool);
    else if (k == "TakeDownBool")
      reader.Read(v, k, out.TakeDownBool);
    else if (k == "ComboBool")
      reader.Read(v, k, out.ComboBool);
    else {
      engine::Log::Warning("{0}: unknown Moves field \"{1}\" skipped", where, k);
      reader.ok = false;
    }
  }
  return reader.ok;
}

// Works like the move overload, but passes the resolver on, so members that refer to sprites or
// templates can be looked up.
bool RecordJson::Apply(const json& record, Fighting_Styles& out, const Resolver& resolver, const std::string& where) {
  if (!CheckObject(record, where)) {
    return false;
  }
  Reader reader{where, &resolver};
  for (auto it = record.begin(); it != record.end(); ++it) {
    const std::string& k = it.key();
    const json& v = it.value();
    if (k == "idleStyle")
      reader.Read(v, k, out.idleStyle);
    else if (k == "FightingStyle")
      reader.Read(v, k, out.FightingStyle);
    else if (k == "StyleDescription")
      reader.Read(v, k, out.StyleDescription);
    else if (k == "SilverPrice")
      reader.Read(v, k, out.SilverPrice);
    else if (k == "AvaibleOnStart")
      reader.Read(v, k, out.AvaibleOnStart);
    else if (k == "Unlocked")
      reader.Read(v, k, out.Unlocked);
    else if (k == "Standup_List")
      reader.Read(v, k, out.Standup_List);
    else if (k == "Ground_List")
      reader.Read(v, k, out.Ground_List);
    else if (k == "Taunts")
      reader.Read(v, k, out.Taunts);
    else {
      engine::Log::Warning("{0}: unknown Fighting_Styles field \"{1}\" skipped", where, k);
      reader.ok = false;
    }
  }
  return reader.ok;
}

bool RecordJson::Apply(const json& record, MissionPrefab& out, const std::string& where) {
  // The table holds addresses inside `out`, so it is built anew for each call; a static one would
  // go on writing into the first mission.
  const std::vector<NamedField> fields{
      {"category", &out.category},
      {"MissionName", &out.MissionName},
      {"MissionText", &out.MissionText},
      {"WinningBy_Submission_Bool", &out.WinningBy_Submission_Bool},
      {"WinningBy_KO_Bool", &out.WinningBy_KO_Bool},
      {"WinningBy_Points_Bool", &out.WinningBy_Points_Bool},
      {"gamemode", &out.gamemode},
      {"YourFighterName", &out.YourFighterName},
      {"OpponentName", &out.OpponentName},
      {"Your_TotalStrength_Advantage", &out.Your_TotalStrength_Advantage},
      {"PercentageMoreHits", &out.PercentageMoreHits},
      {"In_A_Row", &out.In_A_Row},
      {"Wins_In_A_Row", &out.Wins_In_A_Row},
      {"RewardGold", &out.RewardGold},
      {"RewardBoost", &out.RewardBoost},
      {"RewardAbiilityPoints", &out.RewardAbiilityPoints},
  };
  return Apply(record, fields, "MissionPrefab", where);
}

// The general form for records described by a table of names and addresses. The pointers are
// written through without a null test, so each has to lead to a live object for the length of the
// call. `typeName` only serves the log text.
bool RecordJson::Apply(const json& record, const std::vector<NamedField>& fields, const std::string& typeName,
                       const std::string& where) {
  if (!CheckObject(record, where)) {
    return false;
  }
  // No resolver is needed: FieldRef has no sprite or template alternative.
  Reader reader{where, nullptr};
  for (auto it = record.begin(); it != record.end(); ++it) {
    const std::string& k = it.key();
    const NamedField* field = nullptr;
    // The first entry with the name wins, so a second one of the same name would never be filled.
    for (const NamedField& candidate : fields) {
      if (k == candidate.name) {
        field = &candidate;
        break;
      }
    }
    if (field == nullptr) {
      engine::Log::Warning("{0}: unknown {1} field \"{2}\" skipped", where, typeName, k);
      reader.ok = false;
      continue;
    }
    // The stored pointer's type picks the Read overload, here on the object itself and not through
    // a member pointer.
    std::visit([&](auto* out) { reader.Read(it.value(), k, *out); }, field->field);
  }
  return reader.ok;
}

}  // namespace game
