#pragma once

#include <cstdint>
#include <string>

namespace game {

class FighterStats;

// The computer opponent's five values and the mode multiplier by game mode, and the mode
// families the set-up records.
class OpponentStrength {
 public:
  struct Stats {
    float Health = 0.0f;
    float Power = 0.0f;
    float Defence = 0.0f;
    float Speed = 0.0f;
    float Stamina = 0.0f;
    float Sum() const { return Health + Power + Defence + Speed + Stamina; }
  };

  // What the mode step reads: the mode, both records' stats, the player's strength and the
  // preferences and files of the modes.
  struct Inputs {
    bool modeKnown = false;
    std::string mode;
    bool multiplayer = false;
    Stats opponent;
    Stats player;
    float totalStrengthP1 = 0.0f;
    Stats fake;
    std::int32_t careerStage = 0;
    std::int32_t survivalWave = 0;
    float challengeMW = 0.0f;
    float challengePrison = 0.0f;
    float challengeRumble = 0.0f;
    std::int32_t playOffStage = 0;
    std::int32_t tournamentStage = 0;
    Stats league;
  };

  struct Result {
    Stats values;
    float overallMultiplicator = 1.0f;
    bool challenge = false;
    bool tournament = false;
    bool league = false;
    bool playOffs = false;
    // The league step writes the league opponent's stats into the record too.
    bool leagueWritesRecord = false;
  };

  // The career and survival total for a stage (or wave): (g x 0.2 + floor((g + 1) / 5) x 4) x 96
  // + 420.
  static float StageTotal(std::int32_t stage);
  // The five values of `record` scaled to make `total` (unchanged when the record's strength is
  // not positive: bad content).
  static Stats ScaledTo(const Stats& record, float total);
  static Stats Scaled(const Stats& record, float factor);

  static Result Compute(const Inputs& in);
  // Reads the inputs the mode needs from the stores.
  static Inputs Read(const std::string& mode, bool modeKnown, bool multiplayer, const FighterStats& opponent,
                     const FighterStats& player, float totalStrengthP1);
  static Stats Of(const FighterStats& record);
};

}  // namespace game
