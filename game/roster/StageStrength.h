#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

class FighterStats;

// The opponent's strength on the versus screens, by game mode and stage: the challenge factors
// (drawn once per stage and kept), the rumble multiplier, the play-off and tournament factors,
// the online opponent's stats and its move levels. Plain functions over the records, the
// preferences and the given random source.
//
// T1 is the side-1 total as shown (the player's five stats plus the permanent boost).
// "Scale to total X" multiplies the opponent's five stats by X over their sum; "copy times x"
// makes each of them the player's same stat (without permanent boost) times x.
class StageStrength {
 public:
  // The rules' draws: the game's seeded source, or a test's own.
  struct Random {
    std::function<float(float, float)> Float;  // both ends included
    std::function<int(int, int)> Int;          // upper bound excluded
    static Random Game();
  };

  struct Range {
    float min = 0.0f;
    float max = 0.0f;
  };

  // The online events' strength ranges (times the player's multiplayer fighter): events 0 to 7
  // and the belt fight; scene values from "Scenes/MultiplayerStrength.json".
  struct MultiplayerRanges {
    std::array<Range, 8> events{};
    Range belt;
    // The file's ranges; a missing or malformed file logs an error and gives the defaults.
    static MultiplayerRanges Load();
    static MultiplayerRanges Defaults();
    // {"events": eight [min, max] pairs, "belt": [min, max]}, each 0 <= min <= max <= 1000.
    // False with the reason for any other text (out is then untouched).
    static bool Parse(const std::string& text, MultiplayerRanges& out, std::string& error);
  };

  // The factor range of a challenge road's stage ("MW_Challenge", "Prison_Challenge",
  // "HW_Challenge", stages 0 to 7); false for any other road or stage.
  static bool ChallengeRange(const std::string& mode, std::int32_t stage, Range& out);

  // The rule of a file-driven mode: the challenges, the tournaments and the play-offs
  // ("CyberLeague_PlayOffs"); every other mode leaves the opponent as it is.
  static void ApplyMode(const std::string& mode, FighterStats& opponent, const FighterStats& player, float t1,
                        const Random& random);
  static void Challenge(const std::string& mode, FighterStats& opponent, const FighterStats& player, float t1,
                        const Random& random);
  static void PlayOffs(FighterStats& opponent, float t1);
  static void Tournament(const std::string& mode, FighterStats& opponent, const FighterStats& player);
  // The online opponent: a copy of the player's multiplayer fighter times the event's draw, kept
  // between 800 and 20000 in total, written to "MultiplayerOpponent.txt"; each stat then clamped
  // to 100..4000 into "Fake_<stat>", which the fight uses.
  static void Multiplayer(FighterStats& opponent, const FighterStats& player, const MultiplayerRanges& ranges,
                          const Random& random);

  // The average of the player's move levels (integer division); `current` for an empty list.
  static std::int32_t AverageLevel(const std::vector<std::int32_t>& levels, std::int32_t current);
  // One online opponent move's level for an event and the player's average: 0 without a draw for
  // an event outside 0..7; the average itself when the event's range is empty.
  static std::int32_t MoveLevel(std::int32_t event, std::int32_t average, const Random& random);
  // Draws and writes the level of each move into "ALL_MY_MOVES<opponent>.txt", in order.
  static void WriteMoveLevels(const std::string& opponentName, const std::vector<std::string>& moveNames,
                              std::int32_t event, std::int32_t average, const Random& random);

  // Scaling helpers; a record whose stats sum to 0 keeps them (logged).
  static void ScaleToTotal(FighterStats& opponent, float total);
  static void CopyTimes(FighterStats& opponent, const FighterStats& player, float x);
};

}  // namespace game
