// game-server: the game's HTTP server, and operator commands on its store.
#include "server/Admin.h"
#include "server/Database.h"
#include "server/GameContext.h"
#include "server/GameServer.h"
#include "server/HttpServer.h"
#include "server/Schema.h"
#include "server/ServerLog.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <thread>
#include <vector>

using namespace gameserver;

namespace {

const char* kHelp = R"(Usage:
  game-server [OPTIONS]                     serve the game endpoints
  game-server [OPTIONS] ban USERNAME        ban a player (ladders and login refuse them)
  game-server [OPTIONS] unban USERNAME      lift a ban
  game-server [OPTIONS] developer DEVICE_ID mark a developer device (stored hashed)
  game-server [OPTIONS] undeveloper DEVICE_ID
  game-server [OPTIONS] set-version VERSION current game version, digits and dots (e.g. 1.2.3)

Options:
  --listen HOST:PORT     address to listen on (default 127.0.0.1:8080)
  --db SPEC              sqlite:PATH (default sqlite:game-server.db in the current folder)
                         or a PostgreSQL connection URI postgresql://USER@HOST:PORT/DB
  --tls-cert FILE        PEM certificate chain; with --tls-key the server speaks HTTPS only
  --tls-key FILE         PEM private key
  --static DIR           also serve the files of DIR by plain GET (the content host for local
                         runs and tests: DravoFiles.zip, <folder>/Seq<n>.jpg, DravoIntro/Intro.mp4)
  --threads N            I/O threads (default: the number of cores)
  --max-connections N    connections served at once; more wait to be accepted (default: three
                         quarters of the descriptor limit, which is raised to its hard limit)
  --db-pool N            database connections of this server (default: threads + 1)
  --ladder-cache-ms N    how old a cached ladder top may be, in ms; a result post on this server
                         refreshes it (default 1000; 0: no cache)
  --body-budget-mb N     request bodies held at once, in MB, before new ones get 503 (default 256)
  --max-event-prize N    largest Gold prize of an online event; a result post's mxp may be at
                         most twice it (default 1000)
  --fight-min-seconds N  at most one result post per endpoint and player in N seconds, the
                         shortest fight (default 20; 0: no limit)
  --daily-mxp-cap N      experience a player may gain from result posts per UTC day
                         (default 50000; 0: no cap)
  --log-level LEVEL      debug, info, warning, error or off (default info)
  --help                 this text

The game endpoints are POST <base>/varnok/<file> with url-encoded forms (mp_random.php is a GET).
Rate limiting is left to the fronting proxy.
)";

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
  std::vector<std::string> command;
};

bool ParseListen(const std::string& text, Options& options) {
  const std::size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  std::string host = text.substr(0, colon);
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  char* end = nullptr;
  const long port = std::strtol(text.c_str() + colon + 1, &end, 10);
  if (*end != '\0' || port < 0 || port > 65535) return false;
  options.host = host;
  options.port = static_cast<int>(port);
  return true;
}

// Raises the descriptor limit to its hard limit; three quarters of it go to connections, the
// rest stays for the store, static files and the listen socket.
int DefaultMaxConnections() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 768;
  if (limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    getrlimit(RLIMIT_NOFILE, &limit);
  }
  const rlim_t usable = std::min<rlim_t>(limit.rlim_cur, 1 << 20);
  return static_cast<int>(std::max<rlim_t>(16, usable / 4 * 3));
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "game-server: %s\n", message.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string text;
    if (arg == "--help" || arg == "-h") {
      std::fputs(kHelp, stdout);
      return 0;
    } else if (arg == "--listen") {
      if (!value(text) || !ParseListen(text, options)) return Fail("--listen needs HOST:PORT");
    } else if (arg == "--db") {
      if (!value(options.db)) return Fail("--db needs a value");
    } else if (arg == "--tls-cert") {
      if (!value(options.tlsCert)) return Fail("--tls-cert needs a file");
    } else if (arg == "--tls-key") {
      if (!value(options.tlsKey)) return Fail("--tls-key needs a file");
    } else if (arg == "--static") {
      if (!value(options.staticDir)) return Fail("--static needs a folder");
    } else if (arg == "--threads") {
      if (!value(text) || (options.threads = std::atoi(text.c_str())) < 1) return Fail("--threads needs N >= 1");
    } else if (arg == "--max-connections") {
      if (!value(text) || (options.maxConnections = std::atoi(text.c_str())) < 1) {
        return Fail("--max-connections needs N >= 1");
      }
    } else if (arg == "--db-pool") {
      if (!value(text) || (options.dbPool = std::atoi(text.c_str())) < 1) return Fail("--db-pool needs N >= 1");
    } else if (arg == "--ladder-cache-ms") {
      if (!value(text) || (options.ladderCacheMs = std::atoll(text.c_str())) < 0) {
        return Fail("--ladder-cache-ms needs N >= 0");
      }
    } else if (arg == "--body-budget-mb") {
      if (!value(text) || (options.bodyBudgetMb = std::atoll(text.c_str())) < 1) {
        return Fail("--body-budget-mb needs N >= 1");
      }
    } else if (arg == "--max-event-prize") {
      if (!value(text) || (options.maxEventPrize = std::atoll(text.c_str())) < 1) {
        return Fail("--max-event-prize needs N >= 1");
      }
    } else if (arg == "--fight-min-seconds") {
      if (!value(text) || (options.fightMinSeconds = std::atoll(text.c_str())) < 0) {
        return Fail("--fight-min-seconds needs N >= 0");
      }
    } else if (arg == "--daily-mxp-cap") {
      if (!value(text) || (options.dailyMxpCap = std::atoll(text.c_str())) < 0) {
        return Fail("--daily-mxp-cap needs N >= 0");
      }
    } else if (arg == "--log-level") {
      LogLevel level;
      if (!value(text) || !ServerLog::ParseLevel(text, level))
        return Fail("--log-level: debug, info, warning, error or off");
      ServerLog::SetLevel(level);
    } else if (!arg.empty() && arg[0] == '-') {
      return Fail("unknown option " + arg + " (see --help)");
    } else {
      options.command.push_back(arg);
    }
  }
  if (options.threads < 1) options.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

  try {
    const int pool = options.dbPool > 0 ? options.dbPool : options.threads + 1;
    std::unique_ptr<Database> database = OpenDatabase(options.db, options.command.empty() ? pool : 1);
    MigrateSchema(*database, SeedContent{GAME_SERVER_VERSION});

    if (!options.command.empty()) {
      const std::string& verb = options.command[0];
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
      std::printf("%s %s: done\n", verb.c_str(),
                  verb == "developer" || verb == "undeveloper" ? "(device)" : argument.c_str());
      return 0;
    }

    GameRules rules;
    rules.largestEventPrize = options.maxEventPrize;
    rules.fightMinSeconds = options.fightMinSeconds;
    rules.dailyMxpCap = options.dailyMxpCap;
    rules.ladderCacheMs = options.ladderCacheMs;
    GameContext context(*database, GameContext::SystemClock(), rules);
    GameServer game(context);

    HttpOptions http;
    http.host = options.host;
    http.port = static_cast<std::uint16_t>(options.port);
    http.threads = options.threads;
    http.maxConnections = DefaultMaxConnections();
    if (options.maxConnections > 0) http.maxConnections = options.maxConnections;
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
    ServerLog::Info(std::string("listening on ") + (http.tlsCert.empty() ? "http://" : "https://") + options.host +
                    ":" + std::to_string(server.Port()) + " with " + std::to_string(options.threads) +
                    " threads, store " + (options.db.rfind("sqlite:", 0) == 0 ? options.db : "postgresql"));
    std::fflush(stderr);
    server.RunUntilSignal();
    ServerLog::Info("stopped");
  } catch (const std::exception& error) {
    return Fail(error.what());
  }
  return 0;
}
