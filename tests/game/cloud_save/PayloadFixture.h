/*
 * Fills the global save-file and preference stores with a known progress, reads that progress back
 * as a nested map, and clears both stores. A round trip calls Write, takes a Snapshot, uploads,
 * calls Wipe, restores, and compares a second Snapshot with the first. The functions are static
 * and keep no state of their own, so a test must have its stores set up before the first call and
 * leave them alone between the steps.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/FighterStats.h"
#include "game/common/Stores.h"

namespace gametest {

// A device's progress as the cloud save carries it: owned fighters with career, coaches, move
// levels and texts that need escaping, cosmetics and currencies; and a snapshot of every value
// the payload carries, to compare a restore with.
struct Progress {
  // Each name serves as the resource name, the stem of the fighter's files and the end of its
  // preference key. The second name also takes the separate coach file in Write, so both paths are
  // covered.
  static constexpr const char* Fighters[] = {"My_LW_Fighter", "My_Multiplayer_Fighter"};

  static void Write() {
    engine::SaveFileStore& saves = engine::Stores::SaveFiles();
    engine::PreferenceStore& prefs = engine::Stores::Prefs();
    for (const char* name : Fighters) {
      // Both names must exist as resources under "Fighters/", since the loaded pointer is
      // dereferenced directly. The stats are copied, so the loaded resource is not what gets
      // handed on.
      game::FighterStats copy = *engine::Resources::Load<game::FighterStats>(std::string("Fighters/") + name);
      // The whole fighter goes in first and the single tags below follow, so that the chosen test
      // values stand over those of the resource.
      game::FighterSaveFile::Write(copy, name, true);
      saves.Save(game::Stores::Address("ALL_MY_FIGHTERS.txt", name), std::string(name));
      const std::string file = std::string(name) + ".txt";
      // The slash, the space, the percent sign and the two-byte UTF-8 letter would each be damaged
      // by missing or doubled escaping on the way through the payload.
      saves.Save(game::Stores::Address(file, "ShownName"), std::string("Big/Bad \xC3\x9Cnal 100%"));
      saves.Save(game::Stores::Address(file, "Surname"), std::string("_Kr\xC3\xB6ll/"));
      // Neither 0.1 nor one third has an exact binary form, so digits lost when a float is turned
      // into text and back show up in the comparison.
      saves.Save(game::Stores::Address(file, "Fat"), 0.1f);
      saves.Save(game::Stores::Address(file, "Muscle"), 1.0f / 3.0f);
      saves.Save(game::Stores::Address(file, "Health"), 123.456f);
      saves.Save(game::Stores::Address(file, "fightingStyle"), std::string("OLD SCHOOL"));
      saves.Save(game::Stores::Address(file, "Tattoo_Name"), std::string("Tattoo 2"));
      saves.Save(game::Stores::Address(std::string(name) + "Career.txt", "CareerStage"), 7);
      saves.Save(game::Stores::Address(std::string(name) + "Career.txt", "Career_Max_Stages"), 26);
      // Only the multiplayer fighter uses the "_Multiplayer" file for these three styles; the
      // other fighter keeps them in its plain coach file.
      const std::string coaches = std::string(name) == "My_Multiplayer_Fighter"
                                      ? "ALL_MY_COACHES_Multiplayer" + std::string(name) + ".txt"
                                      : "ALL_MY_COACHES" + std::string(name) + ".txt";
      for (const char* style : {"BRAWLER", "CLASSIC", "STANDARD"}) {
        saves.Save(game::Stores::Address(coaches, style), std::string(style));
      }
      // This style goes to the plain file for both fighters. The multiplayer fighter therefore
      // owns two coach files, three styles in one and one in the other, and a restore must not
      // merge them.
      saves.Save(game::Stores::Address("ALL_MY_COACHES" + std::string(name) + ".txt", "OLD SCHOOL"),
                 std::string("OLD SCHOOL"));
      const std::string moves = "ALL_MY_MOVES" + std::string(name) + ".txt";
      saves.Save(game::Stores::Address(moves, "Jab Cross Combo"), 3);
      // A stored level of 0 differs from a move that has no tag at all, because Snapshot lists the
      // tags that exist.
      saves.Save(game::Stores::Address(moves, "Body Kick"), 0);
      prefs.SetInt("PermanentBoost" + std::string(name), 4);
    }
    saves.Save(game::Stores::Address("ALL_MY_SKINS.txt", "Skin_Pale"), std::string("Skin_Pale"));
    saves.Save(game::Stores::Address("ALL_MY_GLOVES.txt", "Gloves Gold"), std::string("Gloves Gold"));
    saves.Save(game::Stores::Address("ALL_MY_SHORTS.txt", "Shorts_Camo"), std::string("Shorts_Camo"));
    saves.Save(game::Stores::Address("ALL_MY_HAIRS.txt", "Hair_Mohawk"), std::string("Hair_Mohawk"));
    saves.Save(game::Stores::Address("ALL_MY_TATTOO.txt", "Tattoo 1"), std::string("Tattoo 1"));
    prefs.SetInt("Gold", 12500);
    prefs.SetInt("Silver", 800);
    prefs.SetInt("Experience", 4321);
    prefs.SetInt("AbillityPoints", 7);
    prefs.SetInt("Experience_Level", 12);
    prefs.SetString("CurrentGameVersion", "0.1.0");
  }

  // Every value the payload carries, by file and tag (preferences under "prefs").
  static std::map<std::string, std::map<std::string, engine::SaveValue>> Snapshot(
      const std::vector<std::string>& prefKeys) {
    // The outer key is the file and the inner key the tag, so two snapshots can be compared with a
    // single equality check.
    std::map<std::string, std::map<std::string, engine::SaveValue>> out;
    engine::SaveFileStore& saves = engine::Stores::SaveFiles();
    std::vector<std::string> files = {"ALL_MY_FIGHTERS.txt", "ALL_MY_SKINS.txt", "ALL_MY_GLOVES.txt",
                                      "ALL_MY_SHORTS.txt",   "ALL_MY_HAIRS.txt", "ALL_MY_TATTOO.txt"};
    for (const char* name : Fighters) {
      const std::string n = name;
      // The names are built for both fighters alike, so the list also holds a multiplayer coach
      // file for the first one, which Write never makes.
      for (const std::string& f : {n + ".txt", n + "Career.txt", "ALL_MY_COACHES" + n + ".txt",
                                   "ALL_MY_COACHES_Multiplayer" + n + ".txt", "ALL_MY_MOVES" + n + ".txt"}) {
        files.push_back(f);
      }
    }
    // The tags of a fighter's own file that count in the comparison. A tag missing from this list
    // can be lost in a restore without a test noticing, so a newly carried one has to be added
    // here.
    static const std::vector<std::string> carried = {"Name",           "ShownName",
                                                     "Skin_Name",      "Surname",
                                                     "CountryName",    "Prefab_MeshName",
                                                     "Shorts_Name",    "Gloves_Name",
                                                     "NormalMap_Name", "SpecularMap_Name",
                                                     "Tattoo_Name",    "Hair_Name",
                                                     "Beard_Name",     "weightclass",
                                                     "fightingStyle",  "Afro",
                                                     "Chinese",        "Fat",
                                                     "Muscle",         "Health",
                                                     "Power",          "Speed",
                                                     "Stamina",        "Defense",
                                                     "IdleFloat",      "ColorEnum",
                                                     "Height",         "fightingStyleInt",
                                                     "PantsBool",      "Eyes_Name"};
    for (const std::string& file : files) {
      auto tags = saves.Tags(file);
      // A file whose tags can't be read gets no entry, so one that a restore failed to bring back
      // shows up as a missing key.
      if (!tags) continue;
      // Picks out the fighters' own files: "My_LW_Fighter.txt" passes, while
      // "My_LW_FighterCareer.txt" and "ALL_MY_SKINS.txt" do not. Those other files are compared
      // with all their tags.
      const bool fighterFile = file.rfind("ALL_", 0) != 0 && file.find("Career") == std::string::npos;
      for (const std::string& tag : tags.Value()) {
        if (fighterFile && std::find(carried.begin(), carried.end(), tag) == carried.end()) continue;
        out[file][tag] = saves.LoadValue(game::Stores::Address(file, tag)).Value();
      }
    }
    engine::PreferenceStore& prefs = engine::Stores::Prefs();
    for (const std::string& key : prefKeys) {
      // The version is the one preference read as text; every other key passed in is taken as an
      // integer, so a new text preference needs its own case here.
      if (key == "CurrentGameVersion") {
        out["prefs"][key] = prefs.GetString(key);
      } else {
        out["prefs"][key] = prefs.GetInt(key);
      }
    }
    // The boosts are added for both fighters without being named in prefKeys, because their keys
    // depend on the fighter's name.
    for (const char* name : Fighters)
      out["prefs"]["PermanentBoost" + std::string(name)] = prefs.GetInt("PermanentBoost" + std::string(name));
    return out;
  }

  // A reinstall: everything but the device identifier is gone.
  static void Wipe() {
    engine::Stores::SaveFiles().DeleteAll();
    engine::Stores::Prefs().DeleteAll();
  }
};

}  // namespace gametest
