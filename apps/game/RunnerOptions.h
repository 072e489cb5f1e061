#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/AppSettings.h"
#include "engine/core/Log.h"
#include "engine/core/SettingsTable.h"
#include "engine/stores/DurableWriteFault.h"

namespace runner {

// The runner's settings (see Usage()): one table of flags, each with its environment variable;
// the application settings' rows (the game server, the hosts, the separator, the size caps) are
// rows of it too, parsed into `app`.
struct RunnerOptions {
  std::string dataDir = "data";
  std::string contentDir;  // empty: the content/ folder found next to the runner
  std::string scene = "IntroScene";
  std::uint32_t seed = 1;
  std::string inputFile;  // empty: no scripted input
  double maxGameSeconds = 1800.0;
  // The UTC wall clock at the first frame, in Unix seconds (2027-01-04 12:00 UTC, a Monday); it
  // moves on with the game's unscaled time, and the local zone is UTC, so a run repeats.
  std::int64_t startUtc = 1799064000;
  engine::LogLevel logLevel = engine::LogLevel::Warning;
  // The quick fight's pair and place, as the selection scene would write them.
  std::string fighter = "RickyValdez";
  std::string opponent = "JonahKrell";
  std::string arena = "MegaArena";
  // Tests only: the durable write at which the run kills itself (none: runs on), and the folder
  // that gets a copy of the data folder at each durable write (empty: none).
  std::optional<engine::DurableWriteFault::Plan> abortAtWrite;
  std::string snapshotWrites;
  bool help = false;
  // Its data folder is `dataDir`, set at the start of a run.
  engine::AppSettings app = Defaults();

  static engine::AppSettings Defaults();
};

struct ParsedOptions {
  std::optional<RunnerOptions> options;  // empty on a bad flag or value
  std::string error;                     // "game: ..." when options is empty
};

// The command line over the environment (RF_DATA_DIR, RF_SEED, ... as --help lists them) over
// the defaults above.
ParsedOptions ParseRunnerOptions(const std::vector<std::string>& args, const engine::EnvironmentReader& environment =
                                                                           engine::SettingsTable::ProcessEnvironment);
// The --help text; `scenes` lists the scenes --scene takes.
std::string Usage(const std::string& scenes);

}  // namespace runner
