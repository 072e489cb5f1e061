#pragma once

namespace game {

struct JourneyDatabase;

// The story content of the game: the loaders of the database and story files and the pictures,
// and the shipped database "Journey/Database".
class JourneyContent {
 public:
  static constexpr const char* DatabasePath = "Journey/Database";
  // Registers the typed loaders and the pictures once per process.
  static void Register();
  // The shipped database (cached with the engine's resources); none when it cannot be read.
  static JourneyDatabase* LoadDatabase();
};

}  // namespace game
