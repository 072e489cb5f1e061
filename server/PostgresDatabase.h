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
// without waiting run on a few threads of their own, one a pooled connection; the writes that
// queued while a thread's last commit ran share its next transaction (one durable commit),
// each in its own savepoint; a group that meets a conflict runs its writes one by one.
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
  void RunGroup(std::vector<Job>& group);
  // Transact with at most `attempts` runs.
  void Attempt(TxKind kind, const std::function<void(Connection&)>& body, int attempts);

  ConnectionPool<PostgresConnection> pool_;
  std::mutex jobsMutex_;
  std::condition_variable jobQueued_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace gameserver
