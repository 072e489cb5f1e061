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

template <typename Conn, typename Work>
void RunTransactionBlock(Conn& connection, const char* begin, Work&& work) {
  RunTransactionBlock(connection, begin, std::forward<Work>(work), [&connection] { connection.Exec("COMMIT"); });
}

}  // namespace gameserver
