#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

class FighterStats;

// The save file of the custom fighter a creation screen edits, and the editors' one way of
// writing its tags (each write is put on the transcript).
class CustomFighterFile {
 public:
  static constexpr const char* ClassKey = "Current_Custom_Fighter";
  static constexpr const char* Multiplayer = "My_Multiplayer_Fighter";
  static constexpr const char* Files[3] = {"My_LW_Fighter", "My_MW_Fighter", "My_HW_Fighter"};
  static constexpr const char* WeightClasses[3] = {"Lightweight", "Middleweight", "Heavyweight"};

  // The class the preference holds, 0 lightweight, 1 middleweight, 2 heavyweight; any other value
  // counts as 0.
  static int CurrentClass();
  // The file the screen edits: the multiplayer fighter's, or the current class's.
  static std::string Choose(bool multiplayer);
  // "<file>.txt" exists.
  static bool Exists(const std::string& file);

  static void Write(const std::string& file, const std::string& tag, const std::string& value);
  static void Write(const std::string& file, const std::string& tag, std::int32_t value);
  static void Write(const std::string& file, const std::string& tag, float value);

  // The file's custom template ("Fighters/<file>"), whose values stand for tags the file lacks.
  static const FighterStats* TemplateOf(const std::string& file);

  static std::optional<std::string> ReadString(const std::string& file, const std::string& tag);
  static std::optional<std::int32_t> ReadInt(const std::string& file, const std::string& tag);
  static std::optional<float> ReadFloat(const std::string& file, const std::string& tag);
};

}  // namespace game
