#pragma once

#include <string>
#include <vector>

#include "apps/game/RunnerOptions.h"

namespace runner {

// The checks a run passes before it plays or writes anything: the content folder holds the
// records its start scene leads to, and the quick fight's names exist in it.
class StartChecks {
 public:
  // The records (content paths) every run from `scene` needs: the fight's, and the menu's for a
  // start before the fight, the lobby's for an online start.
  static std::vector<std::string> NeededRecords(const RunnerOptions& options);
  // The roster fighters of the content folder (the names --fighter and --opponent take), sorted.
  static std::vector<std::string> RosterFighters(const std::string& contentDir);
  // The places the fight scene dresses (the names --arena takes).
  static std::vector<std::string> Arenas();

  // Empty when the run may start; otherwise the one line a user reads (without "game: ").
  static std::string Check(const RunnerOptions& options);
};

}  // namespace runner
