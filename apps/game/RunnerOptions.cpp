#include "apps/game/RunnerOptions.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace runner {

namespace {

bool ParseSeconds(const std::string& text, double& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out) && out > 0.0;
}

bool ParseSeed(const std::string& text, std::uint32_t& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

bool ParseUnixSeconds(const std::string& text, std::int64_t& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // 0001-01-01 .. 9999-12-31.
  return ec == std::errc() && ptr == end && out >= -62135596800LL && out <= 253402300799LL;
}

bool ParseLevel(const std::string& text, engine::LogLevel& out) {
  struct Name {
    const char* name;
    engine::LogLevel level;
  };
  static constexpr Name names[] = {{"debug", engine::LogLevel::Debug},
                                   {"info", engine::LogLevel::Info},
                                   {"warning", engine::LogLevel::Warning},
                                   {"error", engine::LogLevel::Error}};
  for (const Name& n : names) {
    if (text == n.name) {
      out = n.level;
      return true;
    }
  }
  return false;
}

bool ParseUrl(const std::string& text) {
  const std::string_view v = text;
  const std::size_t scheme = v.starts_with("http://") ? 7 : v.starts_with("https://") ? 8 : 0;
  return scheme != 0 && v.size() > scheme && v.find_first_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

std::string Usage(const std::string& scenes) {
  return "usage: game [options]\n"
         "  --data DIR              persistent data folder (default: data); one runner at a time\n"
         "  --content DIR           content folder (default: the repository's content/)\n"
         "  --scene NAME            scene to start in (default: IntroScene; MMA_GameScene: the quick\n"
         "                          fight at once; Multiplayer: the online lobby)\n"
         "                          scenes: " +
         scenes +
         "\n"
         "  --seed N                random seed, 0 to 4294967295 (default: 1)\n"
         "  --input FILE            timed input script (docs/input-script.md)\n"
         "  --server URL            game-server base address, http:// or https:// (default: offline)\n"
         "  --max-game-seconds S    stop after S seconds of unscaled game time (default: 1800)\n"
         "  --start-utc SECONDS     UTC wall clock at the start, Unix seconds (default: 1799064000)\n"
         "  --log-level LEVEL       debug, info, warning or error (default: warning)\n"
         "  --fighter NAME          the player's fighter of a quick fight (default: RickyValdez)\n"
         "  --opponent NAME         the opponent of a quick fight (default: JonahKrell)\n"
         "  --arena KEY             the quick fight's place (default: MegaArena); a brawling\n"
         "                          place (Mexico, XMAS, ...) makes it a quick brawl\n"
         "  --help                  this text\n"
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
         "  4  --max-game-seconds ended the run\n";
}

ParsedOptions ParseRunnerOptions(const std::vector<std::string>& args) {
  RunnerOptions o;
  auto fail = [](std::string message) { return ParsedOptions{std::nullopt, "game: " + std::move(message)}; };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (flag == "--help" || flag == "-h") {
      o.help = true;
      continue;
    }
    static constexpr const char* valued[] = {"--data",     "--content",          "--scene",     "--seed",
                                             "--input",    "--server",           "--log-level", "--fighter",
                                             "--opponent", "--max-game-seconds", "--arena",     "--start-utc"};
    bool known = false;
    for (const char* v : valued) known = known || flag == v;
    if (!known) return fail("unknown option '" + flag + "'");
    if (i + 1 >= args.size()) return fail(flag + " needs a value");
    const std::string& value = args[++i];
    if (value.empty()) return fail(flag + " needs a value");
    if (flag == "--data") {
      o.dataDir = value;
    } else if (flag == "--content") {
      o.contentDir = value;
    } else if (flag == "--scene") {
      o.scene = value;
    } else if (flag == "--seed") {
      if (!ParseSeed(value, o.seed))
        return fail("--seed takes a whole number from 0 to 4294967295, not '" + value + "'");
    } else if (flag == "--input") {
      o.inputFile = value;
    } else if (flag == "--server") {
      if (!ParseUrl(value)) return fail("--server takes an http:// or https:// address, not '" + value + "'");
      o.serverUrl = value;
    } else if (flag == "--max-game-seconds") {
      if (!ParseSeconds(value, o.maxGameSeconds))
        return fail("--max-game-seconds takes a number of seconds above 0, not '" + value + "'");
    } else if (flag == "--start-utc") {
      if (!ParseUnixSeconds(value, o.startUtc))
        return fail("--start-utc takes Unix seconds of the years 1 to 9999, not '" + value + "'");
    } else if (flag == "--log-level") {
      if (!ParseLevel(value, o.logLevel))
        return fail("--log-level takes debug, info, warning or error, not '" + value + "'");
    } else if (flag == "--fighter") {
      o.fighter = value;
    } else if (flag == "--opponent") {
      o.opponent = value;
    } else {
      o.arena = value;
    }
  }
  return ParsedOptions{o, ""};
}

}  // namespace runner
