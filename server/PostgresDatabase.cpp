/*
 * Runs transactions on a pool of libpq connections and repeats those that fail for a passing
 * reason. Transact takes a connection, reconnects it if needed, and wraps the body in BEGIN and
 * COMMIT; Check sorts failures into RetryableError, which leads to another attempt, and
 * DatabaseError, which goes to the caller. TransactAsync puts a job in a queue guarded by
 * jobsMutex_, and the worker threads take jobs from it. A body may run several times, so its
 * effects outside the database must stand repetition.
 */
#include "server/PostgresDatabase.h"

#include "server/TextHash.h"
#include "server/TransactionBlock.h"

#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>
#include <unordered_map>

namespace gameserver {

namespace {
struct ResultDeleter {
  void operator()(PGresult* result) const { PQclear(result); }
};
using ResultPtr = std::unique_ptr<PGresult, ResultDeleter>;

// libpq prints server notices to stderr unless a processor is set.
void QuietNotices(void*, const char*) {}
}  // namespace

class PostgresConnection : public Connection {
 public:
  explicit PostgresConnection(const std::string& connectionString) {
    conn_ = PQconnectdb(connectionString.c_str());
    if (PQstatus(conn_) != CONNECTION_OK) {
      // The message belongs to the connection, so it is copied before PQfinish frees it. A failed
      // connection object must be freed here, because no destructor runs after a throwing
      // constructor.
      std::string message = PQerrorMessage(conn_);
      PQfinish(conn_);
      conn_ = nullptr;
      throw DatabaseError("cannot connect to PostgreSQL: " + message);
    }
    PQsetNoticeProcessor(conn_, QuietNotices, nullptr);
  }

  ~PostgresConnection() override { PQfinish(conn_); }

  void Exec(const char* sql) {
    ResultPtr result(PQexec(conn_, sql));
    Check(result.get());
  }

  bool Broken() const { return PQstatus(conn_) != CONNECTION_OK; }

  // After a lost connection: connect again and forget the prepared statements.
  void ResetIfBroken() {
    if (PQstatus(conn_) == CONNECTION_OK) return;
    // Prepared statements belong to the server session, so the stored names mean nothing in the
    // new one. If the reset fails, the next statement fails too and Check makes that retryable.
    PQreset(conn_);
    statements_.clear();
  }

  SqlResult Run(std::string_view sql, const std::vector<SqlParam>& params) override {
    const std::string& name = Prepare(sql);
    // Sized once, so that the c_str() pointers in values stay valid until the call. A null entry
    // in values is sent as SQL NULL, which is why an empty text without data gets "" instead.
    std::vector<std::string> numbers(params.size());
    std::vector<const char*> values(params.size(), nullptr);
    std::vector<int> lengths(params.size(), 0);
    std::vector<int> formats(params.size(), 0);
    for (std::size_t i = 0; i < params.size(); ++i) {
      const SqlParam& param = params[i];
      if (const auto* number = std::get_if<std::int64_t>(&param)) {
        numbers[i] = std::to_string(*number);
        values[i] = numbers[i].c_str();
        lengths[i] = static_cast<int>(numbers[i].size());
      } else if (const auto* text = std::get_if<std::string_view>(&param)) {
        // Binary format: the bytes go as they are, with no terminating zero needed.
        values[i] = text->data() ? text->data() : "";
        lengths[i] = static_cast<int>(text->size());
        formats[i] = 1;
      }
    }
    ResultPtr result(PQexecPrepared(conn_, name.c_str(), static_cast<int>(params.size()), values.data(), lengths.data(),
                                    formats.data(), 0));
    Check(result.get());
    SqlResult out;
    const int rows = PQntuples(result.get());
    const int columns = PQnfields(result.get());
    out.rows.reserve(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
      auto& row = out.rows.emplace_back();
      row.reserve(static_cast<std::size_t>(columns));
      for (int c = 0; c < columns; ++c) {
        if (PQgetisnull(result.get(), r, c)) {
          row.emplace_back(std::nullopt);
        } else {
          row.emplace_back(
              std::string(PQgetvalue(result.get(), r, c), static_cast<std::size_t>(PQgetlength(result.get(), r, c))));
        }
      }
    }
    const char* affected = PQcmdTuples(result.get());
    // PQcmdTuples gives an empty string for commands that count no rows.
    out.affected = (affected && *affected) ? std::stoll(affected) : 0;
    return out;
  }

  Dialect GetDialect() const override { return Dialect::Postgres; }

 private:
  const std::string& Prepare(std::string_view sql) {
    auto found = statements_.find(sql);
    if (found != statements_.end()) return found->second;
    // Entries are never removed singly, so the size gives an unused name. A failed PQprepare
    // throws before the entry is added, and prepared statements survive a rollback.
    std::string name = "s" + std::to_string(statements_.size() + 1);
    const std::string text(sql);
    ResultPtr result(PQprepare(conn_, name.c_str(), text.c_str(), 0, nullptr));
    Check(result.get());
    return statements_.emplace(text, std::move(name)).first->second;
  }

  void Check(PGresult* result) {
    // libpq can return no result at all, for instance when out of memory; that counts as a fatal
    // error.
    const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return;
    // The primary message only: the detail may quote the values (device identifiers).
    const char* primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    std::string message = primary ? primary : PQerrorMessage(conn_);
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const std::string sqlState = state ? state : "";
    if (sqlState == "40001" || sqlState == "40P01" || PQstatus(conn_) != CONNECTION_OK) {
      throw RetryableError("PostgreSQL " + sqlState + ": " + message);
    }
    throw DatabaseError("PostgreSQL " + sqlState + ": " + message);
  }

  PGconn* conn_ = nullptr;
  std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> statements_;
};

PostgresDatabase::PostgresDatabase(const std::string& connectionString, int poolSize) {
  if (poolSize < 1) poolSize = 1;
  // All connections open before the first thread starts: a throw with joinable threads in workers_
  // would terminate the program.
  for (int i = 0; i < poolSize; ++i) pool_.Add(std::make_unique<PostgresConnection>(connectionString));
  for (int i = 0; i < poolSize; ++i) workers_.emplace_back([this] { WorkerLoop(); });
}

PostgresDatabase::~PostgresDatabase() {
  {
    // Set under the lock, so that a worker between its test and its wait cannot miss the wake-up.
    std::lock_guard lock(jobsMutex_);
    stopping_ = true;
  }
  jobQueued_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

void PostgresDatabase::TransactAsync(TxKind kind, std::function<void(Connection&)> body, Completion done) {
  {
    std::lock_guard lock(jobsMutex_);
    jobs_.push_back({kind, std::move(body), std::move(done)});
  }
  jobQueued_.notify_one();
}

void PostgresDatabase::WorkerLoop() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(jobsMutex_);
      // Queued jobs are always run, also while the store closes.
      jobQueued_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      // Awake with no job means that stopping_ is set and the queue is drained.
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // The qualified name calls the base version; this class's override would queue the job again.
    // The lock is released by now, so other workers can take jobs.
    Database::TransactAsync(job.kind, std::move(job.body), std::move(job.done));
  }
}

void PostgresDatabase::Transact(TxKind kind, const std::function<void(Connection&)>& body) {
  constexpr int kAttempts = 25;
  for (int attempt = 1;; ++attempt) {
    {
      // The inner block ends the hold on the connection before the pause below.
      auto connection = pool_.Acquire();
      try {
        connection->ResetIfBroken();
        RunTransactionBlock(
            *connection,
            kind == TxKind::Write ? "BEGIN ISOLATION LEVEL SERIALIZABLE"
                                  : "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY",
            [&] { body(*connection); },
            [&] {
              try {
                connection->Exec("COMMIT");
              } catch (const RetryableError& error) {
                // The server may have committed before the connection went: running the
                // body again could apply it twice.
                if (connection->Broken()) {
                  throw DatabaseError(std::string("connection lost at COMMIT, outcome unknown: ") + error.what());
                }
                // With the connection alive, the server has rolled the transaction back, so it can
                // be run again.
                throw;
              }
            });
        return;
      } catch (const RetryableError&) {
        if (attempt >= kAttempts) throw;
      }
    }
    // A short, jittered pause so that conflicting writers do not meet again at once.
    thread_local std::minstd_rand jitter(std::random_device{}());
    // Below 1.5 ms after the first attempt, and below 10.5 ms from the tenth on.
    std::this_thread::sleep_for(
        std::chrono::microseconds(500 + jitter() % (1000u * static_cast<unsigned>(std::min(attempt, 10)))));
  }
}

}  // namespace gameserver
