#pragma once
#include "server/Database.h"
#include "server/GameContext.h"
#include "server/GameServer.h"
#include "server/Request.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace gameserver::test {

enum class Backend { Sqlite, Postgres };

std::string BackendName(Backend backend);

// A fresh, migrated store: a temporary SQLite file, or its own schema in the test cluster.
// Skips the test (fails it under CI) when the PostgreSQL cluster is not available.
class TestStore {
 public:
  explicit TestStore(Backend backend, int poolSize = 2);
  ~TestStore();
  bool Available() const { return database_ != nullptr; }
  const std::string& SkipReason() const { return skipReason_; }
  Database& Db() { return *database_; }
  const std::string& Spec() const { return spec_; }

 private:
  Backend backend_;
  std::string spec_;
  std::string file_;
  std::string adminSpec_;
  std::string schema_;
  std::string skipReason_;
  std::unique_ptr<Database> database_;
};

// 2026-12-27 is a Sunday.
inline constexpr std::int64_t kSunday20261227Noon = 1798372800;

Request Post(std::string path, std::vector<std::pair<std::string, std::string>> fields);

// What the client does with a framed body: split at every "]", append "]" to every piece.
std::vector<std::string> ClientPieces(const std::string& body);
// A piece read as the client's JSON reader does (escapes decoded); all-time pieces first get
// every "null" replaced by "0".
nlohmann::json ParsePiece(std::string piece, bool allTime = false);

bool InCi();

}  // namespace gameserver::test

// Skips (or under CI fails) when the store of this backend cannot be had.
#define REQUIRE_STORE(store)                                          \
  do {                                                                \
    if (!(store).Available()) {                                       \
      if (::gameserver::test::InCi()) FAIL() << (store).SkipReason(); \
      GTEST_SKIP() << (store).SkipReason();                           \
    }                                                                 \
  } while (0)
