#include "server/SqliteDatabase.h"

#include "server/TextHash.h"
#include "server/TransactionBlock.h"

#include <sqlite3.h>

#include <chrono>
#include <thread>
#include <unordered_map>

namespace gameserver {

class SqliteConnection : public Connection {
 public:
  explicit SqliteConnection(const std::string& path) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
      std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
      sqlite3_close(db_);
      db_ = nullptr;
      throw DatabaseError("cannot open SQLite file " + path + ": " + message);
    }
    sqlite3_busy_timeout(db_, 5000);
    Exec("PRAGMA journal_mode=WAL");
    Exec("PRAGMA synchronous=NORMAL");
  }

  ~SqliteConnection() override {
    for (auto& entry : statements_) sqlite3_finalize(entry.second);
    sqlite3_close(db_);
  }

  // A statement without parameters (BEGIN, SAVEPOINT, COMMIT, a pragma), prepared once.
  void Exec(const char* sql) {
    sqlite3_stmt* statement = Prepare(sql);
    int code = SQLITE_ROW;
    while (code == SQLITE_ROW) code = sqlite3_step(statement);
    if (code != SQLITE_DONE) {
      std::string message = sqlite3_errmsg(db_);
      sqlite3_reset(statement);
      Fail(code, message);
    }
    sqlite3_reset(statement);
  }

  SqlResult Run(std::string_view sql, const std::vector<SqlParam>& params) override {
    sqlite3_stmt* statement = Prepare(sql);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    for (std::size_t i = 0; i < params.size(); ++i) {
      const int index = static_cast<int>(i + 1);
      const SqlParam& param = params[i];
      int code = SQLITE_OK;
      if (std::holds_alternative<std::nullptr_t>(param)) {
        code = sqlite3_bind_null(statement, index);
      } else if (const auto* number = std::get_if<std::int64_t>(&param)) {
        code = sqlite3_bind_int64(statement, index, *number);
      } else {
        const std::string_view text = std::get<std::string_view>(param);
        // A default view has no data pointer, which SQLite would bind as NULL.
        code = sqlite3_bind_text64(statement, index, text.data() ? text.data() : "", text.size(), SQLITE_STATIC,
                                   SQLITE_UTF8);
      }
      if (code != SQLITE_OK) Fail(code, sqlite3_errmsg(db_));
    }
    SqlResult result;
    const int columns = sqlite3_column_count(statement);
    for (;;) {
      const int code = sqlite3_step(statement);
      if (code == SQLITE_DONE) break;
      if (code != SQLITE_ROW) {
        std::string message = sqlite3_errmsg(db_);
        sqlite3_reset(statement);
        Fail(code, message);
      }
      auto& row = result.rows.emplace_back();
      row.reserve(static_cast<std::size_t>(columns));
      for (int c = 0; c < columns; ++c) {
        if (sqlite3_column_type(statement, c) == SQLITE_NULL) {
          row.emplace_back(std::nullopt);
        } else {
          const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
          const int length = sqlite3_column_bytes(statement, c);
          row.emplace_back(std::string(text, static_cast<std::size_t>(length)));
        }
      }
    }
    result.affected = sqlite3_changes64(db_);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return result;
  }

  Dialect GetDialect() const override { return Dialect::Sqlite; }

 private:
  // "$N" placeholders become SQLite's "?N".
  static std::string Translate(std::string_view sql) {
    std::string out(sql);
    for (std::size_t i = 0; i + 1 < out.size(); ++i) {
      if (out[i] == '$' && out[i + 1] >= '0' && out[i + 1] <= '9') out[i] = '?';
    }
    return out;
  }

  sqlite3_stmt* Prepare(std::string_view sql) {
    auto found = statements_.find(sql);
    if (found != statements_.end()) return found->second;
    const std::string translated = Translate(sql);
    sqlite3_stmt* statement = nullptr;
    const int code = sqlite3_prepare_v3(db_, translated.c_str(), static_cast<int>(translated.size()),
                                        SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (code != SQLITE_OK) Fail(code, sqlite3_errmsg(db_));
    statements_.emplace(std::string(sql), statement);
    return statement;
  }

  [[noreturn]] static void Fail(int code, const std::string& message) {
    const int primary = code & 0xFF;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) throw RetryableError("SQLite busy: " + message);
    throw DatabaseError("SQLite: " + message);
  }

  sqlite3* db_ = nullptr;
  std::unordered_map<std::string, sqlite3_stmt*, TextHash, std::equal_to<>> statements_;
};

SqliteDatabase::SqliteDatabase(const std::string& path, int poolSize) {
  if (path.empty()) throw DatabaseError("empty SQLite path");
  if (poolSize < 1) poolSize = 1;
  writer_ = std::make_unique<SqliteConnection>(path);
  // Every commit syncs the WAL before its callers are answered: an acknowledged write survives
  // a power loss too, not only a crash of the process. One sync per group.
  writer_->Exec("PRAGMA synchronous=FULL");
  // Checkpoints run on the background thread only, never inside a commit; a WAL file that
  // grew under load is cut back to this size once it restarts.
  writer_->Exec("PRAGMA wal_autocheckpoint=0");
  writer_->Exec("PRAGMA journal_size_limit=16777216");
  for (int i = 0; i < poolSize; ++i) pool_.Add(std::make_unique<SqliteConnection>(path));
  checkpointer_ = std::make_unique<SqliteConnection>(path);
  checkpointThread_ = std::thread([this] { CheckpointLoop(); });
  writerThread_ = std::thread([this] { WriterLoop(); });
}

SqliteDatabase::~SqliteDatabase() {
  {
    std::lock_guard lock(queueMutex_);
    writerStopping_ = true;
  }
  queued_.notify_one();
  if (writerThread_.joinable()) writerThread_.join();
  {
    std::lock_guard lock(stopMutex_);
    stopping_ = true;
  }
  stopSignal_.notify_all();
  if (checkpointThread_.joinable()) checkpointThread_.join();
}

void SqliteDatabase::CheckpointLoop() {
  std::unique_lock lock(stopMutex_);
  while (!stopping_) {
    stopSignal_.wait_for(lock, std::chrono::milliseconds(50));
    if (stopping_) break;
    lock.unlock();
    try {
      // Columns: busy, frames in the WAL, frames copied back. Under constant writes this pass
      // never catches up with the end of the WAL, so the WAL never starts over; past a bound
      // the writer copies the few frames left between two batches (see Write).
      constexpr std::int64_t kCatchUpFrames = 2048;
      const SqlResult passive = checkpointer_->Run("PRAGMA wal_checkpoint(PASSIVE)", {});
      if (!passive.Empty() && passive.Int(0, 1) > kCatchUpFrames) catchUpWanted_ = true;
    } catch (const DatabaseError&) {
      // Busy: the next round catches up.
    }
    lock.lock();
  }
}

void SqliteDatabase::Transact(TxKind kind, const std::function<void(Connection&)>& body) {
  if (kind == TxKind::Write) {
    Write(body);
  } else {
    Read(body);
  }
}

void SqliteDatabase::Read(const std::function<void(Connection&)>& body) {
  constexpr int kAttempts = 5;
  for (int attempt = 1;; ++attempt) {
    {
      auto connection = pool_.Acquire();
      try {
        RunTransactionBlock(*connection, "BEGIN", [&] { body(*connection); });
        return;
      } catch (const RetryableError&) {
        if (attempt >= kAttempts) throw;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5 * attempt));
  }
}

void SqliteDatabase::TransactAsync(TxKind kind, std::function<void(Connection&)> body, Completion done) {
  if (kind == TxKind::Read) return Database::TransactAsync(kind, std::move(body), std::move(done));
  auto write = std::make_unique<PendingWrite>();
  write->ownedBody = std::move(body);
  write->body = &write->ownedBody;
  write->completion = std::move(done);
  Enqueue(write.release());  // the writer thread owns it now
}

void SqliteDatabase::Write(const std::function<void(Connection&)>& body) {
  PendingWrite mine;
  mine.body = &body;
  Enqueue(&mine);
  mine.done.wait(false);
  if (mine.error) std::rethrow_exception(mine.error);
}

void SqliteDatabase::Enqueue(PendingWrite* write) {
  bool wake = false;
  {
    std::lock_guard lock(queueMutex_);
    queue_.push_back(write);
    wake = writerIdle_;
    writerIdle_ = false;
  }
  if (wake) queued_.notify_one();
}

void SqliteDatabase::WriterLoop() {
  constexpr std::size_t kBatchLimit = 256;
  std::vector<PendingWrite*> batch;
  for (;;) {
    {
      std::unique_lock lock(queueMutex_);
      // Waiting writes are always served, also while the store closes.
      while (queue_.empty() && !writerStopping_) {
        writerIdle_ = true;
        queued_.wait(lock);
      }
      if (queue_.empty()) return;
      // The group: what arrived while the last commit ran, the oldest first.
      const std::size_t count = std::min(queue_.size(), kBatchLimit);
      batch.assign(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(count));
      queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(count));
    }
    RunBatch(batch);
    for (PendingWrite* write : batch) {
      if (write->completion) {
        const std::unique_ptr<PendingWrite> owned(write);
        owned->completion(owned->error);
        continue;
      }
      write->done.store(true);
      write->done.notify_one();  // `write` may be gone once its caller wakes
    }
    if (catchUpWanted_.exchange(false)) {
      // The background pass copied the bulk; what was written since is little. With the
      // writer idle for that moment the checkpoint completes and the next write restarts the WAL.
      try {
        writer_->Run("PRAGMA wal_checkpoint(PASSIVE)", {});
      } catch (const DatabaseError&) {
      }
    }
  }
}

void SqliteDatabase::RunBatch(const std::vector<PendingWrite*>& batch) {
  constexpr int kAttempts = 5;
  for (int attempt = 1;; ++attempt) {
    try {
      RunTransactionBlock(*writer_, "BEGIN IMMEDIATE", [&] {
        for (PendingWrite* write : batch) {
          write->error = nullptr;
          RunInSavepoint(
              *writer_, [&] { (*write->body)(*writer_); },
              [&](std::exception_ptr error) { write->error = std::move(error); });
        }
      });
      return;
    } catch (const RetryableError&) {
      if (attempt >= kAttempts) {
        for (PendingWrite* write : batch) write->error = std::current_exception();
        return;
      }
    } catch (...) {
      for (PendingWrite* write : batch) write->error = std::current_exception();
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5 * attempt));
  }
}

}  // namespace gameserver
