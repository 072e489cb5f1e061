/*
 * Turns the command line and the environment into one RunnerOptions, or into a single error line.
 * Each table row pairs a flag and its variable with a reader that checks the text and writes
 * straight into a field of the options the table was built on. The same table gives the help text,
 * so a new row reaches both parsing and help. Those options must outlive the table, since the
 * readers hold references into them.
 */
#include "apps/game/RunnerOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace runner {

namespace {

// A number of seconds above 0.
engine::SettingReader SecondsSetting(double& out) {
  // A reader returns an empty string when it took the value, otherwise the words for the error; on
  // failure `out` keeps its old value.
  return [&out](const std::string& value) -> std::string {
    double parsed = 0.0;
    const char* end = value.data() + value.size();
    auto [ptr, ec] = std::from_chars(value.data(), end, parsed);
    // The whole text must be the number: "30s" parses as 30 but stops at the "s", so it is
    // refused. from_chars also reads "inf" and "nan", which the finite test turns away.
    if (ec != std::errc() || ptr != end || !std::isfinite(parsed) || parsed <= 0.0) {
      return "takes a number of seconds above 0";
    }
    out = parsed;
    return "";
  };
}

engine::SettingReader LevelSetting(engine::LogLevel& out) {
  return [&out](const std::string& value) -> std::string {
    struct Name {
      const char* name;
      engine::LogLevel level;
    };
    static constexpr Name names[] = {{"debug", engine::LogLevel::Debug},
                                     {"info", engine::LogLevel::Info},
                                     {"warning", engine::LogLevel::Warning},
                                     {"error", engine::LogLevel::Error}};
    for (const Name& n : names) {
      // The match is exact and in lower case, so "Info" is refused.
      if (value == n.name) {
        out = n.level;
        return "";
      }
    }
    return "takes debug, info, warning or error";
  };
}

engine::SettingReader WriteFaultSetting(std::optional<engine::DurableWriteFault::Plan>& out) {
  return [&out](const std::string& value) -> std::string {
    // Unlike the readers above, this one overwrites `out` even when the text is bad, leaving it
    // empty; the caller then has to drop the options, as ParseRunnerOptions does on a problem.
    out = engine::DurableWriteFault::Parse(value);
    return out ? "" : "takes N:before or N:after, N from 1";
  };
}

// The runner's settings, bound to `o`; `scenes` lists the scenes --scene takes.
engine::SettingsTable Table(RunnerOptions& o, const std::string& scenes) {
  using engine::TextSetting;
  using engine::WholeNumberSetting;
  std::vector<engine::SettingRow> rows({
      {"--data", "RF_DATA_DIR", "DIR", "persistent data folder (default: data); one runner at a time",
       TextSetting(o.dataDir)},
      {"--content", "RF_CONTENT_ROOT", "DIR", "content folder (default: the repository's content/)",
       TextSetting(o.contentDir)},
      {"--scene", "RF_SCENE", "NAME",
       "scene to start in (default: IntroScene; MMA_GameScene: the quick\n"
       "fight at once; Multiplayer: the online lobby)\n"
       "scenes: " +
           scenes,
       TextSetting(o.scene)},
      {"--seed", "RF_SEED", "N", "random seed, 0 to 4294967295 (default: 1)",
       WholeNumberSetting<std::uint32_t>(o.seed, 0, 4294967295u, "a whole number from 0 to 4294967295")},
      {"--input", "RF_INPUT", "FILE", "timed input script (docs/input-script.md)", TextSetting(o.inputFile)},
      {"--max-game-seconds", "RF_MAX_GAME_SECONDS", "S", "stop after S seconds of unscaled game time (default: 1800)",
       SecondsSetting(o.maxGameSeconds)},
      // 0001-01-01 .. 9999-12-31.
      {"--start-utc", "RF_START_UTC", "SECONDS", "UTC wall clock at the start, Unix seconds (default: 1799064000)",
       WholeNumberSetting<std::int64_t>(o.startUtc, -62135596800LL, 253402300799LL,
                                        "Unix seconds of the years 1 to 9999")},
      {"--log-level", "RF_LOG_LEVEL", "LEVEL", "debug, info, warning or error (default: warning)",
       LevelSetting(o.logLevel)},
      {"--fighter", "RF_FIGHTER", "NAME", "the player's fighter of a quick fight (default: RickyValdez)",
       TextSetting(o.fighter)},
      {"--opponent", "RF_OPPONENT", "NAME", "the opponent of a quick fight (default: JonahKrell)",
       TextSetting(o.opponent)},
      {"--arena", "RF_ARENA", "KEY",
       "the quick fight's place (default: MegaArena); a brawling\n"
       "place (Mexico, XMAS, ...) makes it a quick brawl",
       TextSetting(o.arena)},
      {"--abort-at-write", "RF_ABORT_AT_WRITE", "N:WHEN",
       "tests only: kill the run at its N-th durable write of the stores,\n"
       "WHEN before or after the write's rename",
       WriteFaultSetting(o.abortAtWrite)},
      {"--snapshot-writes", "RF_SNAPSHOT_WRITES", "DIR",
       "tests only: copy the data folder into DIR/<N>-before and\n"
       "DIR/<N>-after at each durable write of the stores",
       TextSetting(o.snapshotWrites)},
  });
  // The application's rows, but for those the runner has itself (its data folder).
  const engine::SettingsTable app = engine::AppSettings::Table(o.app);
  // The readers copied from the application's table write into `o.app`, so the rows stay usable
  // after the local table is gone.
  for (const engine::SettingRow& row : app.Rows()) {
    const bool own = std::any_of(rows.begin(), rows.end(), [&row](const engine::SettingRow& mine) {
      // Sharing either the flag or the variable is enough to drop the application's row: one that
      // also named RF_DATA_DIR would give way to --data. Empty variables are not compared, or a
      // second row without a variable would be taken for a repeat of the first and lost.
      return mine.flag == row.flag || (!row.variable.empty() && mine.variable == row.variable);
    });
    if (!own) rows.push_back(row);
  }
  // Added after the merge, so it is the last row and is not compared with the application's rows.
  rows.push_back({"--help", "", "", "this text", engine::SwitchSetting(o.help), "-h"});
  return engine::SettingsTable(std::move(rows));
}

}  // namespace

// Runs as the initializer of `app`, so each RunnerOptions starts with the build's version already
// set.
engine::AppSettings RunnerOptions::Defaults() {
  engine::AppSettings app;
  app.version = engine::AppSettings::BuildVersion();
  return app;
}

std::string Usage(const std::string& scenes) {
  // The table needs options to bind its readers to; nothing is parsed into these, they only live
  // as long as the help text is being built.
  RunnerOptions defaults;
  return "usage: game [options]\n" + Table(defaults, scenes).Usage() +
         "An option may also be set by the environment variable in brackets; the command line wins\n"
         "over the environment, the environment over the default.\n" +
         std::string(
             "The runner prints what a player would see. It stops once the input script has played\n"
             "out and the last scene it led to has been up for a second (without a script: also no\n"
             "server request out, the intro's movies over), or when the time limit passes. The same\n"
             "seed and input give the same transcript. While a server request is\n"
             "out, the game clock keeps to the wall clock, so requests time out as for a player.\n"
             "Exit codes:\n"
             "  0  the script played out and the run ended where it led\n"
             "  1  the data folder cannot be made\n"
             "  2  a bad option, script, scene, fighter or arena name, a content folder that lacks\n"
             "     what the start scene needs, or a data folder another runner is using\n"
             "  3  a script line failed (a button not found, a wait that timed out)\n"
             "  4  --max-game-seconds ended the run\n");
}

ParsedOptions ParseRunnerOptions(const std::vector<std::string>& args, const engine::EnvironmentReader& environment) {
  RunnerOptions o;
  // The scene list goes only into the help text, which is not printed from here, so it is left
  // empty. It also means a wrong scene name passes this parse: --scene takes any text the reader
  // accepts.
  const engine::SettingsParse parsed = Table(o, "").Parse(args, environment);
  auto fail = [](std::string message) { return ParsedOptions{std::nullopt, "game: " + std::move(message)}; };
  // One problem is reported per run, in a fixed order: unknown flags, then stray words, then bad
  // values. With both "--sede" and a bad --seed value, the user reads about "--sede" first.
  if (!parsed.unknown.empty()) return fail("unknown option '" + parsed.unknown.front() + "'");
  if (!parsed.positional.empty()) return fail("unknown option '" + parsed.positional.front() + "'");
  if (!parsed.Ok()) return fail(parsed.problems.front());
  return ParsedOptions{o, ""};
}

}  // namespace runner
