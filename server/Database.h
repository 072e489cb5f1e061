#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace gameserver {

// A statement parameter. Texts are views: the call is synchronous.
using SqlParam = std::variant<std::nullptr_t, std::int64_t, std::string_view>;

struct SqlResult {
  std::vector<std::vector<std::optional<std::string>>> rows;
  std::int64_t affected = 0;

  bool Empty() const { return rows.empty(); }
  std::string Text(std::size_t row, std::size_t column) const;
  std::int64_t Int(std::size_t row, std::size_t column) const;
};

// A failure of the store.
class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A conflict that a new attempt of the whole transaction may resolve (a busy SQLite file,
// a PostgreSQL serialization failure or deadlock, a lost connection).
class RetryableError : public DatabaseError {
 public:
  using DatabaseError::DatabaseError;
};

enum class Dialect { Sqlite, Postgres };

// One connection inside a transaction. SQL uses $1, $2, ... placeholders on both backends.
class Connection {
 public:
  virtual ~Connection() = default;
  virtual SqlResult Run(std::string_view sql, const std::vector<SqlParam>& params = {}) = 0;
  virtual Dialect GetDialect() const = 0;
};

enum class TxKind { Read, Write };

// The store: a pool of connections and transactions with retries.
class Database {
 public:
  virtual ~Database() = default;
  // Runs body in one transaction, again from the start after a retryable conflict
  // (up to a few times). The body must not keep effects outside the store between attempts.
  virtual void Transact(TxKind kind, const std::function<void(Connection&)>& body) = 0;
  // The same without waiting: `done` gets the outcome (null for committed) once the
  // transaction has ended, on whichever thread ended it. Here: runs at once on this thread.
  using Completion = std::function<void(std::exception_ptr)>;
  virtual void TransactAsync(TxKind kind, std::function<void(Connection&)> body, Completion done);
  virtual Dialect GetDialect() const = 0;
};

// "sqlite:PATH" or "postgresql://..." / "postgres://..." (a libpq connection string).
std::unique_ptr<Database> OpenDatabase(const std::string& spec, int poolSize);

}  // namespace gameserver
