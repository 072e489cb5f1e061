#pragma once
#include "server/ConnectionPool.h"
#include "server/Database.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace gameserver {

class SqliteConnection;

// One SQLite file in WAL mode: readers run side by side on pooled connections; writes go
// through one writer connection with group commit: write transactions that arrive together
// share one commit, each inside its own savepoint, so a failing one rolls back alone.
// A background thread checkpoints the WAL so that commits never wait for it.
class SqliteDatabase : public Database {
 public:
  SqliteDatabase(const std::string& path, int poolSize);
  ~SqliteDatabase() override;
  void Transact(TxKind kind, const std::function<void(Connection&)>& body) override;
  Dialect GetDialect() const override { return Dialect::Sqlite; }

 private:
  struct PendingWrite {
    const std::function<void(Connection&)>* body;
    std::exception_ptr error;
    bool done = false;
  };

  void Read(const std::function<void(Connection&)>& body);
  void Write(const std::function<void(Connection&)>& body);
  void RunBatch(const std::vector<PendingWrite*>& batch);
  void CheckpointLoop();

  ConnectionPool<SqliteConnection> pool_;
  std::unique_ptr<SqliteConnection> writer_;
  std::mutex queueMutex_;
  std::condition_variable batchDone_;
  std::vector<PendingWrite*> queue_;
  bool leaderActive_ = false;

  std::unique_ptr<SqliteConnection> checkpointer_;
  std::mutex stopMutex_;
  std::condition_variable stopSignal_;
  bool stopping_ = false;
  std::atomic<bool> catchUpWanted_{false};  // the WAL outgrew the background passes
  std::thread checkpointThread_;
};

}  // namespace gameserver
