// game-server: the game's HTTP server, and operator commands on its store.
#include "engine/core/SettingsTable.h"
#include "server/Admin.h"
#include "server/Database.h"
#include "server/GameContext.h"
#include "server/GameServer.h"
#include "server/HttpServer.h"
#include "server/Schema.h"
#include "server/ServerLog.h"

#include <sys/resource.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <limits>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

using namespace gameserver;

namespace {

// Printed ahead of the option list that SettingsTable::Usage() generates; kNotes follows that
// list.
const char* kCommands = R"(Usage:
  game-server [OPTIONS]                     serve the game endpoints
  game-server [OPTIONS] ban USERNAME        ban a player (ladders and login refuse them)
  game-server [OPTIONS] unban USERNAME      lift a ban
  game-server [OPTIONS] developer DEVICE_ID mark a developer device (stored hashed)
  game-server [OPTIONS] undeveloper DEVICE_ID
  game-server [OPTIONS] set-version VERSION current game version, digits and dots (e.g. 1.2.3)

Options (each may also be set by the environment variable in brackets; the command line wins):
)";

const char* kNotes = R"(
The game endpoints are POST <base>/varnok/<file> with url-encoded forms (mp_random.php is a GET).
Rate limiting is left to the fronting proxy. A PostgreSQL password is better given by the
environment (GAME_SERVER_DB, or libpq's PGPASSWORD) than on the command line, where other users
of the machine can read it.
)";

// The defaults stand unless a setting overwrites them. In threads, maxConnections and dbPool a 0
// means "not given" and main works out the number; their readers refuse anything below 1, so a
// given value cannot be mistaken for that.
struct Options {
  std::string host = "127.0.0.1";
  int port = 8080;
  std::string db = "sqlite:game-server.db";
  std::string tlsCert;
  std::string tlsKey;
  std::string staticDir;
  int threads = 0;
  long long bodyBudgetMb = 256;
  int maxConnections = 0;
  int dbPool = 0;
  long long ladderCacheMs = 1000;
  long long maxEventPrize = 1000;
  long long fightMinSeconds = 20;
  long long dailyMxpCap = 50000;
  bool help = false;
  std::vector<std::string> command;
};

// The reader writes into `options` by reference, so the Options object must outlive the table. It
// returns an empty text on success or the complaint to show, and it sets host and port only after
// the whole text has passed.
engine::SettingReader ListenSetting(Options& options) {
  return [&options](const std::string& text) -> std::string {
    // The last colon splits the text, so an IPv6 host keeps its own colons: "[::1]:8080" splits at
    // index 5 into "[::1]" and "8080".
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return "takes HOST:PORT";
    std::string host = text.substr(0, colon);
    // Takes the brackets off an IPv6 host, so "[::1]" becomes "::1"; a bare "[]" is too short and
    // stays as it is.
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    int port = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data() + colon + 1, end, port);
    // The test on ptr refuses trailing text such as "80x", and an empty port fails in from_chars.
    // The sign needs its own test because from_chars reads "-1" as a number. Port 0 passes, and
    // the start-up line then prints the port the server reports.
    if (ec != std::errc() || ptr != end || port < 0 || port > 65535) return "takes HOST:PORT";
    options.host = host;
    options.port = port;
    return "";
  };
}

// Unlike the other readers this one stores nothing in Options: the level is set on ServerLog at
// once, while the settings are still being parsed.
engine::SettingReader LevelSetting() {
  return [](const std::string& text) -> std::string {
    LogLevel level;
    if (!ServerLog::ParseLevel(text, level)) return "takes debug, info, warning, error or off";
    ServerLog::SetLevel(level);
    return "";
  };
}

// The upper bound is the largest value of the field's own type, so a number that would not fit an
// int field is out of range too. `out` is bound by reference and must outlive the reader.
template <class Number>
engine::SettingReader AtLeast(Number& out, Number least) {
  return engine::WholeNumberSetting<Number>(out, least, std::numeric_limits<Number>::max(),
                                            "a whole number of at least " + std::to_string(least));
}

// The server's settings, bound to `o`.
engine::SettingsTable Table(Options& o) {
  using engine::TextSetting;
  // A row holds the option, its environment variable, the placeholder and help text for the usage
  // list, and the reader that checks and stores the value. The defaults named in the help texts
  // are repeated by hand from Options and have to be changed together with them.
  return engine::SettingsTable({
      {"--listen", "GAME_SERVER_LISTEN", "HOST:PORT", "address to listen on (default 127.0.0.1:8080)",
       ListenSetting(o)},
      {"--db", "GAME_SERVER_DB", "SPEC",
       "sqlite:PATH (default sqlite:game-server.db in the current folder)\n"
       "or a PostgreSQL connection URI postgresql://USER@HOST:PORT/DB",
       TextSetting(o.db)},
      {"--tls-cert", "GAME_SERVER_TLS_CERT", "FILE",
       "PEM certificate chain; with --tls-key the server speaks HTTPS only", TextSetting(o.tlsCert)},
      {"--tls-key", "GAME_SERVER_TLS_KEY", "FILE", "PEM private key", TextSetting(o.tlsKey)},
      {"--static", "GAME_SERVER_STATIC", "DIR",
       "also serve the files of DIR by plain GET (the content host for local\n"
       "runs and tests: DravoFiles.zip, <folder>/Seq<n>.jpg, DravoIntro/Intro.mp4)",
       TextSetting(o.staticDir)},
      {"--threads", "GAME_SERVER_THREADS", "N", "I/O threads (default: the number of cores)", AtLeast(o.threads, 1)},
      {"--max-connections", "GAME_SERVER_MAX_CONNECTIONS", "N",
       "connections served at once; more wait to be accepted (default: three\n"
       "quarters of the descriptor limit, which is raised to its hard limit)",
       AtLeast(o.maxConnections, 1)},
      {"--db-pool", "GAME_SERVER_DB_POOL", "N", "database connections of this server (default: threads + 1)",
       AtLeast(o.dbPool, 1)},
      {"--ladder-cache-ms", "GAME_SERVER_LADDER_CACHE_MS", "N",
       "how old a cached ladder top may be, in ms; a result post on this server\n"
       "refreshes it (default 1000; 0: no cache)",
       AtLeast(o.ladderCacheMs, 0LL)},
      {"--body-budget-mb", "GAME_SERVER_BODY_BUDGET_MB", "N",
       "request bodies held at once, in MB, before new ones get 503 (default 256)", AtLeast(o.bodyBudgetMb, 1LL)},
      {"--max-event-prize", "GAME_SERVER_MAX_EVENT_PRIZE", "N",
       "largest Gold prize of an online event; a result post's mxp may be at\n"
       "most twice it (default 1000)",
       AtLeast(o.maxEventPrize, 1LL)},
      {"--fight-min-seconds", "GAME_SERVER_FIGHT_MIN_SECONDS", "N",
       "at most one result post per endpoint and player in N seconds, the\n"
       "shortest fight (default 20; 0: no limit)",
       AtLeast(o.fightMinSeconds, 0LL)},
      {"--daily-mxp-cap", "GAME_SERVER_DAILY_MXP_CAP", "N",
       "experience a player may gain from result posts per UTC day\n"
       "(default 50000; 0: no cap)",
       AtLeast(o.dailyMxpCap, 0LL)},
      {"--log-level", "GAME_SERVER_LOG_LEVEL", "LEVEL", "debug, info, warning, error or off (default info)",
       LevelSetting()},
      {"--help", "", "", "this text", engine::SwitchSetting(o.help), "-h"},
  });
}

// Raises the descriptor limit to its hard limit; three quarters of it go to connections, the
// rest stays for the store, static files and the listen socket.
int DefaultMaxConnections() {
  rlimit limit{};
  // 768 is what the formula at the end gives for a limit of 1024: 1024 / 4 * 3.
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 768;
  if (limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    // Raising the limit can be refused, so it is read again and the result rests on what the
    // process really has.
    getrlimit(RLIMIT_NOFILE, &limit);
  }
  // The cap of 1048576 also covers an unlimited setting and keeps the result within int: at most
  // 786432. A limit of 4096 gives 3072 connections, and a tiny limit still gives 16.
  const rlim_t usable = std::min<rlim_t>(limit.rlim_cur, 1 << 20);
  return static_cast<int>(std::max<rlim_t>(16, usable / 4 * 3));
}

// Returns the exit status so that main can report and leave in one statement. Bad options, refused
// commands and exceptions share status 2.
int Fail(const std::string& message) {
  std::fprintf(stderr, "game-server: %s\n", message.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  const engine::SettingsTable table = Table(options);
  // argv[0] is left out. The readers fill `options` during this call, so its fields are settled
  // only from here on.
  const engine::SettingsParse parsed =
      table.Parse(std::vector<std::string>(argv + 1, argv + argc), engine::SettingsTable::ProcessEnvironment);
  // Help is answered before the problems are looked at, so --help given next to a mistyped option
  // still prints the text.
  if (options.help) {
    std::fputs((kCommands + table.Usage() + kNotes).c_str(), stdout);
    return 0;
  }
  if (!parsed.unknown.empty()) return Fail("unknown option " + parsed.unknown.front() + " (see --help)");
  if (!parsed.Ok()) return Fail(parsed.problems.front());
  options.command = parsed.positional;
  // hardware_concurrency() may return 0 when the number of cores is unknown; the server then runs
  // with one thread.
  if (options.threads < 1) options.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

  try {
    // With 8 threads and no --db-pool the server opens 9 connections. An operator command runs one
    // statement path and gets a single connection.
    const int pool = options.dbPool > 0 ? options.dbPool : options.threads + 1;
    std::unique_ptr<Database> database = OpenDatabase(options.db, options.command.empty() ? pool : 1);
    // Runs ahead of both paths below, so an operator command works on the same schema as the
    // server, even on a new store.
    MigrateSchema(*database, SeedContent{GAME_SERVER_VERSION});

    if (!options.command.empty()) {
      const std::string& verb = options.command[0];
      // The count is checked before the verb, so an unknown verb without an argument gets this
      // message and not "unknown command".
      if (options.command.size() != 2) return Fail("'" + verb + "' needs one argument (see --help)");
      const std::string& argument = options.command[1];
      std::string error;
      bool ok = false;
      if (verb == "ban")
        ok = admin::SetBanned(*database, argument, true, error);
      else if (verb == "unban")
        ok = admin::SetBanned(*database, argument, false, error);
      else if (verb == "developer")
        ok = admin::SetDeveloper(*database, argument, true, error);
      else if (verb == "undeveloper")
        ok = admin::SetDeveloper(*database, argument, false, error);
      else if (verb == "set-version")
        ok = admin::SetGameVersion(*database, argument, error);
      else
        return Fail("unknown command " + verb + " (see --help)");
      if (!ok) return Fail(error);
      // The device ID is kept out of the output; usernames and versions are echoed.
      std::printf("%s %s: done\n", verb.c_str(),
                  verb == "developer" || verb == "undeveloper" ? "(device)" : argument.c_str());
      return 0;
    }

    GameRules rules;
    rules.largestEventPrize = options.maxEventPrize;
    rules.fightMinSeconds = options.fightMinSeconds;
    rules.dailyMxpCap = options.dailyMxpCap;
    rules.ladderCacheMs = options.ladderCacheMs;
    // The context refers to the database, the game to the context and the request handler to the
    // game. Being declared in that order they are destroyed in reverse, the HttpServer first, so
    // the order of these declarations must stay.
    GameContext context(*database, GameContext::SystemClock(), rules);
    GameServer game(context);

    HttpOptions http;
    http.host = options.host;
    http.port = static_cast<std::uint16_t>(options.port);
    http.threads = options.threads;
    // Called even when --max-connections is given, because the call also raises the descriptor
    // limit that the given number needs.
    http.maxConnections = DefaultMaxConnections();
    if (options.maxConnections > 0) http.maxConnections = options.maxConnections;
    // Megabytes to bytes, widened before the multiplication: 256 becomes 268435456.
    http.bodyBudget = static_cast<std::size_t>(options.bodyBudgetMb) * 1024 * 1024;
    http.tlsCert = options.tlsCert;
    http.tlsKey = options.tlsKey;
    http.staticDir = options.staticDir;
    HttpServer server(
        http,
        [&game](const Request& request, std::function<void(Reply)> done) {
          game.HandleAsync(request, std::move(done));
        },
        &GameServer::IsGamePath);
    server.Start();
    // A store that is not SQLite is logged as plain "postgresql", since its connection URI can
    // carry a password. The port comes from the started server and not from the option.
    ServerLog::Info(std::string("listening on ") + (http.tlsCert.empty() ? "http://" : "https://") + options.host +
                    ":" + std::to_string(server.Port()) + " with " + std::to_string(options.threads) +
                    " threads, store " + (options.db.rfind("sqlite:", 0) == 0 ? options.db : "postgresql"));
    std::fflush(stderr);
    server.RunUntilSignal();
    ServerLog::Info("stopped");
  } catch (const std::exception& error) {
    // Whatever throws while the store is opened or migrated, a command runs or the server starts
    // ends here as one line and status 2.
    return Fail(error.what());
  }
  return 0;
}
