#pragma once
#include "server/Database.h"

#include <utility>

namespace gameserver {

// BEGIN (in the given form), the work, then `commit`; on any failure a ROLLBACK whose own
// failure is ignored, and the first error goes on. Both stores' connections run it.
template <typename Conn, typename Work, typename Commit>
void RunTransactionBlock(Conn& connection, const char* begin, Work&& work, Commit&& commit) {
  connection.Exec(begin);
  try {
    work();
    commit();
  } catch (...) {
    try {
      connection.Exec("ROLLBACK");
    } catch (const DatabaseError&) {
    }
    throw;
  }
}

// One write of a group that shares a transaction: `work` inside its own savepoint, so that a
// failure rolls back this write alone and goes to `fail`; a retryable conflict ends the whole
// transaction (the group runs again).
template <typename Conn, typename Work, typename Fail>
void RunInSavepoint(Conn& connection, Work&& work, Fail&& fail) {
  connection.Exec("SAVEPOINT one_write");
  try {
    work();
    connection.Exec("RELEASE one_write");
  } catch (const RetryableError&) {
    throw;
  } catch (...) {
    fail(std::current_exception());
    connection.Exec("ROLLBACK TO one_write");
    connection.Exec("RELEASE one_write");
  }
}

template <typename Conn, typename Work>
void RunTransactionBlock(Conn& connection, const char* begin, Work&& work) {
  RunTransactionBlock(connection, begin, std::forward<Work>(work), [&connection] { connection.Exec("COMMIT"); });
}

}  // namespace gameserver
