#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

class FighterStats;

// The fighter save file "<Name>.txt": one tag per saved field of the fighter record.
class FighterSaveFile {
 public:
  // "<name>.txt".
  static std::string FileOf(const std::string& fighterName);
  // "<name>.txt?tag=<tag>".
  static std::string Address(const std::string& fighterName, const std::string& tag);

  // Writes the 32 tags in order into the file, in one atomic rewrite; the file's other tags
  // stay. The five stats are stored divided by 10 unless finalValues. Runs Weight_Classes and
  // Fighting_Style first, so the stored strings match the enumerations. A name the store
  // refuses, or a write that fails, leaves the file as it was and returns false (logged).
  static bool Write(FighterStats& fighter, const std::string& fileName, bool finalValues);

  // Values a default file writes in place of the record's, and the repair's mode.
  struct Overrides {
    std::optional<std::string> Eyes_Name;
    std::optional<std::int32_t> ColorEnum;  // "ColorEnum" and "ColorEnum_Beard"; "haircolor" stays
    std::optional<std::string> Tattoo_Name;
    std::optional<float> BodyShapes;  // "Fat", "Muscle", "Afro", "Chinese"
    std::optional<float> Stats;       // the five stats, as stored
    std::optional<std::int32_t> fightingStyleInt;
    std::optional<std::string> fightingStyle;
    // Writes only the tags the file lacks; every stored value stays.
    bool onlyMissing = false;
    // Leaves out "ShownName", "ColorEnum_Beard", "Afro", "Chinese" and "fightingStyleInt".
    bool creationTags = false;
  };
  // The creation screen's new custom-fighter file: "ColorEnum" 15, no shown name, beard colour,
  // face shapes or style number (write it with finalValues: the stats unscaled).
  static Overrides CreationWriting();
  static bool Write(FighterStats& fighter, const std::string& fileName, bool finalValues, const Overrides& overrides);

  // The writer's tags that "<fileName>.txt" lacks, in file order (all of them without a file).
  static std::vector<std::string> MissingTags(const std::string& fileName);

  // How a screen's reading differs from the fight's.
  struct ReadOptions {
    // Where PantsBool comes from.
    enum class Pants {
      NoShortsName,  // true exactly when Shorts_Name is empty
      NoShorts,      // true when Shorts_Name is empty or "NoShorts"
      OwnTag,        // the file's "PantsBool"
    };
    Pants pants = Pants::NoShortsName;
    bool tattoo = false;            // also reads "Tattoo_Name"
    bool shortsAndEyes = true;      // reads "Shorts_Name" and "Eyes_Name"
    bool onlineUnowned = false;     // the online files leave QuickFight and YourFighter as they are
    bool eyesAndFaceShapes = true;  // reads "Eyes_Name", "Afro" and "Chinese"
    bool eyes = true;               // reads "Eyes_Name" (with shortsAndEyes and eyesAndFaceShapes)
    bool keepYourFighter = false;   // YourFighter stays as the template has it
    bool keepQuickFight = false;    // QuickFight stays as the template has it
    bool creationTags = false;      // skips "ShownName", "Afro", "Chinese" and "fightingStyleInt"
    bool markOwned = true;          // sets QuickFight and YourFighter
  };
  // The fight's reading.
  static ReadOptions FightReading() { return {}; }
  // The owned roster's: tattoo too, "NoShorts" means no shorts, the online fighters not owned.
  static ReadOptions RosterReading();
  // The league screen's: tattoo too, no eyes or face shapes, YourFighter from the template.
  static ReadOptions LeagueReading();
  // The selection screens': no shorts, eyes or tattoo, PantsBool from its tag.
  static ReadOptions SelectionReading();
  // The multiplayer fighter's screen: tattoo too, "NoShorts" means no shorts, the template's
  // eyes and QuickFight stay.
  static ReadOptions MultiplayerScreenReading();
  // The versus and celebration screens': the fight's reading and the tattoo.
  static ReadOptions VersusReading();
  // The creation screen's: the tags its writer writes, PantsBool from its tag, no flags set.
  static ReadOptions CreationReading();

  // Overwrites the record from "<fileName>.txt". A missing tag (or file) keeps the record's
  // template value. PantsBool as the options say; QuickFight and YourFighter become true (not
  // for "My_Multiplayer_Fighter" and "MultiplayerOpponent" when onlineUnowned). Returns false
  // when the file does not exist (logged).
  static bool Read(FighterStats& fighter, const std::string& fileName, const ReadOptions& options = FightReading());
};

}  // namespace game
