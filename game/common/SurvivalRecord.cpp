/*
 * Keeps a fighter's survival progress as separate tags of one save file, with no copy in memory:
 * every step reads the store and writes back. Create lays down the tags, and WonWave changes them
 * only when Exists finds "CurrentWave", so a win without a record leaves no partial file.
 */
#include "game/common/SurvivalRecord.h"

#include "engine/stores/SaveFileStore.h"
#include "game/common/Stores.h"

namespace game {

namespace {

// A tag that is missing or cannot be read as an integer counts as 0, so Add starts such a counter
// from 0.
std::int32_t Int(const std::string& file, const char* tag) {
  auto value = Stores::Saves().LoadInt(Stores::Address(file, tag));
  return value ? value.Value() : 0;
}

void Add(const std::string& file, const char* tag, std::int32_t amount) {
  Stores::Saves().Save(Stores::Address(file, tag), Int(file, tag) + amount);
}

}  // namespace

std::string SurvivalRecord::FileOf(const std::string& fighterName) {
  return fighterName + "-Zirer.txt";
}

bool SurvivalRecord::Exists(const std::string& fighterName) {
  const std::string file = FileOf(fighterName);
  return Stores::Ready() && Stores::ValidSaveName(file) && Stores::Saves().Exists(Stores::Address(file, "CurrentWave"));
}

std::int32_t SurvivalRecord::CurrentWave(const std::string& fighterName) {
  return Exists(fighterName) ? Int(FileOf(fighterName), "CurrentWave") : 0;
}

void SurvivalRecord::WonWave(const std::string& fighterName, const std::string& beatenBody, float remainingHealth) {
  if (!Exists(fighterName)) {
    return;
  }
  const std::string file = FileOf(fighterName);
  Add(file, "CurrentWave", 1);
  Add(file, "WavesSurvived", 1);
  if (beatenBody == "ZombieBase") {
    Add(file, "InfectedKilled", 1);
  } else if (beatenBody == "Mutant") {
    Add(file, "MutantsKilled", 1);
  }
  // Read back after the increment, so that the highscore is compared with the new wave: with both
  // at 4, a win makes the wave 5 and raises the highscore to 5.
  const std::int32_t wave = Int(file, "CurrentWave");
  if (Int(file, "WaveHighscore") < wave) {
    Stores::Saves().Save(Stores::Address(file, "WaveHighscore"), wave);
  }
  Stores::Saves().Save(Stores::Address(file, "RemainingHealth"), remainingHealth);
}

void SurvivalRecord::Create(const std::string& fighterName, float maxHealth) {
  const std::string file = FileOf(fighterName);
  // Existing values are overwritten, so a call for a fighter who has a record starts it over at
  // zero with full health.
  for (const char* tag : {"CurrentWave", "WaveHighscore", "WavesSurvived", "TokensGathered", "InfectedKilled",
                          "MutantsKilled", "TimesDefeated"}) {
    Stores::Saves().Save(Stores::Address(file, tag), std::int32_t{0});
  }
  Stores::Saves().Save(Stores::Address(file, "MaxHealth"), maxHealth);
  Stores::Saves().Save(Stores::Address(file, "RemainingHealth"), maxHealth);
}

}  // namespace game
