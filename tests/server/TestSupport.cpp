/*
 * Gives each server test a migrated database of its own, plus helpers that build requests and read
 * replies as the client does. The store first settles a connection spec, from a new SQLite file or
 * a new PostgreSQL schema, then opens and migrates it. Without a usable cluster the constructor
 * returns before opening, which leaves a skip reason and a null database.
 */
#include "TestSupport.h"

#include "server/PostgresDatabase.h"
#include "server/Schema.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>

namespace gameserver::test {

std::string BackendName(Backend backend) {
  return backend == Backend::Sqlite ? "Sqlite" : "Postgres";
}

// An unset or empty variable, "0" and "false" mean no; other values, even "FALSE", mean yes.
bool InCi() {
  const char* ci = std::getenv("CI");
  if (!ci) return false;
  const std::string value = ci;
  return !value.empty() && value != "0" && value != "false";
}

namespace {
// The pid separates test processes running at once, the counter the stores within one process.
std::string UniqueSuffix() {
  static std::atomic<int> counter{0};
  std::random_device device;
  return std::to_string(getpid()) + "_" + std::to_string(counter++) + "_" + std::to_string(device() % 100000);
}
}  // namespace

TestStore::TestStore(Backend backend, int poolSize) : backend_(backend) {
  if (backend == Backend::Sqlite) {
    file_ = testing::TempDir() + "game-server-test-" + UniqueSuffix() + ".db";
    spec_ = "sqlite:" + file_;
  } else {
    const char* infoPath = std::getenv("GAME_SERVER_TEST_PG_INFO");
    if (!infoPath) {
      skipReason_ =
          "PostgreSQL suite skipped: GAME_SERVER_TEST_PG_INFO is not set (run it through ctest, "
          "whose fixture starts a cluster with scripts/server-pg-cluster.sh)";
      return;
    }
    std::ifstream in(infoPath);
    std::string info;
    std::getline(in, info);
    // Tests the prefix only. An unreadable file leaves the line empty and ends here too.
    if (info.rfind("postgresql://", 0) != 0) {
      skipReason_ = "PostgreSQL suite skipped: no cluster could be started (" + info + ")";
      return;
    }
    adminSpec_ = info;
    schema_ = "t_" + UniqueSuffix();
    PostgresDatabase admin(adminSpec_, 1);
    admin.Transact(TxKind::Write, [&](Connection& c) { c.Run("CREATE SCHEMA " + schema_); });
    // "%3D" is an encoded "=". The search path travels in the spec, so a server process given it
    // works in this schema as well. The admin URI must have no query part.
    spec_ = adminSpec_ + "?options=-csearch_path%3D" + schema_;
  }
  database_ = OpenDatabase(spec_, poolSize);
  MigrateSchema(*database_, SeedContent{"1.2.3"});
}

TestStore::~TestStore() {
  // Connections must close before their file or schema is removed.
  database_.reset();
  if (!file_.empty()) {
    std::remove(file_.c_str());
    std::remove((file_ + "-wal").c_str());
    std::remove((file_ + "-shm").c_str());
  }
  if (!schema_.empty()) {
    // An exception leaving a destructor would end the test process.
    try {
      PostgresDatabase admin(adminSpec_, 1);
      admin.Transact(TxKind::Write, [&](Connection& c) { c.Run("DROP SCHEMA " + schema_ + " CASCADE"); });
    } catch (const std::exception&) {
    }
  }
}

Request Post(std::string path, std::vector<std::pair<std::string, std::string>> fields) {
  Request request;
  request.method = "POST";
  request.path = std::move(path);
  request.fields = std::move(fields);
  return request;
}

std::vector<std::string> ClientPieces(const std::string& body) {
  std::vector<std::string> pieces;
  std::size_t begin = 0;
  for (;;) {
    const std::size_t end = body.find(']', begin);
    // The rest after the last "]" is a piece too: "[a]" gives "[a]" and "]".
    if (end == std::string::npos) {
      pieces.push_back(body.substr(begin) + "]");
      return pieces;
    }
    pieces.push_back(body.substr(begin, end - begin) + "]");
    begin = end + 1;
  }
}

nlohmann::json ParsePiece(std::string piece, bool allTime) {
  if (allTime) {
    // Quoted text is changed as well: a name "null" reads back as "0".
    for (std::size_t at = piece.find("null"); at != std::string::npos; at = piece.find("null", at)) {
      piece.replace(at, 4, "0");
    }
  }
  return nlohmann::json::parse(piece);
}

}  // namespace gameserver::test
