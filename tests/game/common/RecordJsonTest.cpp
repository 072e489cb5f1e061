/*
 * Tests how JSON records are laid over game objects that already hold defaults. Apply writes the
 * fields it can use, skips and logs the others under the given source name, and returns true only
 * if nothing had to be skipped. Lists of moves hold template paths, which a caller-supplied
 * resolver turns into game objects. The early tests use small hand-written records for type,
 * enumerator and range handling, and the last one runs the real content folder through the same
 * code.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "game/common/FighterStats.h"
#include "game/common/Fighting_Styles.h"
#include "game/common/MissionPrefab.h"
#include "game/common/Moves.h"
#include "game/common/RecordJson.h"

using game::FighterStats;
using game::RecordJson;
using nlohmann::json;

TEST(RecordJson, FighterStatsHas115FieldsInDeclarationOrder) {
  const auto& names = RecordJson::FighterStatsFieldNames();
  // The count and the sampled positions work together: a field added, removed or moved shifts some
  // index below or changes the total. The assert also keeps names[114] within bounds.
  ASSERT_EQ(names.size(), 115u);
  EXPECT_EQ(names[0], "notForLeague");
  EXPECT_EQ(names[24], "Name");
  EXPECT_EQ(names[30], "Prefab_MeshName");
  EXPECT_EQ(names[49], "Height");
  EXPECT_EQ(names[53], "Health");
  EXPECT_EQ(names[60], "weightclass");
  EXPECT_EQ(names[66], "superpunches1");
  EXPECT_EQ(names[73], "SuperPunchesEnums");
  EXPECT_EQ(names[80], "SuperCombosEnums");
  EXPECT_EQ(names[92], "HairColorSetup");
  EXPECT_EQ(names[96], "ExtraBlock_Bool");
  EXPECT_EQ(names[114], "Hits_30_Gives_extra_Combo");
}

TEST(RecordJson, FighterFieldsByNameEnumeratorOrNumber) {
  engine::Engine engine;
  FighterStats f;
  // Enumerations appear here both by name and by number: fightingStyle 7 must come out as
  // OLD_SCHOOLD, the others are spelled out.
  const json record = json::parse(R"({
        "Name": "Tester", "Height": 181, "Power": 420.5, "monster": true,
        "weightclass": "Middleweight", "fightingStyle": 7, "haircolor": "Ginger", "beardColor": "Gray",
        "superpunches1": "RightOverHeadPunch", "superkicks6": "Combo15",
        "HairColorSetup": [0.5, 0.25, 1], "WeightClass_List": ["x"], "Hits_30_Gives_extra_Combo": true
    })");
  EXPECT_TRUE(RecordJson::Apply(record, f, {}, "Fighters/Tester"));
  EXPECT_EQ(f.Name, "Tester");
  EXPECT_EQ(f.Height, 181);
  EXPECT_FLOAT_EQ(f.Power, 420.5f);
  EXPECT_TRUE(f.monster);
  EXPECT_EQ(f.weightclass, FighterStats::WeightClass::Middleweight);
  EXPECT_EQ(f.fightingStyle, FighterStats::FightingStyle::OLD_SCHOOLD);
  EXPECT_EQ(f.haircolor, FighterStats::HairColor::Ginger);
  EXPECT_EQ(f.beardColor, FighterStats::BeardColor::Gray);
  EXPECT_EQ(f.superpunches1, FighterStats::SuperPunches1::RightOverHeadPunch);
  // The superkicks fields share the SuperCombo1 enumeration, whatever the field name suggests.
  EXPECT_EQ(f.superkicks6, FighterStats::SuperCombo1::Combo15);
  // Three numbers are enough for a colour; the alpha left out becomes 1.
  EXPECT_EQ(f.HairColorSetup, (engine::Color{0.5f, 0.25f, 1.0f, 1.0f}));
  EXPECT_EQ(f.WeightClass_List, std::vector<std::string>{"x"});
  EXPECT_TRUE(f.Hits_30_Gives_extra_Combo);
  // Untouched fields keep their defaults.
  EXPECT_EQ(f.Prefab_MeshName, "Base");
  EXPECT_FLOAT_EQ(f.Health, 100.0f);
}

TEST(RecordJson, BadFieldsAreSkippedAndNamed) {
  engine::Engine engine;
  FighterStats f;
  // Four kinds of bad field sit between good ones: text for a number, an unknown field name, an
  // unknown enumerator, and a price of 5000000000 that is above the 32-bit limit of 2147483647.
  const json record = json::parse(R"({
        "Height": "tall", "Health": 300, "Nickname": "x", "weightclass": "Featherweight",
        "Price": 5000000000, "superpunches2": "BREAKER"
    })");
  engine::LogCapture log;
  // False means that something was skipped, not that nothing was applied: Health and superpunches2
  // below are still set.
  EXPECT_FALSE(RecordJson::Apply(record, f, {}, "Fighters/Bad"));
  EXPECT_EQ(f.Height, 170);
  // A whole number in the JSON is accepted for a float field.
  EXPECT_FLOAT_EQ(f.Health, 300.0f);
  EXPECT_EQ(f.weightclass, FighterStats::WeightClass::Lightweight);
  EXPECT_EQ(f.Price, 0);
  EXPECT_EQ(f.superpunches2, FighterStats::SuperPunches1::BREAKER);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Fighters/Bad"));
  EXPECT_TRUE(log.Contains("Nickname"));
  EXPECT_TRUE(log.Contains("Height"));
  // A record that is not a JSON object is refused outright.
  EXPECT_FALSE(RecordJson::Apply(json::array(), f, {}, "Fighters/NotAnObject"));
}

// Numbers outside what a field can hold keep the field's default and are named, never wrapped
// or made infinite.
TEST(RecordJson, NumbersAFieldCannotHoldKeepItsDefault) {
  struct Case {
    const char* record;
    const char* field;
  };
  const Case cases[] = {
      {R"({"Height": 18446744073709551615})", "Height"},
      {R"({"Height": 2147483648})", "Height"},
      {R"({"Height": -2147483649})", "Height"},
      {R"({"Health": 1e39})", "Health"},
      {R"({"Health": -3.5e38})", "Health"},
      {R"({"weightclass": 99})", "weightclass"},
      {R"({"weightclass": -1})", "weightclass"},
      {R"({"weightclass": 18446744073709551615})", "weightclass"},
      {R"({"haircolor": 17})", "haircolor"},
      {R"({"SuperPunchesEnums": [1, 18]})", "SuperPunchesEnums"},
      {R"({"HairColorSetup": [0, 0, 1e300]})", "HairColorSetup"},
  };
  engine::Engine engine;
  // Each record has one bad field and gets a fresh fighter and log, so neither values nor warnings
  // carry over from the case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    FighterStats f;
    engine::LogCapture log;
    EXPECT_FALSE(RecordJson::Apply(json::parse(c.record), f, {}, "Fighters/Hostile.json"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Fighters/Hostile.json"));
    // The quotes are part of the search, so only the complete field name matches and not a longer
    // name containing it.
    EXPECT_TRUE(log.Contains(std::string("\"") + c.field + "\""));
    FighterStats defaults;
    EXPECT_EQ(f.Height, defaults.Height);
    EXPECT_EQ(f.Health, defaults.Health);
    EXPECT_EQ(f.weightclass, defaults.weightclass);
    EXPECT_EQ(f.haircolor, defaults.haircolor);
    // Passes on an empty list too, so the records that do not touch this field need no special
    // case.
    for (FighterStats::SuperPunches1 punch : f.SuperPunchesEnums) {
      EXPECT_EQ(punch, FighterStats::SuperPunches1::LeftJab_Special);  // 18 is left out
    }
    // One infinite or NaN channel makes the whole sum non-finite, so a single check covers all
    // four. The 1e300 of the last case would become infinity as a float.
    EXPECT_TRUE(std::isfinite(f.HairColorSetup.r + f.HairColorSetup.g + f.HairColorSetup.b + f.HairColorSetup.a));
  }
  // The limits themselves load.
  FighterStats edge;
  // These are the two ends of a 32-bit integer, a value at the top of the float range, and
  // haircolor 16, which loads where 17 was refused above.
  EXPECT_TRUE(RecordJson::Apply(json::parse(R"({"Height": 2147483647, "Price": -2147483648, "FinalPrice": 3.4028234e38,
      "weightclass": 2, "haircolor": 16})"),
                                edge, {}, "Fighters/Edge.json"));
  EXPECT_EQ(edge.Height, 2147483647);
  EXPECT_EQ(edge.Price, -2147483648);
  EXPECT_FLOAT_EQ(edge.FinalPrice, 3.4028234e38f);
  EXPECT_EQ(edge.weightclass, FighterStats::WeightClass::Heavyweight);
  EXPECT_EQ(edge.haircolor, FighterStats::HairColor::White);
}

// A stat outside its range (1 to 4000; the training multiplier 0 to 10) is named with the file and
// keeps its default; the rest of the record reads, and the ends of the ranges load.
TEST(RecordJson, FighterStatsOutOfTheirRangeKeepTheirDefault) {
  struct Case {
    const char* record;
    const char* field;
  };
  // Some values miss the range only just, such as 0.5 below 1 and 4000.5 above 4000. Others, such
  // as 3e38, fit a float perfectly well and are refused by the range alone.
  const Case cases[] = {
      {R"({"Health": 0})", "Health"},
      {R"({"Health": -50})", "Health"},
      {R"({"Health": 3e38})", "Health"},
      {R"({"Power": 0.5})", "Power"},
      {R"({"Power": 4000.5})", "Power"},
      {R"({"Speed": -1})", "Speed"},
      {R"({"Stamina": 1e9})", "Stamina"},
      {R"({"Defense": 0})", "Defense"},
      {R"({"Defense": 18446744073709551615})", "Defense"},
      {R"({"TrainingBoost": -1})", "TrainingBoost"},
      {R"({"TrainingBoost": 1e30})", "TrainingBoost"},
  };
  engine::Engine engine;
  const FighterStats defaults;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    json record = json::parse(c.record);
    // Two good fields join the bad one, to show further down that the rest of the record is still
    // read.
    record["Name"] = "Hostile";
    record["Height"] = 180;
    FighterStats f;
    engine::LogCapture log;
    EXPECT_FALSE(RecordJson::Apply(record, f, {}, "Fighters/Hostile.json"));
    // One bad field must give exactly one warning, so a value refused by the range is not reported
    // a second time.
    ASSERT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Fighters/Hostile.json"));
    EXPECT_TRUE(log.Contains(std::string("\"") + c.field + "\""));
    EXPECT_TRUE(log.Contains("default"));
    // All the ranged stats are compared, not just the one in the record, so a value landing in the
    // wrong field would show as well.
    EXPECT_EQ(f.Health, defaults.Health);
    EXPECT_EQ(f.Power, defaults.Power);
    EXPECT_EQ(f.Speed, defaults.Speed);
    EXPECT_EQ(f.Stamina, defaults.Stamina);
    EXPECT_EQ(f.Defense, defaults.Defense);
    EXPECT_EQ(f.TrainingBoost, defaults.TrainingBoost);
    EXPECT_EQ(f.Name, "Hostile");
    EXPECT_EQ(f.Height, 180);
  }
  FighterStats edge;
  engine::LogCapture log;
  // Speed and Health sit on the lower end, Power and Stamina on the upper end, TrainingBoost on
  // its lower end of 0, and Defense lies inside the range.
  EXPECT_TRUE(RecordJson::Apply(
      json::parse(R"({"Health": 1, "Power": 4000, "Speed": 1, "Stamina": 4000, "Defense": 2500, "TrainingBoost": 0})"),
      edge, {}, "Fighters/Edge.json"));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
  EXPECT_FLOAT_EQ(edge.Health, 1.0f);
  EXPECT_FLOAT_EQ(edge.Power, 4000.0f);
  EXPECT_FLOAT_EQ(edge.Defense, 2500.0f);
  EXPECT_FLOAT_EQ(edge.TrainingBoost, 0.0f);
}

TEST(RecordJson, MoveListsResolveTemplatePaths) {
  engine::Engine engine;
  std::map<std::string, engine::GameObject*> templates;
  // Registers a template under its path. The attack number is what identifies the move later, once
  // the fighter's lists are calculated.
  auto makeMove = [&](const std::string& path, int id) {
    engine::GameObject* go = engine::GameObject::Create(path);
    go->AddComponent<game::Moves>()->Attack_Int = id;
    templates[path] = go;
  };
  makeMove("MovesPrefab/Left Jab Super", 100);
  makeMove("MovesPrefab/Flying Knee", 27);
  // This path resolves to an object, but one without a Moves component.
  templates["MovesPrefab/NoRecord"] = engine::GameObject::Create("NoRecord");
  RecordJson::Resolver resolver;
  // The lambda holds templates by reference, so the map has to outlive the resolver. An unknown
  // path gives null.
  resolver.object = [&](const std::string& path) -> engine::Ref<engine::GameObject> {
    auto it = templates.find(path);
    return it != templates.end() ? it->second : nullptr;
  };

  FighterStats f;
  engine::LogCapture log;
  const json record = json::parse(R"({"customMoves": true,
        "SpecialMoves": ["MovesPrefab/Left Jab Super", "MovesPrefab/Missing", "MovesPrefab/NoRecord"],
        "ComboMoves": ["MovesPrefab/Flying Knee"]})");
  // Two of the three special moves cannot be used: Missing resolves to null and NoRecord has no
  // Moves component. Bad entries are dropped one by one, which leaves the good one in the list and
  // still makes the result false.
  EXPECT_FALSE(RecordJson::Apply(record, f, resolver, "Fighters/Custom"));
  ASSERT_EQ(f.SpecialMoves.size(), 1u);
  ASSERT_EQ(f.ComboMoves.size(), 1u);
  EXPECT_TRUE(log.Contains("MovesPrefab/Missing"));
  // Has to follow Apply, because it builds its lists from the moves just loaded: 100 comes from
  // SpecialMoves and 27 from ComboMoves.
  f.CalcAvaiblePunches();
  EXPECT_EQ(f.SuperPunchesList, std::vector<std::int32_t>{100});
  EXPECT_EQ(f.SuperKicksList, std::vector<std::int32_t>{27});

  game::Fighting_Styles style;
  const json styleRecord = json::parse(R"({"idleStyle": 3, "FightingStyle": "FURY", "SilverPrice": 2000,
        "Standup_List": ["MovesPrefab/Flying Knee", "MovesPrefab/Left Jab Super"], "Ground_List": [],
        "Taunts": ["Taunt Chest"]})");
  // An empty Ground_List is valid and does not count as a skipped field.
  EXPECT_TRUE(RecordJson::Apply(styleRecord, style, resolver, "Styles/FURY"));
  EXPECT_EQ(style.idleStyle, 3);
  ASSERT_EQ(style.Standup_List.size(), 2u);
  // The list keeps the order of the record and refers to the template object itself, not to a
  // copy.
  EXPECT_EQ(style.Standup_List[1].Get(), templates["MovesPrefab/Left Jab Super"]);
  EXPECT_EQ(style.Taunts, std::vector<std::string>{"Taunt Chest"});
}

TEST(RecordJson, ShippedContentReadsCleanly) {
  // Every authored fighter, move and style record parses with no skipped field.
  const char* root = std::getenv("PROJECT_SOURCE_DIR");
  // Without the variable the test has to stop, since a std::string cannot be built from a null
  // pointer.
  ASSERT_NE(root, nullptr);
  engine::Engine engine;
  RecordJson::Resolver resolver;
  // Any path with a JSON file behind it resolves to a new object with a blank Moves component.
  // That is enough to accept the entry, so a list fails here only when it names a file that does
  // not exist.
  resolver.object = [&](const std::string& path) -> engine::Ref<engine::GameObject> {
    std::ifstream probe(std::string(root) + "/content/" + path + ".json");
    if (!probe) {
      return nullptr;
    }
    engine::GameObject* go = engine::GameObject::Create(path);
    go->AddComponent<game::Moves>();
    return go;
  };
  int files = 0;
  // Record folders only: scene values, animators and other content have formats of their own.
  const std::set<std::string> recordFolders = {"Fighters",     "MovesPrefab", "GroundPrefabs",
                                               "IllegalMoves", "Styles",      "Missions"};
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(root) + "/content")) {
    if (entry.path().extension() != ".json") {
      continue;
    }
    const auto relative = std::filesystem::relative(entry.path(), std::string(root) + "/content");
    // The first part of the relative path is the top folder under content, so records in nested
    // subfolders are included.
    if (!recordFolders.count(relative.begin()->string())) {
      continue;
    }
    std::ifstream in(entry.path());
    // Malformed JSON throws here and fails the test.
    const json file = json::parse(in);
    const std::string where = entry.path().string();
    // Each top-level key names a component and its value is that component's record; the key picks
    // the type to read it into.
    for (auto it = file.begin(); it != file.end(); ++it) {
      if (it.key() == "FighterStats") {
        FighterStats f;
        EXPECT_TRUE(RecordJson::Apply(it.value(), f, resolver, where)) << where;
        // The name inside a record must equal its file name without the extension, so renaming one
        // means renaming the other.
        EXPECT_EQ(f.Name, entry.path().stem().string()) << where;
      } else if (it.key() == "Moves") {
        game::Moves m;
        EXPECT_TRUE(RecordJson::Apply(it.value(), m, where)) << where;
        EXPECT_EQ(m.Name, entry.path().stem().string()) << where;
      } else if (it.key() == "Fighting_Styles") {
        game::Fighting_Styles s;
        EXPECT_TRUE(RecordJson::Apply(it.value(), s, resolver, where)) << where;
        EXPECT_EQ(s.FightingStyle, entry.path().stem().string()) << where;
      } else if (it.key() == "MissionPrefab") {
        game::MissionPrefab mission;
        EXPECT_TRUE(RecordJson::Apply(it.value(), mission, where)) << where;
      } else if (it.key() == "SkinScript") {
        // Cosmetic records: read by their catalogue (tests/game/cloud_save); the file is named
        // after the item.
        EXPECT_EQ(it.value().value("NameString", ""), entry.path().stem().string()) << where;
      } else {
        // A new kind of component in these folders needs its own branch above, or the test fails.
        ADD_FAILURE() << where << ": unknown component " << it.key();
      }
    }
    ++files;
  }
  // Guards against a walk that finds few or no files, which would otherwise pass without checking
  // anything.
  EXPECT_GT(files, 80);
}
