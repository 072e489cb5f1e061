/*
 * Reads result cells, runs asynchronous transactions in place by default, and picks the backend
 * from the prefix of the connection string.
 */
#include "server/Database.h"

#include "server/PostgresDatabase.h"
#include "server/SqliteDatabase.h"

#include <charconv>

namespace gameserver {

std::string SqlResult::Text(std::size_t row, std::size_t column) const {
  const auto& value = rows.at(row).at(column);
  return value ? *value : std::string();
}

std::int64_t SqlResult::Int(std::size_t row, std::size_t column) const {
  const auto& value = rows.at(row).at(column);
  // A NULL cell reads as 0, and so does text that does not start with a number, because from_chars
  // then leaves the initial value.
  if (!value) return 0;
  std::int64_t number = 0;
  std::from_chars(value->data(), value->data() + value->size(), number);
  return number;
}

void Database::TransactAsync(TxKind kind, std::function<void(Connection&)> body, Completion done) {
  std::exception_ptr error;
  try {
    Transact(kind, body);
  } catch (...) {
    error = std::current_exception();
  }
  // Called outside the try block, so an exception from the callback cannot lead to a second call
  // of it.
  done(error);
}

std::unique_ptr<Database> OpenDatabase(const std::string& spec, int poolSize) {
  if (spec.rfind("sqlite:", 0) == 0) {
    return std::make_unique<SqliteDatabase>(spec.substr(7), poolSize);
  }
  if (spec.rfind("postgresql://", 0) == 0 || spec.rfind("postgres://", 0) == 0) {
    return std::make_unique<PostgresDatabase>(spec, poolSize);
  }
  throw DatabaseError("unknown database kind (use sqlite:PATH or postgresql://...)");
}

}  // namespace gameserver
