/*
 * Works out the computer opponent's five stats for the current mode in two stages. Read gathers
 * the inputs from both fighter records and the stores, and Compute turns them into a Result
 * without reading stores itself. Depending on the mode, the values are the opponent's stats scaled
 * to a total, the player's own stats times a factor, or a stored set. A mode without a rule keeps
 * the opponent's stats, or the fake ones in multiplayer.
 */
#include "game/fight/OpponentStrength.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "game/common/FighterStats.h"
#include "game/common/RosterServices.h"
#include "game/common/Stores.h"
#include "game/common/SurvivalRecord.h"

namespace game {

namespace {

bool OneOf(const std::string& mode, std::initializer_list<const char*> modes) {
  for (const char* m : modes) {
    if (mode == m) return true;
  }
  return false;
}

// The factor that scales `record` to `total`, or 1 for a record without positive strength.
float FactorTo(const OpponentStrength::Stats& record, float total) {
  // The negated test also catches a NaN sum. Factor 1 avoids a division by zero and keeps the
  // record's proportions usable.
  const float sum = record.Sum();
  if (!(sum > 0.0f)) {
    engine::Log::Warning("Opponent strength: a fighter record without positive strength; its own stats are kept");
    return 1.0f;
  }
  return total / sum;
}

}  // namespace

float OpponentStrength::StageTotal(std::int32_t stage) {
  const float g = static_cast<float>(stage);
  // Integer division makes the total jump at every fifth stage, counted from 0: stage 3 gives 0.6
  // x 96 + 420 = 477.6, stage 4 gives (0.8 + 4) x 96 + 420 = 880.8.
  const float steps = static_cast<float>((stage + 1) / 5);
  return (g * 0.2f + steps * 4.0f) * 96.0f + 420.0f;
}

OpponentStrength::Stats OpponentStrength::Scaled(const Stats& record, float factor) {
  return Stats{record.Health * factor, record.Power * factor, record.Defence * factor, record.Speed * factor,
               record.Stamina * factor};
}

OpponentStrength::Stats OpponentStrength::ScaledTo(const Stats& record, float total) {
  return Scaled(record, FactorTo(record, total));
}

OpponentStrength::Stats OpponentStrength::Of(const FighterStats& record) {
  // Stats is filled by position, so this order must follow its field order: Defence comes before
  // Speed.
  return Stats{record.Health, record.Power, record.Defense, record.Speed, record.Stamina};
}

OpponentStrength::Result OpponentStrength::Compute(const Inputs& in) {
  Result result;
  result.values = in.opponent;
  if (in.multiplayer) {
    result.values = in.fake;
  }
  // An unknown mode becomes an empty string, which matches no branch below, so the flags stay
  // false and the multiplier stays 1.
  const std::string mode = in.modeKnown ? in.mode : std::string();
  if (mode == "Career") {
    result.values = ScaledTo(in.opponent, StageTotal(in.careerStage));
    // Stages count from 0, so stage 9, the tenth, gets 1.1.
    result.overallMultiplicator = (in.careerStage + 1) % 10 == 0 ? 1.1f : 1.0f;
  } else if (mode == "Survival") {
    result.values = ScaledTo(in.opponent, StageTotal(in.survivalWave));
    // Wave -1 is excluded explicitly because (-1 + 1) % 5 is 0 and would otherwise earn the 1.3.
    result.overallMultiplicator = in.survivalWave != -1 && (in.survivalWave + 1) % 5 == 0 ? 1.3f : 1.0f;
  }
  // These flags cover more modes than the value rules do: "LW_Challenge" and "HW_Challenge" set
  // challenge but leave the values as they are.
  result.challenge =
      OneOf(mode, {"Prison_Challenge", "LW_Challenge", "MW_Challenge", "HW_Challenge", "Rumble_Challenge"});
  result.tournament = OneOf(mode, {"LW_Tournament", "MW_Tournament", "HW_Tournament", "Rumble_Tournament"});
  result.league = mode == "CyberLeague";
  result.playOffs = mode == "CyberLeague_PlayOffs";

  if (mode == "Rumble_Challenge") {
    // Rumble and the tournaments scale the player's stats, so the opponent mirrors the player's
    // distribution instead of its own.
    result.values = Scaled(in.player, in.challengeRumble);
  } else if (mode == "MW_Challenge") {
    // The opponent is first brought to the player's strength, then raised by the challenge share.
    // With player strength 1000, opponent sum 500 and challengeMW 0.2 the factor is 2 x 1.2 = 2.4,
    // a sum of 1200.
    result.values = Scaled(in.opponent, FactorTo(in.opponent, in.totalStrengthP1) * (in.challengeMW + 1.0f));
  } else if (mode == "Prison_Challenge") {
    result.values = Scaled(in.opponent, FactorTo(in.opponent, in.totalStrengthP1) * (in.challengePrison + 1.0f));
  } else if (result.playOffs) {
    result.values =
        Scaled(in.opponent, FactorTo(in.opponent, in.totalStrengthP1) * RosterServices::PlayOffFactor(in.playOffStage));
    engine::Log::Info("Play-offs: player strength {0}, opponent health {1}", in.totalStrengthP1, result.values.Health);
  } else if (result.tournament) {
    result.values = Scaled(in.player, RosterServices::TournamentFactor(in.tournamentStage));
  } else if (result.league) {
    result.values = in.league;
    result.leagueWritesRecord = true;
  }
  return result;
}

OpponentStrength::Inputs OpponentStrength::Read(const std::string& mode, bool modeKnown, bool multiplayer,
                                                const FighterStats& opponent, const FighterStats& player,
                                                float totalStrengthP1) {
  Inputs in;
  in.mode = mode;
  in.modeKnown = modeKnown;
  in.multiplayer = multiplayer;
  in.opponent = Of(opponent);
  in.player = Of(player);
  in.totalStrengthP1 = totalStrengthP1;
  // Without stores the records' stats and the mode are already filled in; the store-backed inputs
  // keep their zero defaults.
  if (!Stores::Ready()) {
    return in;
  }
  auto& prefs = Stores::Prefs();
  auto& saves = Stores::Saves();
  if (multiplayer) {
    const RosterServices::FakeStats fake = RosterServices::OnlineOpponentStats();
    in.fake = Stats{fake.Health, fake.Power, fake.Defence, fake.Speed, fake.Stamina};
  }
  const std::string careerFighter = prefs.GetString("Current_Career_Fighter", "");
  if (mode == "Career") {
    const std::string file = careerFighter + "Career.txt";
    // A name that fails the check is never loaded, and the career stage stays 0, the same value a
    // failed load gives.
    if (Stores::ValidSaveName(file)) {
      auto stage = saves.LoadInt(Stores::Address(file, "CareerStage"));
      in.careerStage = stage ? stage.Value() : 0;
    }
  } else if (mode == "Survival") {
    in.survivalWave = SurvivalRecord::CurrentWave(careerFighter);
  }
  in.challengeMW = RosterServices::ChallengeStrength("MW");
  in.challengePrison = RosterServices::ChallengeStrength("Prison");
  in.challengeRumble = RosterServices::ChallengeStrength("Rumble");
  in.playOffStage = prefs.GetInt("My_Slected_Opponent_Stage_League", 0);
  in.tournamentStage = prefs.GetInt("My_Slected_Opponent_Stage_Tournament", 0);
  if (mode == "CyberLeague") {
    const char* file = "My_Cyber_League_Current_Opponent.txt";
    auto stat = [&](const char* tag) {
      auto value = saves.LoadFloat(Stores::Address(file, tag));
      // A stat that cannot be loaded counts as 0, and the other four are still read.
      return value ? value.Value() : 0.0f;
    };
    in.league = Stats{stat("Health"), stat("Power"), stat("Defense"), stat("Speed"), stat("Stamina")};
  }
  return in;
}

}  // namespace game
