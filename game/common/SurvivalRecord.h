#pragma once

#include <cstdint>
#include <string>

namespace game {

// The survival record "<Name>-Zirer.txt" of one fighter: waves, kills, defeats and the life
// carried between waves. It exists once its tag "CurrentWave" exists.
class SurvivalRecord {
 public:
  static std::string FileOf(const std::string& fighterName);
  static bool Exists(const std::string& fighterName);
  // "CurrentWave", or 0 when the record is missing.
  static std::int32_t CurrentWave(const std::string& fighterName);

  // A won wave: CurrentWave and WavesSurvived + 1, the kill of the beaten body ("ZombieBase"
  // an infected, "Mutant" a mutant) + 1, WaveHighscore raised when passed, the life left kept.
  static void WonWave(const std::string& fighterName, const std::string& beatenBody, float remainingHealth);
  // Creates the record as the survival lobby does on a first visit.
  static void Create(const std::string& fighterName, float maxHealth);
};

}  // namespace game
