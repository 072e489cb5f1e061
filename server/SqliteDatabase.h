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
// to one writer connection on its own thread, with group commit: the write transactions that
// arrived while the last commit ran share the next one, each inside its own savepoint, so a
// failing one rolls back alone. Each caller is woken alone once its group has committed.
// A background thread checkpoints the WAL so that commits never wait for it.
class SqliteDatabase : public Database {
 public:
  SqliteDatabase(const std::string& path, int poolSize);
  ~SqliteDatabase() override;
  void Transact(TxKind kind, const std::function<void(Connection&)>& body) override;
  // A write queues and returns at once; `done` runs on the writer thread after its group's commit.
  void TransactAsync(TxKind kind, std::function<void(Connection&)> body, Completion done) override;
  Dialect GetDialect() const override { return Dialect::Sqlite; }

 private:
  struct PendingWrite {
    const std::function<void(Connection&)>* body = nullptr;
    std::exception_ptr error;
    std::atomic<bool> done{false};  // set, and its waiter woken, once its group committed
    // A write that nobody waits for owns its body and is told through `completion`.
    std::function<void(Connection&)> ownedBody;
    Completion completion;
  };

  void Read(const std::function<void(Connection&)>& body);
  void Write(const std::function<void(Connection&)>& body);
  void Enqueue(PendingWrite* write);
  void WriterLoop();
  void RunBatch(const std::vector<PendingWrite*>& batch);
  void CheckpointLoop();

  ConnectionPool<SqliteConnection> pool_;
  std::unique_ptr<SqliteConnection> writer_;
  std::mutex queueMutex_;
  std::condition_variable queued_;  // the writer thread waits on it while the queue is empty
  std::vector<PendingWrite*> queue_;
  bool writerIdle_ = false;
  bool writerStopping_ = false;
  std::thread writerThread_;

  std::unique_ptr<SqliteConnection> checkpointer_;
  std::mutex stopMutex_;
  std::condition_variable stopSignal_;
  bool stopping_ = false;
  std::atomic<bool> catchUpWanted_{false};  // the WAL outgrew the background passes
  std::thread checkpointThread_;
};

}  // namespace gameserver
