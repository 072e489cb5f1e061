#pragma once
#include "server/ConnectionPool.h"
#include "server/Database.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace gameserver {

class PostgresConnection;

// PostgreSQL through libpq: a small pool; write transactions are SERIALIZABLE and are run
// again on a serialization failure (SQLSTATE 40001) or a deadlock (40P01). Writes handed over
// without waiting run on a few threads of their own, one a pooled connection.
class PostgresDatabase : public Database {
 public:
  PostgresDatabase(const std::string& connectionString, int poolSize);
  ~PostgresDatabase() override;
  void Transact(TxKind kind, const std::function<void(Connection&)>& body) override;
  void TransactAsync(TxKind kind, std::function<void(Connection&)> body, Completion done) override;
  Dialect GetDialect() const override { return Dialect::Postgres; }

 private:
  struct Job {
    TxKind kind;
    std::function<void(Connection&)> body;
    Completion done;
  };
  void WorkerLoop();

  ConnectionPool<PostgresConnection> pool_;
  std::mutex jobsMutex_;
  std::condition_variable jobQueued_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace gameserver
